#pragma once
// The world of an experiment: every table, counter and setting of the
// mechanics laboratory and its run state, as one struct.
//
// How state is held:
// - One World per open experiment, made by the program (tests make a fresh
//   one on the heap: it is large). Every routine over it takes it as `w`.
// - Tables are fixed arrays of plain records with the capacities below; the
//   used records form a prefix and a free record ends every loop.
// - The int kept with a table (`e_count`, `s_obj_count`, ...) is the serial of
//   default names: it only grows, and only clear_all_obj resets it.
// - The variable and program tables `bl_tab` and `cx_tab` of the event
//   programs are members too (model/program_tables.h).
// - The display list owns its heap entries and the world owns the per-slot
//   pictures, so a World is not copied; the snapshot of Run is `protect`.
// - Scratch values of a sub-step belong to the engine (engine/engine_scratch.h);
//   mouse, drag and pick state to the main window (editing/editing_state.h).
// - Message boxes and the services of windows not built yet go through the
//   installed ports (`ports`, ports/ports.h), never to a window.
#include <cstdint>
#include <string>

#include "mechsim/model/program_tables.h"
#include "mechsim/model/records_common.h"
#include "mechsim/model/records_display.h"
#include "mechsim/model/records_kinds.h"
#include "mechsim/model/records_notes.h"
#include "mechsim/model/records_objects.h"
#include "mechsim/model/records_snapshot.h"
#include "mechsim/model/small_kinds.h"
#include "mechsim/ports/ports.h"
#include "platform/win/large_block.h"

class TBitmap;
class TGIFImage;

namespace mechsim {

// ---- capacities -----------------------------------------------------------
inline constexpr int DING_ZI_CAP = 20;
inline constexpr int HUA_LUN_CAP = 20;
inline constexpr int DU_LIANG_CAP = 100;
inline constexpr int ZHU_SHI_CAP = 100;
inline constexpr int ZHU_SHI_S_CAP = 100;
inline constexpr int FUN_GRAPH_CAP = 10;
inline constexpr int FUN_GRAPH_USABLE = 8;  // placing stops at 8 curve objects
inline constexpr int GETA_SET_CAP = 10;
inline constexpr int ALS_DATA_CAP = 1000;
inline constexpr int REC_BUFFER_CAP = 1000;
inline constexpr int SENSOR_COUNT = 11;
// S_OBJ_CAP (50), KIND_CAP (20), SUB_STRUCT_CAP (1000) and GU_DING_DIAN_CAP
// (100) come with their records.

struct World {
  World();
  // Its tables are filled as it is made: taken as one large block.
  LARGE_BLOCK_ALLOCATION
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- tables, in the order they lie in memory -------------------------------
  ALS_DATA_SOURCE als_data_tab1[ALS_DATA_CAP]{};  // samples read from documents
  ALS_DATA_SOURCE als_data_tab2[ALS_DATA_CAP]{};  // samples of the sensor path
  double als_sample_period = 0.002;               // held beside the samples (0.002)
  std::int32_t als_word1 = 0, als_word2 = 0;
  double als_value = 0;

  GETA_SET geta_set_tab[GETA_SET_CAP]{};  // paired with fun_graph_tab

  DING_ZI ding_zi_tab[DING_ZI_CAP]{};
  int ding_zi_count = 0;
  HUA_LUN hua_lun_tab[HUA_LUN_CAP]{};
  int hua_lun_count = 0;

  // The display list: heap entries owned by the list (display_list.h).
  SUB_STRUCT* sub_struct_list[SUB_STRUCT_CAP]{};
  int sub_struct_count = 0;

  EQUIPOTENTIAL_SETTINGS equipotential_settings{};
  FIELD_LINE_SETTINGS field_line_settings{};
  int field_line_drawing = 0;  // 1 while a field-line pass runs

  DU_LIANG du_liang_tab[DU_LIANG_CAP]{};
  DU_LIANG du_liang_tab2[DU_LIANG_CAP]{};

  ZHU_SHI_S zhu_shi_s_tab[ZHU_SHI_S_CAP]{};
  int zhu_shi_s_count = 0;

  int gif_frame_index[S_OBJ_CAP]{};  // GIF frame shown next
  int gif_frame_clock[S_OBJ_CAP]{};  // ms clock of the last frame change

  S_OBJ s_obj_tab[S_OBJ_CAP]{};
  int s_obj_count = 0;
  OBJ_FORCE obj_force_tab[S_OBJ_CAP]{};

  GU_DING_DIAN gu_ding_dian_tab[GU_DING_DIAN_CAP]{};
  int gu_ding_dian_count = 0;
  std::uint8_t gu_ding_dian_aux[GU_DING_DIAN_CAP][8]{};

  GRAPH_SET graph_set{};
  FUN_GRAPH fun_graph_tab[FUN_GRAPH_CAP]{};

  ZHU_SHI zhu_shi_tab[ZHU_SHI_CAP]{};
  int zhu_shi_count = 0;

  // The thirteen small kinds (model/small_kinds.h): for each prefix k the
  // records k_tab, their names k_names (empty name = free slot) and the name
  // serial k_count; strings and ropes also have a path per record.
#define MECHSIM_KIND_TABLES(R, k, code) \
  R k##_tab[KIND_CAP]{};                \
  AnsiString k##_names[KIND_CAP]{};     \
  int k##_count = 0;
  MECHSIM_SMALL_KINDS(MECHSIM_KIND_TABLES)
#undef MECHSIM_KIND_TABLES
  SH_PATH sh_path_tab[KIND_CAP]{};
  E_SH_PATH e_sh_path_tab[KIND_CAP]{};

  // Presence flags has_k: the engine runs a kind's routine only while its
  // flag is set.
#define MECHSIM_KIND_FLAG(R, k, code) std::uint8_t has_##k = 0;
  MECHSIM_SMALL_KINDS(MECHSIM_KIND_FLAG)
#undef MECHSIM_KIND_FLAG

  PROTECT protect{};  // world snapshot of Run
  // The string and rope paths as Run found them. They are not part of the
  // snapshot (the run winds them and Stop leaves them to the preparation);
  // a document saved mid-run holds them as they were.
  SH_PATH sh_path_before_run[KIND_CAP]{};
  E_SH_PATH e_sh_path_before_run[KIND_CAP]{};
  OPERATE operate{};          // clipboard record
  LineList clipboard_list{};  // lines of the clipboard's display entry

  // Work values of the slider, plate and slope contact, one per slot; zeroed by Run.
  double contact_work_a[S_OBJ_CAP]{}, contact_work_b[S_OBJ_CAP]{}, contact_work_c[S_OBJ_CAP]{};

  // ---- settings --------------------------------------------------------------
  double sim_time = 0;  // s
  // What the last additions to sim_time rounded away (see advance_clock in
  // run/frame_loop.cpp); meaningless while sim_time is 0.
  double sim_time_carry = 0;
  double time_step = 0.0005;  // dt, s
  int frame_steps = 100;      // sub-steps per frame
  double pause_period = 0;    // 0: no automatic pause
  double next_pause_time = 0;
  double step_dt = 0.0005;  // the step in force during a frame
  double const_G = 6.672e-11, const_k = 9e9, coulomb_eps = 1.0, const_g = 9.8, const_c = 3e8;
  int origin_x = 200, origin_y = 150;  // screen pixel of the world origin
  double metres_per_pixel = 0.1;
  double view_zoom = 1.0;
  int data_digits = 3;  // > 0 significant digits, < 0 decimals
  std::uint8_t show_axes = 1, show_grid = 1, show_fine_grid = 0;
  TColor axes_colour = 0xFFFFFF, canvas_colour = 0;
  int line_width = 1;
  int followed_obj = -1;  // object of the real-time data panel, -1 none
  VECTOR_SETTINGS vector_settings{};
  std::uint8_t back_pic_mode = 0;  // 0 none, 1 top-left, 2 centred, 3 stretched
  AnsiString back_pic_file{};
  int cur_tool = 0, sel_kind = 0;
  int del_confirmed = 0;  // 1: the next deletion asks nothing
  std::uint8_t use_gravity = 0, use_gravitation = 0, use_coulomb = 0, use_relativity = 0, use_collision = 0;
  double sensor_offsets[SENSOR_COUNT]{};

  // ---- run state -------------------------------------------------------------
  std::uint8_t run_state = 0;               // 1 while the run advances
  int snapshot_taken = 0;                   // 1 while `protect` holds the world saved by Run
  int run_enabled = 1;                      // the drivers call the frame only while set
  int recording = 0;                        // 1 while frame pictures are saved
  int frame_no = 0;                         // next saved frame picture
  int driver_mode = 0;                      // 1 timer, 0 idle handler, else none
  int prepar_pending = 0;                   // a drag waits for its preparation
  int curve_recording = 0;                  // 1 while the data-curve window records
  REC_SAMPLE rec_buffer[REC_BUFFER_CAP]{};  // data-collection buffer
  int rec_count = 0;

  // ---- selection and paths ---------------------------------------------------
  // The selection is read by the engine (a dragged support) and cleared by
  // deletion and Stop; the rest of the editing state is the main window's
  // (editing/editing_state.h).
  int cur_index = 0;       // slot of the selection in its kind's table (kind: sel_kind)
  AnsiString file_name{};  // path of the open experiment
  AnsiString exe_dir{};    // the program folder

  // ---- event programs ---------------------------------------------------------
  allbl bl_tab{SCRIPT_CAPACITY.variables};
  allcx cx_tab{SCRIPT_CAPACITY.programs};
  cx_error_record cx_error{};
  zx_record zx{};

  // ---- pictures of the slots (model/object_pictures.h) --------------------------
  // Created by the main window when it is created; the world frees what is left.
  TBitmap* obj_bitmaps[S_OBJ_CAP]{};
  TGIFImage* obj_gifs[S_OBJ_CAP]{};
  TBitmap* fun_graph_bitmaps[FUN_GRAPH_CAP]{};
  TBitmap* clip_bitmap = nullptr;
  TGIFImage* clip_gif = nullptr;
  // The background picture drawn by back_pic_mode.
  TBitmap* back_pic_bitmap = nullptr;

  // ---- kept for the documents (mechsim/documents/) -------------------------------
  // Values a document carries that nothing else uses; written back as read.
  std::uint8_t obj_doc_bytes[S_OBJ_CAP]{};  // one per moving-object slot
  TColor reserved_force_colours[2]{};       // two vector colours no arrow uses
  std::uint8_t als_in_document = 0;         // 1: the data-logger section is written
  int als_samples = 0;                      // samples of als_data_tab1 it carries
  // The JPEG bytes the background was read from, and a key of the pixels they
  // gave: while the picture still has those pixels the bytes are written back
  // unchanged instead of being encoded again (which would lose quality).
  std::string back_pic_jpeg{};
  std::uint64_t back_pic_jpeg_key = 0;

  // ---- lookup memo of the display list (display_list.cpp) -----------------------
  SubStructLookup sub_struct_lookup{};

  // ---- services installed by the program (ports/ports.h) -----------------------
  Ports ports = default_ports();
};

// ---- routines --------------------------------------------------------------
// Empties the world and resets the settings (New, Open, Close).
void clear_all_obj(World& w);
// Closes the gap a deleted nail left in ding_zi_tab.
void pack_ding_zi(World& w);

// Number of used records of a moving-object table (scan to the first free slot).
int used_s_obj_count(const World& w);

}  // namespace mechsim
