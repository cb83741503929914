// The part pictures and the display modes: the pictures of the "obj"
// folder, a part's picture built for its mode and orientation, the symbols,
// the quarter turns and the two-terminal layer of the repaint.
#include <cmath>
#include <exception>
#include <vector>

#include "circsim/engine/apparatus.h"
#include "circsim/model/maintenance.h"
#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"
#include "platform/vcl/fileutils.h"

namespace circsim {

namespace {

// The index is the obj_bmp slot. picture_slot and the meter painters name slots by number, so
// inserting or moving an entry would give parts the wrong picture. A null entry is skipped by the
// loader: slot 0 doubles as the "no picture" answer, and slot 1 is a bitmap that the two-terminal
// layer handles separately.
constexpr const char* PART_FILES[51] = {
    nullptr,
    nullptr,
    "General Resistance1.obj",
    "Sliding Rheostat1.obj",
    "Slider.obj",
    "Resistance wire1.obj",
    "Variable Resistance Box.obj",
    "Batteries1.obj",
    "Battery.obj",
    "Dry battery.obj",
    "Battery2.obj",
    "9vBattery.obj",
    "Super Power1.obj",
    "3_15vdyb.obj",
    "3_15vdyb2.obj",
    "06_3adlb.obj",
    "06_3adlb2.obj",
    "Galvanometer1.obj",
    "Galvanometer2.obj",
    "Voltmeter00.obj",
    "Voltmeter01.obj",
    "Ammeter00.obj",
    "Ammeter01.obj",
    "Ohmmeter00.obj",
    "wanyb.obj",
    "haoanbiao.obj",
    "Switch _1 Open.obj",
    "Switch _1 Hop.obj",
    "ddszkg_k.obj",
    "ddszkg_z.obj",
    "ddszkg_y.obj",
    nullptr,
    "Signal 1.obj",
    "Lights (red).bmp",
    "Lights (orange).bmp",
    "Lights (yellow).bmp",
    "Lights (blue).bmp",
    "Lights (green).bmp",
    "Lights (Green)1.bmp",
    "Lights (Purple).bmp",
    "dl_bz.obj",
    "dl_bz1.obj",
    "Fuse1.obj",
    "Fuse2.obj",
    "Diode1.obj",
    "jdq_k.obj",
    "jdq_h.obj",
    "yincx.obj",
    "Hydrograph.obj",
    "Water Level Level.obj",
    "Thermometer.obj",
};

// The obj_bmp slot of a type's picture (types 4 and 5 by their arrangement);
// 0 for a type without one.
int picture_slot(int type, int state) {
  // The two digital meters have a separate picture for each of their states 1 and 2; for the other
  // types listed the state is ignored. Types such as the galvanometer, whose painter fetches its
  // picture itself, fall to 0.
  switch (type) {
    case T_RESISTOR: return 2;
    case T_SUPPLY: return 12;
    case T_VOLTMETER: return state == 1 ? 19 : state == 2 ? 20 : 0;
    case T_AMMETER: return state == 1 ? 21 : state == 2 ? 22 : 0;
    case T_RES_WIRE: return 5;
    case T_RES_BOX: return 6;
    case T_DRY_CELL: return 7;
    case T_STORAGE: return 8;
    case T_DRY_PACK: return 9;
    case T_STORAGE_PACK: return 10;
    case T_BATTERY_9V: return 11;
    case T_OHMMETER: return 23;
    case T_MULTIMETER: return 24;
    case T_MILLIAMMETER: return 25;
    case T_SIGNAL_LAMP: return 32;
    case T_BELL: return 40;
    case T_DIODE: return 44;
    case T_LEAD: return 47;
    case T_LEVEL_GAUGE: return 48;
    case T_THERMOMETER: return 50;
    default: return 0;
  }
}

// Keep this in step with the switch in build_symbol: a type listed here but not drawn there gets a
// white, hence transparent, picture. That is intended for the voltmeter, ammeter and ohmmeter,
// whose symbols are not drawn into the bitmap.
bool has_symbol(int type) {
  switch (type) {
    case T_RESISTOR:
    case T_RES_WIRE:
    case T_RES_BOX:
    case T_SUPPLY:
    case T_DRY_CELL:
    case T_BATTERY_9V:
    case T_STORAGE:
    case T_DRY_PACK:
    case T_STORAGE_PACK:
    case T_LAMP:
    case T_SIGNAL_LAMP:
    case T_BELL:
    case T_DIODE:
    case T_VOLTMETER:
    case T_AMMETER:
    case T_OHMMETER: return true;
    default: return false;
  }
}

// One quarter turn counter-clockwise: new(r, c) = old(c, W - 1 - r).
void quarter_ccw(TBitmap& p) {
  // The pixels are copied out first because the bitmap is resized to H by W before it is refilled.
  // With a picture 3 wide and 2 high, new (0, 0) takes old (0, 2): the top right corner becomes
  // the top left.
  const int W = p.Width(), H = p.Height();
  if (W == 0 || H == 0) return;
  std::vector<std::uint32_t> old(std::size_t(W) * std::size_t(H));
  for (int y = 0; y < H; ++y) std::copy_n(p.Row(y), W, old.begin() + std::ptrdiff_t(y) * W);
  p.SetSize(H, W);
  for (int r = 0; r < W; ++r) {
    std::uint32_t* row = p.Row(r);
    for (int c = 0; c < H; ++c) row[c] = old[std::size_t(c) * std::size_t(W) + std::size_t(W - 1 - r)];
  }
}

void mirror_lr(TBitmap& p) {
  for (int y = 0; y < p.Height(); ++y) std::reverse(p.Row(y), p.Row(y) + p.Width());
}

// Draws in offsets from the symbol's centre (cx, cy), so the shapes in build_symbol are written
// around (0, 0). It borrows the canvas and changes its pen for whatever is drawn next.
struct SymbolPen {
  TCanvas& c;
  int cx, cy;
  void line(int x0, int y0, int x1, int y1) {
    c.MoveTo(cx + x0, cy + y0);
    c.LineTo(cx + x1, cy + y1);
  }
  void tick(int dx) { line(dx, -2, dx, 2); }
  void width(int w) { c.Pen->Width = w; }
  // A cell: long plate at lx (half height lh) width 2, short plate at sx width 4.
  void plates(int lx, int top, int bottom, int sx, int stop, int sbottom) {
    width(2);
    line(lx, top, lx, bottom);
    width(4);
    line(sx, stop, sx, sbottom);
    width(2);
  }
};

}  // namespace

void turn_picture(TBitmap& p, int state) {
  // Codes 3, 5 and 7 become one, two and three counter-clockwise turns. An odd number of turns
  // swaps width and height. Codes 1 and 2 turn nothing, which suits the meters that have already
  // chosen their picture by state.
  const int turns = state == 3 ? 1 : state == 5 ? 2 : state == 7 ? 3 : 0;
  for (int k = 0; k < turns; ++k) quarter_ccw(p);
}

const TBitmap* template_picture(const World& w, int type) {
  // The state is fixed at 1 whatever the part's present one, because a symbol is built unturned
  // and make_fact_two_obj_pic orients it afterwards.
  const int slot = type == T_VOLTMETER ? 19 : type == T_AMMETER ? 21 : picture_slot(type, 1);
  return slot ? obj_picture(w, slot) : nullptr;
}

void build_symbol(World& w, int k, TBitmap& pic) {
  const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  const int type = o.type;
  // picture_slot has no entry for the lamp, so its symbol gets a fixed size here.
  if (type == T_LAMP) {
    pic.SetSize(60, 60);
  } else if (const TBitmap* t = template_picture(w, type)) {
    pic.SetSize(t->Width(), t->Height());
  } else {
    // Without its picture the symbol keeps the size the part box gives it.
    const Pair e = pair_at(o.extent, 1).x > 0 ? pair_at(o.extent, 1) : pair_at(o.extent, 0);
    // Doubles a half size and keeps the side within 1 to 400 pixels: 30 gives 60, 0 gives 1, 300
    // gives 400. The product is taken in long long so that a huge half size cannot overflow before
    // the clamp.
    auto side = [](int half) { return static_cast<int>(std::clamp(2 * static_cast<long long>(half), 1LL, 400LL)); };
    pic.SetSize(side(e.x), side(e.y));
  }
  TCanvas& c = *pic.Canvas;
  c.Pen->Color = clWhite;
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  // White is the transparent colour of part pictures, so this fill is what lets the background
  // show around the lines. The pen is white as well, so that the rectangle leaves no border.
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  c.Rectangle(0, 0, pic.Width(), pic.Height());
  c.Pen->Color = clBlack;
  c.Brush->Style = bsClear;
  c.Pen->Width = 2;
  // The shapes are centred on the half sizes of extent index 1, not on the bitmap just sized, so
  // the two have to match for the symbol to sit in the middle.
  const Pair centre = pair_at(o.extent, 1);
  SymbolPen s{c, centre.x, centre.y};
  auto ta = [&](int i) { return pair_at(o.pin_a, i).x; };
  auto tb = [&](int i) { return pair_at(o.pin_b, i).x; };
  switch (type) {
    case T_RESISTOR:
      c.Rectangle(s.cx - 23, s.cy - 8, s.cx + 23, s.cy + 8);
      s.line(-23, 0, -40, 0), s.line(23, 0, 40, 0);
      s.tick(ta(0)), s.tick(tb(0));
      break;
    case T_RES_WIRE: {
      // Corner offsets of the zigzag from the centre. The loop starts again at the first point,
      // which adds a stroke of no length.
      static constexpr int zig[8][2] = {{-23, 0}, {-16, -8}, {-9, 8}, {-2, -8}, {5, 8}, {12, -8}, {16, 8}, {22, 0}};
      c.MoveTo(s.cx + zig[0][0], s.cy + zig[0][1]);
      for (const auto& z : zig) c.LineTo(s.cx + z[0], s.cy + z[1]);
      s.line(-23, 0, -39, 0), s.line(23, 0, 39, 0);
      s.tick(ta(0)), s.tick(tb(0));
      break;
    }
    case T_RES_BOX:
      c.Rectangle(s.cx - 8, s.cy - 22, s.cx + 8, s.cy + 22);
      s.line(0, -22, 0, -35), s.line(0, 22, 0, 35);
      s.line(-2, -30, 2, -30), s.line(-2, 30, 2, 30);
      break;
    case T_SUPPLY:
    case T_DRY_CELL:
    case T_BATTERY_9V: {
      s.plates(3, -10, 10, -3, -5, 5);
      // Lead lengths differ by type, and the ticks mark the terminals: the supply takes its pin
      // offsets from index 1, the other two from index 0.
      const int lead = type == T_SUPPLY ? 30 : type == T_DRY_CELL ? 45 : 18;
      s.line(3, 0, lead, 0), s.line(-3, 0, -lead, 0);
      const int i = type == T_SUPPLY ? 1 : 0;
      s.tick(ta(i)), s.tick(tb(i));
      break;
    }
    case T_STORAGE:
      // This cell lies 3 above the centre: its plates span -13 to 7 and -8 to 2, both centred on
      // -3. The ticks are therefore written out from -5 to -1, since tick() is tied to height 0.
      s.plates(3, -13, 7, -3, -8, 2);
      s.line(3, -3, 20, -3), s.line(-3, -3, -20, -3);
      s.line(ta(1), -5, ta(1), -1), s.line(tb(1), -5, tb(1), -1);
      break;
    case T_DRY_PACK:
    case T_STORAGE_PACK: {
      s.plates(23, -10, 10, 17, -5, 5);
      s.plates(-17, -10, 10, -23, -5, 5);
      // Windows draws a dotted pen as dots at width 1, so the width drops for the link between the
      // two cells. Style and width are both restored before the leads.
      s.width(1);
      c.Pen->Style = psDot;
      s.line(-17, 0, 17, 0), s.line(-17, 1, 17, 1);
      c.Pen->Style = psSolid;
      s.width(2);
      const int lead = type == T_DRY_PACK ? 50 : 40;
      s.line(23, 0, lead, 0), s.line(-23, 0, -lead, 0);
      const int i = type == T_DRY_PACK ? 0 : 3;
      s.tick(ta(i)), s.tick(tb(i));
      break;
    }
    case T_LAMP:
    case T_SIGNAL_LAMP: {
      c.Ellipse(s.cx - 12, s.cy - 12, s.cx + 12, s.cy + 12);
      s.line(-8, -8, 8, 8), s.line(-8, 8, 8, -8);
      const int lead = type == T_LAMP ? 28 : 30;
      s.line(12, 0, lead, 0), s.line(-12, 0, -lead, 0);
      if (type == T_LAMP) s.tick(25), s.tick(-25);
      else s.tick(ta(1)), s.tick(tb(1));
      break;
    }
    case T_BELL:
      s.line(-10, 0, -10, -7), s.line(10, 0, 10, -7);
      s.line(-15, -7, 15, -7);
      // The box is centred on height -7, and the arc runs counter-clockwise from its right end to
      // its left end. That leaves the upper half, a dome standing on the bar drawn above.
      c.Arc(s.cx - 15, s.cy - 17, s.cx + 15, s.cy + 3, s.cx + 15, s.cy - 7, s.cx - 15, s.cy - 7);
      s.line(10, 0, 25, 0), s.line(-10, 0, -25, 0);
      s.tick(ta(1)), s.tick(tb(1));
      break;
    case T_DIODE: {
      s.line(11, -7, 11, 7);
      // Seven upright strokes fill the triangle. They are 2 apart and the pen is 2 wide, so they
      // meet without gaps, growing from half height 1 at x = 10, next to the bar, to 7 at x = -2.
      static constexpr int fill[7][2] = {{10, 1}, {8, 2}, {6, 3}, {4, 4}, {2, 5}, {0, 6}, {-2, 7}};
      for (const auto& f : fill) s.line(f[0], -f[1], f[0], f[1]);
      s.line(-3, 0, -32, 0), s.line(12, 0, 32, 0);
      s.tick(ta(0)), s.tick(tb(0));
      break;
    }
    default: break;  // 4, 5, 53: white; the meter painters draw their symbol
  }
  c.Pen->Width = 1;
}

void make_fact_two_obj_pic(World& w, int i) {
  if (i < 0 || i >= TWO_OBJ_CAP) return;
  const FACT_TWO_OBJ& o = w.fact_two_obj_tab[i];
  TBitmap& pic = *part_bitmap(w, i);
  pic.SetTransparentColor(clWhite);
  pic.SetTransparent(true);
  const int slot = picture_slot(o.type, o.state);
  const TBitmap* real = slot ? obj_picture(w, slot) : nullptr;
  // A picture that already exists is kept by returning before the turn at the end; it was oriented
  // when it was built, and going on would turn it a second time. A first build goes on to be
  // turned.
  if (w.display_mode == 1 && !has_symbol(o.type)) {
    // No symbol: the real picture stands, as built before (or now, once).
    if (!pic.Empty() || !real) return;
    pic.Assign(real);
    pic.SetTransparentColor(clWhite);
    pic.SetTransparent(true);
  } else if (w.display_mode == 1 || (slot && !real)) {
    // Symbols; in picture mode also the parts whose picture is missing.
    if (has_symbol(o.type)) build_symbol(w, i, pic);
    else pic.SetSize(0, 0);
  } else if (real) {
    pic.Assign(real);
    pic.SetTransparentColor(clWhite);
    pic.SetTransparent(true);
  }
  // The storage cell and its pack are mirrored in state 3 instead of turned, so they stay upright
  // and keep their size while their ends change sides.
  if (o.type == T_STORAGE || o.type == T_STORAGE_PACK) {
    if (o.state == 3) mirror_lr(pic);
  } else {
    turn_picture(pic, o.state);
  }
}

void SpeedButton7Click(World& w) {
  // The mode changes before the loop because make_fact_two_obj_pic reads it to choose between
  // picture and symbol; the repaint comes last, when the pictures match the new mode.
  w.display_mode = w.display_mode == 0 ? 1 : 0;
  for (int k = 0, n = two_obj_count(w); k < n; ++k) make_fact_two_obj_pic(w, k);
  draw_obj(w);
}

void paint_two_obj_layer(Paint& p) {
  World& w = p.w;
  if (TBitmap* work = w.obj_bmp[1].get()) work->SetTransparent(true);
  // A record with state 0 ends the list, so parts have to be packed from slot 0.
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
    TBitmap& pic = *part_bitmap(w, k);
    // The slot test limits this late build to types that have a picture; without it, a type whose
    // bitmap stays empty would go through the build at each repaint.
    if (pic.Empty() && picture_slot(o.type, o.state)) make_fact_two_obj_pic(w, k);  // never built yet
    pic.SetTransparentColor(clWhite);
    switch (o.type) {
      case T_RESISTOR:
      case T_RES_WIRE:
      case T_RES_BOX:
      case T_DIODE:
      case T_LEAD: paint_resistor_kind(p, k); break;
      case T_SUPPLY:
      case T_DRY_CELL:
      case T_STORAGE:
      case T_DRY_PACK:
      case T_STORAGE_PACK:
      case T_BATTERY_9V: paint_cell(p, k); break;
      case T_VOLTMETER:
      case T_AMMETER: paint_digital_meter(p, k); break;
      case T_LAMP: paint_lamp(p, k); break;
      case T_SWITCH: paint_switch(p, k); break;
      case T_FUSE: paint_fuse(p, k); break;
      case T_GALVANOMETER: paint_galvanometer(p, k); break;
      case T_OHMMETER: paint_ohmmeter(p, k); break;
      case T_MULTIMETER: paint_multimeter(p, k); break;
      case T_MILLIAMMETER: paint_microammeter(p, k); break;
      case T_SIGNAL_LAMP: paint_signal_lamp(p, k); break;
      case T_BELL: paint_bell(p, k); break;
      case T_LEVEL_GAUGE: paint_level_gauge(p, k); break;
      case T_THERMOMETER: paint_thermometer(p, k); break;
      default: break;
    }
    // The repaint is about to start over, so the remaining parts and this part's discs are left to
    // the next pass.
    if (p.pass.restart) return;
    // Discs go on after the part so that they lie over its picture. Pin offsets are taken by state
    // - 1, so they follow the orientation; in symbol mode no discs are drawn.
    if (w.display_mode == 0) {
      const FACT_TWO_OBJ& q = w.fact_two_obj_tab[k];
      const Pair a = pair_at(q.pin_a, q.state - 1), b = pair_at(q.pin_b, q.state - 1);
      p.terminal_disc(double(q.x) + a.x, double(q.y) + a.y);
      p.terminal_disc(double(q.x) + b.x, double(q.y) + b.y);
    }
  }
}

// ---- pictures and scaling -------------------------------------------------------

std::vector<AnsiString> load_part_pictures(World& w, const AnsiString& exe_dir) {
  std::vector<AnsiString> missing;
  for (int slot = 2; slot <= 50; ++slot) {
    const char* file = PART_FILES[slot];
    if (!file) continue;
    TBitmap* b = w.obj_bmp[static_cast<std::size_t>(slot)].make();
    const AnsiString path = exe_dir + "\\obj\\" + file;
    try {
      if (!FileExists(path)) throw Exception("missing");
      b->LoadFromFile(path);
    } catch (const std::exception&) {
      // obj_picture returns null for an empty bitmap, and that null is what sends
      // make_fact_two_obj_pic to the symbol. The loop then goes on, so one bad file does not stop
      // the others.
      b->SetSize(0, 0);  // that part is drawn as its symbol
      missing.push_back(file);
      continue;
    }
    b->SetTransparentMode(tmAuto);
    b->SetTransparent(true);
  }
  return missing;
}

int zoom_bmp(const TBitmap& src, TBitmap& dst, float factor) {
  // The range test is written as a negated "inside", so a NaN factor, for which both comparisons
  // are false, is refused too.
  if (!(factor > 0.1f && factor <= 4.0f) || src.Height() > 300) return 1;
  const int sw = src.Width(), sh = src.Height();
  // Sizes are truncated: a width of 41 at factor 0.5 gives 20.
  const int dw = static_cast<int>(factor * sw), dh = static_cast<int>(factor * sh);
  // Rows are written as 32-bit pixels, which the format has to match. src and dst must be
  // different bitmaps, since dst is resized before src is read.
  dst.SetPixelFormat(pf32bit);
  dst.SetSize(dw, dh);
  for (int y = 0; y < dh; ++y) {
    std::uint32_t* out = dst.Row(y);
    const float fy = y / factor;
    const int t = static_cast<int>(fy), b = static_cast<int>(fy + 1);
    for (int x = 0; x < dw; ++x) {
      const float fx = x / factor;
      const int l = static_cast<int>(fx), r = static_cast<int>(fx + 1);
      // In the last row or column there is no further neighbour to blend with, so the nearest
      // source pixel is copied and the reads below stay inside the source.
      if (b > sh - 1 || r > sw - 1) {
        out[x] = src.Row(std::min(t, sh - 1))[std::min(l, sw - 1)];
        continue;
      }
      const std::uint32_t tl = src.Row(t)[l], tr = src.Row(t)[r], bl = src.Row(b)[l], br = src.Row(b)[r];
      // Alpha is set to opaque, and the loop blends just the three colour bytes below it.
      std::uint32_t px = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        auto ch = [&](std::uint32_t v) { return float((v >> shift) & 0xFF); };
        // The four weights add up to 1. At factor 2, pixel (1, 1) maps to (0.5, 0.5) and each
        // neighbour weighs 0.25, so channel values 0, 100, 100 and 200 give 100.
        const float v = ch(tl) * (b - fy) * (r - fx) + ch(tr) * (b - fy) * (fx - l) + ch(bl) * (r - fx) * (fy - t) +
                        ch(br) * (fx - l) * (fy - t);
        px |= std::uint32_t(std::clamp(static_cast<int>(v), 0, 255)) << shift;
      }
      out[x] = px;
    }
  }
  return 0;
}

}  // namespace circsim
