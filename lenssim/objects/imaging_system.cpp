// The imaging demonstrator: the bench with its object, lens and screen,
// the image worked out from the focal length and the screen's picture at
// its blur level.
#include "lenssim/objects/pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/win/region.h"

namespace lenssim {

// ---------------------------------------------------------------- ImagingSystem

AnsiString ImagingDataFolder(const World& w) { return w.ports.Folder->Path() + "dat\\"; }

ImagingSystem::ImagingSystem(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  // This must equal the name in the factory table, by which a stored object is created again.
  TypeName = "ImagingSystem";
  HandleCount = 10;
  DataFolder = ImagingDataFolder(w);
  try {
    TBitmap& b = PanelPicture.make();
    b.LoadFromFile(DataFolder + "0.dat");
    b.SetTransparent(true);
    b.SetTransparentColor(clWhite);
  } catch (const Exception&) {
    // The demonstrator still works without its object picture: the panel
    // stays empty and the user is told once.
    PanelPicture.reset();
    w.Message(Translate(190, "找不到成像系统的图片文件:") + DataFolder + "0.dat");
  }
  // Without this picture ObjectPicture stays empty, which Draw and HitTest both check for.
  if (const TBitmap* tool = w.ports.Images->Picture(0)) ObjectPicture.make().Assign(tool);
}

AnsiString ImagingSystem::CheckLoaded() const {
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(FocalLength >= 1 && FocalLength <= 100000)) return "focal length out of range";
  for (int v : {ObjectPanelWidth, ObjectPanelHeight, ScreenPanelWidth, ScreenPanelHeight})
    if (v < 0 || v > MAX_PANEL_SIZE) return "panel size out of range";
  std::array<FloatPoint, 12> pts{};
  std::copy(BenchPoints.begin(), BenchPoints.end(), pts.begin());
  // The two panel positions join the ten bench points, so one extent check covers every stored
  // position.
  pts[10] = ObjectPanelPos;
  pts[11] = ScreenPanelPos;
  return check_extent(pts.data(), int(pts.size()));
}

// Finds the image of each object end by the two classic rays: one parallel to the axis bends
// through the far focus, one through the lens centre goes straight on. With the centre at (0, 0)
// and focal length 100, an end at (-200, -50) gives the lines y = 0.5x - 50 and y = 0.25x, which
// meet at (200, 50): upside down and of equal size.
void ImagingSystem::ComputeImage() {
  const FloatPoint a = BenchPoints[4], b = BenchPoints[5], top = BenchPoints[6], bottom = BenchPoints[7];
  const FloatPoint o = MidPoint(top, bottom);
  const FloatPoint f2{o.X + FocalLength, o.Y};
  auto image_of = [&](FloatPoint p, FloatPoint& out) {
    DrawObjectLineDataStruct l1, l2;
    // Construction lines cross as endless lines, so a virtual image on the object's side of the
    // lens is found as well.
    l1.Shape = l2.Shape = SS_CONSTRUCTION;
    l1.Point1 = PerpendicularFoot(p, top, bottom);
    l1.Point2 = f2;
    l2.Point1 = p;
    l2.Point2 = o;
    out = {0, 0};
    return SurfacesCross(l1, l2, &out);
  };
  // An object end in the focal plane has its image at infinity: no image.
  has_image_ = image_of(a, ImageA) & image_of(b, ImageB);
  // Nearly in the focal plane the image lies too far away to draw.
  for (const FloatPoint& p : {ImageA, ImageB})
    if (!(std::fabs(p.X) < 1e6f && std::fabs(p.Y) < 1e6f)) has_image_ = false;
}

// Light from the object passes to the right, so an image right of the lens is real. This reads the
// result of the last ComputeImage.
bool ImagingSystem::ImageIsReal() const { return has_image_ && ImageA.X > BenchPoints[6].X; }

int ImagingSystem::BlurLevel() const {
  if (!ImageIsReal()) return -1;
  const double d = std::fabs(double(ImageA.X) - BenchPoints[8].X);
  // Level 0 reaches just short of 2 pixels from the screen, and each further 10 pixels add one: 30
  // pixels off gives int(3.8) = 3. From 62 pixels on the level would be 7, and -1 means no
  // picture.
  const int n = int((d + 8) * 0.1);
  return n > 6 ? -1 : n;
}

TRect ImagingSystem::ScreenPictureRect() const {
  const double ab = PointDistance(BenchPoints[4], BenchPoints[5]);
  // The scale is image length over object length, at most 10: a 60 pixel image of a 40 pixel
  // object gives 1.5. An object of no length gives 0 and an empty rectangle, which DrawPanels
  // skips.
  double m = ab > 0 ? PointDistance(ImageA, ImageB) / ab : 0;
  if (m > 10) m = 10;
  const double w = ObjectPanelWidth * m, h = ObjectPanelHeight * m;
  const double left = (ScreenPanelWidth - w) * 0.5 + ScreenPanelPos.X;
  // The picture sits as far below the panel's top as the image of B sits below the top of the
  // bench screen.
  const double top = double(ImageB.Y) - BenchPoints[8].Y + ScreenPanelPos.Y;
  return TRect{int(left), int(top), int(left) + int(w), int(top) + int(h)};
}

void ImagingSystem::DrawImagingRays() {
  const FloatPoint a = BenchPoints[4], b = BenchPoints[5], top = BenchPoints[6], bottom = BenchPoints[7];
  const FloatPoint o = MidPoint(top, bottom);
  const FloatPoint fa = PerpendicularFoot(a, top, bottom), fb = PerpendicularFoot(b, top, bottom);
  Canvas->Pen->Width = 1;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Color = clRed;
  plain_line(Canvas, a, fa);
  plain_line(Canvas, a, o);
  Canvas->Pen->Color = 0xEEAEE8;
  plain_line(Canvas, b, fb);
  plain_line(Canvas, b, o);
  // Brings ImageA, ImageB and has_image_ up to date before anything here reads them; BlurLevel and
  // ScreenPictureRect use the same values later.
  ComputeImage();
  if (!has_image_) return;
  // For a virtual image the lines run backwards from the lens, where no light travels, so they are
  // dotted.
  if (ImageA.X < top.X) Canvas->Pen->Style = psDot;
  Canvas->Pen->Color = clRed;
  plain_line(Canvas, fa, ImageA);
  plain_line(Canvas, o, ImageA);
  Canvas->Pen->Color = 0xEEAEE8;
  plain_line(Canvas, fb, ImageB);
  plain_line(Canvas, o, ImageB);
  Canvas->Pen->Color = clGreen;
  DrawArrowLine(Canvas, ImageB.X, ImageB.Y, ImageA.X, ImageA.Y, 1);
  Canvas->TextOut(int(ImageA.X), int(ImageA.Y - 5), "A'");
  Canvas->TextOut(int(ImageB.X), int(ImageB.Y), "B'");
  Canvas->Pen->Style = psSolid;
}

void ImagingSystem::DrawPanels() {
  Canvas->Brush->Style = bsClear;
  Canvas->Pen->Color = LineColor;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Width = 1;
  const FloatPoint op = ObjectPanelPos, sp = ScreenPanelPos;
  const TRect obj{int(op.X), int(op.Y), int(op.X) + ObjectPanelWidth, int(op.Y) + ObjectPanelHeight};
  if (TBitmap* p = PanelPicture.get()) {
    // The picture is first stretched into a bitmap of panel size, which then gets white as its own
    // transparent colour so that the bench shows through.
    TBitmap panel(ObjectPanelWidth, ObjectPanelHeight);
    panel.Canvas->StretchDraw(TRect{0, 0, ObjectPanelWidth, ObjectPanelHeight}, p);
    panel.SetTransparent(true);
    panel.SetTransparentColor(clWhite);
    Canvas->Draw(obj.Left, obj.Top, &panel);
  }
  Canvas->Rectangle(obj);
  Canvas->Pen->Style = psDot;
  // A dotted line ties the panel's centre to the middle of the object it enlarges.
  plain_line(Canvas, {op.X + ObjectPanelWidth / 2.0f, op.Y + ObjectPanelHeight / 2.0f},
             MidPoint(BenchPoints[4], BenchPoints[5]));
  Canvas->Pen->Style = psSolid;
  Canvas->Brush->Style = bsSolid;
  // The solid white fill hides what lies beneath, so it has to come before the screen picture.
  Canvas->Brush->Color = clWhite;
  const TRect scr{int(sp.X), int(sp.Y), int(sp.X) + ScreenPanelWidth, int(sp.Y) + ScreenPanelHeight};
  Canvas->Rectangle(scr);
  Canvas->Pen->Style = psDot;
  plain_line(Canvas, {sp.X + ScreenPanelWidth / 2.0f, sp.Y + ScreenPanelHeight / 2.0f},
             MidPoint(BenchPoints[8], BenchPoints[9]));
  Canvas->Pen->Style = psSolid;
  Canvas->Brush->Style = bsClear;
  const int n = BlurLevel();
  if (n < 0) return;
  try {
    TBitmap& pic = ScreenPicture.make();
    // The level is written twice in the file name: level 3 loads "33.dat".
    pic.LoadFromFile(DataFolder + IntToStr(n) + IntToStr(n) + ".dat");
  } catch (const Exception&) {
    // A missing level picture leaves the screen white.
    ScreenPicture.reset();
    return;
  }
  const TRect r = ScreenPictureRect();
  if (r.Width() <= 0 || r.Height() <= 0) return;
  // Only the part inside the screen panel is drawn.
  clip_to(scr);
  Canvas->StretchDraw(r, ScreenPicture.get());
  // The clip region belongs to the canvas and would cut off later drawing if it stayed.
  SelectClipRgn(Canvas, nullptr);
}

// How far right of its position a focal mark's label reaches ("10000f").
constexpr int MARK_REACH = 64;

// SelectClipRgn works on a copy of the region, so the handle can be deleted at once and callers
// have nothing to release.
void ImagingSystem::clip_to(const TRect& r) {
  HRGN rgn = CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
  SelectClipRgn(Canvas, rgn);
  DeleteObject(rgn);
}

// Mode 1 draws the outline of the dragged part in xor, so drawing it again at the same place
// erases it. Mode 2 draws the full picture. Other modes only change the canvas settings.
void ImagingSystem::Draw(int mode) {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  Canvas->Brush->Style = bsClear;
  Canvas->Font->Color = 0xF8EBA5;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = LineColor;
  const FloatPoint a = BenchPoints[4], b = BenchPoints[5], top = BenchPoints[6], bottom = BenchPoints[7];
  const FloatPoint t = BenchPoints[8], u = BenchPoints[9];
  auto object_arrow = [&] {
    plain_line(Canvas, b, a);
    const float th = LineAngleF(b, a);
    // The barbs leave the tip 150 degrees off the shaft's direction, which points them back along
    // it.
    plain_line(Canvas, a, PointAtAngle(a, th + 150, 10));
    plain_line(Canvas, a, PointAtAngle(a, th - 150, 10));
  };
  auto lens = [&] {
    plain_line(Canvas, bottom, top);
    const float th = LineAngleF(top, bottom);
    for (float d : {150.0f, -150.0f}) plain_line(Canvas, bottom, PointAtAngle(bottom, th + d, 10));
    // th runs from top to bottom, so 30 degrees at the top and 150 at the bottom both lean towards
    // the middle. The arrowheads therefore point outwards, the usual sign for a converging lens.
    for (float d : {30.0f, -30.0f}) plain_line(Canvas, top, PointAtAngle(top, th + d, 10));
  };
  auto screen = [&] {
    // The fifth point repeats the first, because Polyline does not close the figure itself.
    const TPoint poly[5] = {{int(t.X - 10), int(t.Y - 5)},
                            {int(u.X - 10), int(u.Y - 5)},
                            {int(u.X + 10), int(u.Y + 5)},
                            {int(t.X + 10), int(t.Y + 5)},
                            {int(t.X - 10), int(t.Y - 5)}};
    Canvas->Pen->Width = 1;
    Canvas->Polyline(poly, 5);
    plain_line(Canvas, u, {u.X, u.Y + 10});
    Canvas->Pen->Width = 3;
    plain_line(Canvas, {u.X - 10, u.Y + 5}, {u.X + 10, u.Y + 15});
    Canvas->Pen->Width = 1;
    Canvas->Pen->Style = psDashDotDot;
    plain_line(Canvas, t, u);
    Canvas->Pen->Style = psSolid;
  };
  // Corner 0 need not be the upper left one after a resize, so the corners are put in order before
  // they serve as a clip rectangle.
  const TRect frame =
      NormalizeRect(TRect{int(BenchPoints[0].X), int(BenchPoints[0].Y), int(BenchPoints[2].X), int(BenchPoints[2].Y)});
  if (mode == 1) {
    Canvas->Pen->Color = RubberBandColor;
    Canvas->Pen->Mode = pmXor;
    if (SkipFirstDraw) {
      SkipFirstDraw = 0;
      return;
    }
    const int part = int(DragPart);
    clip_to(frame);
    // The panels may lie outside the bench frame, so their outlines are drawn without its
    // clipping.
    if (part == 4 || part == 5) SelectClipRgn(Canvas, nullptr);
    if (part <= 0) {
      if (!ShowFrame)
        Canvas->Rectangle(int(BenchPoints[0].X), int(BenchPoints[0].Y), int(BenchPoints[2].X), int(BenchPoints[2].Y));
    } else if (part == 1) {
      Canvas->Pen->Color = clGreen;
      object_arrow();
    } else if (part == 2) {
      Canvas->Pen->Color = 0xF8EBA5;
      lens();
    } else if (part == 3) {
      screen();
    } else if (part == 4 || part == 5) {
      Canvas->Pen->Width = 1;
      Canvas->Pen->Color = LineColor;
      const FloatPoint p = part == 4 ? ObjectPanelPos : ScreenPanelPos;
      const int w = part == 4 ? ObjectPanelWidth : ScreenPanelWidth,
                h = part == 4 ? ObjectPanelHeight : ScreenPanelHeight;
      Canvas->Rectangle(int(p.X), int(p.Y), int(p.X) + w, int(p.Y) + h);
    }
    SelectClipRgn(Canvas, nullptr);
    return;
  }
  if (mode != 2) return;
  // The flag skips one drawing of the bench and is then cleared; the panels below are still drawn.
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
  } else {
    // The bench is drawn inside its frame only.
    clip_to(frame);
    if (ShowFrame)
      Canvas->Rectangle(int(BenchPoints[0].X), int(BenchPoints[0].Y), int(BenchPoints[2].X), int(BenchPoints[2].Y));
    Canvas->Pen->Color = clGreen;
    object_arrow();
    Canvas->TextOut(int(b.X - 10), int(b.Y + 10), Translate(154, "物体"));
    const FloatPoint m = MidPoint(a, b);
    if (const TBitmap* p = ObjectPicture.get()) Canvas->Draw(int(m.X) - p->Width() / 2, int(m.Y) - p->Height() / 2, p);
    Canvas->TextOut(int(a.X - 12), int(a.Y), "A");
    Canvas->TextOut(int(b.X - 12), int(b.Y - 5), "B");
    Canvas->Pen->Color = 0xF8EBA5;
    lens();
    Canvas->TextOut(int(bottom.X - 15), int(bottom.Y + 5), Translate(155, "凸透镜"));
    screen();
    Canvas->TextOut(int(u.X - 10), int(u.Y + 20), Translate(156, "屏幕"));
    Canvas->Pen->Style = psDashDotDot;
    const FloatPoint al = axis_left(), ar = axis_right();
    plain_line(Canvas, al, ar);
    Canvas->Font->Color = LineColor;
    const FloatPoint o = MidPoint(top, bottom);
    Canvas->Pen->Style = psSolid;
    // FocalLength is at least 1 (checked on load and in the dialog), so
    // both loops end.
    const float step = FocalLength >= 1 ? FocalLength : 1;
    // Marks beyond 10000 steps lie far outside any drawing. Only the marks
    // that reach the drawable area are drawn: a short focal length on a wide
    // bench has thousands of them, nearly all outside the window.
    const TRect area = Canvas->ClipRect();
    // Every mark shares the axis height, so the row is tested once. The margins leave room for the
    // dot above and the label that starts 15 pixels below.
    const bool axis_shown = al.Y + 40 >= area.Top && al.Y - 4 <= area.Bottom;
    auto mark = [&](int x, int k) {
      if (!axis_shown || x + MARK_REACH < area.Left || x - 4 > area.Right) return;
      Canvas->Ellipse(x - 2, int(al.Y) - 2, x + 2, int(al.Y) + 2);
      // Mark 0 is the lens centre and gets a dot without a label.
      if (k >= 1) Canvas->TextOut(x, int(al.Y + 15), IntToStr(k) + "f");
    };
    int k = 0;
    // Walks right from the lens until the axis or the drawable area ends. With the lens at 300 and
    // a focal length of 100, "1f" stands at 400 and "2f" at 500.
    for (int x = int(o.X); x < ar.X && k < 10000 && x - 4 <= area.Right; x = int(x + step), ++k) mark(x, k);
    // Counting starts again at the lens, so the left side is numbered 1f, 2f outwards as well.
    k = 0;
    for (int x = int(o.X); x > al.X && k < 10000 && x + MARK_REACH >= area.Left; x = int(x - step), ++k) mark(x, k);
    if (ShowRays) DrawImagingRays();
    SelectClipRgn(Canvas, nullptr);
  }
  if (ShowPanels) DrawPanels();
}

void ImagingSystem::DrawHandles() {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Color = LineColor;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Brush->Style = bsClear;
  Canvas->Rectangle(int(BenchPoints[0].X), int(BenchPoints[0].Y), int(BenchPoints[2].X), int(BenchPoints[2].Y));
  SetHandlePen();
  for (int i = 0; i < 4; ++i) DrawHandleSquare(BenchPoints[i]);
  const int part = int(DragPart);
  if (part >= 1 && part <= 3) {
    // Part 1 marks points 4 and 5, part 2 points 6 and 7, part 3 points 8 and 9.
    DrawHandleSquare(BenchPoints[2 + 2 * part]);
    DrawHandleSquare(BenchPoints[3 + 2 * part]);
  } else if (part == 4 || part == 5) {
    const FloatPoint p = part == 4 ? ObjectPanelPos : ScreenPanelPos;
    const float w = float(part == 4 ? ObjectPanelWidth : ScreenPanelWidth),
                h = float(part == 4 ? ObjectPanelHeight : ScreenPanelHeight);
    for (const FloatPoint c : {p, p.Plus(w, 0), p.Plus(w, h), p.Plus(0, h)}) DrawHandleSquare(c);
  }
}

// Gives 1 for a corner handle, 2 for a part and 0 for a miss. Later tests overwrite earlier ones,
// so the order runs from the large frame to the smaller parts on top of it, and handles win over
// everything.
int ImagingSystem::HitTest(int x, int y) {
  ActiveHandle = -1;
  DragPart = -1;
  int result = 0;
  const FloatPoint p{float(x), float(y)};
  auto set = [&](int part) {
    result = 2;
    DragPart = float(part);
  };
  if (PointInBox(p, BenchPoints[0].X, BenchPoints[0].Y, BenchPoints[2].X, BenchPoints[2].Y)) set(0);
  if (PointOnSegment(p, BenchPoints[5], BenchPoints[4], 0.5f)) set(1);
  if (const TBitmap* pic = ObjectPicture.get()) {
    const FloatPoint m = MidPoint(BenchPoints[4], BenchPoints[5]);
    const float hw = float(pic->Width() / 2), hh = float(pic->Height() / 2);
    if (PointInBox(p, m.X - hw, m.Y - hh, m.X + hw, m.Y + hh)) set(1);
  }
  if (PointOnSegment(p, BenchPoints[6], BenchPoints[7], 0.5f)) set(2);
  if (PointOnSegment(p, BenchPoints[8], BenchPoints[9], 0.5f)) set(3);
  // Hidden panels keep their positions, so without this check they could be hit unseen.
  if (ShowPanels) {
    const FloatPoint o = ObjectPanelPos, s = ScreenPanelPos;
    if (PointInBox(p, o.X, o.Y, o.X + ObjectPanelWidth, o.Y + ObjectPanelHeight)) set(4);
    if (PointInBox(p, s.X, s.Y, s.X + ScreenPanelWidth, s.Y + ScreenPanelHeight)) set(5);
  }
  const int h = HandleSize / 2;
  for (int k = 0; k < 4; ++k) {
    const FloatPoint c = BenchPoints[k];
    if (PointInBox(p, c.X - h, c.Y - h, c.X + h, c.Y + h)) {
      ActiveHandle = k;
      return 1;
    }
  }
  return result;
}

bool ImagingSystem::HitTestRect(int x1, int y1, int x2, int y2) {
  return closed_outline_meets_rect(BenchPoints.data(), 10, x1, y1, x2, y2);
}

// Mode 1 drags a corner to (x, y), mode 2 drags the part chosen by HitTest, and mode 3 shifts the
// bench points by x and y taken as distances.
void ImagingSystem::Move(int mode, int x, int y) {
  int dx, dy;
  auto& bp = BenchPoints;
  if (mode == 1) {
    const int k = ActiveHandle;
    const FloatPoint m{float(x), float(y)};
    if (k < 0 || k > 3 || bp[k] == m) return;
    const auto saved = bp;
    Draw(1);
    // For each corner these give the neighbour sharing its X and the one sharing its Y. Dragging
    // corner 0 to (50, 40) gives corner 3 the X of 50 and corner 1 the Y of 40, so the frame stays
    // a rectangle.
    static constexpr int XN[4] = {3, 2, 1, 0}, YN[4] = {1, 0, 3, 2};
    bp[k] = m;
    bp[XN[k]].X = m.X;
    bp[YN[k]].Y = m.Y;
    const TRect r = NormalizeRect(TRect{int(bp[0].X), int(bp[0].Y), int(bp[2].X), int(bp[2].Y)});
    if (r.Width() < 600 || r.Height() < 400) {
      bp = saved;
      return;
    }
    // Lens and screen follow the axis of the resized frame: a lens centre at 280 under an axis at
    // 300 moves both by 20.
    const int shift = int(axis_left().Y - MidPoint(bp[6], bp[7]).Y);
    for (int i = 6; i <= 9; ++i) bp[i].Y += shift;
    Draw(1);
    return;
  }
  if (mode == 3) {
    MovePoints(bp.data(), 10, x, y);
    return;
  }
  if (mode != 2 || !DragDelta(x, y, dx, dy)) return;
  const int part = int(DragPart);
  // With no part chosen the bench and both panels move together, whereas part 0 below leaves the
  // panels where they are.
  if (DragPart < 0 || part > 5) {
    MovePoints(bp.data(), 10, dx, dy);
    ObjectPanelPos = ObjectPanelPos.Plus(dx, dy);
    ScreenPanelPos = ScreenPanelPos.Plus(dx, dy);
    return;
  }
  if (part == 1) {
    const FloatPoint na = bp[4].Plus(dx, dy), nb = bp[5].Plus(dx, dy);
    const float x1 = bp[0].X + 2, y1 = bp[6].Y, x2 = bp[7].X - 10, y2 = bp[7].Y;
    // Both ends must stay inside the frame's left edge, 10 pixels short of the lens and within its
    // height.
    if (!PointInBox(na, x1, y1, x2, y2) || !PointInBox(nb, x1, y1, x2, y2)) return;
  } else if (part == 2) {
    const float lo = bp[4].X + 10, hi = bp[8].X - 10, nx = bp[6].X + dx;
    // With the object at 200 and the screen at 500 the lens may stand from 210 to 490. The pointer
    // must be in that span too, not just the new position.
    if (x < lo || x > hi || nx < lo || nx > hi) return;
  } else if (part == 3) {
    const float lo = bp[6].X + 10, hi = bp[1].X - 10, nx = bp[8].X + dx;
    if (x < lo || x > hi || nx < lo || nx > hi) return;
  }
  // The limits are checked before this, so a refused move leaves the xor outline as it was. The
  // first call erases the old outline and the one after the switch draws the new.
  Draw(1);
  switch (part) {
    case 0: MovePoints(bp.data(), 10, dx, dy); break;
    case 1: MovePoints(&bp[4], 2, dx, dy); break;
    case 2:
      // Lens and screen slide along the axis, so their height does not change here.
      bp[6].X += dx;
      bp[7].X += dx;
      break;
    case 3:
      bp[8].X += dx;
      bp[9].X += dx;
      break;
    case 4: ObjectPanelPos = ObjectPanelPos.Plus(dx, dy); break;
    case 5: ScreenPanelPos = ScreenPanelPos.Plus(dx, dy); break;
  }
  Draw(1);
}

// ApplyProperties finds each value by the same caption, so a caption changed here must change
// there too.
int ImagingSystem::ShowProperties() {
  RowWriter g(world(), Translate(160, "成像系统属性"));
  g.yes_no(Translate(158, "是否显示边框"), ShowFrame);
  g.text(Translate(159, "凸透镜焦距"), General(FocalLength));
  g.yes_no(Translate(157, "是否关联物体"), ShowPanels);
  return g.show();
}

bool ImagingSystem::ApplyProperties() {
  RowReader r(world());
  // The switches are stored only with a sound focal length: the frame switch
  // is not in the record that a Cancel brings back.
  double v;
  if (!r.real(Translate(159, "凸透镜焦距"), v)) {
    r.message(Translate(71, "x1,不是有用的整数,请输入一个整数."));
    return false;
  }
  // Below 1 the focal marks could not advance; far beyond the bench they
  // would leave the pixel range. The message says what the length may be.
  if (!(v >= 1 && v <= 100000)) {
    r.message(Translate(191, "凸透镜焦距应在1到100000之间,请重新输入."));
    return false;
  }
  ShowPanels = ParseYesNo(r.value(Translate(157, "是否关联物体")));
  ShowFrame = ParseYesNo(r.value(Translate(158, "是否显示边框")));
  // Nothing can fail after the checks above, so the three settings change together or not at all.
  FocalLength = float(v);
  return true;
}

}  // namespace lenssim
