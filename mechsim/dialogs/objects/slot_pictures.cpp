// The picture the canvas draws a moving object from, rebuilt at the end of
// OK: the ball or the user's picture of a body, a wood-grain block for a
// slider or plate, a wood-grain triangle for a slope, a turned block for a
// slider on a slope.
#include <cmath>

#include "mechsim/dialogs/objects/angles.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/wood_texture.h"
#include "mechsim/model/names.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// Cuts a pixel size to a whole number from 0 to 20000. The test is !(t > 0) so that NaN also gives
// 0 and never reaches the cast: 107.65 gives 107, -3 gives 0.
int trunc_int(double v) {
  const double t = std::trunc(v);
  if (!(t > 0)) return 0;
  return t > 20000 ? 20000 : static_cast<int>(t);  // no picture beyond any screen
}

// Fills the triangles with white (no outline), as a region fill does.
void paint_white(TCanvas& c, std::initializer_list<std::initializer_list<TPoint>> triangles) {
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.Pen->Style = psClear;
  c.SetPolyFillMode(ALTERNATE);
  for (const auto& t : triangles) c.Polygon(std::vector<TPoint>(t));
  c.Pen->Style = psSolid;
}

// The centroid of three points: the midpoint of the first two moved one
// third of the way toward the third.
void triangle_centroid(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy) {
  const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  cx = mx + (x3 - mx) / 3;
  cy = my + (y3 - my) / 3;
}

// The slot's picture offsets for a picture of w x h pixels centred on the
// object.
void centre_picture(S_OBJ& o, int w, int h) {
  // Halving once and giving the rest to the other side keeps right minus left equal to w for odd
  // sizes too: w = 107 gives -53 and 54.
  o.pic_left = -(w / 2);
  o.pic_top = -(h / 2);
  o.pic_right = w - w / 2;
  o.pic_bottom = h - h / 2;
}

// The slot's picture: a bw x bh block of the wood texture in `file`,
// centred on the object.
void take_wood_block(TBitmap& bitmap, TBitmap& texture, const AnsiString& file, WoodKind kind, int bw, int bh,
                     S_OBJ& o) {
  load_wood_texture(texture, file, kind, bw, bh);
  bitmap.SetSize(bw, bh);
  bitmap.Canvas->CopyMode = cmSrcCopy;
  bitmap.Canvas->CopyRect(Rect(0, 0, bw, bh), texture.Canvas, Rect(0, 0, bw, bh));
  centre_picture(o, bw, bh);
  o.pic_mode = 1;
}

}  // namespace

// Ball radius, block sizes and slope angles are read from the slot, not from edit_rec, so the slot
// must hold the accepted values before this runs. A slider whose support is neither plate nor
// slope keeps the picture it had.
void TForm4::rebuild_slot_picture() {
  S_OBJ& o = slot();
  // A reference to the world's own pointer, so that renew below replaces the bitmap in the world
  // and not in a local copy.
  TBitmap*& bitmap = w.obj_bitmaps[w.cur_index];
  if (!bitmap) bitmap = new TBitmap();
  const double mpp = w.metres_per_pixel, z = w.view_zoom;
  // A fresh bitmap drops the old one's transparency settings. The old object is deleted, so a
  // pointer taken from w.obj_bitmaps earlier must not be used after this.
  auto renew = [&]() {
    delete bitmap;
    bitmap = new TBitmap();
    bitmap->SetPixelFormat(pf32bit);
  };

  switch (o.sub_kind) {
    case SK_BODY: {
      // The page open at the moment of OK decides: without TabSheet2 in front, or without a file
      // name, the ball is drawn instead of the user's picture.
      if (PageControl1->ActivePage() == TabSheet2 && !edit_rec.pic_name.IsEmpty()) {
        renew();
        o.pic_name = edit_rec.pic_name;
        o.pic_mode = 1;
        o.pic_left = edit_rec.pic_left;
        o.pic_top = edit_rec.pic_top;
        o.pic_right = edit_rec.pic_right;
        o.pic_bottom = edit_rec.pic_bottom;
        o.back_color = Shape1->Colour();
        o.transparent = edit_rec.transparent;
        if (pic_type_of_file(o.pic_name) == "gif") {
          // Assign copies the animation into the world's GIF, while the bitmap gets the first
          // frame only.
          if (TGIFImage* slot_gif = w.obj_gifs[w.cur_index]) slot_gif->Assign(gif.get());
          if (gif->FrameCount() > 0) bitmap->Assign(gif->Frame(0));
          if (o.transparent != 0) {
            bitmap->SetTransparent(true);
            bitmap->SetTransparentColor(o.back_color);
          }
        } else {
          bitmap->Assign(preview_bitmap.get());
          bitmap->SetTransparent(o.transparent == 1);
          if (o.transparent == 1) bitmap->SetTransparentColor(o.back_color);
        }
        return;
      }
      renew();
      // The source square is the ball's diameter plus one pixel on each side, and CopyRect
      // stretches it to the zoom: sr = 20 at zoom 1.5 turns 42 source pixels into 63.
      const int side = trunc_int((2 * o.sr + 2) * z);
      bitmap->SetSize(side, side);
      bitmap->Canvas->Brush->Color = clBlack;
      bitmap->Canvas->FillRect(Rect(0, 0, side, side));
      const int W = Image1->Width, H = Image1->Height;
      TCanvas* source = Image1->Picture->Bitmap->Canvas;
      bitmap->Canvas->CopyMode = cmSrcCopy;
      bitmap->Canvas->CopyRect(Rect(0, 0, side, side), source,
                               Rect(W / 2 - o.sr - 1, H / 2 - o.sr - 1, W / 2 + o.sr + 1, H / 2 + o.sr + 1));
      const TColor background = ColorToRGB(w.canvas_colour);
      bitmap->SetTransparent(true);
      bitmap->SetTransparentColor(background);
      o.back_color = background;
      o.transparent = 1;
      o.pic_name = AnsiString();
      o.pic_mode = 0;
      o.pic_left = o.pic_top = -o.sr;
      o.pic_right = o.pic_bottom = o.sr;
      return;
    }
    case SK_SLIDER: {
      const int s = o.support;
      if (s < 0 || s >= S_OBJ_CAP) return;
      const std::int32_t support_kind = w.s_obj_tab[s].sub_kind;
      if (support_kind == SK_PLATE) {
        // Metres to pixels, then zoom: a length of 0.5 at 0.01 metres per pixel and zoom 2 gives
        // 100 pixels.
        const int bw = trunc_int(o.length / mpp * z), bh = trunc_int(o.height / mpp * z);
        take_wood_block(*bitmap, *preview_bitmap, w.exe_dir + "/res/muwen2.bmp", WoodKind::slider, bw, bh, o);
      } else if (support_kind == SK_SLOPE) {
        if (o.slope_side != 0 && o.slope_side != 1) return;
        const double a = (o.slope_side == 0 ? o.slope_angle_left : o.slope_angle_right) * (1.0 / 180.0) * DIALOG_PI;
        const double L = o.length, h = o.height;
        // The block is shown turned by the slope's angle, inside its bounding box W x H; these
        // four numbers place its corners on the box's edges. With a = 20 degrees and sides of 100
        // and 40 pixels, cL = 93, sL = 34, ch = 37, sh = 13, W = 107 and H = 71, so for side 0 the
        // corners are (93,0), (0,34), (13,71) and (107,37). The four white triangles cover what
        // lies outside them.
        const int cL = trunc_int(std::cos(a) * (L / mpp) * z), sL = trunc_int(std::sin(a) * (L / mpp) * z);
        const int ch = trunc_int(std::cos(a) * (h / mpp) * z), sh = trunc_int(std::sin(a) * (h / mpp) * z);
        const int W = trunc_int((std::sin(a) * h + std::cos(a) * L) / mpp * z);
        const int H = trunc_int((std::cos(a) * h + std::sin(a) * L) / mpp * z);
        load_wood_texture(*preview_bitmap, w.exe_dir + "/res/muwen2.bmp", WoodKind::slider, W, H);
        bitmap->SetSize(W, H);
        bitmap->Canvas->Draw(0, 0, preview_bitmap.get());
        if (o.slope_side == 0)
          paint_white(*bitmap->Canvas, {{{0, 0}, {cL, 0}, {0, sL}},
                                        {{0, sL}, {0, H}, {sh, H}},
                                        {{sh, H}, {W, H}, {W, ch}},
                                        {{cL, 0}, {W, 0}, {W, ch}}});
        else
          paint_white(*bitmap->Canvas, {{{0, 0}, {sh, 0}, {0, ch}},
                                        {{0, ch}, {0, H}, {cL, H}},
                                        {{cL, H}, {W, H}, {W, sL}},
                                        {{sh, 0}, {W, 0}, {W, sL}}});
        // White marks the cut-away corners as see-through; a pure white pixel of the wood texture
        // would vanish as well.
        bitmap->SetTransparent(true);
        bitmap->SetTransparentColor(clWhite);
        o.pic_mode = 1;
        centre_picture(o, W, H);
      }
      return;
    }
    case SK_PLATE: {
      const int bw = trunc_int(o.length / mpp * z), bh = trunc_int(o.height / mpp * z);
      take_wood_block(*bitmap, *preview_bitmap, w.exe_dir + "/res/muwen1.bmp", WoodKind::plate, bw, bh, o);
      return;
    }
    case SK_SLOPE: {
      const int bw = trunc_int(o.length / mpp * z), bh = trunc_int(o.height / mpp * z);
      load_wood_texture(*preview_bitmap, w.exe_dir + "/res/muwen1.bmp", WoodKind::plate, bw, bh);
      bitmap->SetSize(bw, bh);
      bitmap->Canvas->Draw(0, 0, preview_bitmap.get());
      const bool left = o.slope_side == 0;
      if (left) paint_white(*bitmap->Canvas, {{{0, 0}, {bw, 0}, {0, bh}}});
      else paint_white(*bitmap->Canvas, {{{0, 0}, {bw, 0}, {bw, bh}}});
      bitmap->SetTransparent(true);
      bitmap->SetTransparentColor(clWhite);
      o.pic_mode = 1;
      const double x3 = left ? 0 : bw;
      double cx = 0, cy = 0;
      // The offsets are taken from the centroid of the wood triangle that is left, not from the
      // middle of the box. For 300 x 150 with the left side, its corners are (300,150), (0,150)
      // and (300,0), the centroid is (200,100), and the offsets become -200, -100, 100 and 50. The
      // other side has its third corner at (0,0), which moves the centroid to (100,100).
      triangle_centroid(bw, bh, 0, bh, bw - x3, 0, cx, cy);
      o.pic_left = static_cast<int>(std::trunc(-cx));
      o.pic_top = static_cast<int>(std::trunc(-cy));
      o.pic_right = static_cast<int>(std::trunc(bw - cx));
      o.pic_bottom = static_cast<int>(std::trunc(bh - cy));
      return;
    }
    default: return;
  }
}

}  // namespace mechsim
