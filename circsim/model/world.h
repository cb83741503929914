#pragma once
// The world of a circuit experiment: every table of the laboratory, its
// counters and settings, as one value. Functions take the world they work
// on; a test makes a fresh one (on the heap: the tables are large) and a
// snapshot is a copy.
//
// A freshly constructed world is the state at program start: every field
// zero and every text empty; clear_all_obj (model/maintenance.h) then gives
// the tables the defaults of an empty experiment.
//
// Message boxes and the services of windows not built yet go through the
// installed ports (`ports`, ports/ports.h), never to a window; the editor's
// state the solver reads is the world's `editor` until the main window owns
// it. The solver's arrays and the program host are the world's own too
// (`solver_scratch`, `program_host_slot`), never shared with a copy.
#include <array>
#include <cstdint>

#include "circsim/model/interp_tables.h"
#include "circsim/model/owned.h"
#include "circsim/model/records.h"
#include "circsim/ports/editor_state.h"
#include "circsim/ports/ports.h"
#include "platform/vcl/ansistring.h"
#include "platform/win/large_block.h"

namespace circsim {

struct SolverArrays;  // engine/solver_arrays.h
class ProgramHost;    // scripting/program_host.h

// ---- capacities -------------------------------------------------------------
inline constexpr int HEIHEZI_CAP = 100;
inline constexpr int ZHU_SHI_S_CAP = 100;
inline constexpr int TWO_OBJ_CAP = 200;
inline constexpr int DDSZKG_CAP = 50;
inline constexpr int DCJDQ_CAP = 50;
inline constexpr int HDBZQ_CAP = 50;
inline constexpr int DIANXIAN_CAP = 500;
inline constexpr int METER_CAP = 200;
inline constexpr int FUN_GRAPH_CAP = 10;
inline constexpr int PIC_CAP = 200;
inline constexpr int BRANCH_CAP = 500;
inline constexpr int OBJ_BMP_COUNT = 60;
// The solver refuses a system of this many unknowns or more.
inline constexpr int MAX_UNKNOWNS = 500;

// Slots of obj_bmp that this laboratory's apparatus draws from.
enum : int {
  BMP_MAGNIFIER = 0,
  BMP_COIL_1 = 51,     // "xianquan0": first winding
  BMP_COIL_2 = 52,     // "xianquan1": second winding
  BMP_MAGNET_1 = 53,   // "citie0"
  BMP_MAGNET_2 = 54,   // "citie1"
  BMP_FIELD_IN = 55,   // "qiege0": field into the page
  BMP_FIELD_OUT = 56,  // "qiege1": field out of the page
  BMP_ROD = 57,        // "jinshugan"
  BMP_POLE_N = 58,     // "djct_n"
  BMP_POLE_S = 59,     // "djct_s"
};

struct World {
  World();
  // Its tables are filled as it is made: taken as one large block.
  LARGE_BLOCK_ALLOCATION

  // ---- tables ---------------------------------------------------------------
  std::array<HEIHEZI, HEIHEZI_CAP> heihezi_tab;
  std::array<ZHU_SHI_S, ZHU_SHI_S_CAP> zhu_shi_s_tab;
  std::array<FACT_TWO_OBJ, TWO_OBJ_CAP> fact_two_obj_tab;
  std::array<FACT_DDSZKG, DDSZKG_CAP> ddszkg_tab;
  std::array<FACT_dcjdq, DCJDQ_CAP> dcjdq_tab;
  std::array<FACT_HDBZQ, HDBZQ_CAP> hdbzq_tab;
  std::array<DIANXIAN, DIANXIAN_CAP> dianxian_tab;
  std::array<FACT_3_15VBIAO, METER_CAP> fact_3_15vbiao_tab;
  std::array<FACT_06_3ABIAO, METER_CAP> fact_06_3abiao_tab;
  std::array<FUN_GRAPH, FUN_GRAPH_CAP> fun_graph_tab;
  std::array<PIC_OBJ, PIC_CAP> pic_tab;
  std::array<BRANCH, BRANCH_CAP> branch_tab;  // rebuilt by every solve
  allbl bl_tab{BL_CAPACITY};
  allcx cx_tab{CX_CAPACITY};

  // ---- pictures ---------------------------------------------------------------
  std::array<OwnedBitmap, TWO_OBJ_CAP> two_obj_bmp;      // rendered part pictures
  std::array<OwnedBitmap, OBJ_BMP_COUNT> obj_bmp;        // part and working pictures
  std::array<OwnedBitmap, FUN_GRAPH_CAP> fun_graph_bmp;  // one per curve in use
  // The lamp pictures of the brightness form: unlit, faint red, eight
  // yellows, burnt (Image1 .. Image11), loaded once with the part pictures.
  std::array<OwnedBitmap, 11> bulb_bmp;

  // ---- model globals ----------------------------------------------------------
  std::int32_t id_counter = 0;
  std::int32_t need_solve = 0;  // 1 solve next tick; 0 solved; -1 warned of a short
  std::int32_t tool = 0;
  std::int32_t display_mode = 0;  // 0 part pictures, 1 circuit symbols
  AnsiString ele_file_name;
  bool activation_done = false;

  // ---- clocks of the tick and the moving apparatus ----------------------------
  double last_clock = 0;  // seconds, the clock at the previous update_v
  // What the last quiet tick showed (a digest of the variables' values and
  // the repaint count) and how many quiet ticks since have left the canvas
  // as it was.
  std::uint64_t quiet_digest = 0;
  int quiet_ticks = 0;
  // Millisecond clock readings per part slot; they belong to the slot, not to
  // the part, and are never reset.
  std::array<std::int32_t, TWO_OBJ_CAP> rod_clock{};
  std::array<std::int32_t, TWO_OBJ_CAP> jlfdj_last_clock{};
  std::array<std::int32_t, TWO_OBJ_CAP> zlfdj_last_clock{};
  std::array<std::int32_t, TWO_OBJ_CAP> zlddj_last_clock{};

  // ---- services, the editor's state, what the layers above keep ---------------
  Ports ports = default_ports();
  EditorState editor;
  PerWorld<SolverArrays> solver_scratch;    // see solver_arrays(World&)
  PerWorld<ProgramHost> program_host_slot;  // see program_host(World&)

  // A new id: the counter plus one.
  std::int32_t next_id() { return ++id_counter; }
};

// ---- scans of the dense prefixes ------------------------------------------------
// Number of records in use (the index of the first free slot).
int two_obj_count(const World& w);
int wire_count(const World& w);
int ddszkg_count(const World& w);
int dcjdq_count(const World& w);
int hdbzq_count(const World& w);
int vbiao_count(const World& w);
int abiao_count(const World& w);
int fun_graph_count(const World& w);
int zhu_shi_s_count(const World& w);
int branch_count(const World& w);

}  // namespace circsim
