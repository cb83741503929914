// Vectors of the moving objects: velocity and acceleration with their
// components, and the forces of the engine's force record.
#include "mechsim/drawing/object_vectors.h"

#include <cmath>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/world.h"

namespace mechsim {

// With m = 3 and scale = 2 the arrow is 75 pixels long.
double arrow_length(double m, double scale, double cap) {
  const double len = m / scale * 50;
  // The negated test also catches NaN, which fails every comparison: m / 0 is infinite and 0 / 0
  // is NaN, and both give cap.
  if (!(len < cap)) return cap;  // also a scale of 0
  return len;
}

// Emptying the list first lets a caller reuse one ForceList for kind after kind. Spring and normal
// slots are added even when their force is zero, so callers pass each entry through force_drawn
// before drawing it.
void force_vectors(const World& w, int i, ForceKind kind, bool running, ForceList& out) {
  const S_OBJ& o = w.s_obj_tab[i];
  const OBJ_FORCE& f = w.obj_force_tab[i];
  out.count = 0;
  switch (kind) {
    // World y grows upwards, so weight is a negative y component.
    case FK_GRAVITY: out.add(0, w.use_gravity != 0 ? -w.const_g * o.m : 0); break;
    case FK_APPLIED: out.add(o.fx_ext, o.fy_ext); break;
    case FK_ELECTRIC: out.add(f.elec_fx, f.elec_fy); break;
    case FK_LORENTZ: out.add(f.lorentz_fx, f.lorentz_fy); break;
    case FK_SPRING:
      for (int k = 0; k < KIND_CAP; ++k) out.add(f.th_fx[k], f.th_fy[k]);
      for (int k = 0; k < KIND_CAP; ++k) out.add(f.eth_fx[k], f.eth_fy[k]);
      break;
    case FK_NORMAL:
      for (int k = 0; k < KIND_CAP; ++k) out.add(f.tb_nx[k], f.tb_ny[k]);
      for (int k = 0; k < KIND_CAP; ++k) out.add(f.ct_nx[k], f.ct_ny[k]);
      for (int k = 0; k < S_OBJ_CAP; ++k) out.add(f.plate_nx[k], f.plate_ny[k]);
      for (int k = 0; k < S_OBJ_CAP; ++k) out.add(f.slope_nx[k], f.slope_ny[k]);
      break;
    case FK_FRICTION:
      if (f.fric_state != 0) out.add(f.fric_x, f.fric_y);
      break;
    case FK_LINK:
      if (f.link_a_used != 0) out.add(f.link_a_fx, f.link_a_fy);
      if (f.link_b_used != 0) out.add(f.link_b_fx, f.link_b_fy);
      break;
    case FK_TOTAL:
      // During a run the resultant comes from the acceleration: mass 2 and ax 3 give 6. Otherwise
      // it is summed from the base force, friction and the links whose flag is 1.
      if (running) {
        out.add(o.m * o.ax, o.m * o.ay);
      } else {
        double x = f.base_fx + f.fric_x, y = f.base_fy + f.fric_y;
        if (f.link_a_used == 1) x += f.link_a_fx, y += f.link_a_fy;
        if (f.link_b_used == 1) x += f.link_b_fx, y += f.link_b_fy;
        out.add(x, y);
      }
      break;
    default: break;
  }
}

// Springs and normals are judged by magnitude, which drops the zero entries of unused slots. Links
// and the resultant are judged by pixels: a force of 0.01 at scale 1 is half a pixel and stays
// hidden, while a weight that small still passes.
bool force_drawn(ForceKind kind, double m, double len) {
  switch (kind) {
    case FK_SPRING:
    case FK_NORMAL: return m >= 1e-10;
    case FK_LINK:
    case FK_TOTAL: return len > 1;
    default: return m > 1e-20;
  }
}

TColor force_colour(const World& w, ForceKind kind) {
  const VECTOR_SETTINGS& v = w.vector_settings;
  switch (kind) {
    case FK_GRAVITY: return v.gravity_color;
    case FK_APPLIED: return v.applied_force_color;
    case FK_ELECTRIC: return v.electric_force_color;
    case FK_LORENTZ: return v.lorentz_force_color;
    case FK_SPRING: return v.spring_force_color;
    case FK_NORMAL: return v.normal_force_color;
    case FK_FRICTION: return v.friction_color;
    case FK_LINK: return v.link_force_color;
    default: return v.total_force_color;
  }
}

namespace {

// Switch byte of each force kind in vector_show.
constexpr int FORCE_SWITCH[FK_COUNT] = {VS_GRAVITY, VS_APPLIED,  VS_ELECTRIC, VS_LORENTZ,  VS_SPRING,
                                        VS_SUPPORT, VS_FRICTION, VS_LINK,     VS_RESULTANT};

void set_arrow_pen(const World& w, TCanvas& c, int mode, TColor colour) {
  // XOR with canvas ^ colour shows the wanted colour on bare canvas, and drawing the same line
  // again restores what was there. On canvas 0xFFFFFF, colour 0x0000FF needs pen 0xFFFF00.
  if (mode == 1) {
    c.Pen->Mode = pmXor;
    c.Pen->Color = (w.canvas_colour ^ colour) & 0xFFFFFF;
  } else {
    c.Pen->Mode = pmCopy;
    c.Pen->Color = colour;
  }
  c.Pen->Width = w.line_width;
}

void motion_group(const World& w, TCanvas& c, int mode, int X, int Y, const std::uint8_t* show, double u, double v,
                  double scale, TColor colour) {
  // `show` points at three switches in a row: whole arrow, x component, y component.
  if (show[0] != 1 && show[1] != 1 && show[2] != 1) return;
  set_arrow_pen(w, c, mode, colour);
  const double m = std::sqrt(u * u + v * v);
  // A vector of almost no length has no usable direction.
  if (m > 1e-50) {
    const double th = vector_angle(u, v), len = arrow_length(m, scale, 1200);
    if (show[0] == 1) full_arrow(c, X, Y, th, len, 0.27);
    if (show[1] == 1) x_component_arrow(c, X, Y, th, len);
    if (show[2] == 1) y_component_arrow(c, X, Y, th, len);
  }
  // Back to copy mode, so that later drawing with this pen is not XORed.
  c.Pen->Mode = pmCopy;
}

}  // namespace

// In mode 1 a second call with unchanged values erases the arrows of the first. The loop ends at
// the first empty slot, so used slots must stay packed at the front.
void CanvasRenderer::Draw_obj_v(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  // Paused after a run the objects stand at their present positions, so
  // their arrows start there too.
  const bool current = w.run_state == 1 || w.sim_time != 0;
  ForceList list;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if (o.enable == 0 || o.visible == 0) continue;
    const int X = xr_of(w, current ? o.x : o.x0), Y = yr_of(w, current ? o.y : o.y0);
    const VECTOR_SETTINGS& vs = w.vector_settings;
    motion_group(w, *c, mode, X, Y, &o.vector_show[VS_V], o.vx, o.vy, vs.v_scale, vs.v_color);
    motion_group(w, *c, mode, X, Y, &o.vector_show[VS_A], o.ax, o.ay, vs.a_scale, vs.a_color);
    // Plates and slopes show motion arrows but no forces.
    if (o.sub_kind == SK_PLATE || o.sub_kind == SK_SLOPE) continue;
    for (int k = 0; k < FK_COUNT; ++k) {
      const ForceKind kind = static_cast<ForceKind>(k);
      if (o.vector_show[FORCE_SWITCH[k]] != 1) continue;
      set_arrow_pen(w, *c, mode, force_colour(w, kind));
      force_vectors(w, i, kind, w.run_state == 1, list);
      // Each vector gets its own arrow from the object's position; two springs show as two arrows,
      // not as their sum.
      for (int j = 0; j < list.count; ++j) {
        const double m = std::hypot(list.fx[j], list.fy[j]);
        const double len = arrow_length(m, vs.f_scale, 1200);
        if (force_drawn(kind, m, len)) full_arrow(*c, X, Y, vector_angle(list.fx[j], list.fy[j]), len, 0.27);
      }
      c->Pen->Mode = pmCopy;
    }
  }
}

}  // namespace mechsim
