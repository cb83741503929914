/*
 * Draws, hit-tests, drags and edits the plane mirror, the axes, the protractor, the ruler and the
 * auxiliary line. A hit test gives 1 for a handle, 2 for the body and 0 for a miss; a handle hit
 * leaves its index in ActiveHandle, which a later Move in mode 1 uses. Draw takes mode 1 for the
 * rubber band and mode 2 for the finished picture. ShowProperties fills rows that ApplyProperties
 * reads back by the same keys. Points are held in screen coordinates, while their rows count from
 * the world's axis origin, which ReferenceFrame sets.
 */
#include "lenssim/objects/tools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

namespace lenssim {

namespace {

// Ties a row's key to the message shown when the row cannot be used; id and text go to Translate
// together.
struct CoordRow {
  const char* key;
  int id;
  const char* text;
};

// Reads one coordinate row: a bad row shows its message and counts as 0.
bool coordinate(RowReader& r, const CoordRow& row, int which, float& out) {
  if (r.coordinate(row.key, which, out)) return true;
  r.message(Translate(row.id, row.text));
  // The 0 is a value on the axes, so it is converted to the screen: the point lands level with the
  // axis origin, not at the window's edge.
  out = float(AxisToScreen(r.world(), 0, which));
  return false;
}

// Keys count points from 1, the code from 0: X1 and Y1 belong to End(0) or Points[0].
const CoordRow X1{"X1", 71, "x1,不是有用的整数,请输入一个整数."};
const CoordRow X2{"X2", 72, "x2,不是有用的整数,请输入一个整数."};
const CoordRow X3{"X3", 75, "x3,不是有用的整数,请输入一个整数."};
const CoordRow Y1{"Y1", 73, "y1,不是有用的整数,请输入一个整数."};
const CoordRow Y2{"Y2", 74, "y2,不是有用的整数,请输入一个整数."};
const CoordRow Y3{"Y3", 76, "y3,不是有用的整数,请输入一个整数."};

}  // namespace

// ---------------------------------------------------------------- two points

void TwoPointObject::DrawHandles() {
  SetHandlePen();
  DrawHandleSquare(End(0));
  DrawHandleSquare(End(1));
}

// Handles come before the body, and End(0) wins where both are in reach. A body hit leaves
// ActiveHandle as it was; only a miss resets it to -1.
int TwoPointObject::HitTest(int x, int y) {
  const FloatPoint p{float(x), float(y)};
  const int h = HandleSize / 2;
  const double d0 = PointDistance(p, End(0)), d1 = PointDistance(p, End(1));
  if (d0 < h) {
    ActiveHandle = 0;
    return 1;
  }
  if (d1 < h) {
    ActiveHandle = 1;
    return 1;
  }
  if (PointDistance(End(0), End(1)) + 0.5 > d0 + d1) return 2;
  ActiveHandle = -1;
  return 0;
}

bool TwoPointObject::HitTestRect(int x1, int y1, int x2, int y2) {
  // The crossing test is needed for a line that passes through the rectangle with both ends
  // outside it.
  return PointInBox(End(0), x1, y1, x2, y2) || PointInBox(End(1), x1, y1, x2, y2) ||
         SegmentCrossesRect(End(0), End(1), x1, y1, x2, y2);
}

void TwoPointObject::BeginCreate(int x, int y) {
  End(0) = {float(x), float(y)};
  SetDrawPen(1);
}

// The first Draw goes over the band at its old end and the second draws it at the new one, so the
// end must change between the two calls. While SkipNextDraw is still set, the first call draws
// nothing, which suits the first drag step, when no band is there yet.
void TwoPointObject::DragCreate(int x, int y) {
  Draw(1);
  End(1) = {float(x), float(y)};
  Draw(1);
}

// Fixes the second end and draws the handles; the line itself is not drawn here.
void TwoPointObject::EndCreate(int x, int y) {
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = RubberBandColor;
  Canvas->Pen->Width = LineWidth;
  End(1) = {float(x), float(y)};
  DrawHandles();
}

// In mode 1, x and y are the new place of the active handle; in mode 2 they are a position from
// which DragDelta works out the step; in mode 3 they are the step itself.
void TwoPointObject::Move(int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    // ActiveHandle is -1 after a miss and End does not check its index, so the test must stay.
    if (ActiveHandle == 0 || ActiveHandle == 1) End(ActiveHandle) = {float(x), float(y)};
  } else if (mode == 2) {
    // dx and dy start without a value and are used only after DragDelta returns true.
    if (!DragDelta(x, y, dx, dy)) return;
    End(0) = End(0).Plus(dx, dy);
    End(1) = End(1).Plus(dx, dy);
  } else if (mode == 3) {
    End(0) = End(0).Plus(x, y);
    End(1) = End(1).Plus(x, y);
  }
}

void TwoPointObject::Scale(float cx, float cy, float f) {
  End(0) = ScalePointAbout(End(0), {cx, cy}, f, f);
  End(1) = ScalePointAbout(End(1), {cx, cy}, f, f);
}

bool TwoPointObject::read_coordinates(RowReader& r) {
  bool ok = coordinate(r, X1, 1, End(0).X);
  // The read stands to the left of && so that an earlier bad row cannot short-circuit it. With X1
  // and Y2 both bad, both messages appear in one pass.
  ok = coordinate(r, X2, 1, End(1).X) && ok;
  ok = coordinate(r, Y1, 2, End(0).Y) && ok;
  ok = coordinate(r, Y2, 2, End(1).Y) && ok;
  return ok;
}

// Rows are found by key when read back, so this order need not match read_coordinates.
void TwoPointObject::write_coordinates(RowWriter& g) {
  World& w = world();
  g.text("Y2", AxisY(w, End(1).Y));
  g.text("X2", AxisX(w, End(1).X));
  g.text("Y1", AxisY(w, End(0).Y));
  g.text("X1", AxisX(w, End(0).X));
}

// ---------------------------------------------------------------- FlatMirror

FlatMirror::FlatMirror(TCanvas* canvas, World& w) : TwoPointObject(canvas, w) {
  TypeName = "FlatMirror";
  HandleCount = 2;
  LineColor = 0x80FFFF;
}

void FlatMirror::Draw(int mode) {
  SetDrawPen(mode);
  // The skip lasts for one call, whatever its mode, and the pen has already been set by then.
  if (SkipNextDraw) {
    SkipNextDraw = 0;
    return;
  }
  const float theta = LineAngleF(Points[0], Points[1]);
  const float len = float(PointDistance(Points[0], Points[1]));
  const bool smooth = world().HighQualityDrawing && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(Canvas, LineWidth, LineColor);
  TGDIPlusCanvas* g = smooth ? &gc : nullptr;
  line_via(Canvas, g, Points[0], Points[1]);
  for (int i = 0; i <= 10; ++i) {
    // Eleven marks stand at the ends and at each tenth between: on a mirror 200 long, at 0, 20 and
    // so on to 200. Each is 12 long and turned 140 degrees from the direction of the line, so all
    // lie on one side, and exchanging the two ends moves them to the other.
    const FloatPoint a = PointAtAngle(Points[0], theta, i * (len * 0.1f));
    line_via(Canvas, g, a, PointAtAngle(a, theta + 140, 12));
  }
}

// The surface is built from the current points at each call, so a moved or scaled mirror needs no
// further update.
void FlatMirror::GetSurfaces(SurfaceList& out) {
  DrawObjectLineDataStruct t;
  t.Point1 = Points[0];
  t.Point2 = Points[1];
  t.Kind = SK_REFLECTING;
  AppendSurface(out, NewSurfaceFromTemplate(world(), t));
}

int FlatMirror::ShowProperties() {
  RowWriter g(world(), Translate(94, "平面镜属性"));
  g.read_only(Translate(86, "角度"), Reading6(LineAngleF(Points[0], Points[1])));
  g.colour(Translate(58, "颜色"), LineColor);
  write_coordinates(g);
  return g.show();
}

bool FlatMirror::ApplyProperties() {
  RowReader r(world());
  // A bad colour ends the reading here, before any point is changed.
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  return read_coordinates(r);
}

// ---------------------------------------------------------------- ReferenceFrame

ReferenceFrame::ReferenceFrame(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  TypeName = "ReferenceFrame";
  CanCopy = CanDelete = Visible = false;
}

void ReferenceFrame::Draw(int mode) {
  const TRect clip = Canvas->ClipRect();
  const int W = clip.Width(), H = clip.Height();
  const float ox = Origin.X, oy = Origin.Y;
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  auto axes = [&] {
    plain_line(Canvas, {0, oy}, {float(W), oy});
    plain_line(Canvas, {ox, 0}, {ox, float(H)});
  };
  // The band is the two axis lines alone, without ticks or numbers, and leaves the pen in pmXor;
  // LeaveCanvasAsDrawn sets pmCopy again for the full drawing.
  if (mode == 1) {
    Canvas->Pen->Color = RubberBandColor;
    Canvas->Pen->Mode = pmXor;
    axes();
    return;
  }
  if (mode != 2) return;
  LeaveCanvasAsDrawn();
  Canvas->Pen->Color = clRed;
  Canvas->Ellipse(int(ox - 2), int(oy - 2), int(ox + 2), int(oy + 2));
  Canvas->TextOut(int(ox + 2), int(oy + 2), "0");
  // The red was for the origin's circle only. Going back to LineColor also keeps the pen as
  // LeaveCanvasAsDrawn sets it, so the two should be changed together.
  Canvas->Pen->Color = LineColor;
  axes();
  const int iox = int(ox), ioy = int(oy);
  // Ticks off the image are skipped in whole steps of 50.
  auto first_up = [](int from, int limit) { return from < limit - 50 ? from + (limit - 50 - from) / 50 * 50 : from; };
  // Whole steps keep the ticks in line with the origin. From 1030 with a limit of 800, this takes
  // off 150 and starts at 880; the loop passes 830 and reaches 780, the first tick on the image.
  auto first_down = [](int from, int limit) { return from > limit + 50 ? from - (from - limit - 50) / 50 * 50 : from; };
  // Both directions start 50 away from the origin, which has its own "0" label.
  for (int x = first_up(int(ox + 50), 0); x <= W; x += 50) {
    plain_line(Canvas, {float(x), oy}, {float(x), oy - 3});
    Canvas->TextOut(x - 2, ioy + 2, FloatToStr(double(x) - ox));
  }
  for (int x = first_down(int(ox - 50), W); x >= 0; x -= 50) {
    plain_line(Canvas, {float(x), oy}, {float(x), oy - 3});
    Canvas->TextOut(x - 2, ioy + 2, FloatToStr(double(x) - ox));
  }
  for (int y = first_up(int(oy + 50), 0); y <= H; y += 50) {
    plain_line(Canvas, {ox, float(y)}, {ox - 3, float(y)});
    // Screen y grows downwards, so the sign is turned: the tick 50 below the origin reads -50.
    Canvas->TextOut(iox + 2, y - 2, FloatToStr(-(double(y) - oy)));
  }
  for (int y = first_down(int(oy - 50), H); y >= 0; y -= 50) {
    plain_line(Canvas, {ox, float(y)}, {ox - 3, float(y)});
    Canvas->TextOut(iox + 2, y - 2, FloatToStr(-(double(y) - oy)));
  }
}

void ReferenceFrame::LeaveCanvasAsDrawn() {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = LineColor;
  Canvas->Brush->Style = bsClear;
  Canvas->Font->Color = LineColor;
  Canvas->Font->SetSize(8);
  Canvas->Font->Name = "Arial";
}

void ReferenceFrame::DrawHandles() {
  SetHandlePen();
  DrawHandleSquare(Origin);
}

// Only the origin's square can be hit. There is no body result, in keeping with Move, which acts
// in mode 1 alone.
int ReferenceFrame::HitTest(int x, int y) {
  return Distance(float(x), float(y), Origin.X, Origin.Y) < HandleSize / 2 ? 1 : 0;
}

void ReferenceFrame::Move(int mode, int x, int y) {
  if (mode != 1) return;
  Origin = {float(x), float(y)};
  // The other objects stay where they are on the screen, but their coordinate rows now count from
  // the new origin.
  SetAxisOrigin(world(), x, y);
}

int ReferenceFrame::ShowProperties() {
  RowWriter g(world(), Translate(95, "坐标系属性"));
  g.colour(Translate(96, "显示颜色"), LineColor);
  g.text(Translate(97, "坐标轴原点Y"), General(Origin.Y));
  g.text(Translate(98, "坐标轴原点X"), General(Origin.X));
  return g.show();
}

bool ReferenceFrame::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(96, "显示颜色"), LineColor)) return false;
  bool ok = true;
  int v = 0;
  if (!r.integer(Translate(97, "坐标轴原点Y"), v)) {
    r.message(Translate(99, "坐标轴原点Y,不是有用的整数,请输入一个整数."));
    v = 0;
    ok = false;
  }
  // These rows are plain screen positions, so a bad one puts the origin at screen 0, without the
  // conversion that coordinate() makes.
  Origin.Y = float(v);
  if (!r.integer(Translate(98, "坐标轴原点X"), v)) {
    r.message(Translate(100, "坐标轴原点X,不是有用的整数,请输入一个整数."));
    v = 0;
    ok = false;
  }
  Origin.X = float(v);
  // Every other object's rows count from the world's origin: it follows the
  // axes only when both rows are sound, as a Cancel brings the axes back.
  if (ok) SetAxisOrigin(world(), int(Origin.X), int(Origin.Y));
  return ok;
}

void TakeAxisOriginFromScene(World& w) {
  // Without such an object the pointer is null and the world keeps the origin it had.
  if (auto* frame = dynamic_cast<ReferenceFrame*>(FindObjectByName(w, "ReferenceFrame")))
    SetAxisOrigin(w, int(frame->Origin.X), int(frame->Origin.Y));
}

// ---------------------------------------------------------------- Protractor

Protractor::Protractor(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  TypeName = "Protractor";
  HandleCount = 3;
}

// Points[1] is the vertex. Arms at 350 and 20 degrees give 20 - 350 = -330, and adding 360 makes
// the angle 30.
float Protractor::Angle() const {
  const float a0 = LineAngleF(Points[1], Points[0]), a2 = LineAngleF(Points[1], Points[2]);
  float a = a2 - a0;
  if (a < 0) a += 360;
  return a;
}

void Protractor::Draw(int mode) {
  Canvas->Pen->Width = LineWidth;
  const FloatPoint v = Points[1];
  if (mode == 2) {
    Canvas->Pen->Mode = pmCopy;
    Canvas->Pen->Color = LineColor;
    Canvas->Brush->Style = bsClear;
    Canvas->Font->Color = LineColor;
    Canvas->Font->SetSize(10);
    Canvas->TextOut(int(v.X + 3), int(v.Y + 3), Reading6(Angle()));
  }
  Canvas->Pen->Color = LineColor;
  const float a0 = LineAngleF(v, Points[0]), a2 = LineAngleF(v, Points[2]);
  if (world().HighQualityDrawing && mode == 2) {
    TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
    g.MoveTo(Points[0].X, Points[0].Y);
    g.LineTo(v.X, v.Y);
    g.LineTo(Points[2].X, Points[2].Y);
    // GDI+ measures angles clockwise, the line angles here run counter-clockwise, hence the minus.
    // The sweep starts at the second arm and runs clockwise to the first: with arms at 0 and 90
    // degrees it starts at -90, straight up, and turns 90 to the right.
    g.Pie(v.X - 30, v.Y - 30, v.X + 30, v.Y + 30, -a2, Angle());
    return;
  }
  Canvas->Pen->Style = psSolid;
  plain_line(Canvas, Points[0], v);
  plain_line(Canvas, v, Points[2]);
  DrawArc(Canvas, v.X - 30, v.Y - 30, v.X + 30, v.Y + 30, a0, a2);
}

void Protractor::DrawHandles() {
  SetHandlePen();
  for (const auto& p : Points) DrawHandleSquare(p);
  Canvas->Brush->Style = bsClear;
  Canvas->Font->SetSize(10);
  Canvas->TextOut(int(Points[1].X + 3), int(Points[1].Y + 3), Reading6(Angle()));
}

int Protractor::HitTest(int x, int y) {
  const FloatPoint p{float(x), float(y)};
  const int h = HandleSize / 2;
  // Where handles overlap, the lowest index wins.
  for (int i = 0; i < 3; ++i)
    if (PointDistance(p, Points[i]) < h) {
      ActiveHandle = i;
      return 1;
    }
  if (PointOnSegment(p, Points[0], Points[1], 0.5f) || PointOnSegment(p, Points[1], Points[2], 0.5f)) return 2;
  ActiveHandle = -1;
  return 0;
}

// The points and the two arms count; the arc around the vertex does not.
bool Protractor::HitTestRect(int x1, int y1, int x2, int y2) {
  for (const auto& p : Points)
    if (PointInBox(p, x1, y1, x2, y2)) return true;
  return SegmentCrossesRect(Points[0], Points[1], x1, y1, x2, y2) ||
         SegmentCrossesRect(Points[1], Points[2], x1, y1, x2, y2);
}

void Protractor::Move(int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    if (ActiveHandle >= 0 && ActiveHandle < 3) Points[ActiveHandle] = {float(x), float(y)};
  } else if (mode == 2) {
    if (DragDelta(x, y, dx, dy)) MovePoints(Points.data(), 3, dx, dy);
  } else if (mode == 3) {
    MovePoints(Points.data(), 3, x, y);
  }
}

// Only the points scale; Draw keeps the arc at a radius of 30.
void Protractor::Scale(float cx, float cy, float f) { ScalePoints(Points.data(), 3, cx, cy, f); }

int Protractor::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(57, "量角器属性"));
  g.colour(Translate(58, "颜色"), LineColor);
  for (int i = 2; i >= 0; --i) {
    // The keys made here must stay equal to those of X1 to Y3 above, by which ApplyProperties
    // finds the rows.
    g.text("Y" + IntToStr(i + 1), AxisY(w, Points[i].Y));
    g.text("X" + IntToStr(i + 1), AxisX(w, Points[i].X));
  }
  return g.show();
}

bool Protractor::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  // As in read_coordinates, all six rows are read even after a bad one.
  bool ok = coordinate(r, X1, 1, Points[0].X);
  ok = coordinate(r, X2, 1, Points[1].X) && ok;
  ok = coordinate(r, X3, 1, Points[2].X) && ok;
  ok = coordinate(r, Y1, 2, Points[0].Y) && ok;
  ok = coordinate(r, Y2, 2, Points[1].Y) && ok;
  ok = coordinate(r, Y3, 2, Points[2].Y) && ok;
  return ok;
}

// ---------------------------------------------------------------- Ruler

Ruler::Ruler(TCanvas* canvas, World& w) : TwoPointObject(canvas, w), LineData(InitSurface(w)) {
  TypeName = "Ruler";
  HandleCount = 2;
}

namespace {

// How far from its point a tick's mark and number can reach (the number
// stands 20 pixels off the ruler and is at most a few dozen pixels wide).
constexpr double TICK_REACH = 128;

// The range of tick numbers k (tick at k * spacing along the ruler from p0
// at angle theta) that lie within TICK_REACH of the area; an empty range
// (first > last) when none do.
std::pair<int, int> TicksNear(FloatPoint p0, float theta, float spacing, const TRect& area) {
  const double r = double(theta) * std::numbers::pi / 180.0;
  // The sine is negated because theta runs counter-clockwise while screen y grows downwards.
  const double dx = std::cos(r), dy = -std::sin(r);
  // lo and hi are distances along the ruler in pixels. No tick lies before p0, so lo starts at 0;
  // hi starts at a bound far beyond a drawing.
  double lo = 0, hi = 1e9;
  // Narrows lo and hi to the distances at which from + step * distance lies between min and max.
  // Calling it for x and then y leaves the stretch that satisfies both.
  const auto within = [&](double from, double step, double min, double max) {
    // The ruler runs parallel to these bounds, so dividing would blow up. Either the whole ruler
    // is within them, or hi = -1 empties the range, as lo is at least 0.
    if (std::abs(step) < 1e-12) {
      if (from < min || from > max) hi = -1;
      return;
    }
    double a = (min - from) / step, b = (max - from) / step;
    // A negative step, as on a ruler running left, yields the two limits in reverse order.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
  };
  // Example: a level ruler going right from x = 100 over an area from 0 to 800 gives -228 to 828,
  // and lo stays 0. If y is in range too, a spacing of 50 makes first 0 and last 18.
  within(p0.X, dx, area.Left - TICK_REACH, area.Right + TICK_REACH);
  within(p0.Y, dy, area.Top - TICK_REACH, area.Bottom + TICK_REACH);
  if (hi < lo) return {0, -1};
  // One tick more each way covers the rounding of the points.
  const double first = std::max(0.0, std::floor(lo / spacing) - 1);
  // The cap keeps the value within int and lets the caller's ++k step past last without overflow.
  const double last = std::min(double(INT_MAX - 1), std::ceil(hi / spacing) + 1);
  return {int(first), int(last)};
}

}  // namespace

void Ruler::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipNextDraw) {
    SkipNextDraw = 0;
    return;
  }
  const FloatPoint p0 = End(0), p1 = End(1);
  const float theta = LineAngleF(p0, p1);
  const float len = float(PointDistance(p0, p1));
  const bool smooth = world().HighQualityDrawing && mode == 2;
  auto line = [&](FloatPoint a, FloatPoint b) {
    if (smooth) {
      TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
      g.MoveTo(a.X, a.Y);
      g.LineTo(b.X, b.Y);
    } else {
      plain_line(Canvas, a, b);
    }
  };
  line(p0, p1);
  // The end marks reach 8 to both sides of the ruler, the ticks below only to the theta + 90 side.
  line(PointAtAngle(p0, theta + 90, 8), PointAtAngle(p0, theta - 90, 8));
  line(PointAtAngle(p1, theta + 90, 8), PointAtAngle(p1, theta - 90, 8));
  // The pen's mode has no effect on text, so drawing a band a second time could not remove a
  // label. The band therefore stops at the lines.
  if (mode == 1) return;
  Canvas->Font->Color = clGreen;
  Canvas->Font->SetSize(8);
  Canvas->Brush->Style = bsClear;
  const FloatPoint mid = MidPoint(p0, p1);
  Canvas->TextOut(int(mid.X), int(mid.Y), Translate(79, "总长:") + Reading6(len));
  Canvas->Font->Color = LineColor;
  // A spacing that is not positive, or so small that the ticks could not be
  // told apart, draws no ticks instead of looping without end.
  if (!(TickSpacing > 0) || len / TickSpacing > 100000) return;
  // Only the ticks whose mark or number can reach the drawing are drawn: a
  // ruler far longer than the window had every tick of its length drawn off
  // it at each redraw.
  const auto [first, last] = TicksNear(p0, theta, TickSpacing, Canvas->ClipRect());
  for (int k = first; k <= last; ++k) {
    const float t = k * TickSpacing;
    // TicksNear knows nothing of the ruler's length, so the end is checked here. At length 200 and
    // spacing 50 the last tick is at 150; k = 4 gives 200, where the end mark already stands.
    if (!(t < len)) break;
    const FloatPoint q = PointAtAngle(p0, theta, t);
    line(q, PointAtAngle(q, theta + 90, 8));
    const FloatPoint at = PointAtAngle(q, theta + 90, 20);
    Canvas->TextOut(int(at.X), int(at.Y), General(t));
  }
}

int Ruler::ShowProperties() {
  RowWriter g(world(), Translate(80, "直尺属性"));
  // The length follows from the ends, so it is shown only and ApplyProperties does not read it.
  g.read_only(Translate(78, "长度"), Reading6(float(PointDistance(End(0), End(1)))));
  g.colour(Translate(58, "颜色"), LineColor);
  write_coordinates(g);
  return g.show();
}

bool Ruler::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  return read_coordinates(r);
}

// ---------------------------------------------------------------- OPticsLine

OPticsLine::OPticsLine(TCanvas* canvas, World& w) : TwoPointObject(canvas, w), LineData(InitSurface(w)) {
  TypeName = "OPticsLine";
  HandleCount = 2;
}

void OPticsLine::set_style_pen() {
  if (Solid) {
    Canvas->Pen->Width = LineWidth;
    Canvas->Pen->Style = psSolid;
  } else {
    // A Windows pen of this kind shows dots only at width 1, so LineWidth is not used here.
    Canvas->Pen->Width = 1;
    Canvas->Pen->Style = psDot;
  }
}

void OPticsLine::length_text() {
  Canvas->Font->Color = clOlive;
  Canvas->Font->SetSize(8);
  Canvas->Brush->Style = bsClear;
  const FloatPoint p0 = End(0), p1 = End(1);
  Canvas->TextOut(int((p0.X + p1.X) / 2), int((p0.Y + p1.Y) / 2), Reading6(float(PointDistance(p0, p1))));
}

void OPticsLine::Draw(int mode) {
  set_style_pen();
  if (mode == 1) {
    SetDrawPen(1);
  } else {
    Canvas->Pen->Mode = pmCopy;
    Canvas->Pen->Color = LineColor;
  }
  if (SkipNextDraw) {
    SkipNextDraw = 0;
    return;
  }
  if (world().HighQualityDrawing && mode == 2) {
    TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
    g.MoveTo(End(0).X, End(0).Y);
    g.LineTo(End(1).X, End(1).Y);
  } else {
    plain_line(Canvas, End(0), End(1));
  }
  // Keeps the dotted style from carrying over to whatever is drawn next on this canvas.
  Canvas->Pen->Style = psSolid;
  if (mode == 2 && ShowLength) length_text();
}

void OPticsLine::DrawHandles() {
  set_style_pen();
  TwoPointObject::DrawHandles();
  if (ShowLength) length_text();
}

int OPticsLine::ShowProperties() {
  RowWriter g(world(), Translate(77, "辅助线属性"));
  g.read_only(Translate(78, "长度"), Reading6(float(PointDistance(End(0), End(1)))));
  g.yes_no(Translate(69, "是否显示长度"), ShowLength);
  g.yes_no(Translate(70, "是否实线"), Solid);
  g.colour(Translate(58, "颜色"), LineColor);
  write_coordinates(g);
  return g.show();
}

bool OPticsLine::ApplyProperties() {
  RowReader r(world());
  // A value that is neither the yes word nor the no word leaves the flag as it was.
  auto flag = [&](int id, const char* def, std::uint8_t& out) {
    const AnsiString v = r.value(Translate(id, def));
    if (v == Translate(55, "是")) out = 1;
    else if (v == Translate(56, "否")) out = 0;
  };
  // The flags are taken first, so they keep their new values even when the colour or a coordinate
  // makes the result false.
  flag(69, "是否显示长度", ShowLength);
  flag(70, "是否实线", Solid);
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  return read_coordinates(r);
}

}  // namespace lenssim
