/*
 * Writes the settings block in the current order and reads it back in the order of any layout.
 * Values pass one by one without names or tags, so the order of the statements is the format
 * itself, and writer and reader must change together. Both take the force colours from one shared
 * table of places. Fields that a layout lacks are not touched, so the world must hold suitable
 * values before the reading.
 */
#include "mechsim/documents/settings_block.h"

#include <algorithm>

#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// The colours of the force arrows in stored order; the two reserved places
// are kept by the world for the documents.
template <class World_>
auto* force_colour(World_& w, int i) {
  auto& v = w.vector_settings;
  // decltype makes these pointers to const for the writer's const World and plain pointers for the
  // reader, so one table serves both. i must be 0 to 10.
  decltype(&v.v_color) order[11] = {&v.applied_force_color,
                                    &v.total_force_color,
                                    &v.gravity_color,
                                    &v.electric_force_color,
                                    &w.reserved_force_colours[0],
                                    &v.lorentz_force_color,
                                    &w.reserved_force_colours[1],
                                    &v.spring_force_color,
                                    &v.normal_force_color,
                                    &v.friction_color,
                                    &v.link_force_color};
  return order[i];
}

// The order must stay that of read_switches; a swapped pair would still read without an error.
void write_switches(ByteWriter& out, const World& w) {
  out.u8(w.use_gravity);
  out.u8(w.use_gravitation);
  out.u8(w.use_coulomb);
  out.u8(w.use_relativity);
  out.u8(w.use_collision);
}

void read_switches(ByteReader& in, World& w) {
  w.use_gravity = in.u8();
  w.use_gravitation = in.u8();
  w.use_coulomb = in.u8();
  w.use_relativity = in.u8();
  w.use_collision = in.u8();
}

// The slot of the followed object; anything outside the table means none.
int followed_slot(std::int32_t v) { return (v >= 0 && v < S_OBJ_CAP) ? v : -1; }

}  // namespace

void write_settings(ByteWriter& out, const World& w) {
  out.i32(w.frame_steps);
  out.i32(w.origin_x);
  out.f64(w.metres_per_pixel);
  out.f64(w.time_step);
  // Stored apart from origin_x, after the two doubles; only the older layouts keep the origin
  // together.
  out.i32(w.origin_y);
  out.u8(w.show_axes);
  out.u8(w.show_grid);
  out.u8(w.show_fine_grid);
  out.i32(w.axes_colour);
  out.i32(w.line_width);
  out.i32(w.canvas_colour);
  const VECTOR_SETTINGS& v = w.vector_settings;
  out.f64(v.v_scale);
  out.f64(v.a_scale);
  out.i32(v.v_color);
  out.i32(v.a_color);
  out.f64(v.f_scale);
  for (int i = 0; i < 11; ++i) out.i32(*force_colour(w, i));
  out.f64(w.pause_period);
  out.f64(w.const_g);
  out.f64(w.const_G);
  out.f64(w.const_k);
  out.f64(w.const_c);
  write_switches(out, w);
  out.i32(w.followed_obj);
}

void read_settings(ByteReader& in, World& w, DocumentLayout layout) {
  VECTOR_SETTINGS& v = w.vector_settings;
  w.frame_steps = in.i32();
  w.origin_x = in.i32();
  // Both orders take the same 20 bytes, so a wrong branch would not fail but fill the fields with
  // mixed-up values.
  if (layout == DocumentLayout::current) {
    w.metres_per_pixel = in.f64();
    w.time_step = in.f64();
    w.origin_y = in.i32();
  } else {
    w.origin_y = in.i32();
    w.metres_per_pixel = in.f64();
    w.time_step = in.f64();
  }
  w.show_axes = in.u8();
  // Version 2.0 goes straight from the axes switch to the vector scales.
  if (layout != DocumentLayout::v200) {
    w.show_grid = in.u8();
    w.show_fine_grid = in.u8();
    w.axes_colour = in.i32();
    // The settings dialog sets one or two pixels; another value is drawn as the nearer.
    w.line_width = std::clamp(in.i32(), 1, 2);
    w.canvas_colour = in.i32();
  }
  v.v_scale = in.f64();
  v.a_scale = in.f64();
  v.v_color = in.i32();
  v.a_color = in.i32();
  // The 2.x layouts have no force arrows; reading these 52 bytes (8 + 11 * 4) there would eat the
  // constants that follow.
  if (layout == DocumentLayout::current || layout == DocumentLayout::v320 || layout == DocumentLayout::v350) {
    v.f_scale = in.f64();
    for (int i = 0; i < 11; ++i) *force_colour(w, i) = in.i32();
  }
  w.pause_period = in.f64();
  w.const_g = in.f64();
  w.const_G = in.f64();
  w.const_k = in.f64();
  w.const_c = in.f64();
  read_switches(in, w);
  // Only the range is checked, since the moving objects come later in the document. With a
  // capacity of S_OBJ_CAP, both -5 and S_OBJ_CAP become -1.
  w.followed_obj = followed_slot(in.i32());
}

}  // namespace mechsim
