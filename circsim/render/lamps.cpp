// Lamp, signal lamp, bell and fuse (types 6, 61, 62, 8): the lamp burns and
// the fuse blows by their current; the lit pictures follow the current.
#include <cmath>
#include <exception>

#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/sound.h"

namespace circsim {

namespace {

// Slot 1 of obj_bmp is scratch space shared by the parts, and the next picture taken overwrites
// it.
TBitmap& work_bmp(World& w) { return *w.obj_bmp[1].make(); }

// work_bmp <- picture, then the part's picture <- work_bmp turned. A
// missing picture gives the part its symbol instead.
void take_picture(Paint& p, int k, const TBitmap* src) {
  TBitmap& pic = *part_bitmap(p.w, k);
  if (!src || src->Empty()) {
    build_symbol(p.w, k, pic);
  } else {
    TBitmap& work = work_bmp(p.w);
    work.Assign(src);
    pic.Assign(&work);
  }
  pic.SetTransparentColor(clWhite);
  pic.SetTransparent(true);
  // The picture was copied afresh above, so the turn starts from the unturned one and does not add
  // up from repaint to repaint.
  turn_picture(pic, p.w.fact_two_obj_tab[k].state);
}

// The picture scaled by the zoom, drawn opaque with its top-left at (x, y);
// where zoom_bmp refuses the factor the picture is stretched instead.
void draw_zoomed(Paint& p, const TBitmap* pic, int x, int y) {
  if (!pic || pic->Empty()) return;
  TBitmap scaled;
  // Zero means that zoom_bmp has filled scaled.
  if (zoom_bmp(*pic, scaled, static_cast<float>(p.v.zoom)) == 0) {
    scaled.SetTransparent(false);
    p.c.Draw(x, y, &scaled);
    return;
  }
  // A copy is used because pic is const and has to keep its own transparency.
  TBitmap opaque;
  opaque.Assign(pic);
  opaque.SetTransparent(false);
  p.c.StretchDraw(TRect{x, y, x + trunc_int(pic->Width() * p.v.zoom), y + trunc_int(pic->Height() * p.v.zoom)},
                  &opaque);
}

// The lit picture's slot of a signal lamp's colour code; any code outside
// 1..7 shows code 1's, as its dialog reads it.
int signal_slot(double code) {
  static constexpr int slots[8] = {33, 33, 34, 35, 37, 38, 36, 39};
  // The range is tested before the cast, so NaN and huge codes fall back to 1. A code of 7.9 is
  // cut to 7, and code 4 gives slot 37.
  const int c = std::isfinite(code) && code >= 1 && code < 8 ? static_cast<int>(code) : 1;
  return slots[c];
}

}  // namespace

int lamp_picture_number(const FACT_TWO_OBJ& lamp) {
  if (lamp.broken == 1) return 11;
  const double level = lamp.p3 * std::fabs((lamp.vb - lamp.va) * lamp.i) / lamp.p2;
  // 0 / 0, from no power and p2 zero, shows the darkest picture; this must come before the cast
  // below.
  if (std::isnan(level)) return 1;
  if (level < 0 || level >= 11) return 10;
  const int n = static_cast<int>(level);
  return n <= 1 ? 1 : n;
}

void paint_lamp(Paint& p, int k) {
  World& w = p.w;
  FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  // The lamp burns out while it is painted, and need_solve asks for a new solution with the broken
  // lamp. Nothing here mends it again when the current falls.
  if (std::fabs(o.i) > o.p1) {
    o.broken = 1;
    w.need_solve = 1;
  }
  const Pair e = pair_at(o.extent, o.state - 1);
  const double x = o.x, y = o.y, hw = e.x, hh = e.y;
  TBitmap* pic = part_bitmap(w, k);
  if (p.symbols()) {
    // The symbol is built only when the part has no bitmap yet, whereas the picture view takes its
    // bulb anew on each repaint.
    if (pic->Empty()) make_fact_two_obj_pic(w, k);
    draw_zoomed(p, pic, p.X(x - hw), p.Y(y - hh));
  } else {
    const TBitmap* bulb = w.bulb_bmp[static_cast<std::size_t>(lamp_picture_number(o) - 1)].get();
    take_picture(p, k, bulb);
    // In these two states the horizontal and vertical margins change places, to match the turned
    // picture.
    const bool upright = o.state == 3 || o.state == 7;
    const double ox = upright ? 6 : 16, oy = upright ? 15 : 6;
    p.stretch(p.R(x - hw + ox, y - hh + oy, x - hw + ox + pic->Width(), y - hh + oy + pic->Height()), pic);
  }
  if (o.show_label == 1) {
    // Voltage from power and resistance, U = sqrt(P * R): p2 = 0.4 and p4 = 10 give 2.
    const double volts = std::sqrt(o.p4 * o.p2);
    p.label(x - hw, y - hh - 45, p.tr(220, "额定电压: ") + general_number(volts, 3) + p.tr(221, " 伏特"));
    p.label(x - hw, y - hh - 30, p.tr(232, "额定功率: ") + general_number(o.p2) + p.tr(233, " 瓦特"));
    p.label(x - hw, y - hh - 15, p.tr(234, "最大电流: ") + general_number(o.p1) + p.tr(228, " 安培"));
  }
  if (p.selected(T_LAMP, k)) p.frame(p.R(x - hw, y - hh, x + hw, y + hh));
}

void paint_signal_lamp(Paint& p, int k) {
  World& w = p.w;
  const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  const Pair e = pair_at(o.extent, o.state - 1);
  const double x = o.x, y = o.y, hw = e.x, hh = e.y;
  // Lit from p2 upwards, the limit included, whichever way the current flows; slot 32 is the dark
  // lamp. In the symbol view the existing bitmap stays.
  if (!p.symbols()) take_picture(p, k, obj_picture(w, std::fabs(o.i) >= o.p2 ? signal_slot(o.p3) : 32));
  TBitmap* pic = part_bitmap(w, k);
  if (pic->Empty()) make_fact_two_obj_pic(w, k);
  draw_zoomed(p, pic, p.X(x - hw), p.Y(y - hh));
  if (o.show_label == 1) {
    p.label(x - hw, y - hh - 30, p.tr(219, "电阻: ") + general_number(o.r) + p.tr(182, " 欧姆"));
    p.label(x - hw, y - hh - 15, p.tr(227, "起亮电流: ") + general_number(o.p2) + p.tr(228, " 安培"));
  }
  if (p.selected(T_SIGNAL_LAMP, k)) p.frame(p.R(x - hw, y - hh, x + hw, y + hh));
}

void paint_bell(Paint& p, int k) {
  World& w = p.w;
  const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  const Pair e = pair_at(o.extent, o.state - 1);
  const double x = o.x, y = o.y, hw = e.x, hh = e.y;
  // Picture 41 is taken once the current reaches p2, picture 40 below that.
  if (!p.symbols()) take_picture(p, k, obj_picture(w, std::fabs(o.i) >= o.p2 ? 41 : 40));
  p.stretch(p.R(x - hw, y - hh, x + hw, y + hh), part_bitmap(w, k));
  if (o.show_label == 1) {
    p.label(x - hw, y - hh - 30, p.tr(219, "电铃内阻: ") + general_number(o.r) + " " + p.tr(182, " 欧姆"));
    p.label(x - hw, y - hh - 15, p.tr(230, "起震电流: ") + general_number(o.p2) + " " + p.tr(228, " 安培"));
  }
  if (p.selected(T_BELL, k)) p.frame(p.R(x - hw, y - hh, x + hw, y + hh));
}

void paint_fuse(Paint& p, int k) {
  World& w = p.w;
  FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  // The test of broken makes this happen once, so the sound is not played again on each repaint.
  if (o.broken == 0 && std::fabs(o.i) > o.p1) {
    o.broken = 1;
    // Played to its end; a missing file is silence, the fuse blows all the same.
    const AnsiString sound = w.editor.exe_dir + "\\obj\\Rupturing.wav";
    // SND_SYNC holds up the repaint until the sound ends. SND_NODEFAULT keeps the system sound
    // from stepping in, and SND_NOSTOP gives way to a sound already playing.
    if (FileExists(sound)) sndPlaySound(sound.c_str(), SND_SYNC | SND_NODEFAULT | SND_NOSTOP);
    w.need_solve = 1;
  }
  const Pair e = pair_at(o.extent, o.state - 1);
  const double x = o.x, y = o.y, hw = e.x, hh = e.y;
  TBitmap& pic = *part_bitmap(w, k);
  const bool blown = o.broken == 1;
  const TBitmap* real = obj_picture(w, blown ? 43 : 42);
  // Without a loaded picture the fuse is drawn as a symbol even in the picture view.
  if (!p.symbols() && real) {
    pic.Assign(real);
  } else {
    // The symbol takes the size of picture 43 if there is one, otherwise twice the half extents,
    // held within 1..400 so that the bitmap is neither empty nor huge.
    const TBitmap* size = obj_picture(w, 43);
    // Entry 1 is used whatever the state, because the symbol is drawn unturned and turn_picture
    // turns it afterwards.
    const Pair half = pair_at(o.extent, 1);
    if (size) pic.SetSize(size->Width(), size->Height());
    else pic.SetSize(std::clamp(2 * half.x, 1, 400), std::clamp(2 * half.y, 1, 400));
    TCanvas& c = *pic.Canvas;
    c.Pen->Color = clWhite;
    c.Pen->Mode = pmCopy;
    c.Pen->Style = psSolid;
    c.Brush->Color = clWhite;
    c.Brush->Style = bsSolid;
    c.Rectangle(0, 0, pic.Width(), pic.Height());
    c.Pen->Color = clBlack;
    c.Brush->Style = bsClear;
    c.Pen->Width = 2;
    const int cx = half.x, cy = half.y;
    auto line = [&](int x0, int y0, int x1, int y1) {
      c.MoveTo(cx + x0, cy + y0);
      c.LineTo(cx + x1, cy + y1);
    };
    c.Rectangle(cx - 23, cy - 5, cx + 23, cy + 6);
    line(-23, 0, -32, 0), line(23, 0, 32, 0);
    const int ta = pair_at(o.pin_a, 0).x, tb = pair_at(o.pin_b, 0).x;
    line(ta, -2, ta, 2), line(tb, -2, tb, 2);
    c.Pen->Width = 1;
    // A blown fuse shows a gap 6 wide in the middle of its wire.
    if (blown) line(-23, 0, -3, 0), line(3, 0, 23, 0);
    else line(-23, 0, 23, 0);
  }
  pic.SetTransparentColor(clWhite);
  pic.SetTransparent(true);
  turn_picture(pic, o.state);
  p.stretch(p.R(x - hw, y - hh + 1, x + hw, y + hh + 1), &pic);
  if (o.show_label == 1)
    p.label(x - hw, y - hh - 15, p.tr(231, "熔断电流: ") + general_number(o.p1) + " " + p.tr(228, "安培"));
  if (p.selected(T_FUSE, k)) p.frame(p.R(x - hw, y - hh, x + hw, y + hh));
}

// Fills slots 0 to 10 from Bulb1 to Bulb11, the order in which lamp_picture_number counts.
void load_bulb_pictures(World& w, const AnsiString& exe_dir) {
  for (int n = 0; n < 11; ++n) {
    TBitmap* b = w.bulb_bmp[static_cast<std::size_t>(n)].make();
    const AnsiString path = exe_dir + "\\obj\\Bulb" + IntToStr(n + 1) + ".bmp";
    try {
      // Thrown so that a missing file takes the same way out as one that cannot be read.
      if (!FileExists(path)) throw Exception("missing");
      b->LoadFromFile(path);
    } catch (const std::exception&) {
      b->SetSize(BULB_W, BULB_H);
      b->Canvas->Brush->Color = clWhite;
      b->Canvas->Brush->Style = bsSolid;
      b->Canvas->FillRect(TRect{0, 0, BULB_W, BULB_H});
    }
    b->SetTransparentColor(clWhite);
    b->SetTransparent(true);
  }
}

}  // namespace circsim
