#include "circsim/variables/curves.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/vcl/sysutils.h"
#include "platform/win/region.h"

namespace circsim {

namespace {

constexpr int SAMPLED_SLOTS = 8;
constexpr double STOP_ABOVE = 1e20;
// Pixel coordinates further out than this are drawn as if here, so a huge
// value cannot overflow the conversion to int.
constexpr double PIXEL_LIMIT = 1e7;

// A pixel coordinate; one that is not a number (which no conversion to int
// may take) is drawn off the bitmap.
int px(double v) {
  if (std::isnan(v)) return static_cast<int>(-PIXEL_LIMIT);
  return static_cast<int>(std::clamp(v, -PIXEL_LIMIT, PIXEL_LIMIT));
}

// The origin's offset from the bitmap's centre; one from a document that is
// not finite counts as 0.
double origin_offset(float v) { return std::isfinite(v) ? static_cast<double>(v) : 0; }

bool usable_step(double step) { return std::isfinite(step) && step > 0; }

// How many steps apart the drawn divisions (or numbers) of a step lie: 1
// for a step of at least `least` pixels, else the fewest steps that span it.
double stride(double step, double least) { return step >= least ? 1 : std::ceil(least / step); }
bool usable_scale(double scale) { return std::isfinite(scale) && scale != 0; }

bool is_grid(const AnsiString& style) { return style == "网格" || style == "Grid"; }
bool is_ruler(const AnsiString& style) { return style == "标尺" || style == "Ruler"; }

// A value text as a number: one that is not a number, or not finite, is 0.
double number_of(const AnsiString& text) {
  double v = 0;
  if (!TryStrToFloat(text, v) || !std::isfinite(v)) return 0;
  return v;
}

// The entries the sampled names find: one pass over the table resolves every
// name the recording objects use, each to its first match as
// find_bl_index finds it (a "," read as ".", the scan ending at the first
// entry without a name).
class NameLookup {
public:
  // Names that mean no variable, and "t" (the object's own clock while it
  // samples), are found only when `every_name` asks for them too.
  void want(const AnsiString& name, bool every_name = false) {
    if (!every_name && (is_no_variable(name) || name == "t")) return;
    found_.emplace(comparable(name), -1);
  }
  void resolve(const allbl& tab) {
    if (found_.empty()) return;
    const int n = std::min(tab.count, tab.capacity());
    std::size_t left = found_.size();
    for (int i = 0; i < n && left > 0; ++i) {
      const std::string& have = tab.items[static_cast<std::size_t>(i)].name.str();
      if (have.empty()) break;
      const auto it = found_.find(have);
      if (it != found_.end() && it->second < 0) {
        it->second = i;
        --left;
      }
    }
  }
  int index_of(const AnsiString& name) const {
    const auto it = found_.find(comparable(name));
    return it == found_.end() ? -1 : it->second;
  }

private:
  static std::string comparable(const AnsiString& name) {
    std::string s = name.str();
    for (char& c : s)
      if (c == ',') c = '.';
    return s;
  }
  std::unordered_map<std::string, int> found_;
};

// A sampled side's value; false when the side has no variable (its name
// means none, or the table lacks it: read as "NULL").
bool side_value(const World& w, const NameLookup& names, const AnsiString& name, double own_time, double& v) {
  v = 0;
  if (is_no_variable(name)) return false;
  if (name == "t") {
    v = own_time;
    return true;
  }
  const int i = names.index_of(name);
  if (i < 0) return false;
  v = number_of(w.bl_tab.items[static_cast<std::size_t>(i)].value);
  return true;
}

void divisions(TCanvas& c, const FUN_GRAPH& g, int W, int H, double ox, double oy, double dx, double dy,
               const AnsiString& style, int tick, bool major) {
  const bool grid = is_grid(style), ruler = is_ruler(style);
  c.Pen->Color = grid || ruler ? division_color(g.back_color, g.axis_color, major, grid) : g.back_color;
  if (!grid && !ruler) return;
  if (major && ruler) c.Pen->Width = g.axis_width;
  auto line = [&](double x0, double y0, double x1, double y1) {
    c.MoveTo(px(x0), px(y0));
    c.LineTo(px(x1), px(y1));
  };
  auto horizontal = [&](double y) {
    if (grid && 0 <= y && y <= H) line(0, y, W, y);
    if (ruler && 15 <= y && y <= H) line(ox, y, ox - tick, y);
  };
  auto vertical = [&](double x) {
    if (grid && 0 <= x && x <= W) line(x, 0, x, H);
    if (ruler && 0 <= x && x <= W - 15) line(x, oy, x, oy - tick);
  };
  if (usable_step(dy)) {
    const double k = stride(dy, MIN_DIVISION_SPACING);
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double y = oy - m * k * dy;
      horizontal(y);
      if (y < 0) break;
    }
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double y = oy + m * k * dy;
      horizontal(y);
      if (y > H) break;
    }
  }
  if (usable_step(dx)) {
    const double k = stride(dx, MIN_DIVISION_SPACING);
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double x = ox - m * k * dx;
      vertical(x);
      if (x < 0) break;
    }
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double x = ox + m * k * dx;
      vertical(x);
      if (x > W) break;
    }
  }
}

void arrow_head(TCanvas& c, const TPoint (&pts)[5], TColor color) {
  HRGN rgn = CreatePolygonRgn(pts, 5, ALTERNATE);
  c.Brush->Color = color;
  c.Brush->Style = bsSolid;
  FillRgn(c.Handle, rgn, c.Brush);
  DeleteObject(rgn);
}

void scale_numbers(TCanvas& c, const FUN_GRAPH& g, int W, int H, double ox, double oy) {
  c.Font->Color = g.label_color;
  c.Brush->Style = bsClear;
  c.TextOut(px(ox + 2), px(oy), "0");
  // Division n is written as n times the scale, every k-th one when the
  // divisions lie closer than the numbers may.
  if (usable_step(g.x_step) && usable_scale(g.x_scale)) {
    const double step = g.x_step, k = stride(step, MIN_NUMBER_SPACING);
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double n = m * k, p = ox + n * step;
      if (p > W) break;
      if (0 < p && p < W) c.TextOut(px(p - 3), px(oy), FloatToStr(n * g.x_scale));
    }
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double n = m * k, p = ox - n * step;
      if (p < 0) break;
      // An origin right of the picture: only the numbers inside it are written.
      // As on the right, a number that would not stand whole inside is left
      // out: at the left edge its cut minus sign would leave a positive number.
      if (p < W && p - 3 >= 0) c.TextOut(px(p - 3), px(oy), FloatToStr(-n * g.x_scale));
    }
  }
  if (usable_step(g.y_step) && usable_scale(g.y_scale)) {
    const double step = g.y_step, k = stride(step, MIN_NUMBER_SPACING);
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double n = m * k, q = oy - n * step;
      if (q < 0) break;
      if (0 < q && q < H) c.TextOut(px(ox + 3), px(q - 8), FloatToStr(n * g.y_scale));
    }
    for (int m = 1; m <= MAX_SWEEP_LINES; ++m) {
      const double n = m * k, q = oy + n * step;
      if (q > H) break;
      if (0 < q && q < H) c.TextOut(px(ox + 3), px(q - 8), FloatToStr(-n * g.y_scale));
    }
  }
}

}  // namespace

bool is_no_variable(const AnsiString& name) { return name == "NULL" || name == "无变量"; }

TColor division_color(TColor back, TColor axis, bool major, bool grid) {
  TColor out = back & static_cast<TColor>(0xFF000000u);
  for (int shift = 0; shift < 24; shift += 8) {
    const int b = (back >> shift) & 0xFF, a = (axis >> shift) & 0xFF;
    int v;
    if (!major && grid) v = (b >> 3) * 7 + (a >> 3);
    else if (major && !grid) v = (b >> 2) * 2 + (a >> 2) * 2;
    else v = (b >> 2) * 3 + (a >> 2);
    out |= static_cast<TColor>(v << shift);
  }
  return out;
}

void draw_fun_graph_frame(World& w, TBitmap* bmp, int k) {
  if (!bmp || bmp->Empty() || k < 0 || k >= FUN_GRAPH_CAP) return;
  draw_frame_of(w, w.fun_graph_tab[static_cast<std::size_t>(k)], *bmp, true);
}

void draw_frame_of(World& w, const FUN_GRAPH& g, TBitmap& frame, bool with_buttons) {
  TBitmap* bmp = &frame;
  if (bmp->Empty()) return;
  TCanvas& c = *bmp->Canvas;
  const int W = bmp->Width(), H = bmp->Height();
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  c.Pen->Color = g.back_color;
  c.Brush->Color = g.back_color;
  c.Brush->Style = bsSolid;
  c.Rectangle(0, 0, W, H);
  TColor button_brush = g.back_color;

  const int half_width = std::max(1, g.axis_width / 2);
  c.Pen->Width = half_width;
  const double ox = W / 2 + origin_offset(g.origin_dx);
  const double oy = H / 2 + origin_offset(g.origin_dy);
  if (g.show_minor) divisions(c, g, W, H, ox, oy, g.x_step * 0.1, g.y_step * 0.1, g.minor_style, 4, false);
  c.Pen->Width = half_width;
  if (g.show_major) divisions(c, g, W, H, ox, oy, g.x_step, g.y_step, g.major_style, 5, true);

  if (g.show_axes) {
    c.Pen->Color = g.axis_color;
    c.Pen->Width = g.axis_width;
    if (0 <= oy && oy <= H) {
      const int y = px(oy);
      c.MoveTo(0, y);
      c.LineTo(W, y);
      arrow_head(c, {{W - 15, y - 5}, {W, y - 1}, {W, y}, {W - 15, y + 4}, {W - 13, y}}, g.axis_color);
      button_brush = g.axis_color;
    }
    if (0 <= ox && ox <= W) {
      const int x = px(ox);
      c.MoveTo(x, 0);
      c.LineTo(x, H);
      arrow_head(c, {{x - 5, 15}, {x - 1, 0}, {x, 0}, {x + 4, 15}, {x, 12}}, g.axis_color);
      button_brush = g.axis_color;
    }
  }
  if (g.show_labels) scale_numbers(c, g, W, H, ox, oy);

  c.Pen->Width = 1;
  if (!with_buttons) return;
  c.Font->Name = "MS Sans Serif";
  c.Font->SetSize(9);
  c.Brush->Style = bsSolid;
  c.Brush->Color = button_brush;
  c.Pen->Color = clRed;
  c.Rectangle(W - CURVE_CLEAR.left_from_right, 0, W - CURVE_CLEAR.right_from_right, 17);
  c.Rectangle(W - CURVE_STOP.left_from_right, 0, W - CURVE_STOP.right_from_right, 17);
  c.Rectangle(W - CURVE_RECORD.left_from_right, 0, W - CURVE_RECORD.right_from_right, 17);
  // The captions stand out from their buttons, whatever the axes' colour.
  const int r = button_brush & 0xFF, gr = (button_brush >> 8) & 0xFF, b = (button_brush >> 16) & 0xFF;
  c.Font->Color = r * 299 + gr * 587 + b * 114 < 128000 ? clWhite : clBlack;
  c.Brush->Style = bsClear;
  UserPrompts& p = *w.ports.prompts;
  c.TextOut(W - 34, 2, p.translate(245, "清除"));
  c.TextOut(W - 66, 2, p.translate(244, "停止"));
  c.TextOut(W - 98, 2, p.translate(243, "记录"));
  c.Brush->Style = bsSolid;
}

void sample_fun_graphs(World& w) {
  NameLookup names;
  for (int i = 0; i < SAMPLED_SLOTS && w.fun_graph_tab[static_cast<std::size_t>(i)].in_use != 0; ++i) {
    const FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(i)];
    if (g.state != 1) continue;
    for (int j = 0; j < CURVE_PAIRS; ++j) {
      names.want(g.x_name[j]);
      names.want(g.y_name[j]);
    }
  }
  names.resolve(w.bl_tab);
  for (int i = 0; i < SAMPLED_SLOTS; ++i) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(i)];
    if (g.in_use == 0) break;
    if (g.state != 1) continue;
    TBitmap* bmp = w.fun_graph_bmp[static_cast<std::size_t>(i)].get();
    for (int j = 0; j < CURVE_PAIRS; ++j) {
      double x = 0, y = 0;
      const bool has_x = side_value(w, names, g.x_name[j], g.time, x);
      const bool has_y = side_value(w, names, g.y_name[j], g.time, y);
      if (!has_x && !has_y) continue;
      g.cur_x[j] = x;
      g.cur_y[j] = y;
      if (g.cur_x[j] > STOP_ABOVE || g.cur_y[j] > STOP_ABOVE) {
        g.state = 2;
        return;
      }
      // A segment with an end that is not a number (a clock or a start
      // value from a document) is left out; the next one starts here.
      const bool finite = std::isfinite(g.last_x[j]) && std::isfinite(g.last_y[j]) && std::isfinite(g.cur_x[j]) &&
                          std::isfinite(g.cur_y[j]);
      if (finite && bmp && !bmp->Empty() && usable_scale(g.x_scale) && usable_scale(g.y_scale)) {
        TCanvas& c = *bmp->Canvas;
        c.Pen->Width = 2;
        c.Pen->Color = g.pair_color[j];
        const double cx = bmp->Width() / 2 + origin_offset(g.origin_dx);
        const double cy = bmp->Height() / 2 + origin_offset(g.origin_dy);
        c.MoveTo(px(cx + g.last_x[j] / g.x_scale * 30 + 0.5), px(cy - g.last_y[j] / g.y_scale * 30 + 0.5));
        c.LineTo(px(cx + g.cur_x[j] / g.x_scale * 30 + 0.5), px(cy - g.cur_y[j] / g.y_scale * 30 + 0.5));
        c.Pen->Width = 1;
      }
      g.last_x[j] = g.cur_x[j];
      g.last_y[j] = g.cur_y[j];
    }
  }
}

void reset_fun_graph(World& w, int k) {
  if (k < 0 || k >= FUN_GRAPH_CAP) return;
  FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
  g.time = 0;
  if (g.in_use == 0 || g.state == 2) return;
  draw_fun_graph_frame(w, w.fun_graph_bmp[static_cast<std::size_t>(k)].get(), k);
  // Every name is looked up in one pass over the table: a full table made
  // each press of 记录 scan it twenty times.
  NameLookup names;
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    names.want(g.x_name[j], true);
    names.want(g.y_name[j], true);
  }
  names.resolve(w.bl_tab);
  // Here "t" is the table's time, not the object's clock.
  const auto value = [&](const AnsiString& name) {
    if (is_no_variable(name)) return 0.0;
    const int i = names.index_of(name);
    return i < 0 ? 0.0 : number_of(w.bl_tab.items[static_cast<std::size_t>(i)].value);
  };
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    for (AnsiString* name : {&g.x_name[j], &g.y_name[j]})
      if (names.index_of(*name) < 0) *name = "NULL";
    if (is_no_variable(g.x_name[j]) && is_no_variable(g.y_name[j])) continue;
    g.last_x[j] = value(g.x_name[j]);
    g.last_y[j] = value(g.y_name[j]);
  }
}

void CurveSampler::sample_fun_graphs(World& w) { circsim::sample_fun_graphs(w); }

}  // namespace circsim
