#pragma once
// The records of the circuit tables. Fields stand in the order the
// documents and the clipboard list them; none of these records is stored as
// it lies in memory (documents and the clipboard are text, field by field).
#include <cstdint>

#include "circsim/model/owned.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/graphics.h"

namespace circsim {

// An (x, y) pair of model units: an offset or a half extent.
struct Pair {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Pair&, const Pair&) = default;
};

// A terminal of a device: its id and its offset from the device position.
struct TermDesc {
  std::int32_t id = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  friend bool operator==(const TermDesc&, const TermDesc&) = default;
};

inline constexpr int PIN_PAIRS = 8;

// One two-terminal part, the electromagnetic apparatus 91..95 included.
struct FACT_TWO_OBJ {
  AnsiString name;
  std::int32_t type = 0;
  std::int32_t state = 0;  // 0 free; 1, 3, 5, 7 orientation (meters 1/2, batteries 1/3)
  std::int32_t show_label = 0;
  std::int32_t broken = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t term_a = 0;
  std::int32_t term_b = 0;
  std::int32_t id = 0;
  Pair pin_a[PIN_PAIRS];  // pair state - 1 + display_mode is in force
  Pair pin_b[PIN_PAIRS];
  Pair extent[PIN_PAIRS];  // half width, half height
  double r = 0;
  double emf = 0;  // from a to b inside the part
  double p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  double va = 0;
  double vb = 0;
  double i = 0;  // from a to b
};

inline constexpr TColor WIRE_COLOR = 0x963232;
inline constexpr int WIRE_POINTS = 100;

// Wire kinds.
enum : std::int32_t {
  WIRE_FREE = 0,
  WIRE_USER = 1,
  WIRE_INTERNAL = 2,
  WIRE_GROUND = 3,  // temporary link of one solve
  WIRE_CURVED = 4,
};

struct DIANXIAN {
  AnsiString name;
  TColor color = 0;  // clear_all_obj gives WIRE_COLOR
  std::int32_t end1 = 0;
  std::int32_t end2 = 0;
  Pair pts[WIRE_POINTS];
  std::int32_t count = 0;
  std::int32_t kind = 0;
  std::int32_t id = 0;
  std::int32_t unknown = 0;
  double i = 0;  // from end1 to end2
};

inline constexpr double OPEN_R = 1e14;

struct BRANCH {
  std::int32_t active = 0;
  std::int32_t visited = 0;
  double r = 0;
  double neg_emf = 0;
  std::int32_t term_a = 0;
  std::int32_t term_b = 0;
  std::int32_t owner = 0;
  std::int32_t ua = 0, ub = 0, ui = 0;
  double va = 0, vb = 0, i = 0, vab = 0;
};

// Single-pole double-throw switch (type 71): branches t1-t2 and link_term-t3.
struct FACT_DDSZKG {
  AnsiString name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t state = 0;
  std::int32_t show_label = 0;
  std::int32_t pos = 0;  // 0 no contact, 1 contact 1, 2 contact 2
  TermDesc t1;
  TermDesc t2;
  std::int32_t branch1_id = 0;
  std::int32_t link_term = 0;
  TermDesc t3;
  std::int32_t branch2_id = 0;
  double v_t1 = 0, v_t2 = 0, v_link = 0, v_t3 = 0;
};

// Electromagnetic relay (type 81).
struct FACT_dcjdq {
  AnsiString name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t state = 0;
  std::int32_t show_label = 0;
  std::int32_t closed = 0;
  double coil_r = 0;
  double pull_in = 0;
  TermDesc c1;
  TermDesc c2;
  std::int32_t coil_id = 0;
  TermDesc k1;
  TermDesc k2;
  std::int32_t contact_id = 0;
  double v_c1 = 0, v_c2 = 0, v_k1 = 0, v_k2 = 0;
  double coil_i = 0;
};

// One of the rheostat's four branches: end a id, offset of the visible
// terminal, end b id.
struct RheostatEnd {
  std::int32_t a = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  std::int32_t b = 0;
  friend bool operator==(const RheostatEnd&, const RheostatEnd&) = default;
};

// Sliding rheostat (type 12). Slots of `ends`: A, B (slider bar), C, D (coil).
struct FACT_HDBZQ {
  AnsiString name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t state = 0;
  std::int32_t show_label = 0;
  double r_total = 0;
  double spare = 0;
  double slider = 0;  // 0..1 from the left end of the coil
  double r_a = 0, r_b = 0, r_left = 0, r_right = 0;
  std::int32_t branch_id[4] = {0, 0, 0, 0};
  RheostatEnd ends[4];
  double v[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // end a, end b of branches 1..4
};

// Dual-range pointer meter: 0-3-15 V voltmeter (type 41) and 0-0.6-3 A
// ammeter (type 51) share the layout.
struct FACT_3_15VBIAO {
  AnsiString name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  double r1 = 0;
  double r2 = 0;
  std::int32_t state = 0;
  std::int32_t range = 0;  // 3 first range, 4 second
  TermDesc t_com;
  std::int32_t link_term = 0;
  TermDesc t_r1;
  TermDesc t_r2;
  double v_com = 0, v_link = 0, v_r1 = 0, v_r2 = 0;
  std::int32_t branch1_id = 0;
  std::int32_t branch2_id = 0;
};
using FACT_06_3ABIAO = FACT_3_15VBIAO;

struct HEIHEZI {
  std::int32_t in_use = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
  TColor color = 0;
  AnsiString password;
};

struct ZHU_SHI_S {
  std::int32_t in_use = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
  std::uint8_t font_charset = 0;
  TColor font_color = 0;
  std::int32_t font_height = 0;
  std::uint8_t font_pitch = 0;
  std::int32_t font_size = 0;
  TFontStyles font_style;
  AnsiString font_name;
  OwnedLines lines;
  bool live = false;  // shows live values: every tick re-solves
};

inline constexpr int CURVE_PAIRS = 5;

// Curve object; the curve code gives the fields their use.
struct FUN_GRAPH {
  double x_scale = 0;
  double y_scale = 0;
  float x_step = 0;
  float y_step = 0;
  float origin_dx = 0;
  float origin_dy = 0;
  TColor back_color = 0;
  TColor axis_color = 0;
  TColor label_color = 0;
  bool show_axes = false;
  bool show_major = false;
  AnsiString major_style;
  bool show_minor = false;
  AnsiString minor_style;
  bool show_labels = false;
  std::int32_t axis_width = 0;
  std::int32_t in_use = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t transparent = 0;
  std::int32_t state = 0;  // 1 recording, 2 stopped, 3 cleared
  TColor pair_color[CURVE_PAIRS] = {};
  std::int32_t pair_aux1[CURVE_PAIRS] = {};
  AnsiString x_name[CURVE_PAIRS];
  AnsiString y_name[CURVE_PAIRS];
  std::int32_t pair_aux2[CURVE_PAIRS] = {};
  double last_x[CURVE_PAIRS] = {};
  double cur_x[CURVE_PAIRS] = {};
  std::int32_t pair_aux3[CURVE_PAIRS] = {};
  double last_y[CURVE_PAIRS] = {};
  double cur_y[CURVE_PAIRS] = {};
  double time = 0;  // the object's own clock, seconds
};

// A picture placed in the experiment: `in_use` 1 from a BMP file, 2 from a
// JPEG file (`bmp2` then holds the decoded JPEG picture).
struct PIC_OBJ {
  OwnedBitmap bmp;
  OwnedBitmap bmp2;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t in_use = 0;
};

// Part type codes the model distinguishes.
enum : std::int32_t {
  T_RESISTOR = 1,
  T_SUPPLY = 2,
  T_VOLTMETER = 4,
  T_AMMETER = 5,
  T_LAMP = 6,
  T_SWITCH = 7,
  T_FUSE = 8,
  T_RHEOSTAT = 12,
  T_RES_WIRE = 13,
  T_RES_BOX = 14,
  T_DRY_CELL = 21,
  T_STORAGE = 22,
  T_DRY_PACK = 23,
  T_STORAGE_PACK = 24,
  T_BATTERY_9V = 25,
  T_DUAL_VOLTMETER = 41,
  T_DUAL_AMMETER = 51,
  T_GALVANOMETER = 52,
  T_OHMMETER = 53,
  T_MULTIMETER = 54,
  T_MILLIAMMETER = 55,
  T_SIGNAL_LAMP = 61,
  T_BELL = 62,
  T_DOUBLE_SWITCH = 71,
  T_RELAY = 81,
  T_DIODE = 82,
  T_LEAD = 83,
  T_LEVEL_GAUGE = 84,
  T_THERMOMETER = 85,
  T_COIL_MAGNET = 91,
  T_ROD = 92,
  T_AC_GENERATOR = 93,
  T_DC_MOTOR = 94,
  T_DC_GENERATOR = 95,
};

// Editor tools of the non-part objects.
enum : std::int32_t {
  TOOL_ANNOTATION = 1000,
  TOOL_BLACK_BOX = 2000,
  TOOL_CURVE = 3000,
  TOOL_PICTURE = 4000,
};

}  // namespace circsim
