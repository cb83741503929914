#pragma once
// The thirteen small object kinds, nails and pulleys.
//
// Every small-kind record is made of doubles only; documents store them as
// their raw doubles in field order, so the number of doubles is part of the
// file format and is checked below. Object slots held in these records are
// doubles and are read by truncation towards zero.
#include <cstddef>
#include <cstdint>

#include "mechsim/model/records_common.h"

namespace mechsim {

// Damping medium.
struct Z_OBJ {
  double left, bottom, right, top;
  double coef_n;  // N
  double exp_k;   // exponent K of the speed
  double method;  // 0 N v^K, 1 N m v^K, 2 N (4/3 pi r^3) v^K
};
// Gravitation centre.
struct M_OBJ {
  double cx, cy;
  double mass;
};
// Point charge.
struct E_OBJ {
  double cx, cy;
  double charge;
};
// Uniform electric field.
struct EA_OBJ {
  double left, bottom, right, top;
  double angle;     // radians
  double strength;  // N/C
};
// Uniform magnetic field.
struct BA_OBJ {
  double left, bottom, right, top;
  double shape;     // +-1 rectangle, +-10 circle; positive points out of the screen
  double strength;  // T
};
// Hanging spring.
struct TH_OBJ {
  double hang_x, hang_y;
  double rest_length;
  double stiffness;
  double mode;  // 1 stretched only, 2 compressed only, else both ways
  double obj_index;
};
// Connecting spring.
struct E_TH_OBJ {
  double obj_a, obj_b;
  double rest_length;
  double stiffness;
  double mode;
};
// Straight track: the line line_a x + line_b y + line_c = 0 and its end points.
struct TB_OBJ {
  double line_a, line_b, line_c;
  double line_norm;
  double angle;  // inclination in (-pi/2, pi/2]
  double x1, y1;
  double x2, y2;
  double mu;
  double mu_static;
};
// Arc track, counter-clockwise from start_angle to end_angle.
struct CT_OBJ {
  double cx, cy;
  double start_angle, end_angle;
  double radius;  // 0 marks a free record
  double mu;
  double mu_static;
};
// Hanging string.
struct SH_OBJ {
  double hang_x, hang_y;
  double length;
  double active;
  double reserved;
  double obj_index;
};
// Connecting rope.
struct E_SH_OBJ {
  double obj_a, obj_b;
  double length;
  double active;
  double reserved;
};
// Hanging rigid rod.
struct GAN_OBJ {
  double hang_x, hang_y;
  double length;
  double active;
  double reserved;
  double obj_index;
};
// Connecting rigid rod.
struct E_GAN_OBJ {
  double obj_a, obj_b;
  double length;
  double active;
  double reserved;
};

// Doubles per record, as stored in documents.
template <class R>
inline constexpr int doubles_of = sizeof(R) / sizeof(double);
static_assert(sizeof(Z_OBJ) == 7 * 8 && sizeof(M_OBJ) == 3 * 8 && sizeof(E_OBJ) == 3 * 8);
static_assert(sizeof(EA_OBJ) == 6 * 8 && sizeof(BA_OBJ) == 6 * 8 && sizeof(TH_OBJ) == 6 * 8);
static_assert(sizeof(E_TH_OBJ) == 5 * 8 && sizeof(TB_OBJ) == 11 * 8 && sizeof(CT_OBJ) == 7 * 8);
static_assert(sizeof(SH_OBJ) == 6 * 8 && sizeof(E_SH_OBJ) == 5 * 8);
static_assert(sizeof(GAN_OBJ) == 6 * 8 && sizeof(E_GAN_OBJ) == 5 * 8);
static_assert(offsetof(Z_OBJ, method) == 48 && offsetof(M_OBJ, mass) == 16 && offsetof(E_OBJ, charge) == 16);
static_assert(offsetof(EA_OBJ, strength) == 40 && offsetof(BA_OBJ, shape) == 32 && offsetof(BA_OBJ, strength) == 40);
static_assert(offsetof(TH_OBJ, stiffness) == 24 && offsetof(TH_OBJ, obj_index) == 40);
static_assert(offsetof(E_TH_OBJ, stiffness) == 24 && offsetof(E_TH_OBJ, mode) == 32);
static_assert(offsetof(TB_OBJ, angle) == 32 && offsetof(TB_OBJ, x1) == 40 && offsetof(TB_OBJ, x2) == 56);
static_assert(offsetof(TB_OBJ, mu) == 72 && offsetof(TB_OBJ, mu_static) == 80);
static_assert(offsetof(CT_OBJ, radius) == 32 && offsetof(CT_OBJ, mu_static) == 48);
static_assert(offsetof(SH_OBJ, active) == 24 && offsetof(SH_OBJ, obj_index) == 40);
static_assert(offsetof(E_SH_OBJ, active) == 24 && offsetof(GAN_OBJ, obj_index) == 40);
static_assert(offsetof(E_GAN_OBJ, active) == 24 && offsetof(E_GAN_OBJ, reserved) == 32);

// Nail path of a hanging string, stored byte for byte (1864 bytes).
struct SH_PATH {
  std::int32_t nail[100];  // ding_zi_tab slots, from the hanging point outwards
  std::int32_t count;      // wound nails, 0..100
  std::uint8_t pad404[4];
  double obj_angle;       // current pivot -> object
  double nail_angle[20];  // current pivot -> nail slot j
  double diff[20];        // obj_angle - nail_angle[j]
  double prev_obj_angle;  // previous pivot -> object
  double prev_nail_angle[20];
  double prev_diff[20];
  double wrap_diff[100];  // angle difference when entry c was wound on
};
static_assert(sizeof(SH_PATH) == 1864);
static_assert(offsetof(SH_PATH, count) == 400 && offsetof(SH_PATH, pad404) == 404);
static_assert(offsetof(SH_PATH, obj_angle) == 408 && offsetof(SH_PATH, nail_angle) == 416);
static_assert(offsetof(SH_PATH, diff) == 576 && offsetof(SH_PATH, prev_obj_angle) == 736);
static_assert(offsetof(SH_PATH, prev_nail_angle) == 744 && offsetof(SH_PATH, prev_diff) == 904);
static_assert(offsetof(SH_PATH, wrap_diff) == 1064);

// Pulley list of a connecting rope, stored byte for byte (120 bytes).
struct E_SH_PATH {
  std::int32_t pulley[20];  // hua_lun_tab slots, from obj_a towards obj_b
  std::int32_t count;       // 0: the rope runs straight
  std::int32_t unused[9];
};
static_assert(sizeof(E_SH_PATH) == 120);
static_assert(offsetof(E_SH_PATH, count) == 80 && offsetof(E_SH_PATH, unused) == 84);

// Nail: a fixed point.
struct DING_ZI {
  std::int32_t used = 0;  // the first 0 ends the table
  double x = 0, y = 0;
  AnsiString name;
};

// Pulley: a fixed point a rope runs over.
struct HUA_LUN {
  std::int32_t used = 0;
  double x = 0, y = 0;
  std::int32_t kept = 0;  // kept with the record; not used by the simulation
  AnsiString name;
  AnsiString kept_text;  // kept with the record; not used by the simulation
};

}  // namespace mechsim
