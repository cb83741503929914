#pragma once
// Moving objects (bodies, sliders, plates, slopes) and their per-sub-step
// force record.
//
// The first 480 bytes of S_OBJ are written to experiment documents exactly as
// they lay in memory on the original 32-bit platform, so S_OBJ_BLOCK spells
// out every byte, padding and unused words included; reading a block and
// writing it back must give the same bytes.
#include <cstddef>
#include <cstdint>

#include "mechsim/model/records_common.h"

namespace mechsim {

inline constexpr int S_OBJ_CAP = 50;

// Moving-object sub-kinds.
enum : std::int32_t { SK_EMPTY = 0, SK_BODY = 1, SK_SLIDER = 2, SK_PLATE = 3, SK_SLOPE = 4 };

struct S_OBJ_BLOCK {
  std::int32_t sub_kind;  // 0 free slot (ends the table)
  std::uint8_t pad4[4];
  double length;     // slider / plate length, slope base (m)
  double height;     // m
  double mu_ground;  // plate or slope against the ground
  double mu_slider;  // plate or slope against a slider on it
  double unused40;
  double drag;               // kept for the dialog; no physics reads it
  double slope_angle_left;   // degrees, used when slope_side is 0
  double slope_angle_right;  // degrees, used when slope_side is 1
  std::int32_t support;      // slider: slot of its plate or slope
  std::int32_t slope_side;   // slope: 0 left, 1 right
  std::int32_t contact;      // slider: -1 off, 0 sliding, 1 carried
  std::uint8_t unused84[8];
  std::int32_t fixed_on_support;  // slider: 1 fixed on its support
  double fix_dx;                  // fixed slider: offset from the support
  double fix_dy;
  std::int32_t gif_mode;  // 0 still, 1 animated while running, 2 always
  std::int32_t enable;    // 1 takes part in a run
  std::int32_t visible;   // 1 drawn
  std::uint8_t unused124[4];
  double loss;        // 1 - elasticity
  double anim_speed;  // 0..20, 10 plays a GIF at its own speed
  double unused144;
  double x, y;            // position
  double vx, vy;          // velocity
  double ax, ay;          // acceleration
  double fx, fy;          // resultant-force accumulator
  double m;               // current mass
  double q;               // charge
  double x0, y0;          // initial position
  double vx0, vy0;        // initial velocity
  double m0;              // rest mass entered by the user
  double fx_ext, fy_ext;  // applied force
  double r;               // radius
  double x_prev, y_prev;  // state at the start of the sub-step
  double vx_prev, vy_prev;
  double ax_step, ay_step;     // (v - v_prev) / dt of the last sub-step
  std::uint8_t in_data_curve;  // 1: the data-curve window plots this object
  std::uint8_t pad345[3];
  std::int32_t sx, sy;  // screen position, pixels
  std::int32_t sr;      // screen radius, at least 3
  std::int32_t color;   // red + 256 green + 65536 blue
  std::int32_t red, green, blue;
  std::int32_t trail;  // 1 draw the trajectory
  std::uint8_t unused380[4];
  std::int32_t pic_mode;           // 0 shaded ball, 1 picture
  std::int32_t pic_left, pic_top;  // bitmap offsets from (sx, sy)
  std::int32_t pic_right, pic_bottom;
  std::int32_t back_color;   // picture background colour
  std::int32_t transparent;  // 1 picture background transparent
  std::uint8_t flash;        // 1 stroboscopic snapshots
  std::uint8_t pad413[3];
  double flash_period;           // s
  double flash_next;             // time of the next snapshot
  std::uint8_t flash_show[28];   // items a snapshot shows (FS_* below)
  std::uint8_t vector_show[17];  // live vectors drawn (VS_* below)
  std::uint8_t pad477[3];
};

// Byte positions in flash_show.
enum {
  FS_TIME = 0,
  FS_X = 1,
  FS_Y = 2,
  FS_SPEED = 3,
  FS_VX = 4,
  FS_VY = 5,
  FS_V_DIR = 6,
  FS_A = 7,
  FS_AX = 8,
  FS_AY = 9,
  FS_A_DIR = 10,
  FS_V_VEC = 11,
  FS_VX_VEC = 12,
  FS_VY_VEC = 13,
  FS_A_VEC = 14,
  FS_AX_VEC = 15,
  FS_AY_VEC = 16,
  FS_APPLIED = 17,
  FS_RESULTANT = 18,
  FS_GRAVITY = 19,
  FS_ELECTRIC = 20,
  FS_LORENTZ = 22,
  FS_SPRING = 24,
  FS_SUPPORT = 25,
  FS_FRICTION = 26,
  FS_LINK = 27
};
// Byte positions in vector_show.
enum {
  VS_V = 0,
  VS_VX = 1,
  VS_VY = 2,
  VS_A = 3,
  VS_AX = 4,
  VS_AY = 5,
  VS_APPLIED = 6,
  VS_RESULTANT = 7,
  VS_GRAVITY = 8,
  VS_ELECTRIC = 9,
  VS_LORENTZ = 11,
  VS_SPRING = 13,
  VS_SUPPORT = 14,
  VS_FRICTION = 15,
  VS_LINK = 16
};

static_assert(sizeof(S_OBJ_BLOCK) == 480);
static_assert(offsetof(S_OBJ_BLOCK, sub_kind) == 0);
static_assert(offsetof(S_OBJ_BLOCK, length) == 8);
static_assert(offsetof(S_OBJ_BLOCK, height) == 16);
static_assert(offsetof(S_OBJ_BLOCK, mu_ground) == 24);
static_assert(offsetof(S_OBJ_BLOCK, mu_slider) == 32);
static_assert(offsetof(S_OBJ_BLOCK, unused40) == 40);
static_assert(offsetof(S_OBJ_BLOCK, drag) == 48);
static_assert(offsetof(S_OBJ_BLOCK, slope_angle_left) == 56);
static_assert(offsetof(S_OBJ_BLOCK, slope_angle_right) == 64);
static_assert(offsetof(S_OBJ_BLOCK, support) == 72);
static_assert(offsetof(S_OBJ_BLOCK, slope_side) == 76);
static_assert(offsetof(S_OBJ_BLOCK, contact) == 80);
static_assert(offsetof(S_OBJ_BLOCK, unused84) == 84);
static_assert(offsetof(S_OBJ_BLOCK, fixed_on_support) == 92);
static_assert(offsetof(S_OBJ_BLOCK, fix_dx) == 96);
static_assert(offsetof(S_OBJ_BLOCK, fix_dy) == 104);
static_assert(offsetof(S_OBJ_BLOCK, gif_mode) == 112);
static_assert(offsetof(S_OBJ_BLOCK, enable) == 116);
static_assert(offsetof(S_OBJ_BLOCK, visible) == 120);
static_assert(offsetof(S_OBJ_BLOCK, loss) == 128);
static_assert(offsetof(S_OBJ_BLOCK, anim_speed) == 136);
static_assert(offsetof(S_OBJ_BLOCK, unused144) == 144);
static_assert(offsetof(S_OBJ_BLOCK, x) == 152);
static_assert(offsetof(S_OBJ_BLOCK, y) == 160);
static_assert(offsetof(S_OBJ_BLOCK, vx) == 168);
static_assert(offsetof(S_OBJ_BLOCK, vy) == 176);
static_assert(offsetof(S_OBJ_BLOCK, ax) == 184);
static_assert(offsetof(S_OBJ_BLOCK, ay) == 192);
static_assert(offsetof(S_OBJ_BLOCK, fx) == 200);
static_assert(offsetof(S_OBJ_BLOCK, fy) == 208);
static_assert(offsetof(S_OBJ_BLOCK, m) == 216);
static_assert(offsetof(S_OBJ_BLOCK, q) == 224);
static_assert(offsetof(S_OBJ_BLOCK, x0) == 232);
static_assert(offsetof(S_OBJ_BLOCK, y0) == 240);
static_assert(offsetof(S_OBJ_BLOCK, vx0) == 248);
static_assert(offsetof(S_OBJ_BLOCK, vy0) == 256);
static_assert(offsetof(S_OBJ_BLOCK, m0) == 264);
static_assert(offsetof(S_OBJ_BLOCK, fx_ext) == 272);
static_assert(offsetof(S_OBJ_BLOCK, fy_ext) == 280);
static_assert(offsetof(S_OBJ_BLOCK, r) == 288);
static_assert(offsetof(S_OBJ_BLOCK, x_prev) == 296);
static_assert(offsetof(S_OBJ_BLOCK, y_prev) == 304);
static_assert(offsetof(S_OBJ_BLOCK, vx_prev) == 312);
static_assert(offsetof(S_OBJ_BLOCK, vy_prev) == 320);
static_assert(offsetof(S_OBJ_BLOCK, ax_step) == 328);
static_assert(offsetof(S_OBJ_BLOCK, ay_step) == 336);
static_assert(offsetof(S_OBJ_BLOCK, in_data_curve) == 344);
static_assert(offsetof(S_OBJ_BLOCK, sx) == 348);
static_assert(offsetof(S_OBJ_BLOCK, sy) == 352);
static_assert(offsetof(S_OBJ_BLOCK, sr) == 356);
static_assert(offsetof(S_OBJ_BLOCK, color) == 360);
static_assert(offsetof(S_OBJ_BLOCK, red) == 364);
static_assert(offsetof(S_OBJ_BLOCK, green) == 368);
static_assert(offsetof(S_OBJ_BLOCK, blue) == 372);
static_assert(offsetof(S_OBJ_BLOCK, trail) == 376);
static_assert(offsetof(S_OBJ_BLOCK, pic_mode) == 384);
static_assert(offsetof(S_OBJ_BLOCK, pic_left) == 388);
static_assert(offsetof(S_OBJ_BLOCK, pic_top) == 392);
static_assert(offsetof(S_OBJ_BLOCK, pic_right) == 396);
static_assert(offsetof(S_OBJ_BLOCK, pic_bottom) == 400);
static_assert(offsetof(S_OBJ_BLOCK, back_color) == 404);
static_assert(offsetof(S_OBJ_BLOCK, transparent) == 408);
static_assert(offsetof(S_OBJ_BLOCK, flash) == 412);
static_assert(offsetof(S_OBJ_BLOCK, flash_period) == 416);
static_assert(offsetof(S_OBJ_BLOCK, flash_next) == 424);
static_assert(offsetof(S_OBJ_BLOCK, flash_show) == 432);
static_assert(offsetof(S_OBJ_BLOCK, vector_show) == 460);
static_assert(offsetof(S_OBJ_BLOCK, pad477) == 477);

// The whole moving-object record: the stored block followed by its strings.
// Value-initialise (S_OBJ{}) to get every number 0.
struct S_OBJ : S_OBJ_BLOCK {
  AnsiString name;
  AnsiString pic_name;

  S_OBJ_BLOCK& block() { return *this; }
  const S_OBJ_BLOCK& block() const { return *this; }
};

// Per-kind arrays of OBJ_FORCE are indexed by the acting object's slot in its
// own table: 20 for the small kinds, the moving-object capacity for plates and
// slopes (a support can sit in any of the 50 slots).
inline constexpr int KIND_CAP = 20;

struct OBJ_FORCE {
  double base_fx, base_fy;
  double th_fx[KIND_CAP], th_fy[KIND_CAP];          // hanging spring k
  double eth_fx[KIND_CAP], eth_fy[KIND_CAP];        // connecting spring k
  double elec_fx, elec_fy;                          // electric force, first evaluation
  double lorentz_fx, lorentz_fy;                    // magnetic force, first evaluation
  double tb_nx[KIND_CAP], tb_ny[KIND_CAP];          // straight track k
  double ct_nx[KIND_CAP], ct_ny[KIND_CAP];          // arc track k
  double plate_nx[S_OBJ_CAP], plate_ny[S_OBJ_CAP];  // plate in slot k on a slider
  double slope_nx[S_OBJ_CAP], slope_ny[S_OBJ_CAP];  // slope in slot k on a slider
  double fric_x, fric_y;
  double fric_angle;
  std::int32_t fric_state;  // 0 none, 1 valid, 2 static friction holds
  double link_a_fx, link_a_fy;
  double link_a_angle;
  std::int32_t link_a_used;
  double link_b_fx, link_b_fy;
  double link_b_angle;
  std::int32_t link_b_used;
  // Bit k is set while entry k of the per-kind arrays above may be non-zero:
  // the engine marks every entry it writes, so the sub-step clears only
  // those. Entries whose bit is clear are zero.
  std::uint64_t th_set, eth_set, tb_set, ct_set, plate_set, slope_set;
};
static_assert(KIND_CAP <= 64 && S_OBJ_CAP <= 64, "OBJ_FORCE entry masks hold one bit per entry");

}  // namespace mechsim
