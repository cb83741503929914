/*
 * Paints the world's tables onto the bitmap of an image control, with a separate Draw method for
 * each kind of entry. World positions go through screen_x_of and screen_y_of, while movable
 * objects are read at the sx and sy stored in s_obj_tab, so those must be current before objects
 * or anything tied to them is drawn. A second bitmap, trail_, holds a saved picture that
 * trail_line adds to and deal_going_pic lays back over a cleared canvas. The methods share one
 * canvas with its pen and brush, so many of them put a style or width back before returning.
 */
#include "mechsim/mainwindow/plain_renderer.h"

#include <cmath>
#include <vector>

#include "mechsim/drawing/screen.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/run/preparation.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A name with no display entry gets the caller's fallback colour. Any value of which other than 1
// or 2 selects colour3.
TColor entry_colour(World& w, const AnsiString& name, int which, TColor fallback) {
  const SUB_STRUCT* e = sub_struct_of(w, name);
  if (!e) return fallback;
  const TColor c = which == 1 ? e->colour1 : which == 2 ? e->colour2 : e->colour3;
  return c;
}

// A missing entry counts as visible; a figure is hidden only by an entry whose visible field is 0.
bool entry_visible(World& w, const AnsiString& name) {
  const SUB_STRUCT* e = sub_struct_of(w, name);
  return !e || e->visible != 0;
}
}  // namespace

// The renderer owns trail_ but holds the world and the image by reference, so both must outlive
// its use. If no trail was ever saved the pointer is null and delete does nothing.
PlainRenderer::~PlainRenderer() { delete trail_; }

TCanvas* PlainRenderer::canvas() { return image_.Picture->Bitmap->Canvas; }

void PlainRenderer::redraw() { prepar_obj(w_); }

// Clearing comes first because it also fits the bitmap to the control and would wipe a trail drawn
// before it. Without a saved trail the result is a plain background.
void PlainRenderer::deal_going_pic() {
  clear_canvas(w_.canvas_colour);
  draw_trail_bitmap();
}

void PlainRenderer::clear_canvas(TColor colour) {
  TBitmap* bm = image_.Picture->Bitmap;
  // The bitmap follows the control's size, and is resized only when the two differ.
  if (bm->Width() != image_.Width || bm->Height() != image_.Height) bm->SetSize(image_.Width, image_.Height);
  TCanvas* c = canvas();
  // A pen left in another mode, such as the XOR mode of a rubber band, would spoil later drawing,
  // so each clear returns it to plain copying.
  c->Pen->Mode = pmCopy;
  c->Brush->Style = bsSolid;
  c->Brush->Color = colour;
  c->FillRect(TRect(0, 0, bm->Width(), bm->Height()));
}

void PlainRenderer::copy_canvas_to_trail() {
  // Made on first use and then reused; until this has run, trail_line and draw_trail_bitmap do
  // nothing.
  if (!trail_) trail_ = new TBitmap();
  trail_->Assign(image_.Picture->Bitmap);
}

void PlainRenderer::draw_trail_bitmap() {
  if (trail_ && trail_->Width() > 0) canvas()->Draw(0, 0, trail_);
}

// Draws on the saved trail only, so the segment reaches the screen at the next draw_trail_bitmap.
// The coordinates are bitmap pixels.
void PlainRenderer::trail_line(int x0, int y0, int x1, int y1, TColor colour, int width) {
  if (!trail_) return;
  TCanvas* c = trail_->Canvas;
  c->Pen->Color = colour;
  c->Pen->Width = width;
  c->MoveTo(x0, y0);
  c->LineTo(x1, y1);
}

void PlainRenderer::draw_followed_marker(int sx, int sy, int sr) {
  TCanvas* c = canvas();
  c->Pen->Color = clRed;
  c->Pen->Width = 1;
  // The empty brush keeps the object inside the ring visible. The ring stands 3 pixels outside the
  // radius: for sr = 10 its box runs from sx - 13 to sx + 13.
  c->Brush->Style = bsClear;
  c->Ellipse(sx - sr - 3, sy - sr - 3, sx + sr + 3, sy + sr + 3);
  c->Brush->Style = bsSolid;
}

void PlainRenderer::Draw_G() {
  if (!w_.show_axes && !w_.show_grid) return;
  TCanvas* c = canvas();
  const int W = image_.Picture->Bitmap->Width(), H = image_.Picture->Bitmap->Height();
  if (w_.show_grid) {
    c->Pen->Color = TColor(0x303030);
    c->Pen->Width = 1;
    // The remainder places the grid so that one line passes through the origin: origin_x = 320
    // starts at 20, then 70, 120 and so on to 320. A negative origin gives a negative start, which
    // only adds a line off the canvas.
    for (int x = w_.origin_x % 50; x < W; x += 50) { c->MoveTo(x, 0); c->LineTo(x, H); }
    for (int y = w_.origin_y % 50; y < H; y += 50) { c->MoveTo(0, y); c->LineTo(W, y); }
  }
  if (w_.show_axes) {
    c->Pen->Color = w_.axes_colour;
    c->MoveTo(0, w_.origin_y); c->LineTo(W, w_.origin_y);
    c->MoveTo(w_.origin_x, 0); c->LineTo(w_.origin_x, H);
  }
}

// Reads four consecutive doubles in the order left, bottom, right, top. Callers pass the address
// of a row's left field, so the row's layout must keep those four together in that order.
void PlainRenderer::area(const double* b, TColor colour, const char* mark) {
  TCanvas* c = canvas();
  const int l = screen_x_of(w_, b[0]), bo = screen_y_of(w_, b[1]), r = screen_x_of(w_, b[2]), t = screen_y_of(w_, b[3]);
  c->Pen->Color = colour;
  c->Pen->Width = 1;
  c->Pen->Style = psDash;
  // With an empty brush the dashed frame and its mark leave whatever lies inside the area showing.
  c->Brush->Style = bsClear;
  c->Rectangle(l, t, r, bo);
  c->Pen->Style = psSolid;
  c->Font->Color = colour;
  c->TextOut(l + 4, t + 4, mark);
  c->Brush->Style = bsSolid;
}

// A name table ends at its first empty name or at KIND_CAP, so entries must be packed from slot 0:
// a gap would hide all that follow. The name and its data share the index k. The other name-driven
// methods scan in the same way.
void PlainRenderer::Draw_EA() {
  for (int k = 0; k < KIND_CAP && !w_.ea_names[k].IsEmpty(); ++k)
    if (entry_visible(w_, w_.ea_names[k])) area(&w_.ea_tab[k].left, entry_colour(w_, w_.ea_names[k], 1, clYellow), "E");
}
void PlainRenderer::Draw_BA() {
  for (int k = 0; k < KIND_CAP && !w_.ba_names[k].IsEmpty(); ++k)
    if (entry_visible(w_, w_.ba_names[k])) area(&w_.ba_tab[k].left, entry_colour(w_, w_.ba_names[k], 1, clAqua), "B");
}
void PlainRenderer::Draw_Z() {
  for (int k = 0; k < KIND_CAP && !w_.z_names[k].IsEmpty(); ++k)
    if (entry_visible(w_, w_.z_names[k])) area(&w_.z_tab[k].left, entry_colour(w_, w_.z_names[k], 1, clGray), "");
}

// This table has no names and so no display entries: the colours are fixed, and the scan ends at
// the first row whose used is 0.
void PlainRenderer::Draw_ding_zi() {
  TCanvas* c = canvas();
  for (int k = 0; k < DING_ZI_CAP && w_.ding_zi_tab[k].used != 0; ++k) {
    const int x = screen_x_of(w_, w_.ding_zi_tab[k].x), y = screen_y_of(w_, w_.ding_zi_tab[k].y);
    c->Pen->Color = clSilver;
    c->Brush->Color = clGray;
    c->Ellipse(x - 4, y - 4, x + 4, y + 4);
  }
}

void PlainRenderer::Draw_hua_lun() {
  TCanvas* c = canvas();
  for (int k = 0; k < HUA_LUN_CAP && w_.hua_lun_tab[k].used != 0; ++k) {
    const int x = screen_x_of(w_, w_.hua_lun_tab[k].x), y = screen_y_of(w_, w_.hua_lun_tab[k].y);
    c->Pen->Color = clSilver;
    // The rim is drawn hollow and the hub filled, so the brush is switched to clear and back for
    // each row.
    c->Brush->Style = bsClear;
    c->Ellipse(x - 7, y - 7, x + 7, y + 7);
    c->Brush->Style = bsSolid;
    c->Brush->Color = clSilver;
    c->Ellipse(x - 2, y - 2, x + 2, y + 2);
  }
}

void PlainRenderer::Draw_E() {
  TCanvas* c = canvas();
  for (int k = 0; k < KIND_CAP && !w_.e_names[k].IsEmpty(); ++k) {
    if (!entry_visible(w_, w_.e_names[k])) continue;
    const SUB_STRUCT* e = sub_struct_of(w_, w_.e_names[k]);
    const int r = e && e->size > 0 ? e->size : 10;
    const int x = screen_x_of(w_, w_.e_tab[k].cx), y = screen_y_of(w_, w_.e_tab[k].cy);
    // A charge of exactly 0 is drawn as positive.
    const bool positive = w_.e_tab[k].charge >= 0;
    c->Pen->Color = clWhite;
    // TColor keeps red in its lowest byte, so 0x3030D0 is a red and 0xD05030 a blue.
    c->Brush->Color = positive ? TColor(0x3030D0) : TColor(0xD05030);
    c->Ellipse(x - r, y - r, x + r, y + r);
    // LineTo leaves out its end pixel, so the extra 1 keeps the sign centred: with r = 10 the
    // stroke covers x - 5 to x + 5.
    c->MoveTo(x - r / 2, y); c->LineTo(x + r / 2 + 1, y);
    if (positive) { c->MoveTo(x, y - r / 2); c->LineTo(x, y + r / 2 + 1); }
  }
}

void PlainRenderer::Draw_M() {
  TCanvas* c = canvas();
  for (int k = 0; k < KIND_CAP && !w_.m_names[k].IsEmpty(); ++k) {
    if (!entry_visible(w_, w_.m_names[k])) continue;
    const SUB_STRUCT* e = sub_struct_of(w_, w_.m_names[k]);
    // The radius is in pixels and comes from the display entry; a missing entry or a size of 0 or
    // less gives 10.
    const int r = e && e->size > 0 ? e->size : 10;
    const int x = screen_x_of(w_, w_.m_tab[k].cx), y = screen_y_of(w_, w_.m_tab[k].cy);
    c->Pen->Color = entry_colour(w_, w_.m_names[k], 1, clOlive);
    c->Brush->Color = entry_colour(w_, w_.m_names[k], 2, clYellow);
    c->Ellipse(x - r, y - r, x + r, y + r);
  }
}

void PlainRenderer::Draw_TB() {
  TCanvas* c = canvas();
  for (int k = 0; k < KIND_CAP && !w_.tb_names[k].IsEmpty(); ++k) {
    if (!entry_visible(w_, w_.tb_names[k])) continue;
    const TB_OBJ& t = w_.tb_tab[k];
    c->Pen->Color = entry_colour(w_, w_.tb_names[k], 1, clLime);
    c->Pen->Width = 3;
    c->MoveTo(screen_x_of(w_, t.x1), screen_y_of(w_, t.y1));
    c->LineTo(screen_x_of(w_, t.x2), screen_y_of(w_, t.y2));
    // Later methods such as Draw_E draw without setting a width, so the thick pen must not be left
    // behind.
    c->Pen->Width = 1;
  }
}

void PlainRenderer::Draw_CT() {
  TCanvas* c = canvas();
  for (int k = 0; k < KIND_CAP && !w_.ct_names[k].IsEmpty(); ++k) {
    if (!entry_visible(w_, w_.ct_names[k])) continue;
    const CT_OBJ& a = w_.ct_tab[k];
    c->Pen->Color = entry_colour(w_, w_.ct_names[k], 1, clLime);
    c->Pen->Width = 3;
    const int steps = 48;
    for (int s = 0; s <= steps; ++s) {
      // The arc is approximated by 48 chords between the two angles, in radians. From 0 to pi,
      // step 24 falls at pi/2. An end angle below the start simply runs the other way.
      const double t = a.start_angle + (a.end_angle - a.start_angle) * s / steps;
      const int x = screen_x_of(w_, a.cx + a.radius * std::cos(t)), y = screen_y_of(w_, a.cy + a.radius * std::sin(t));
      if (s == 0) c->MoveTo(x, y); else c->LineTo(x, y);
    }
    c->Pen->Width = 1;
  }
}

void PlainRenderer::Draw_gu_ding_dian() {
  TCanvas* c = canvas();
  for (int k = 0; k < GU_DING_DIAN_CAP && w_.gu_ding_dian_tab[k].in_use != 0; ++k) {
    const int x = screen_x_of(w_, w_.gu_ding_dian_tab[k].x), y = screen_y_of(w_, w_.gu_ding_dian_tab[k].y);
    c->Pen->Color = clFuchsia;
    c->MoveTo(x - 5, y); c->LineTo(x + 6, y);
    c->MoveTo(x, y - 5); c->LineTo(x, y + 6);
  }
}

// Draws a zigzag between two pixel points, swinging 6 pixels to either side along the unit normal
// (nx, ny). From (0, 0) to (240, 0) the corners fall near (10, 6), (20, -6) and so on to (230, 6),
// and the last stroke returns to the axis at the end point.
void PlainRenderer::spring(int x0, int y0, int x1, int y1, TColor colour) {
  TCanvas* c = canvas();
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  c->Pen->Color = colour;
  c->MoveTo(x0, y0);
  // Coinciding ends have no direction, and dividing by their zero length would give no usable
  // normal.
  if (len < 1) { c->LineTo(x1, y1); return; }
  const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  const int coils = 12;
  for (int i = 1; i < 2 * coils; ++i) {
    const double t = static_cast<double>(i) / (2 * coils);
    const double side = (i % 2 ? 6.0 : -6.0);
    c->LineTo(static_cast<int>(x0 + dx * t + nx * side), static_cast<int>(y0 + dy * t + ny * side));
  }
  c->LineTo(x1, y1);
}

namespace {
// Finds an object's stored screen position from an index held as a double, which is cut to a whole
// number. An index out of range or an empty slot returns false with x and y untouched, and the
// callers then skip the whole figure.
bool obj_screen(World& w, double idx, int& x, int& y) {
  const int i = static_cast<int>(idx);
  if (i < 0 || i >= S_OBJ_CAP || w.s_obj_tab[i].sub_kind == 0) return false;
  x = w.s_obj_tab[i].sx;
  y = w.s_obj_tab[i].sy;
  return true;
}
}  // namespace

void PlainRenderer::Draw_TH(int) {
  for (int k = 0; k < KIND_CAP && !w_.th_names[k].IsEmpty(); ++k) {
    int x = 0, y = 0;
    if (!entry_visible(w_, w_.th_names[k]) || !obj_screen(w_, w_.th_tab[k].obj_index, x, y)) continue;
    const int hx = screen_x_of(w_, w_.th_tab[k].hang_x), hy = screen_y_of(w_, w_.th_tab[k].hang_y);
    spring(hx, hy, x, y, entry_colour(w_, w_.th_names[k], 2, clAqua));
    // The support block is drawn after the spring so that it covers the spring's fixed end.
    canvas()->Brush->Color = clGray;
    canvas()->Rectangle(hx - 4, hy - 4, hx + 4, hy + 4);
  }
}

void PlainRenderer::Draw_E_TH(int) {
  for (int k = 0; k < KIND_CAP && !w_.e_th_names[k].IsEmpty(); ++k) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (!entry_visible(w_, w_.e_th_names[k]) || !obj_screen(w_, w_.e_th_tab[k].obj_a, ax, ay) ||
        !obj_screen(w_, w_.e_th_tab[k].obj_b, bx, by))
      continue;
    spring(ax, ay, bx, by, entry_colour(w_, w_.e_th_names[k], 2, clAqua));
  }
}

namespace {
// Sets the width back to 1, so a rod drawn 3 wide does not thicken what follows.
void straight(TCanvas* c, int x0, int y0, int x1, int y1, TColor colour, int width) {
  c->Pen->Color = colour;
  c->Pen->Width = width;
  c->MoveTo(x0, y0);
  c->LineTo(x1, y1);
  c->Pen->Width = 1;
}
}  // namespace

void PlainRenderer::Draw_SH(int) {
  for (int k = 0; k < KIND_CAP && !w_.sh_names[k].IsEmpty(); ++k) {
    int x = 0, y = 0;
    if (!entry_visible(w_, w_.sh_names[k]) || !obj_screen(w_, w_.sh_tab[k].obj_index, x, y)) continue;
    straight(canvas(), screen_x_of(w_, w_.sh_tab[k].hang_x), screen_y_of(w_, w_.sh_tab[k].hang_y), x, y,
             entry_colour(w_, w_.sh_names[k], 2, clSilver), 1);
  }
}

void PlainRenderer::Draw_E_SH(int) {
  for (int k = 0; k < KIND_CAP && !w_.e_sh_names[k].IsEmpty(); ++k) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (!entry_visible(w_, w_.e_sh_names[k]) || !obj_screen(w_, w_.e_sh_tab[k].obj_a, ax, ay) ||
        !obj_screen(w_, w_.e_sh_tab[k].obj_b, bx, by))
      continue;
    const TColor colour = entry_colour(w_, w_.e_sh_names[k], 2, clSilver);
    const E_SH_PATH& p = w_.e_sh_path_tab[k];
    int px = ax, py = ay;
    // The rope runs from object a through its pulleys in order, then to object b. With pulleys 3
    // and 5 that is a-3, 3-5, 5-b; with a count of 0 it is one straight line. At most 20 entries
    // are read.
    for (int j = 0; j < p.count && j < 20; ++j) {
      const int q = p.pulley[j];
      // A bad pulley index ends the list early, and the closing segment then starts from the last
      // good point.
      if (q < 0 || q >= HUA_LUN_CAP) break;
      const int qx = screen_x_of(w_, w_.hua_lun_tab[q].x), qy = screen_y_of(w_, w_.hua_lun_tab[q].y);
      straight(canvas(), px, py, qx, qy, colour, 1);
      px = qx;
      py = qy;
    }
    straight(canvas(), px, py, bx, by, colour, 1);
  }
}

void PlainRenderer::Draw_GAN(int) {
  for (int k = 0; k < KIND_CAP && !w_.gan_names[k].IsEmpty(); ++k) {
    int x = 0, y = 0;
    if (!entry_visible(w_, w_.gan_names[k]) || !obj_screen(w_, w_.gan_tab[k].obj_index, x, y)) continue;
    straight(canvas(), screen_x_of(w_, w_.gan_tab[k].hang_x), screen_y_of(w_, w_.gan_tab[k].hang_y), x, y,
             entry_colour(w_, w_.gan_names[k], 2, clSilver), 3);
  }
}

void PlainRenderer::Draw_E_GAN(int) {
  for (int k = 0; k < KIND_CAP && !w_.e_gan_names[k].IsEmpty(); ++k) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    if (!entry_visible(w_, w_.e_gan_names[k]) || !obj_screen(w_, w_.e_gan_tab[k].obj_a, ax, ay) ||
        !obj_screen(w_, w_.e_gan_tab[k].obj_b, bx, by))
      continue;
    straight(canvas(), ax, ay, bx, by, entry_colour(w_, w_.e_gan_names[k], 2, clSilver), 3);
  }
}

// Notes are placed at left and top directly in canvas pixels, with no conversion from world units.
// The scan ends at the first row whose frame is 0, and the clear brush lets the scene show behind
// the letters.
void PlainRenderer::Draw_zhu_shi(int) {
  TCanvas* c = canvas();
  c->Brush->Style = bsClear;
  for (int k = 0; k < ZHU_SHI_CAP && w_.zhu_shi_tab[k].frame != 0; ++k) {
    const ZHU_SHI& z = w_.zhu_shi_tab[k];
    c->Font->Color = z.font_colour;
    c->TextOut(z.left, z.top, z.text);
  }
  c->Brush->Style = bsSolid;
}

void PlainRenderer::Draw_obj() {
  TCanvas* c = canvas();
  // Picture offsets are divided by the zoom, so pic_left = -40 at zoom 2 starts 20 pixels left of
  // sx. A zoom of 0 or less is taken as 1.
  const double z = w_.view_zoom > 0 ? w_.view_zoom : 1.0;
  for (int i = 0; i < S_OBJ_CAP && w_.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w_.s_obj_tab[i];
    // A hidden object is skipped, but an empty slot ends the scan.
    if (!o.visible) continue;
    TBitmap* bm = w_.obj_bitmaps[i];
    const int l = o.sx + static_cast<int>(o.pic_left / z), t = o.sy + static_cast<int>(o.pic_top / z);
    const int r = o.sx + static_cast<int>(o.pic_right / z), b = o.sy + static_cast<int>(o.pic_bottom / z);
    // Small offsets can shrink to nothing: -4 and 4 at zoom 5 both cut to 0, leaving an empty
    // rectangle. Such an object, or one without a bitmap, is drawn as a red disc of radius sr.
    if (bm && bm->Width() > 0 && r > l && b > t) {
      c->StretchDraw(TRect(l, t, r, b), bm);
    } else {
      c->Pen->Color = clWhite;
      c->Brush->Color = clRed;
      c->Ellipse(o.sx - o.sr, o.sy - o.sr, o.sx + o.sr, o.sy + o.sr);
    }
  }
  (void)kPi;
}

}  // namespace mechsim
