/*
 * Resizes plates and slopes by mouse steps and paints the wood pictures of plates, slopes and
 * sliders. A step turns the pointer's movement since the anchor into a change of size and a shift
 * of the reference point, checks the limits, then repaints from the textures held in the editing
 * state. The picture builders also write the pic_ bounds that the hit tests read, so size and
 * bounds change together. Textures have to be loaded before a step; without them the pictures fall
 * back to a plain colour. After a slope changes, follow_slope has to run so that its angle and its
 * sliders match the new shape.
 */
#include "mechsim/editing/resizing.h"

#include <cmath>
#include <vector>

#include "mechsim/drawing/tiling.h"
#include "mechsim/model/records_objects.h"
#include "mechsim/model/world.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A missing file and one that fails to load both give a null pointer, so callers have a single
// case to handle.
std::shared_ptr<TBitmap> load_texture(const World& w, const char* file) {
  const AnsiString path = w.exe_dir + "/res/" + file;
  if (!FileExists(path)) return nullptr;
  auto bm = std::make_shared<TBitmap>();
  try {
    bm->LoadFromFile(path);
  } catch (const std::exception&) { return nullptr; }
  return bm;
}

// The texture repeated unscaled over the whole picture; without one the
// picture takes a plain wood colour.
void paint_wood(TBitmap& pic, const TBitmap* wood, int W, int H) {
  TCanvas* c = pic.Canvas;
  c->Brush->Style = bsSolid;
  // TColor keeps red in the lowest byte, so this is red 176, green 120, blue 58. The fill comes
  // first because the tiles are laid over it.
  c->Brush->Color = TColor(0x3A78B0);
  c->FillRect(TRect(0, 0, W, H));
  if (wood) tile_picture(*c, *wood, W, H);
}

// Pen and brush are both white, so the outline of the polygon vanishes together with its inside
// once white is made transparent.
void paint_white(TBitmap& pic, const std::vector<TPoint>& tri) {
  TCanvas* c = pic.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = clWhite;
  c->Pen->Style = psSolid;
  c->Pen->Color = clWhite;
  c->Pen->Width = 1;
  c->Polygon(tri);
}

// Transparency goes by colour, not by shape: a pure white pixel in the texture would show through
// as well.
void finish_transparent(TBitmap& pic) {
  pic.SetTransparentColor(clWhite);
  pic.SetTransparent(true);
}

}  // namespace

void load_wood_textures(const World& w, EditingState& ed, bool both) {
  ed.wood_bitmap1 = load_texture(w, "muwen1.bmp");
  // Without both, the second texture is cleared, not kept from before; drag_to tests for that null
  // pointer and loads it when a slope needs it.
  ed.wood_bitmap2 = both ? load_texture(w, "muwen2.bmp") : nullptr;
}

void free_wood_textures(EditingState& ed) {
  ed.wood_bitmap1.reset();
  ed.wood_bitmap2.reset();
}

void make_plate_picture(World& w, const EditingState& ed, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double mpp = w.metres_per_pixel;
  // Metres divided by metres per pixel give pixels, then the zoom is applied and the fraction cut
  // off. A length worth 400.5 pixels at zoom 2 gives 801.
  const int W = static_cast<int>(o.length / mpp * w.view_zoom);
  const int H = static_cast<int>(o.height / mpp * w.view_zoom);
  // Without a bitmap the painting is skipped, but the bounds below are still set.
  if (TBitmap* pic = w.obj_bitmaps[i]) {
    pic->SetSize(W, H);
    paint_wood(*pic, ed.wood_bitmap1.get(), W, H);
    pic->SetTransparent(false);
  }
  // The right and bottom bounds take the remainder, so an odd size loses no pixel: a width of 41
  // gives -20 and 21.
  o.pic_left = -(W / 2);
  o.pic_top = -(H / 2);
  o.pic_right = W - W / 2;
  o.pic_bottom = H - H / 2;
  o.pic_mode = 1;
}

void make_slope_picture(World& w, const EditingState& ed, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double mpp = w.metres_per_pixel;
  const int W = static_cast<int>(o.length / mpp * w.view_zoom);
  const int H = static_cast<int>(o.height / mpp * w.view_zoom);
  const bool side0 = o.slope_side == 0;
  if (TBitmap* pic = w.obj_bitmaps[i]) {
    pic->SetSize(W, H);
    paint_wood(*pic, ed.wood_bitmap1.get(), W, H);
    // Side 0 loses the upper left half and keeps its upright edge on the right; side 1 is the
    // mirror image.
    if (side0) paint_white(*pic, {TPoint(0, 0), TPoint(W, 0), TPoint(0, H)});
    else paint_white(*pic, {TPoint(0, 0), TPoint(W, 0), TPoint(W, H)});
    finish_transparent(*pic);
  }
  o.pic_mode = 1;
  // The reference point is the triangle's centroid (picture pixels, y down).
  const double cx = side0 ? (W + 0.0 + W) / 3.0 : (W + 0.0 + 0.0) / 3.0;
  const double cy = side0 ? (H + H + 0.0) / 3.0 : (H + H + 0.0) / 3.0;
  // For side 0 with W = 300 and H = 150 the centroid is at (200, 100), which gives left -200, top
  // -100, right 100 and bottom 50.
  o.pic_left = static_cast<int>(-cx);
  o.pic_top = static_cast<int>(-cy);
  o.pic_right = static_cast<int>(W - cx);
  o.pic_bottom = static_cast<int>(H - cy);
}

void make_tilted_slider_picture(World& w, const EditingState& ed, int i, double angle_deg) {
  S_OBJ& o = w.s_obj_tab[i];
  const double a = angle_deg * kPi / 180.0;
  const double mpp = w.metres_per_pixel;
  const double wl = o.length / mpp * w.view_zoom, hl = o.height / mpp * w.view_zoom;
  const double ca = std::cos(a), sa = std::sin(a);
  // This is the upright box around the turned block. A block of 40 by 20 at 45 degrees gives 28.28
  // + 14.14, cut to 42, for both width and height.
  const int W = static_cast<int>(ca * wl + sa * hl), H = static_cast<int>(sa * wl + ca * hl);
  const int cw = static_cast<int>(ca * wl), sw = static_cast<int>(sa * wl);
  const int ch = static_cast<int>(ca * hl), sh = static_cast<int>(sa * hl);
  if (TBitmap* pic = w.obj_bitmaps[i]) {
    pic->SetSize(W, H);
    paint_wood(*pic, ed.wood_bitmap2.get(), W, H);
    // Four white triangles cut off the corners of the box and leave the tilted block. For side 1
    // its top edge falls to the right, from (sh, 0) to (W, sw); for side 0 it rises to the right,
    // from (0, sw) to (cw, 0).
    if (o.slope_side == 1) {
      paint_white(*pic, {TPoint(0, 0), TPoint(sh, 0), TPoint(0, ch)});
      paint_white(*pic, {TPoint(0, ch), TPoint(0, H), TPoint(cw, H)});
      paint_white(*pic, {TPoint(cw, H), TPoint(W, H), TPoint(W, sw)});
      paint_white(*pic, {TPoint(sh, 0), TPoint(W, 0), TPoint(W, sw)});
    } else {
      paint_white(*pic, {TPoint(0, 0), TPoint(cw, 0), TPoint(0, sw)});
      paint_white(*pic, {TPoint(0, sw), TPoint(0, H), TPoint(sh, H)});
      paint_white(*pic, {TPoint(sh, H), TPoint(W, H), TPoint(W, ch)});
      paint_white(*pic, {TPoint(cw, 0), TPoint(W, 0), TPoint(W, ch)});
    }
    finish_transparent(*pic);
  }
  o.pic_mode = 1;
  // The picture is the box around the tilted block, centred on the slider.
  o.pic_left = -(W / 2);
  o.pic_top = -(H / 2);
  o.pic_right = W - W / 2;
  o.pic_bottom = H - H / 2;
}

void make_flat_slider_picture(World& w, const EditingState& ed, int i) {
  S_OBJ& o = w.s_obj_tab[i];
  const double mpp = w.metres_per_pixel;
  const int W = static_cast<int>(o.length / mpp * w.view_zoom);
  const int H = static_cast<int>(o.height / mpp * w.view_zoom);
  if (TBitmap* pic = w.obj_bitmaps[i]) {
    pic->SetSize(W, H);
    // Sliders use the second texture, so they stand out from the support, which uses the first.
    paint_wood(*pic, ed.wood_bitmap2.get(), W, H);
    pic->SetTransparent(false);
  }
  o.pic_left = -(W / 2);
  o.pic_top = -(H / 2);
  o.pic_right = W - W / 2;
  o.pic_bottom = H - H / 2;
  o.pic_mode = 1;
}

// Reads both files for a single picture and lets them go on return. For many objects in a row,
// load once and call the overload that takes the textures.
bool make_wood_picture(World& w, int i) {
  EditingState textures;
  load_wood_textures(w, textures, true);
  return make_wood_picture(w, i, textures);
}

bool make_wood_picture(World& w, int i, const EditingState& textures) {
  if (i < 0 || i >= S_OBJ_CAP) return false;
  S_OBJ& o = w.s_obj_tab[i];
  switch (o.sub_kind) {
    case SK_PLATE: make_plate_picture(w, textures, i); return true;
    case SK_SLOPE: make_slope_picture(w, textures, i); return true;
    case SK_SLIDER: {
      // The support index is checked before use, since a slider may have none. Only a different
      // object that is a slope tilts the slider; on a plate it is drawn flat.
      const int s = o.support;
      const S_OBJ* slope =
          s >= 0 && s < S_OBJ_CAP && s != i && w.s_obj_tab[s].sub_kind == SK_SLOPE ? &w.s_obj_tab[s] : nullptr;
      if (slope && (slope->slope_side == 0 || slope->slope_side == 1)) {
        // The slider lies on the slope's face, at the slope's angle.
        o.slope_side = slope->slope_side;
        // The slider copies the angle into the field for the same side, so its own record agrees
        // with the picture.
        const double angle = slope->slope_side == 0 ? slope->slope_angle_left : slope->slope_angle_right;
        (o.slope_side == 0 ? o.slope_angle_left : o.slope_angle_right) = angle;
        make_tilted_slider_picture(w, textures, i, angle);
      } else {
        make_flat_slider_picture(w, textures, i);
      }
      return true;
    }
    default: return false;
  }
}

bool resize_step(World& w, EditingState& ed, int X, int Y) {
  const int i = w.cur_index;
  if (i < 0 || i >= S_OBJ_CAP) return false;
  S_OBJ& o = w.s_obj_tab[i];
  const double mpp = w.metres_per_pixel;
  const int h = ed.drag_handle;
  double dx = 0, dy = 0, mx = 0, my = 0;  // size change; reference-point move
  if (o.sub_kind == SK_PLATE) {
    switch (h) {
      case 1:
        // The corner opposite the handle stays put, so the centre moves by half the change. From
        // anchor (100, 100) to pointer (90, 96) the plate grows 10 pixels in length and 4 in
        // height, and its centre goes 5 left and 2 up; world y points up, hence the signs.
        dx = (ed.anchor_x - X) * mpp;
        dy = (ed.anchor_y - Y) * mpp;
        mx = -dx / 2;
        my = dy / 2;
        break;
      case 2:
        dx = (X - ed.anchor_x) * mpp;
        dy = (ed.anchor_y - Y) * mpp;
        mx = dx / 2;
        my = dy / 2;
        break;
      case 3:
        dx = (ed.anchor_x - X) * mpp;
        dy = (Y - ed.anchor_y) * mpp;
        mx = -dx / 2;
        my = -dy / 2;
        break;
      case 4:
        dx = (X - ed.anchor_x) * mpp;
        dy = (Y - ed.anchor_y) * mpp;
        mx = dx / 2;
        my = -dy / 2;
        break;
      default: return false;
    }
  } else if (o.sub_kind == SK_SLOPE) {
    const int side = o.slope_side;
    switch (h) {
      case 1:
        dx = (ed.anchor_x - X) * mpp;
        dy = (Y - ed.anchor_y) * mpp;
        // The reference point is the centroid, a third of the length from the upright edge. If the
        // left vertex goes out by 30 pixels, it moves 10 left for side 0 and 20 left for side 1.
        // Pulling the base down moves it by two thirds, as it lies two thirds of the height below
        // the apex.
        mx = side == 0 ? -dx / 3 : -2 * dx / 3;
        my = -2 * dy / 3;
        break;
      case 2:
        dx = (X - ed.anchor_x) * mpp;
        dy = (Y - ed.anchor_y) * mpp;
        mx = side == 0 ? 2 * dx / 3 : dx / 3;
        my = -2 * dy / 3;
        break;
      case 3:
        // The apex sits over the right end for side 0 and over the left end for side 1, so pulling
        // it outwards lengthens the slope in either case, with the base line fixed.
        dx = side == 0 ? (X - ed.anchor_x) * mpp : (ed.anchor_x - X) * mpp;
        dy = (ed.anchor_y - Y) * mpp;
        mx = side == 0 ? 2 * dx / 3 : -2 * dx / 3;
        my = dy / 3;
        break;
      default: return false;
    }
    if (side != 0 && side != 1) mx = my = 0;
  } else {
    return false;
  }
  // The anchor follows the pointer also when the step is refused.
  ed.anchor_x = X;
  ed.anchor_y = Y;
  // The limits apply without the zoom and exclude their own values: a length of exactly 20 pixels
  // is refused. If one dimension fails, neither changes.
  const double l = (o.length + dx) / mpp, hh = (o.height + dy) / mpp;
  if (!(l > RESIZE_MIN_LENGTH_PX && hh > RESIZE_MIN_HEIGHT_PX && l < RESIZE_MAX_LENGTH_PX && hh < RESIZE_MAX_HEIGHT_PX))
    return false;
  o.length += dx;
  o.height += dy;
  // Only x0 and y0 are moved; the screen position sx, sy is not touched here.
  o.x0 += mx;
  o.y0 += my;
  if (o.sub_kind == SK_PLATE) make_plate_picture(w, ed, i);
  else make_slope_picture(w, ed, i);
  return true;
}

void follow_slope(World& w, const EditingState& ed, int i) {
  S_OBJ& s = w.s_obj_tab[i];
  // The angle follows from the shape, not the other way round: equal height and length give 45
  // degrees.
  const double angle = std::atan2(s.height, s.length) * 180.0 / kPi;
  if (s.slope_side == 0) s.slope_angle_left = angle;
  else if (s.slope_side == 1) s.slope_angle_right = angle;
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j) {
    S_OBJ& o = w.s_obj_tab[j];
    if (j == i || o.sub_kind != SK_SLIDER || o.support != i) continue;
    // For a side other than 0 or 1 the slider takes over the side only; its angles and picture
    // stay as they were.
    o.slope_side = s.slope_side;
    if (s.slope_side == 0) {
      o.slope_angle_left = s.slope_angle_left;
      make_tilted_slider_picture(w, ed, j, o.slope_angle_left);
    } else if (s.slope_side == 1) {
      o.slope_angle_right = s.slope_angle_right;
      make_tilted_slider_picture(w, ed, j, o.slope_angle_right);
    }
  }
}

}  // namespace mechsim
