/*
 * Maps a kind code, a slot and a property suffix to the storage behind them: a form that tells how
 * to convert the value, and a pointer straight into the world's table or the object's display
 * entry. property_field picks the table by kind and hands suffixes that several kinds share to the
 * small helpers. No property value is converted or copied here; the caller does that through the
 * pointer, so it must test the form first and use the result only while the record stays in its
 * slot.
 */
#include "mechsim/variables/object_lookup_p.h"
#include "mechsim/variables/property_fields_p.h"

namespace mechsim::detail {

namespace {

using F = PropertyField;
F real(double& d) { return {F::real, &d, nullptr}; }
F of_type(double& d) { return {F::type, &d, nullptr}; }

// The crossed edges of fields and media: ".top" carries the bottom field.
template <class R>
F edges(R& r, std::string_view p) {
  // With bottom 5 and top 1, ".top" stands for 5. A suffix that is no edge falls through to form
  // none, which lets the caller go on to its other suffixes.
  if (p == "top") return real(r.bottom);
  if (p == "bottom") return real(r.top);
  if (p == "left") return real(r.left);
  if (p == "right") return real(r.right);
  return {};
}

// Without a display entry neither switch exists, so the form is none and there is no pointer to
// follow.
F switches(SUB_STRUCT* entry, std::string_view p) {
  if (!entry) return {};
  if (p == "enable") return {F::integer, nullptr, &entry->enable};
  if (p == "visible") return {F::integer, nullptr, &entry->visible};
  return {};
}

// Hanging strings and rods: the fixed end and the length.
template <class R>
F hanging(R& r, std::string_view p, SUB_STRUCT* entry) {
  if (p == "x") return real(r.hang_x);
  if (p == "y") return real(r.hang_y);
  if (p == "l") return real(r.length);
  return switches(entry, p);
}

}  // namespace

// The slot is used directly as an index, so it must already be valid for the table of this code.
// An unknown code or suffix gives form none.
PropertyField property_field(World& w, int code, int slot, std::string_view p, SUB_STRUCT* entry) {
  switch (code) {
    case 1: {
      S_OBJ& o = w.s_obj_tab[slot];
      if (p == "m") return real(o.m0);
      if (p == "q") return real(o.q);
      // The pointer is to the loss, not to the property itself: a loss of 0.2 reads as k = 0.8,
      // and a new k has to be turned round the same way before it is stored.
      if (p == "k") return {F::complement, &o.loss, nullptr};
      if (p == "x") return real(o.x);
      if (p == "y") return real(o.y);
      if (p == "vx") return real(o.vx);
      if (p == "vy") return real(o.vy);
      if (p == "ax") return real(o.ax);
      if (p == "ay") return real(o.ay);
      if (p == "fx") return real(o.fx_ext);
      if (p == "fy") return real(o.fy_ext);
      // A moving object carries its own switches, so entry is not looked at for this kind and may
      // be null.
      if (p == "enable") return {F::integer, nullptr, &o.enable};
      if (p == "visible") return {F::integer, nullptr, &o.visible};
      return {};
    }
    case 2: {
      E_OBJ& r = w.e_tab[slot];
      if (p == "x") return real(r.cx);
      if (p == "y") return real(r.cy);
      if (p == "q") return real(r.charge);
      return switches(entry, p);
    }
    case 3: {
      EA_OBJ& r = w.ea_tab[slot];
      if (F f = edges(r, p); f.form != F::none) return f;
      if (p == "e") return real(r.strength);
      if (p == "deg") return {F::degrees, &r.angle, nullptr};
      return switches(entry, p);
    }
    case 5: {
      BA_OBJ& r = w.ba_tab[slot];
      // Shape 0 has no properties, shape 1 is described by its edges, and the remaining shapes by
      // centre and radius.
      const int shape = magnetic_shape(r.shape);
      if (shape == 0) return {};
      if (shape == 1) {
        if (F f = edges(r, p); f.form != F::none) return f;
      } else if (p == "x" || p == "y" || p == "r") {
        // Both pointers stay null, because centre and radius are not stored: the caller has to
        // work them out from the edges.
        return {F::circle, nullptr, nullptr};
      }
      if (p == "b") return real(r.strength);
      // This is the same double magnetic_shape reads above, so a change to it can also change
      // which suffixes the field has.
      if (p == "deg") return real(r.shape);
      return switches(entry, p);
    }
    case 6: {
      M_OBJ& r = w.m_tab[slot];
      if (p == "x") return real(r.cx);
      if (p == "y") return real(r.cy);
      if (p == "m") return real(r.mass);
      return switches(entry, p);
    }
    case 7: {
      Z_OBJ& r = w.z_tab[slot];
      if (F f = edges(r, p); f.form != F::none) return f;
      if (p == "type") return of_type(r.method);
      if (p == "n") return real(r.coef_n);
      if (p == "k") return real(r.exp_k);
      return switches(entry, p);
    }
    case 12: {
      TH_OBJ& r = w.th_tab[slot];
      if (p == "x") return real(r.hang_x);
      if (p == "y") return real(r.hang_y);
      if (p == "k") return real(r.stiffness);
      if (p == "l") return real(r.rest_length);
      if (p == "type") return of_type(r.mode);
      return switches(entry, p);
    }
    case 13: {
      E_TH_OBJ& r = w.e_th_tab[slot];
      if (p == "k") return real(r.stiffness);
      if (p == "l") return real(r.rest_length);
      if (p == "type") return of_type(r.mode);
      return switches(entry, p);
    }
    case 14: {
      TB_OBJ& r = w.tb_tab[slot];
      if (p == "x1") return real(r.x1);
      if (p == "y1") return real(r.y1);
      if (p == "x2") return real(r.x2);
      if (p == "y2") return real(r.y2);
      if (p == "u") return real(r.mu);
      if (p == "u0") return real(r.mu_static);
      return switches(entry, p);
    }
    case 15: {
      CT_OBJ& r = w.ct_tab[slot];
      if (p == "x") return real(r.cx);
      if (p == "y") return real(r.cy);
      if (p == "r") return real(r.radius);
      if (p == "s_deg") return real(r.start_angle);
      if (p == "e_deg") return real(r.end_angle);
      return switches(entry, p);
    }
    case 16: return hanging(w.sh_tab[slot], p, entry);
    case 18: return hanging(w.gan_tab[slot], p, entry);
    case 17:
    case 19: return switches(entry, p);
    case 20:
    case 21: {
      // References, not copies: real() takes the address, which must lead into the table record
      // and not to a local that ends with this call.
      double& x = code == 20 ? w.ding_zi_tab[slot].x : w.hua_lun_tab[slot].x;
      double& y = code == 20 ? w.ding_zi_tab[slot].y : w.hua_lun_tab[slot].y;
      if (p == "x") return real(x);
      if (p == "y") return real(y);
      return switches(entry, p);
    }
    default: return {};
  }
}

}  // namespace mechsim::detail
