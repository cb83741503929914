#pragma once
// The whole state of the chemistry bench in one struct: the apparatus, the
// tubes, the two databases, the labels, buttons and curves, the interpreter's
// tables and the run state, the installed services (ports) and the run
// configuration. Functions take the world; a test makes a fresh one (on the
// heap: it is large) and a snapshot is a copy. Nothing of a world lives
// outside it: two worlds share no service, setting or scratch table.
#include <array>
#include <memory>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"
#include "platform/win/large_block.h"
#include "reactsim/model/default_ports.h"
#include "reactsim/model/records.h"
#include "reactsim/model/script_tables.h"

namespace reactsim {

enum : int32_t { RUN_STOPPED = 0, RUN_RUNNING = 1, RUN_PAUSED = 2 };

// Slots of the bitmap table.
inline constexpr int BMP_RQ = 20;
inline constexpr int BMP_RQ_MASK = 120;
inline constexpr int BMP_RQ_WORK = 220;
inline constexpr int BMP_RQ_EXTRA = 320;

// The one switch between the laboratory and the player (reactplay) build of
// these sources; the program sets it once on each world it makes.
// The bubble and precipitate sets of the renderer (render/particles.h).
class TBuble;
class TDeposit;

struct RunConfig {
  bool player = false;
};

struct World {
  World();
  // Its tables are filled as it is made: taken as one large block.
  LARGE_BLOCK_ALLOCATION

  // The services of the rest of the laboratory (ports/ports.h), each slot on
  // its default until the program or a test installs its own.
  Ports ports = default_ports();
  RunConfig run_config;

  // Apparatus: slots 0 .. rq_count - 1.
  std::array<RONGQI, MAX_RQ> rq;
  int32_t rq_count = 0;
  int32_t rq_next_number = 0;

  std::array<DAOGUAN, MAX_DG> dg;
  int32_t dg_count = 0;
  int32_t dg_next_number = 0;

  // The databases.
  std::array<YAOPIN, MAX_YP> yp;
  int32_t yp_count = 0;
  std::array<FANGCHENGSHI, MAX_FCS> fcs;
  int32_t fcs_count = 0;
  int32_t water_yp = NO_YP;  // index of "H2O(液体)"
  Colour water_colour = 0;
  int32_t inert_yp = NO_YP;  // index of "惰性气体(气体)"
  // A fingerprint of the database files' bytes as this program last read or
  // wrote them (0: never), so that a save can tell when another copy of the
  // program has written the file since.
  uint64_t yp_db_stamp = 0, fcs_db_stamp = 0;
  // Derived from the reagent table by resolve_all_keys: for every record the
  // index of the same formula as a solid, a gas and dissolved (NO_YP: none).
  std::array<int16_t, MAX_YP> solid_form{};
  std::array<int16_t, MAX_YP> gas_form{};
  std::array<int16_t, MAX_YP> dissolved_form{};

  std::array<ZHU_SHI_S, MAX_NOTES> zhu_shi_s_tab;
  std::array<BUTTON, MAX_BUTTONS> button_tab;
  std::array<FUN_GRAPH, MAX_FUN_GRAPHS> fun_graph_tab;

  // Gas paths of the present tick and where the last trace ended.
  std::array<BIG_DG, MAX_BIG_DG> big_dg_tab;
  int32_t big_dg_count = 0;
  int32_t trace_last_dg = -1;
  AnsiString trace_end_dg;
  int32_t trace_end_no = 0;

  // Scratch of a tick: the spoons whose contents burning_spoon_step lent to
  // their vessel; only those take back, in spoon_exchange_step, what the
  // vessel did not burn.
  std::array<bool, MAX_RQ> spoon_lent{};

  // Pictures by slot; a copy of the world shares them (they are not part of
  // what a run changes).
  std::array<std::shared_ptr<TBitmap>, BITMAP_SLOTS> bitmap;
  // The bubble and precipitate set of each object (empty for the kinds that
  // have none); shared by a copy like the pictures.
  std::array<std::shared_ptr<TBuble>, MAX_RQ> buble_tab;
  std::array<std::shared_ptr<TDeposit>, MAX_RQ> deposit_tab;

  // Interpreter tables.
  VariableTable bl_tab{VARIABLE_CAPACITY};
  ProgramTable cx_tab{PROGRAM_CAPACITY};
  ProgramError cx_error;

  // Run state and clock.
  int32_t run_state = RUN_STOPPED;
  double sim_total = 0;
  double sim_dt = 0;
  int32_t last_tick = 0;
  AnsiString program_folder;
  double zoom = 1.0;

  // Selection and bench editing state the engine reads.
  int32_t sel_type = 0, sel_index = 0, sel_part = 0;
  RONGQI clip_rq;  // the object held for paste
  int32_t clip_type = 0;
  int32_t palette_type = 0, palette_variant = 0;
  int32_t background_mode = 0;
  AnsiString picture_folder;
  int32_t document_modified = 0;
  AnsiString file_name;  // path of the current document, empty for a new one
  int32_t rq_dialog_open = 0;
  // 1 while the vessel dialog shows the add-reagent dialog, which then
  // writes into the vessel dialog's reagent grid instead of the vessel.
  int32_t add_yp_to_dialog = 0;

  // Main-window members the run control and the tick keep.
  // Set while a tick steps the bench: a tick dispatched by the nested message
  // loop of a box shown inside the step returns at once.
  int32_t stepping = 0;
  int32_t last_timer_ms = 0;
  int32_t mouse_down = 0;  // 1 while the left button is held on the bench
  int32_t recording = 0;
  int32_t frame_no = 0;
  int32_t has_run_snapshot = 0;
  int32_t saved_sel_type = 0, saved_sel_index = 0;
};

// Puts slot n into its default state and frees its four pictures.
void init_rq(World& w, int n);

// Width and height (zoom 1) of the work picture of object i; 0 when it has none.
int work_width(const World& w, int i);
int work_height(const World& w, int i);

// The reagent record of slot k of object i.
inline const YAOPIN& slot_yp(const World& w, int i, int k) { return w.yp[static_cast<std::size_t>(w.rq[i].yp[k])]; }

}  // namespace reactsim
