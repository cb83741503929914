/*
 * Turns the present values of the parents into a screen region and uses it for drawing, hit
 * testing and band selection, so the three agree on the shape. The polygon kind takes a point from
 * each parent, while the other kinds read the first parent alone. Coordinates go from world units
 * to pixels, and a shape that cannot be built gives an empty region, which draw skips. Dragging is
 * passed on to the parents, since no position is kept here.
 */
#include "geomsim/objects/fill_area.h"

#include <cmath>
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/region_fill.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace geomsim {

FillArea::FillArea(World& w) : Base_Transfer(w) { type_code = TYPE_FILL_AREA; }

FillArea::FillArea(World& w, int kind) : Base_Transfer(w) {
  type_code = TYPE_FILL_AREA;
  type = kind;
}

FillArea::FillArea(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  type_code = TYPE_FILL_AREA;
  copy_flags_from(src);
  copy_properties_from(src, {"type"});
}

TStringList* FillArea::get_properties(TStringList* keys) {
  return get_by_table(keys, {{"type", LineFormat::INT, &type}});
}

void FillArea::set_properties(TStringList* pairs) {
  // The kind is taken by real conversion, truncated: "2.0" is kind 2.
  for (int i = 0; i + 1 < pairs->Count(); i += 2) {
    if (!(pairs->Strings(i) == "type")) continue;
    double v;
    {
      // StrToFloat follows the current decimal separator, so it is held at a point for this one
      // conversion and released at the closing brace.
      DecimalSeparatorScope dot('.');
      v = StrToFloat(pairs->Strings(i + 1));
    }
    // The limit keeps the cast within int. NaN fails the comparison too and leaves the kind as it
    // was.
    if (std::fabs(v) < 1e9) type = int(v);
  }
}

RecordTable FillArea::own_lines() {
  RecordTable t{int_line(type)};
  add_reserved_lines(t);
  return t;
}

void FillArea::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool FillArea::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

void FillArea::mark_needed(int m) { mark_parents_and_bound(m, true); }

void FillArea::recompute() {
  if (!begin_recompute()) return;
  defined = !any_parent_undefined();
}

int FillArea::drag_by(Values offset, bool flag) {
  if (visible || draggable)
    for (Base_Transfer* p : parents) p->drag_by(offset, flag);
  return 0;
}

Region FillArea::build_region(TCanvas*) const {
  const World& w = world();
  if (parents.empty()) return Region();
  // pixel() truncates, so adding a half rounds coordinates from zero up to the nearest pixel: 7.6
  // gives 8 and 7.4 gives 7.
  auto rx = [&](double x) -> int { return pixel(world_to_screen_x(w, x) + 0.5); };
  auto ry = [&](double y) -> int { return pixel(world_to_screen_y(w, y) + 0.5); };
  auto ok = [&](double v) { return finite_pixel(v); };
  const Base_Transfer* f = parents[0];
  switch (type) {
    case FILL_CIRCLE:
    case FILL_SECTOR:
    case FILL_SEGMENT: {
      if (f->values.size() < 3) return Region();
      const double r = f->values[0], cx = f->values[1], cy = f->values[2];
      // The four extremes are checked before the casts, because converting a double outside the
      // range of int is undefined. The arc's end points lie on the same circle and need no check
      // of their own.
      if (!ok(world_to_screen_x(w, cx - r)) || !ok(world_to_screen_x(w, cx + r)) || !ok(world_to_screen_y(w, cy - r)) ||
          !ok(world_to_screen_y(w, cy + r)))
        return Region();
      // World y grows upward and screen y downward, so cy + r gives the top of the box.
      const TRect box{rx(cx - r), ry(cy + r), rx(cx + r), ry(cy - r)};
      if (type == FILL_CIRCLE) return Region::FromEllipse(box);
      Base_Transfer* arc = parents[0];
      const double b = arc->property_real("begin_rad"), e = arc->property_real("end_rad");
      const TPoint s{rx(cx + r * std::cos(b)), ry(cy + r * std::sin(b))};
      const TPoint t{rx(cx + r * std::cos(e)), ry(cy + r * std::sin(e))};
      return type == FILL_SECTOR ? pie_region(box, s, t) : chord_region(box, s, t);
    }
    case FILL_POLYGON: {
      std::vector<TPoint> pts;
      for (const Base_Transfer* p : parents) {
        // A parent without a full point is left out, whereas a point too far off the canvas drops
        // the whole polygon.
        if (p->values.size() < 2) continue;
        const double x = world_to_screen_x(w, p->values[0]), y = world_to_screen_y(w, p->values[1]);
        if (!ok(x) || !ok(y)) return Region();
        pts.push_back({pixel(x + 0.5), pixel(y + 0.5)});
      }
      if (pts.size() < 3) return Region();
      return Region::FromPolygon(pts.data(), int(pts.size()), ALTERNATE);
    }
    case FILL_UNDER_GRAPH:
    case FILL_UNDER_CURVE: {
      const Values& s = f->values;
      if (s.size() < 4) return Region();
      std::vector<TPoint> pts;
      pts.reserve(s.size() / 2 + 2);
      auto sx = [&](double x) { return world_to_screen_x(w, x); };
      if (!ok(sx(s[0]))) return Region();
      pts.push_back({rx(s[0]), w.origin_y});
      for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        if (!ok(sx(s[i]))) return Region();
        // A sample without a usable height is put on the x axis, which keeps the outline in one
        // piece across a gap in the curve.
        const bool undefined = is_undefined_sample(s[i + 1]) || !ok(world_to_screen_y(w, s[i + 1]));
        pts.push_back({rx(s[i]), undefined ? w.origin_y : ry(s[i + 1])});
      }
      // The outline returns to the axis below the last full pair: with eight values that pair
      // starts at index 6, and with nine the odd one is ignored.
      pts.push_back({rx(s[(s.size() / 2 - 1) * 2]), w.origin_y});
      return Region::FromPolygon(pts.data(), int(pts.size()), ALTERNATE);
    }
    default: return Region();
  }
}

void FillArea::draw(TCanvas* canvas) {
  if (!visible || !defined) return;
  const Region r = build_region(canvas);
  if (r.Empty()) return;
  canvas->Brush->Color = color;
  canvas->Brush->Style = bsSolid;
  canvas->Pen->Mode = pmMask;
  fill_region_masked(canvas, r, color);
  if (selected) hatch_region(canvas, r);
  // Later drawing shares this canvas, so mask mode must not stay on the pen.
  canvas->Pen->Mode = pmCopy;
}

int FillArea::hit_test(TCanvas* canvas, Values point) {
  if (!visible || point.size() < 2) return 0;
  const Values s = world_to_screen(world(), point);
  if (!finite_pixel(s[0]) || !finite_pixel(s[1])) return 0;
  return build_region(canvas).Contains(pixel(s[0]), pixel(s[1])) ? 1 : 0;
}

bool FillArea::select_in_region(TCanvas* canvas, TRect band) {
  if (!visible) return false;
  // A miss leaves an earlier selection as it was.
  if (!build_region(canvas).Intersects(band)) return false;
  selected = true;
  return true;
}

}  // namespace geomsim
