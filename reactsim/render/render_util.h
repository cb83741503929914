#pragma once
// What the renderer's drawing files share: the bench colours, the slots of
// the picture table, the zoom and the selection frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/vcl/graphics.h"
#include "reactsim/model/world.h"

namespace reactsim::render_detail {

constexpr TColor kWhite = static_cast<TColor>(0xffffff);
constexpr TColor kRed = static_cast<TColor>(0x0000ff);
constexpr TColor kGlass = static_cast<TColor>(0x6e6e6e);

inline std::shared_ptr<TBitmap>& slot(World& w, int base, int n) {
  return w.bitmap[static_cast<std::size_t>(base + n)];
}
inline const TBitmap* pic(const World& w, int base, int n) {
  const auto& b = w.bitmap[static_cast<std::size_t>(base + n)];
  return b && !b->Empty() ? b.get() : nullptr;
}

inline bool zoomed_view(const World& w) { return std::fabs(w.zoom - 1.0) >= 0.01; }
inline double zoom_of(const World& w) { return w.zoom > 0 && std::isfinite(w.zoom) ? w.zoom : 1.0; }
inline int tr(double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6, 1e6)) : 0; }

inline bool is_vessel(int type) { return type > 100 && type < 280; }
inline bool selected(const World& w, int k) {
  const RONGQI& r = w.rq[k];
  return (w.sel_index == k && w.sel_type == r.type) || r.multi_selected == 1;
}

inline void frame(TCanvas& c, int l, int t, int r, int b, TColor colour) {
  c.Brush->Style = bsClear;
  c.Pen->Color = colour;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Rectangle(l, t, r, b);
  c.Brush->Style = bsSolid;
}

// OR of the mask into the work picture: outside the inside turns white.
inline void clip_by_mask(TBitmap& work, const TBitmap& mask) {
  const int h = std::min(work.Height(), mask.Height()), wd = std::min(work.Width(), mask.Width());
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = work.Row(y);
    const std::uint32_t* m = mask.Row(y);
    for (int x = 0; x < wd; ++x) d[x] |= m[x] & 0x00ffffff;
  }
}

// The font of a text record, set in the record's order: charset, colour,
// height, pitch, size (points), style (bold, italic, underline, strike-out
// from bit 0 up), name.
inline void set_text_font(TCanvas& c, const TextBox& t, int size) {
  c.Font->Charset = t.charset;
  c.Font->Color = static_cast<TColor>(t.colour & 0xffffff);
  c.Font->Height = t.font_height;
  c.Font->Pitch = t.pitch == 1 ? fpVariable : t.pitch == 2 ? fpFixed : fpDefault;
  c.Font->SetSize(std::max(1, size));
  TFontStyles st;
  if (t.style & 1) st << fsBold;
  if (t.style & 2) st << fsItalic;
  if (t.style & 4) st << fsUnderline;
  if (t.style & 8) st << fsStrikeOut;
  c.Font->Style = st;
  if (!t.font_name.IsEmpty()) c.Font->Name = t.font_name;
}

// One stream of liquid from row t down to row s at column x: a solid line
// with two dotted light lines beside it, whose dots run down a pixel a
// repaint (phase 0..7, advanced).
void draw_stream(TCanvas& c, int x, int t, int s, TColor colour, std::int32_t& phase);

}  // namespace reactsim::render_detail
