#pragma once
// Measurements, notes, auxiliary points, curve objects and the settings
// blocks of the drawings. The numeric prefix of each stored record is spelled
// out byte for byte (documents store it as it lay in memory); the strings
// follow it and are stored separately.
#include <cstddef>
#include <cstdint>

#include "mechsim/model/records_common.h"

namespace mechsim {

// Measurement.
struct DU_LIANG_BLOCK {
  std::int32_t kind;  // 0 free, 1 value of one object, -1 not drawn, 2 distance, 3 angle
  std::int32_t show_lines;
  std::int32_t label_x, label_y;
  TColor colour;
  std::int32_t label_w, label_h;
  std::int32_t kept28;
  double value;
  std::int32_t obj_kind1;  // 1 moving object, 2 auxiliary point
  std::int32_t quantity;   // 100..115
  std::int32_t obj_kind2;
  std::int32_t kept52;
  std::int32_t obj_kind3;
  std::int32_t kept60;
};
static_assert(sizeof(DU_LIANG_BLOCK) == 64);
static_assert(offsetof(DU_LIANG_BLOCK, colour) == 16 && offsetof(DU_LIANG_BLOCK, label_h) == 24);
static_assert(offsetof(DU_LIANG_BLOCK, value) == 32 && offsetof(DU_LIANG_BLOCK, obj_kind1) == 40);
static_assert(offsetof(DU_LIANG_BLOCK, quantity) == 44 && offsetof(DU_LIANG_BLOCK, obj_kind2) == 48);
static_assert(offsetof(DU_LIANG_BLOCK, obj_kind3) == 56 && offsetof(DU_LIANG_BLOCK, kept60) == 60);

struct DU_LIANG : DU_LIANG_BLOCK {
  AnsiString var_name;    // variable that carries the value; empty for none
  AnsiString label_text;  // drawn before the value
  AnsiString value_text;  // kept
  AnsiString obj_name1, obj_name2, obj_name3;
};

// Single-line note or dynamic label; note k owns event program k+1.
struct ZHU_SHI_BLOCK {
  std::int32_t left, top;
  std::int32_t text_width;
  std::int32_t kept12;
  std::uint8_t font_charset;
  std::uint8_t pad17[3];
  TColor font_colour;
  std::int32_t font_height;
  std::uint8_t font_pitch;
  std::uint8_t pad29[3];
  std::int32_t font_size;
  std::uint8_t font_style;
  std::uint8_t pad37[3];
  std::int32_t frame;  // 0 free (ends the table), 1 plain, 2 framed
};
static_assert(sizeof(ZHU_SHI_BLOCK) == 44);
static_assert(offsetof(ZHU_SHI_BLOCK, font_charset) == 16 && offsetof(ZHU_SHI_BLOCK, font_colour) == 20);
static_assert(offsetof(ZHU_SHI_BLOCK, font_height) == 24 && offsetof(ZHU_SHI_BLOCK, font_pitch) == 28);
static_assert(offsetof(ZHU_SHI_BLOCK, font_size) == 32 && offsetof(ZHU_SHI_BLOCK, font_style) == 36);
static_assert(offsetof(ZHU_SHI_BLOCK, frame) == 40);

struct ZHU_SHI : ZHU_SHI_BLOCK {
  AnsiString text;
  AnsiString font_name;
  AnsiString name;
};

// Multi-line note.
struct ZHU_SHI_S_BLOCK {
  std::int32_t in_use;
  std::int32_t left, top;
  std::int32_t box_w, box_h;
  std::uint8_t font_charset;
  std::uint8_t pad21[3];
  TColor font_colour;
  std::int32_t font_height;
  std::uint8_t font_pitch;
  std::uint8_t pad33[3];
  std::int32_t font_size;
  std::uint8_t font_style;
  std::uint8_t pad41[3];
};
static_assert(sizeof(ZHU_SHI_S_BLOCK) == 44);
static_assert(offsetof(ZHU_SHI_S_BLOCK, font_charset) == 20 && offsetof(ZHU_SHI_S_BLOCK, font_colour) == 24);
static_assert(offsetof(ZHU_SHI_S_BLOCK, font_height) == 28 && offsetof(ZHU_SHI_S_BLOCK, font_pitch) == 32);
static_assert(offsetof(ZHU_SHI_S_BLOCK, font_size) == 36 && offsetof(ZHU_SHI_S_BLOCK, font_style) == 40);

struct ZHU_SHI_S : ZHU_SHI_S_BLOCK {
  AnsiString font_name;
  LineList lines;  // owned; moves with the note
  AnsiString name;
};

// Auxiliary point. Documents store the first 84 bytes; the block is padded to
// 88 in memory, as it was.
struct GU_DING_DIAN_BLOCK {
  std::int32_t in_use;
  std::uint8_t pad4[4];
  double x, y;
  std::int32_t screen_x, screen_y;
  double vec_scale;  // value drawn 50 pixels long
  TColor colour;
  std::int32_t vec_mode;  // 0 components, else length and direction
  std::int32_t show_vec;
  std::int32_t show_trace;
  std::int32_t text_w;
  std::uint8_t font_charset;
  std::uint8_t pad61[3];
  TColor font_colour;
  std::int32_t font_height;
  std::uint8_t font_pitch;
  std::uint8_t pad73[3];
  std::int32_t font_size;
  std::uint8_t font_style;
  std::uint8_t pad81[3];
  std::uint8_t pad84[4];
};
inline constexpr std::size_t GU_DING_DIAN_STORED = 84;
static_assert(sizeof(GU_DING_DIAN_BLOCK) == 88);
static_assert(offsetof(GU_DING_DIAN_BLOCK, x) == 8 && offsetof(GU_DING_DIAN_BLOCK, y) == 16);
static_assert(offsetof(GU_DING_DIAN_BLOCK, screen_x) == 24 && offsetof(GU_DING_DIAN_BLOCK, vec_scale) == 32);
static_assert(offsetof(GU_DING_DIAN_BLOCK, colour) == 40 && offsetof(GU_DING_DIAN_BLOCK, vec_mode) == 44);
static_assert(offsetof(GU_DING_DIAN_BLOCK, show_vec) == 48 && offsetof(GU_DING_DIAN_BLOCK, show_trace) == 52);
static_assert(offsetof(GU_DING_DIAN_BLOCK, text_w) == 56 && offsetof(GU_DING_DIAN_BLOCK, font_charset) == 60);
static_assert(offsetof(GU_DING_DIAN_BLOCK, font_colour) == 64 && offsetof(GU_DING_DIAN_BLOCK, font_height) == 68);
static_assert(offsetof(GU_DING_DIAN_BLOCK, font_pitch) == 72 && offsetof(GU_DING_DIAN_BLOCK, font_size) == 76);
static_assert(offsetof(GU_DING_DIAN_BLOCK, font_style) == 80);

struct GU_DING_DIAN : GU_DING_DIAN_BLOCK {
  AnsiString name;
  AnsiString vec_var1, vec_var2;  // variable names, "0" for none
  AnsiString dyn_text;
  AnsiString font_name;
};

// Curve object: up to five x/y variable curves plotted into a bitmap.
struct FUN_GRAPH_BLOCK {
  std::int32_t in_use;
  std::int32_t centre_x, centre_y;  // canvas pixels of the bitmap's centre
  std::uint8_t pad12[4];
  double x_per_grid, y_per_grid;  // value of one 30-pixel grid step
  double plot_origin_x;           // pixels from the bitmap's left edge
  double plot_origin_y;           // pixels from the bitmap's bottom edge
  TColor back_colour;
  TColor axis_colour;
  std::int32_t back_transparent;
  TColor curve_colour[5];
  std::int32_t reserved80[5];
  std::uint8_t pad100[4];
  double prev_x[5];
  double cur_x[5];
  std::int32_t reserved184[5];
  std::uint8_t pad204[4];
  double prev_y[5];
  double cur_y[5];
};
static_assert(sizeof(FUN_GRAPH_BLOCK) == 288);
static_assert(offsetof(FUN_GRAPH_BLOCK, x_per_grid) == 16 && offsetof(FUN_GRAPH_BLOCK, y_per_grid) == 24);
static_assert(offsetof(FUN_GRAPH_BLOCK, plot_origin_x) == 32 && offsetof(FUN_GRAPH_BLOCK, plot_origin_y) == 40);
static_assert(offsetof(FUN_GRAPH_BLOCK, back_colour) == 48 && offsetof(FUN_GRAPH_BLOCK, axis_colour) == 52);
static_assert(offsetof(FUN_GRAPH_BLOCK, back_transparent) == 56 && offsetof(FUN_GRAPH_BLOCK, curve_colour) == 60);
static_assert(offsetof(FUN_GRAPH_BLOCK, reserved80) == 80 && offsetof(FUN_GRAPH_BLOCK, pad100) == 100);
static_assert(offsetof(FUN_GRAPH_BLOCK, prev_x) == 104 && offsetof(FUN_GRAPH_BLOCK, cur_x) == 144);
static_assert(offsetof(FUN_GRAPH_BLOCK, reserved184) == 184 && offsetof(FUN_GRAPH_BLOCK, pad204) == 204);
static_assert(offsetof(FUN_GRAPH_BLOCK, prev_y) == 208 && offsetof(FUN_GRAPH_BLOCK, cur_y) == 248);

struct FUN_GRAPH : FUN_GRAPH_BLOCK {
  AnsiString x_var[5];  // "数值0" or "NULL": no variable
  AnsiString y_var[5];
};

// Per-curve-object settings, moved with its curve object.
struct GETA_SET {
  std::int32_t values[8] = {};
  AnsiString texts[7][8];
  std::int32_t words[2] = {};
};

// Settings of the data-curve window.
struct GRAPH_SET {
  AnsiString title;
  double t_start = 0, t_end = 0;
  std::uint8_t h_quantity = 0;
  double h_origin = 0, h_scale = 0;
  std::uint8_t v_quantity = 0;
  double v_origin = 0, v_scale = 0;
};

// One data-logger sample.
struct ALS_DATA_SOURCE {
  AnsiString texts[4];
};

// Vector display settings: the magnitudes drawn as 50-pixel arrows and the
// colours of the eleven kinds of arrows.
struct VECTOR_SETTINGS {
  double v_scale = 10.0, a_scale = 10.0, f_scale = 10.0;
  TColor v_color = 0xFFFFFF;
  TColor a_color = 0x0000FF;
  TColor applied_force_color = 0x00FFFF;
  TColor total_force_color = 0x00FFFF;
  TColor gravity_color = 0x00FFFF;
  TColor electric_force_color = 0x00FFFF;
  TColor lorentz_force_color = 0x00FFFF;
  TColor spring_force_color = 0x00FFFF;
  TColor normal_force_color = 0x00FFFF;
  TColor friction_color = 0x00FFFF;
  TColor link_force_color = 0x00FFFF;
};

// Equipotential drawing; its first int switches the drawing on.
struct EQUIPOTENTIAL_SETTINGS {
  std::int32_t equipot_given = 0;
  TColor equipot_color = 0;
  std::int32_t equipot_band = 0;
  std::int32_t equipot_opacity = 0;
  std::int32_t equipot_update = 0;
  std::int32_t equipot_to_background = 0;
};

// Field-line drawing; its first int switches the drawing on.
struct FIELD_LINE_SETTINGS {
  std::int32_t field_line_given = 0;
  TColor field_line_color = 0;
  std::int32_t field_line_density = 0;
  std::int32_t field_line_width = 0;
  std::int32_t field_line_update = 0;
  std::int32_t field_line_to_background = 0;
};

// One entry of the data-collection recording buffer.
struct REC_SAMPLE {
  double time = -1.0;
  std::int16_t samples[8] = {};
};

}  // namespace mechsim
