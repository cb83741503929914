/*
 * Paints the whole bench into the target bitmap from the world's tables, back to front:
 * background, objects with their names, tubes, notes, and last the rubber band. Later layers cover
 * earlier ones, so the order of the loops is the stacking order. The canvas is shared state: each
 * step sets the pen and brush it needs, as frame() changes both.
 */
#include "reactsim/mainwindow/plain_renderer.h"

#include "reactsim/editing/hit_test.h"

namespace reactsim {

namespace {

constexpr TColor kRed = static_cast<TColor>(0x0000ff);
constexpr TColor kOutline = static_cast<TColor>(0x404040);
constexpr TColor kNavy = static_cast<TColor>(0x800000);

// Leaves the brush clear and the pen's style untouched, so a caller can have a dotted frame.
void frame(TCanvas& c, const TRect& r, TColor colour) {
  c.Brush->Style = bsClear;
  c.Pen->Color = colour;
  c.Pen->Width = 1;
  c.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace

void draw_plain_bench(const World& w, const EditingState& e, TBitmap& target, TColor bench_colour) {
  TCanvas& c = *target.Canvas;
  // Set on each drawing, since a frame() into the same bitmap leaves the brush clear.
  c.Brush->Style = bsSolid;
  c.Brush->Color = bench_colour;
  c.FillRect(TRect(0, 0, target.Width(), target.Height()));
  c.Font->Name = "Arial";
  c.Font->Height = -12;
  c.Font->Color = kNavy;
  c.SetBkMode(TRANSPARENT);
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[i];
    const TRect box = object_rect(w, i);
    const auto& pic = w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + i)];
    if (pic && !pic->Empty()) {
      if (w.zoom > 0.99 && w.zoom < 1.01) c.Draw(box.Left, box.Top, pic.get());
      else c.StretchDraw(box, pic.get());
    } else {
      frame(c, box, kOutline);
    }
    // Indexes count within one table, so the type must match as well.
    const bool selected = (w.sel_type == r.type && w.sel_index == i) || r.multi_selected;
    if (selected) frame(c, box, kRed);
    c.TextOut(box.Left, box.Bottom + 2, r.name);
  }
  c.Pen->Width = 2;
  for (int i = 0; i < w.dg_count; ++i) {
    const DAOGUAN& d = w.dg[i];
    c.Pen->Color = (w.sel_type == 1001 && w.sel_index == i) || d.multi_selected ? kRed : kOutline;
    // The legs of the tube's shape: 1 down then across, 2 across then down,
    // 3 across, 4 down, 5 straight.
    c.MoveTo(d.x1, d.y1);
    if (d.shape == 1) c.LineTo(d.x1, d.y2);
    else if (d.shape == 2) c.LineTo(d.x2, d.y1);
    // Shapes 3 to 5 have just this leg; shape 1 from (10,20) to (50,80) bends at (10,80).
    c.LineTo(d.x2, d.y2);
  }
  c.Pen->Width = 1;
  for (int k = 0; k < MAX_NOTES - 2; ++k) {
    const ZHU_SHI_S& n = w.zhu_shi_s_tab[k];
    if (!n.in_use) continue;
    c.Font->Color = static_cast<TColor>(n.colour);
    int y = n.y;
    for (const AnsiString& line : n.lines) {
      c.TextOut(n.x, y, line);
      y += c.TextHeight(line);
    }
    if (w.sel_type == 1000 && w.sel_index == k) frame(c, note_rect(w, k), kRed);
  }
  if (w.sel_type == -1) {
    const auto& b = e.rubber_band;
    // Back to solid afterwards, or the next drawing's lines would be dotted.
    c.Pen->Style = psDot;
    frame(c, TRect(b[0], b[1], b[2], b[3]), kOutline);
    c.Pen->Style = psSolid;
  }
}

}  // namespace reactsim
