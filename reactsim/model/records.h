#pragma once
// The records of the chemistry bench: apparatus, reagents, equations, tubes,
// labels, buttons and curves. Every record is a plain value type; a copy of a
// record is a copy of every field.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "reactsim/model/lazy_array.h"

namespace reactsim {

using Colour = int32_t;  // 0x00BBGGRR

inline constexpr int MAX_RQ = 100;
inline constexpr int MAX_YP_SLOTS = 100;
inline constexpr int MAX_RQ_FCS = 50;
inline constexpr int MAX_YP = 1001;
inline constexpr int MAX_FCS = 1000;
inline constexpr int MAX_DG = 100;
inline constexpr int MAX_FCS_TERMS = 10;
inline constexpr int MAX_BIG_DG = 100;
inline constexpr int MAX_NOTES = 102;  // slots 0..99 usable
inline constexpr int MAX_BUTTONS = 102;
inline constexpr int MAX_FUN_GRAPHS = 10;  // slots 0..7 usable
inline constexpr int BITMAP_SLOTS = 424;
inline constexpr int NO_YP = -1;

// Reagent states (YAOPIN::state).
enum : int32_t { ST_SOLID = 1, ST_LIQUID = 2, ST_GAS = 3, ST_DISSOLVED = 4, ST_ION = 5, ST_INDICATOR = 6 };

// One reagent of the reagent database.
struct YAOPIN {
  int32_t yp_flag = 0;
  AnsiString yp_text;
  AnsiString yp_name;  // formula + state suffix, e.g. "H2O(液体)"
  double mol_weight = 0;
  double valence = 0;
  AnsiString state_word;
  int32_t state = 0;
  AnsiString state_text;
  Colour colour = 0;
  double density = 0;
  double yp_real1 = 100;
  double yp_real2 = 1000;
  AnsiString yp_text2;
  double solubility = 0;
};

// One chemical equation; the database and every vessel's own list use it.
struct FANGCHENGSHI {
  int32_t fcs_id = 0;
  AnsiString fcs_text;
  int32_t reactant_count = 0;
  int32_t product_count = 0;
  std::array<AnsiString, MAX_FCS_TERMS> reactants;
  std::array<AnsiString, MAX_FCS_TERMS> products;
  std::array<int32_t, MAX_FCS_TERMS> reactant_coef{};
  std::array<int32_t, MAX_FCS_TERMS> product_coef{};
  double heat = 0;
  AnsiString condition;
  double rate = 0;
  double k = 0;
  AnsiString mode;       // "单向" or "可逆"
  AnsiString fcs_type;   // "普通", "离子" or "扩展"
  AnsiString fcs_text2;  // phenomenon of a burning ("火星四射", "烟雾")
  AnsiString fcs_text3;
  AnsiString fcs_text4;  // tag, e.g. "水的电离"

  // Derived by resolve_fcs_keys (db/yp_index.h) from the names: the yp-table
  // index of every term (NO_YP when the database lacks it) and a 64-bit
  // fingerprint of each side, for quick containment tests. Not stored.
  std::array<int16_t, MAX_FCS_TERMS> reactant_yp{};
  std::array<int16_t, MAX_FCS_TERMS> product_yp{};
  uint64_t reactant_mask = 0;
  uint64_t product_mask = 0;
  bool resolved = false;
  bool complete = false;         // every term names a reagent of the table
  bool ionic = false;            // fcs_type == "离子"
  bool one_way = false;          // mode == "单向"
  bool reversible = false;       // mode == "可逆" or tag "水的电离"
  bool mode_reversible = false;  // mode == "可逆"
  bool burning = false;          // condition exactly "点燃" with two reactants
};

// What an annotation and a button both are: a box on the bench and the
// font its text is drawn in.
struct TextBox {
  int32_t in_use = 0;
  int32_t x = 0, y = 0;
  int32_t width = 0, height = 0;
  uint8_t charset = 1;
  Colour colour = 0;
  int32_t font_height = -12;
  int8_t pitch = 0;
  int32_t font_size = 9;
  uint8_t style = 0;
  AnsiString font_name;
};

// An annotation on the bench, and the caption of every apparatus.
struct ZHU_SHI_S : TextBox {
  std::vector<AnsiString> lines;
  int32_t layer = 0;
  int32_t multi_selected = 0;
};

struct BUTTON : TextBox {
  AnsiString caption;
  int32_t button_width = 0, button_height = 0;
  int32_t button_style = 1;
  Colour frame_colour = 0x969696, frame_colour2 = 0x969696, face_colour = 0xbfbfbf, hover_colour = 0xdcdcdc;
  int32_t button_aux1 = 0, button_aux2 = 0, button_aux3 = 0;
  int32_t layer = 0;
  int32_t multi_selected = 0;
};

struct FUN_GRAPH {
  int32_t in_use = 0;
  int32_t x = 0, y = 0;
  double x_scale = 1, y_scale = 1;
  double x_origin = 120, y_origin = 120;
  Colour back_colour = 0xffffff;
  Colour grid_colour = 0;
  int32_t transparent_back = 0;
  std::array<Colour, 5> series_colour{0x800000, 0x800000, 0x800000, 0x800000, 0x800000};
  std::array<int32_t, 5> series_aux{};
  std::array<double, 5> last_x{}, cur_x{};
  std::array<int32_t, 5> series_aux2{};
  std::array<double, 5> last_y{}, cur_y{};
  std::array<AnsiString, 5> x_bl, y_bl;
  int32_t layer = 0;
  int32_t multi_selected = 0;
};

// One object of the bench: vessel, tool, lamp, spoon, paper, metal piece ...
// Several fields mean different things for different kinds; the accessors
// below give the kind-specific names.
struct RONGQI {
  int32_t in_use = 0;
  AnsiString name;
  int32_t type = 0;
  int32_t variant = 0;
  int32_t x = 0, y = 0;
  int32_t pose = 0;  // 0 upright, 1 inverted, 2 tilted
  double angle = 0;
  double capacity = 0;
  double liquid_height = 0;
  int32_t stopper = 0;
  int32_t mouth_x1 = 0, mouth_y1 = 0, mouth_x2 = 0, mouth_y2 = 0;
  Colour stopper_colour = 0x646464;
  int32_t stopper2 = 0;
  int32_t mouth2_x1 = 0, mouth2_y1 = 0, mouth2_x2 = 0, mouth2_y2 = 0;
  Colour stopper2_colour = 0x646464;
  int32_t outlet_closed = 0;
  int32_t ring_mode = 0;
  int32_t aux1 = 0, aux2 = 0, aux3 = 0, aux4 = 0;
  AnsiString holder_name;
  int32_t holder_type = 0;
  double temperature = 20;
  AnsiString picture_file;
  AnsiString text2, text3;
  int32_t aux5 = 0;
  int32_t heat_level = 0;
  int32_t auto_select = 1;
  double free_volume = 0;
  double pressure = 0;
  double valve = 0;
  ZHU_SHI_S caption;
  int32_t yp_count = 0;
  std::array<int32_t, MAX_YP_SLOTS> yp{};  // yp-table index of each slot
  std::array<double, MAX_YP_SLOTS> mass{};
  std::array<double, MAX_YP_SLOTS> volume{};
  std::array<double, MAX_YP_SLOTS> mol{};
  std::array<double, MAX_YP_SLOTS> ref_mol{};
  std::array<AnsiString, MAX_YP_SLOTS> mass_bl;
  std::array<AnsiString, MAX_YP_SLOTS> mol_bl;
  int32_t fcs_count = 0;
  // Most objects never hold an equation: the table takes its memory when
  // the first is written.
  LazyArray<FANGCHENGSHI, MAX_RQ_FCS> fcs;
  std::array<int32_t, 20> state{};
  double tick_gas = 0;
  double bubble_level = 0;
  Colour liquid_colour = 0;
  std::array<double, MAX_YP_SLOTS> deposit_amount{};
  std::array<double, MAX_YP_SLOTS> deposit_amount2{};
  double deposit_peak = 0;
  double liquid_volume = 0;
  double gas_mol = 0;
  double gas_volume = 0;
  double solid_volume = 0;
  int32_t flow_phase = 0;
  int32_t multi_selected = 0;
};

// Kind-specific names of shared fields.
inline int32_t& ion_mode(RONGQI& r) { return r.state[0]; }
inline int32_t& dissolve_mode(RONGQI& r) { return r.state[1]; }
inline int32_t& speed(RONGQI& r) { return r.state[2]; }
inline int32_t& ignited(RONGQI& r) { return r.state[3]; }
inline int32_t& smoke_colour(RONGQI& r) { return r.state[4]; }
inline int32_t& burn_state(RONGQI& r) { return r.state[4]; }
// Glass rod: where a stream met it and the surface it delivers to.
inline int32_t& rod_contact_x(RONGQI& r) { return r.aux1; }
inline int32_t& rod_contact_y(RONGQI& r) { return r.aux2; }
inline int32_t& rod_surface_y(RONGQI& r) { return r.aux3; }

struct DAOGUAN {
  int32_t in_use = 1;
  AnsiString name;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::array<int32_t, 4> dg_aux{};
  int32_t shape = 1;
  AnsiString end1_name;
  int32_t end1_type = 0, end1_moved = 0;
  AnsiString end2_name;
  int32_t end2_type = 0, end2_moved = 0;
  std::array<int32_t, 3> dg_state{1, 0, 0};  // [0] new mark, [2] visited in this trace
  Colour flow_colour = 0;                    // liquid colour (flow_kind 1) or 1 for a burning gas (3)
  int32_t lit_end = 0;                       // a vessel fed through this end counts as ignited
  std::array<double, 3> dg_reals{};
  int32_t flow_kind = -1;  // -1 nothing, 0 bubbles at the exit, 1 liquid, 3 gas
  double flow_amount = 0;
  int32_t flow_end = 0;
  int32_t multi_selected = 0;
  uint8_t straightened = 0;
};

// One traced gas path of a tick.
struct BIG_DG {
  int32_t kind = 0;
  AnsiString from_name;
  AnsiString to_name;
  AnsiString first_dg;
  AnsiString last_dg;
  int32_t first_end = 0;
  int32_t last_end = 0;
  double flow = 0;
};

}  // namespace reactsim
