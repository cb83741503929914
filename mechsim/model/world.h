#pragma once
// The world of an experiment: every global table, counter and setting of the
// mechanics laboratory, and the main-window state the engine reads.
//
// How state is held:
// - Tables are fixed arrays of plain records with the capacities below; the
//   used records form a prefix and a free record ends every loop.
// - The int kept with a table (`e_count`, `s_obj_count`, ...) is the serial of
//   default names: it only grows, and only clear_all_obj resets it.
// - The main window's members that the engine uses (`run_enabled`,
//   `driver_mode`, `prepar_pending`, the editing state ...) are plain globals
//   here as well, under their own names, so that the engine, the run control
//   and the later main window share one copy without any window type.
// - The variable and program tables `bl_tab` and `cx_tab` are the
//   interpreter's, held here (model/program_tables.h).
// - Everything here is built by static construction before main() runs and
//   destroyed after it returns (the display list frees its heap entries
//   then); there is no separate start-up or shut-down call.
// - Message boxes and the one question the model asks go through model_ui
//   (ports/user_prompts.h), never to a window.
// - The per-slot pictures (`obj_bitmaps`, `obj_gifs`, `fun_graph_bitmaps`)
//   live in model/object_pictures.h, apart, so that this header needs no
//   picture type.
#include <cstdint>

#include "mechsim/model/records_common.h"
#include "mechsim/model/records_display.h"
#include "mechsim/model/records_kinds.h"
#include "mechsim/model/records_notes.h"
#include "mechsim/model/records_objects.h"
#include "mechsim/model/records_snapshot.h"
#include "mechsim/model/program_tables.h"

// ---- capacities -----------------------------------------------------------
inline constexpr int DING_ZI_CAP = 20;
inline constexpr int HUA_LUN_CAP = 20;
inline constexpr int DU_LIANG_CAP = 100;
inline constexpr int ZHU_SHI_CAP = 100;
inline constexpr int ZHU_SHI_S_CAP = 100;
inline constexpr int FUN_GRAPH_CAP = 10;
inline constexpr int FUN_GRAPH_USABLE = 8;   // placing stops at 8 curve objects
inline constexpr int GETA_SET_CAP = 10;
inline constexpr int ALS_DATA_CAP = 1000;
inline constexpr int REC_BUFFER_CAP = 1000;
inline constexpr int SENSOR_COUNT = 11;
// S_OBJ_CAP (50), KIND_CAP (20), SUB_STRUCT_CAP (1000) and GU_DING_DIAN_CAP
// (100) come with their records.

// ---- tables, in the order they lie in memory -------------------------------
extern ALS_DATA_SOURCE als_data_tab1[ALS_DATA_CAP];  // samples read from documents
extern ALS_DATA_SOURCE als_data_tab2[ALS_DATA_CAP];  // samples of the sensor path
extern double als_sample_period;                     // held beside the samples (0.002)
extern std::int32_t als_word1, als_word2;
extern double als_value;

extern GETA_SET geta_set_tab[GETA_SET_CAP];          // paired with fun_graph_tab

extern DING_ZI ding_zi_tab[DING_ZI_CAP];
extern int ding_zi_count;
extern HUA_LUN hua_lun_tab[HUA_LUN_CAP];
extern int hua_lun_count;

// The display list: heap entries owned by the list (display_list.h).
extern SUB_STRUCT* sub_struct_list[SUB_STRUCT_CAP];
extern int sub_struct_count;

extern EQUIPOTENTIAL_SETTINGS equipotential_settings;
extern FIELD_LINE_SETTINGS field_line_settings;
extern int field_line_drawing;                        // 1 while a field-line pass runs

extern DU_LIANG du_liang_tab[DU_LIANG_CAP];
extern DU_LIANG du_liang_tab2[DU_LIANG_CAP];

extern ZHU_SHI_S zhu_shi_s_tab[ZHU_SHI_S_CAP];
extern int zhu_shi_s_count;

extern int gif_frame_index[S_OBJ_CAP];               // GIF frame shown next
extern int gif_frame_clock[S_OBJ_CAP];               // ms clock of the last frame change

extern S_OBJ s_obj_tab[S_OBJ_CAP];
extern int s_obj_count;
extern OBJ_FORCE obj_force_tab[S_OBJ_CAP];

extern GU_DING_DIAN gu_ding_dian_tab[GU_DING_DIAN_CAP];
extern int gu_ding_dian_count;
extern std::uint8_t gu_ding_dian_aux[GU_DING_DIAN_CAP][8];

extern GRAPH_SET graph_set;
extern FUN_GRAPH fun_graph_tab[FUN_GRAPH_CAP];

extern ZHU_SHI zhu_shi_tab[ZHU_SHI_CAP];
extern int zhu_shi_count;

// The thirteen small kinds: records, names (empty name = free slot), name
// serial; strings and ropes also have a path per record.
extern Z_OBJ z_tab[KIND_CAP];        extern AnsiString z_names[KIND_CAP];     extern int z_count;
extern M_OBJ m_tab[KIND_CAP];        extern AnsiString m_names[KIND_CAP];     extern int m_count;
extern E_OBJ e_tab[KIND_CAP];        extern AnsiString e_names[KIND_CAP];     extern int e_count;
extern EA_OBJ ea_tab[KIND_CAP];      extern AnsiString ea_names[KIND_CAP];    extern int ea_count;
extern BA_OBJ ba_tab[KIND_CAP];      extern AnsiString ba_names[KIND_CAP];    extern int ba_count;
extern TH_OBJ th_tab[KIND_CAP];      extern AnsiString th_names[KIND_CAP];    extern int th_count;
extern E_TH_OBJ e_th_tab[KIND_CAP];  extern AnsiString e_th_names[KIND_CAP];  extern int e_th_count;
extern TB_OBJ tb_tab[KIND_CAP];      extern AnsiString tb_names[KIND_CAP];    extern int tb_count;
extern CT_OBJ ct_tab[KIND_CAP];      extern AnsiString ct_names[KIND_CAP];    extern int ct_count;
extern SH_OBJ sh_tab[KIND_CAP];      extern AnsiString sh_names[KIND_CAP];    extern int sh_count;
extern SH_PATH sh_path_tab[KIND_CAP];
extern E_SH_OBJ e_sh_tab[KIND_CAP];  extern AnsiString e_sh_names[KIND_CAP];  extern int e_sh_count;
extern E_SH_PATH e_sh_path_tab[KIND_CAP];
extern GAN_OBJ gan_tab[KIND_CAP];    extern AnsiString gan_names[KIND_CAP];   extern int gan_count;
extern E_GAN_OBJ e_gan_tab[KIND_CAP]; extern AnsiString e_gan_names[KIND_CAP]; extern int e_gan_count;

// Presence flags: the engine runs a kind's routine only while its flag is set.
extern std::uint8_t has_z, has_m, has_e, has_ea, has_ba, has_th, has_e_th;
extern std::uint8_t has_tb, has_ct, has_sh, has_e_sh, has_gan, has_e_gan;

extern PROTECT protect;          // world snapshot of Run
extern OPERATE operate;          // clipboard record
extern LineList clipboard_list;  // lines of the clipboard's display entry

// Work values of the slider, plate and slope contact, one per slot; zeroed by Run.
extern double contact_work_a[S_OBJ_CAP], contact_work_b[S_OBJ_CAP], contact_work_c[S_OBJ_CAP];

// ---- engine scratch, per sub-step ------------------------------------------
extern double support_normal[S_OBJ_CAP];    // by slot of a slope
extern double support_friction[S_OBJ_CAP];  // by slot of a slope
extern double slope_tangent_fy[S_OBJ_CAP];  // by slot of a slider
extern std::int32_t halt_flag;              // the object came to rest in this sub-step
extern int track_contact_kind;              // 0 none, 1 straight track, 3 plate edge, 4 slope side
extern int track_contact_index;             // track record or plate/slope slot
extern int on_arc;                          // 1 the current body touches an arc
extern int arc_index;
extern double arc_dist;                     // centre distance when the contact was found
extern int rope_taut;                       // set by e_sh_constrain_v

// ---- settings --------------------------------------------------------------
extern double sim_time;          // s
extern double time_step;         // dt, s
extern int frame_steps;          // sub-steps per frame
extern double pause_period;      // 0: no automatic pause
extern double next_pause_time;
extern double step_dt;           // the step in force during a frame
extern double const_G, const_k, coulomb_eps, const_g, const_c;
extern int origin_x, origin_y;   // screen pixel of the world origin
extern double metres_per_pixel;
extern double view_zoom;
extern int data_digits;          // > 0 significant digits, < 0 decimals
extern std::uint8_t show_axes, show_grid, show_fine_grid;
extern TColor axes_colour, canvas_colour;
extern int line_width;
extern int followed_obj;         // object of the real-time data panel, -1 none
extern VECTOR_SETTINGS vector_settings;
extern std::uint8_t back_pic_mode;  // 0 none, 1 top-left, 2 centred, 3 stretched
extern AnsiString back_pic_file;
extern int cur_tool, sel_kind;
extern int del_confirmed;        // 1: the next deletion asks nothing
extern std::uint8_t use_gravity, use_gravitation, use_coulomb, use_relativity, use_collision;
extern double sensor_offsets[SENSOR_COUNT];

// ---- run state -------------------------------------------------------------
extern std::uint8_t run_state;   // 1 while the run advances
extern int snapshot_taken;       // 1 while `protect` holds the world saved by Run
extern int run_enabled;          // the drivers call the frame only while set
extern int recording;            // 1 while frame pictures are saved
extern int frame_no;             // next saved frame picture
extern int driver_mode;          // 1 timer, 0 idle handler, else none
extern int prepar_pending;       // a drag waits for its preparation
extern int curve_recording;      // 1 while the data-curve window records
extern REC_SAMPLE rec_buffer[REC_BUFFER_CAP];  // data-collection buffer
extern int rec_count;

// ---- editing state (main window) -------------------------------------------
extern int cur_index;            // slot of the selection in its kind's table
extern int drag_handle;
extern int anchor_x, anchor_y;
extern int grab_dx, grab_dy;
extern std::uint8_t left_down, world_open, placing_origin, creating, box_open;
extern std::uint8_t click_phase;
extern double first_x, first_y, second_x, second_y;
extern int pick_index[4], pick_kind[4];  // entries 1 to 3 are used
extern double pick_x, pick_y;
extern int last_mouse_x, last_mouse_y;
extern int mouse_skip_count;
extern int main_closing;
extern AnsiString edit_var_name;
extern AnsiString file_name;     // path of the open experiment
extern AnsiString exe_dir;       // the program folder

// ---- routines --------------------------------------------------------------
// Empties the world and resets the settings (New, Open, Close).
void clear_all_obj();
// Closes the gap a deleted nail left in ding_zi_tab.
void pack_ding_zi();

// Screen pixel of a world point, truncated towards zero.
inline int world_to_screen_x(double x) { return static_cast<int>(origin_x + x / metres_per_pixel + 0.5); }
inline int world_to_screen_y(double y) { return static_cast<int>(origin_y - y / metres_per_pixel + 0.5); }

// Number of used records of a moving-object table (scan to the first free slot).
int used_s_obj_count();
