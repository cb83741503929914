/*
 * Glass blocks, a freehand mirror outline and a fibre are drawn, picked, created, moved, edited
 * and turned into surfaces here. Creation runs BeginCreate, DragCreate for the mouse steps, then
 * EndCreate; a drag step calls Draw(1) on the old points, changes them and calls Draw(1) again, so
 * that order must hold. HitTest returns 1 for a handle, 2 for the body and 0 for a miss, and
 * leaves the handle in ActiveHandle, which Move reads in mode 1. GetSurfaces builds line segments
 * from the current points. ApplyProperties finds its rows by the same translated keys that
 * ShowProperties wrote.
 */
#include "lenssim/objects/media.h"

#include <cmath>

namespace lenssim {

namespace {

// Under pmMerge the brush colour is combined with the pixels already there instead of replacing
// them, and psClear keeps the polygon from drawing a border of its own. Pen mode and style are put
// back for the next outline; the brush stays as set here. Fewer than three points have no inside
// to fill.
void fill_polygon(TCanvas* c, const std::vector<TPoint>& pts, int n, TColor colour) {
  if (n < 3) return;
  c->Pen->Mode = pmMerge;
  c->Pen->Style = psClear;
  c->Brush->Style = bsSolid;
  c->Brush->Color = colour;
  c->Polygon(pts.data(), n);
  c->Pen->Mode = pmCopy;
  c->Pen->Style = psSolid;
}

// The argument which is 1 for an X row and 2 for a Y row. A row left as shown succeeds without
// writing to out, so a position between whole pixels survives; a refused row is reported with its
// key and text, and out keeps its old value.
bool coordinate_row(RowReader& r, const AnsiString& key, int which, float& out) {
  if (!r.coordinate(key, which, out)) {
    r.message(key + "=" + r.value(key) + Translate(115, ",不是有用的整数,请输入一个整数."));
    return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- prisms

template <int N>
Prism<N>::Prism(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  this->HandleCount = N;
  this->LineColor = 0xFFFF80;
  this->FillColor = 0xFFDAC4;
  this->Filled = 1;
}

template <int N>
void Prism<N>::Draw(int mode) {
  const auto pts = MakeIntPolygon(Vertices.data(), N, true);
  this->SetDrawPen(mode);
  // The first drag step begins with a Draw(1) meant to go over the previous outline, but none has
  // been drawn yet. The flag swallows that one call; the pen is set up all the same.
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  // Only the triangle has the GDI+ path, and only in mode 2; the rectangle is drawn with the plain
  // canvas. There N + 1 points are needed, because the closed polygon repeats its first vertex at
  // the end.
  if (N == 3 && mode == 2 && this->world().LensGroupHighQuality) {
    TGDIPlusCanvas g = MakeGdiCanvas(this->Canvas, this->LineWidth, this->LineColor);
    g.Polygon(Vertices.data(), N);
  } else {
    this->Canvas->Polyline(pts.data(), N + 1);
  }
  // Mode 1 is the drag outline, which is drawn a second time at the next step. A merged fill could
  // not be undone that way, so it is left out there.
  if (this->Filled && mode != 1) fill_polygon(this->Canvas, pts, N, this->FillColor);
}

template <int N>
void Prism<N>::DrawHandles() {
  this->SetHandlePen();
  for (const auto& v : Vertices) this->DrawHandleSquare(v);
}

// A vertex wins over the body: the body result is worked out first and is returned only if no
// handle is near enough. ActiveHandle is -1 after a body hit or a miss, which makes a later Move
// in mode 1 do nothing.
template <int N>
int Prism<N>::HitTest(int x, int y) {
  this->ActiveHandle = -1;
  const FloatPoint p{float(x), float(y)};
  int result = PointInPolygon(x, y, Vertices.data(), N) ? 2 : 0;
  for (int i = 0; i < N; ++i)
    if (PointDistance(p, Vertices[i]) < this->HandleSize / 2) {
      this->ActiveHandle = i;
      return 1;
    }
  return result;
}

template <int N>
bool Prism<N>::HitTestRect(int x1, int y1, int x2, int y2) {
  return PolygonTouchesRect(x1, y1, x2, y2, Vertices.data(), N);
}

// Builds the whole block from the pressed point, vertex 0, and the mouse. Pressed at (100,50) and
// dragged to (140,120), the triangle gets (140,120) and its mirror image (60,120), so it is
// isosceles about the vertical through the apex. The rectangle gets (140,50), (140,120) and
// (100,120).
template <int N>
void Prism<N>::set_from_drag(FloatPoint m) {
  const FloatPoint p = Vertices[0];
  if (N == 3) {
    Vertices[1] = m;
    Vertices[2] = {2 * p.X - m.X, m.Y};
  } else {
    Vertices[1] = {m.X, p.Y};
    Vertices[2] = m;
    // This branch is compiled for the triangle too, though not run there; N - 1 keeps the index
    // within its three vertices.
    Vertices[N - 1] = {p.X, m.Y};
  }
}

template <int N>
void Prism<N>::BeginCreate(int x, int y) {
  Vertices[0] = {float(x), float(y)};
}

template <int N>
void Prism<N>::DragCreate(int x, int y) {
  Draw(1);
  set_from_drag({float(x), float(y)});
  Draw(1);
}

template <int N>
void Prism<N>::EndCreate(int x, int y) {
  set_from_drag({float(x), float(y)});
  DrawHandles();
}

template <int N>
void Prism<N>::GetSurfaces(SurfaceList& out) {
  // A block dragged flat (or given the width or height 0) has no inside: its
  // edges would lie on one another, and a ray let in by one would never meet
  // the other to leave. It is no glass, so it bends no light.
  double twice_area = 0;
  // The shoelace sum gives twice the signed area. Its sign depends on the direction of the drag,
  // hence the absolute value below: a block 40 wide and 70 high gives 5600 either way, a flat one
  // 0.
  for (int i = 0; i < N; ++i) {
    const FloatPoint& a = Vertices[i];
    const FloatPoint& b = Vertices[(i + 1) % N];
    twice_area += double(a.X) * b.Y - double(b.X) * a.Y;
  }
  if (std::fabs(twice_area) < 1e-3) return;
  // A point inside the block, used to tell the inner side of an edge from the outer one. For the
  // triangle it is halfway between vertex 2 and the middle of the opposite edge; for the rectangle
  // it is the middle of the diagonal.
  const FloatPoint r =
      N == 3 ? MidPoint(Vertices[2], MidPoint(Vertices[0], Vertices[1])) : MidPoint(Vertices[0], Vertices[2]);
  auto edge = [&](int a, int b) {
    DrawObjectLineDataStruct s;
    s.Point1 = Vertices[a];
    s.Point2 = Vertices[b];
    s.Kind = SK_REFRACTING;
    s.Index = Index;
    // Swapping the ends turns the edge round, so that the inside lies on the same side of each
    // edge no matter in which direction the block was dragged or a vertex was moved.
    if (SideOfLine(s, r) == 1) std::swap(s.Point1, s.Point2);
    AppendSurface(out, NewSurfaceFromTemplate(this->world(), s));
  };
  for (int i = 0; i + 1 < N; ++i) edge(i, i + 1);
  edge(0, N - 1);
}

template <int N>
void Prism<N>::Move(int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    const int k = this->ActiveHandle;
    // HitTest leaves -1 when no vertex was hit, and the index is used on the array below.
    if (k < 0 || k >= N) return;
    Vertices[k] = {float(x), float(y)};
    if (N == 4) {
      // Keep the rectangle axis-parallel: the neighbours follow the corner.
      static constexpr int XN[4] = {3, 2, 1, 0}, YN[4] = {1, 0, 3, 2};
      // XN names the corner with the same X, YN the one with the same Y. Dragging corner 2 to
      // (150,130) gives corner 1 the X 150 and corner 3 the Y 130, while corner 0 stays put.
      Vertices[XN[k]].X = float(x);
      Vertices[YN[k]].Y = float(y);
    }
  } else if (mode == 2) {
    if (this->DragDelta(x, y, dx, dy)) MovePoints(Vertices.data(), N, dx, dy);
  } else if (mode == 3) {
    // In mode 3 x and y are the offset itself, not a mouse position.
    MovePoints(Vertices.data(), N, x, y);
  }
}

template <int N>
void Prism<N>::Scale(float cx, float cy, float f) {
  ScalePoints(Vertices.data(), N, cx, cy, f);
}

// The triangle's and the rectangle's dialogs share this check. An unchanged row keeps Index as it
// is, because the row shows at most a shortened text and reading that back could lose digits.
// Exactly 1 is accepted; a refused value leaves Index alone.
template <int N>
bool Prism<N>::read_index(RowReader& r) {
  const AnsiString key = Translate(114, "折射率");
  if (r.unchanged(key)) return true;
  double v;
  if (!r.real(key, v)) {
    r.message(Translate(117, "折射率,不是有用的浮点型,请输入一个浮点数."));
    return false;
  }
  if (v - 1 < 0) {
    r.message(Translate(116, "折射率不能小于1"));
    return false;
  }
  Index = float(v);
  return true;
}

// The member definitions stand in this source file and not in the header, so the two sizes in use
// must be instantiated here for other files to link.
template class Prism<3>;
template class Prism<4>;

ThreePrism::ThreePrism(TCanvas* canvas, World& w) : Prism<3>(canvas, w) { TypeName = "ThreePrism"; }

int ThreePrism::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(118, "三角介质属性"));
  g.text(Translate(114, "折射率"), Cut6(Index));
  g.colour(Translate(58, "颜色"), LineColor);
  g.colour(Translate(112, "填充颜色"), FillColor);
  g.yes_no(Translate(113, "是否填充"), Filled);
  for (int i = 2; i >= 0; --i) {
    g.text("Y" + IntToStr(i + 1), AxisY(w, Vertices[i].Y));
    g.text("X" + IntToStr(i + 1), AxisX(w, Vertices[i].X));
  }
  return g.show();
}

bool ThreePrism::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor) || !r.colour(Translate(112, "填充颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(113, "是否填充")));
  // The first refused coordinate ends the loop, so one message is shown for the coordinates. Those
  // accepted before it are already in Vertices.
  bool ok = true;
  for (int i = 0; i < 3 && ok; ++i) {
    ok = coordinate_row(r, "X" + IntToStr(i + 1), 1, Vertices[i].X) &&
         coordinate_row(r, "Y" + IntToStr(i + 1), 2, Vertices[i].Y);
  }
  // read_index stands first so that the refractive index is read even when a coordinate was
  // refused; the result is still false then.
  return read_index(r) && ok;
}

FourPrism::FourPrism(TCanvas* canvas, World& w) : Prism<4>(canvas, w) { TypeName = "FourPrism"; }

int FourPrism::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(125, "方形介质属性"));
  // Vertex 0 is where the drag began and may be any of the four corners, so the rectangle is
  // normalised to show a positive height and width. X1 and Y1 still show vertex 0, not the top
  // left corner.
  const TRect r = NormalizeRect(TRect{int(Vertices[0].X), int(Vertices[0].Y), int(Vertices[2].X), int(Vertices[2].Y)});
  g.text(Translate(114, "折射率"), Cut6(Index));
  g.colour(Translate(58, "颜色"), LineColor);
  g.colour(Translate(112, "填充颜色"), FillColor);
  g.yes_no(Translate(113, "是否填充"), Filled);
  g.text(Translate(121, "高度"), IntToStr(r.Height()));
  g.text(Translate(123, "宽度"), IntToStr(r.Width()));
  g.text("Y1", AxisY(w, Vertices[0].Y));
  g.text("X1", AxisX(w, Vertices[0].X));
  return g.show();
}

bool FourPrism::ApplyProperties() {
  RowReader r(world());
  World& w = world();
  if (!r.colour(Translate(58, "颜色"), LineColor) || !r.colour(Translate(112, "填充颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(113, "是否填充")));
  // The block keeps extending from its first corner the way it was drawn:
  // one dragged up or to the left has that corner at its bottom or right.
  const float sx = Vertices[2].X < Vertices[0].X ? -1.f : 1.f;
  const float sy = Vertices[2].Y < Vertices[0].Y ? -1.f : 1.f;
  // Rows left as shown keep the block where it stands, also between whole
  // pixels after a zoom.
  if (r.unchanged("X1") && r.unchanged("Y1") && r.unchanged(Translate(121, "高度")) &&
      r.unchanged(Translate(123, "宽度")))
    return read_index(r);
  // Once one of these rows is edited, all four are read again as whole numbers. The signs had to
  // be taken before this point: compared with an already changed vertex 0, they could come out
  // reversed.
  int v, h, wd;
  if (!r.integer("X1", v)) {
    r.message(Translate(119, "X1,不是有用的数值型,请输入一个数值型."));
    return false;
  }
  Vertices[0].X = float(AxisToScreen(w, v, 1));
  if (!r.integer("Y1", v)) {
    r.message(Translate(120, "Y1,不是有用的数值型,请输入一个数值型."));
    return false;
  }
  Vertices[0].Y = float(AxisToScreen(w, v, 2));
  if (!r.integer(Translate(121, "高度"), h)) {
    r.message(Translate(122, "高度,不是有用的数值型,请输入一个数值型."));
    return false;
  }
  if (!r.integer(Translate(123, "宽度"), wd)) {
    r.message(Translate(124, "宽度,不是有用的数值型,请输入一个数值型."));
    return false;
  }
  // A block drawn from (200,150) up and left to (140,110) has both signs at -1. A new width of 80
  // with the height left at 40 puts the others at (120,150), (120,110) and (200,110), in the
  // corner order that Move and GetSurfaces expect.
  const FloatPoint p = Vertices[0];
  Vertices[1] = {p.X + sx * float(wd), p.Y};
  Vertices[2] = {p.X + sx * float(wd), p.Y + sy * float(h)};
  Vertices[3] = {p.X, p.Y + sy * float(h)};
  return read_index(r);
}

// ---------------------------------------------------------------- FitfulObject

FitfulObject::FitfulObject(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  TypeName = "FitfulObject";
  ActiveHandle = 0;
  Filled = 1;
  LineColor = 0x80FFFF;
}

// The counts index fixed arrays without further checks, so a loaded record must pass here first.
// OutlineLastIndex may equal the capacity, since a closed outline sets it to PointCount. The
// returned text names the bad value and is empty if there is none.
AnsiString FitfulObject::CheckLoaded() const {
  if (PointCount < 0 || PointCount > MAX_OUTLINE_POINTS) return "vertex count out of range";
  if (OutlineLastIndex < 0 || OutlineLastIndex > MAX_OUTLINE_POINTS) return "outline index out of range";
  return AnsiString();
}

void FitfulObject::Draw(int mode) {
  SetDrawPen(mode);
  const int n = PointCount;
  auto pts = MakeIntPolygon(Vertices.data(), n, Closed != 0);
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  // This is the index of the last point drawn, not a count. With 4 points it is 3 during the drag,
  // leaving the line open, and 4 once closed, where the fifth point is the first one again. The
  // minimum keeps it within the points built above.
  const int last = std::min<int>(OutlineLastIndex, n);
  if (n <= 0) return;
  if (mode == 2 && world().ImageGroupHighQuality) {
    TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
    g.Polygon(Vertices.data(), n);
  } else {
    Canvas->Polyline(pts.data(), last + 1);
  }
  if (Filled && mode != 1) fill_polygon(Canvas, pts, n, FillColor);
}

void FitfulObject::DrawHandles() {
  if (PointCount <= 0) return;
  SetHandlePen();
  DrawHandleSquare(Vertices[0]);
  DrawHandleSquare(Vertices[PointCount - 1]);
}

int FitfulObject::HitTest(int x, int y) {
  ActiveHandle = -1;
  int result = PointInPolygon(x, y, Vertices.data(), PointCount) || on_outline(x, y) ? 2 : 0;
  // Without PointHandles the vertices are not offered for dragging, and the answer is body or miss
  // only.
  if (PointHandles) {
    const FloatPoint p{float(x), float(y)};
    for (int i = 0; i < PointCount; ++i)
      if (PointDistance(p, Vertices[i]) < HandleSize / 2) {
        ActiveHandle = i;
        return 1;
      }
  }
  return result;
}

// An outline drawn along a straight line encloses nothing: its line itself
// is what the user points at, so the edges count as the body too.
bool FitfulObject::on_outline(int x, int y) const {
  const FloatPoint p{float(x), float(y)};
  for (int i = 0; i + 1 < PointCount; ++i)
    if (PointOnSegment(p, Vertices[i], Vertices[i + 1], 0.5f)) return true;
  // The closing edge, from the last vertex back to the first. The count is tested first because an
  // empty outline has no last vertex.
  return PointCount > 1 && PointOnSegment(p, Vertices[PointCount - 1], Vertices[0], 0.5f);
}

// The second test checks the vertices and the edges, the closing one included, so an outline that
// encloses nothing can be caught as well.
bool FitfulObject::HitTestRect(int x1, int y1, int x2, int y2) {
  return PolygonTouchesRect(x1, y1, x2, y2, Vertices.data(), PointCount) ||
         closed_outline_meets_rect(Vertices.data(), PointCount, x1, y1, x2, y2);
}

void FitfulObject::BeginCreate(int x, int y) {
  Vertices[0] = {float(x), float(y)};
  PointCount = 1;
  ActiveHandle = 1;
}

void FitfulObject::DragCreate(int x, int y) {
  // A full outline takes no more points; it is said once the drag ends,
  // since a message box in the middle of the drag would swallow the release
  // and with it the whole object.
  if (PointCount >= MAX_OUTLINE_POINTS) {
    full_ = true;
    return;
  }
  // These two settings make the first Draw(1) go over exactly the open line the previous step
  // drew. Only then is the point appended and the last index moved on, so the second Draw(1) shows
  // the longer line.
  Closed = 0;
  OutlineLastIndex = PointCount - 1;
  Draw(1);
  Vertices[PointCount++] = {float(x), float(y)};
  ActiveHandle = PointCount;
  OutlineLastIndex = PointCount - 1;
  Draw(1);
}

void FitfulObject::EndCreate(int, int) {
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = RubberBandColor;
  Canvas->Pen->Width = LineWidth;
  // Goes once more over the open drag line before the closed outline is drawn in mode 2. After a
  // click without a drag, this is the call that SkipFirstDraw swallows.
  if (!Closed) Draw(1);
  Closed = 1;
  OutlineLastIndex = PointCount;
  Draw(2);
  DrawHandles();
  if (full_) Message(Translate(173, "不规则物体已达最大!"));
  full_ = false;
}

void FitfulObject::GetSurfaces(SurfaceList& out) {
  if (PointCount < 2) return;
  auto add = [&](FloatPoint a, FloatPoint b) {
    DrawObjectLineDataStruct s = InitSurface(world());
    s.Point1 = a;
    s.Point2 = b;
    s.Kind = SK_REFLECTING;
    s.Orientation = 3;
    AppendSurface(out, s);
  };
  for (int i = 0; i + 1 < PointCount; ++i) add(Vertices[i], Vertices[i + 1]);
  // The closing edge is added whatever Closed says, so the mirror has no gap between its last and
  // first vertex.
  add(Vertices[0], Vertices[PointCount - 1]);
}

void FitfulObject::Move(int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    if (ActiveHandle >= 0 && ActiveHandle < PointCount) Vertices[ActiveHandle] = {float(x), float(y)};
  } else if (mode == 2) {
    if (!DragDelta(x, y, dx, dy)) return;
    // A moved outline counts as finished: the last index must go with Closed, or Draw would leave
    // out the closing edge.
    Closed = 1;
    OutlineLastIndex = PointCount;
    MovePoints(Vertices.data(), PointCount, dx, dy);
  } else if (mode == 3) {
    MovePoints(Vertices.data(), PointCount, x, y);
  }
}

void FitfulObject::Scale(float cx, float cy, float f) { ScalePoints(Vertices.data(), PointCount, cx, cy, f); }

int FitfulObject::ShowProperties() {
  RowWriter g(world(), Translate(175, "不规则物体属性"));
  g.text(Translate(176, "顶点数"), IntToStr(int(PointCount)));
  g.colour(Translate(58, "颜色"), LineColor);
  g.colour(Translate(112, "填充颜色"), FillColor);
  g.yes_no(Translate(113, "是否填充"), Filled);
  return g.show();
}

bool FitfulObject::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor) || !r.colour(Translate(112, "填充颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(113, "是否填充")));
  return true;
}

// ---------------------------------------------------------------- RayFibre

RayFibre::RayFibre(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  TypeName = "RayFibre";
  ActiveHandle = 0;
  Filled = 1;
}

AnsiString RayFibre::CheckLoaded() const {
  if (PointCount < 0 || PointCount > MAX_OUTLINE_POINTS) return "point count out of range";
  return AnsiString();
}

// Each wall point lies half a diameter from its centre point, square to the segment that starts
// there; the last point has no such segment and takes the one that ends there. A centre line from
// (0,0) to (100,0) with diameter 10 gets walls 5 to either side. With fewer than two points there
// is no direction, and the walls stay as they are.
void RayFibre::RebuildWalls() {
  const int n = PointCount;
  if (n < 2) return;
  for (int i = 0; i < n; ++i) {
    const float theta =
        i < n - 1 ? LineAngleF(CentreLine[i], CentreLine[i + 1]) : LineAngleF(CentreLine[n - 2], CentreLine[n - 1]);
    LeftWall[i] = PointAtAngle(CentreLine[i], theta + 90, Diameter / 2);
    RightWall[i] = PointAtAngle(CentreLine[i], theta - 90, Diameter / 2);
  }
}

// Only the centre line grows. The wall entries for the new point are not valid until RebuildWalls
// has run, so callers must do that before drawing.
bool RayFibre::AddPoint(float x, float y) {
  if (PointCount >= MAX_OUTLINE_POINTS) return false;
  CentreLine[PointCount++] = {x, y};
  return true;
}

void RayFibre::Draw(int mode) {
  SetDrawPen(mode);
  const int n = PointCount;
  // One point makes no line. This also covers the first Draw(1) of a creation drag, so the fibre
  // needs no flag to skip it.
  if (n < 2) return;
  const auto centre = MakeIntPolygon(CentreLine.data(), n, false);
  const auto right = MakeIntPolygon(RightWall.data(), n, false);
  const auto left = MakeIntPolygon(LeftWall.data(), n, false);
  auto dotted_centre = [&] {
    // A GDI pen shows its dotted style only at width 1. Width and style are restored because the
    // plain path draws the walls with the same pen right afterwards.
    Canvas->Pen->Width = 1;
    Canvas->Pen->Style = psDot;
    Canvas->Polyline(centre.data(), n);
    Canvas->Pen->Width = LineWidth;
    Canvas->Pen->Style = psSolid;
  };
  if (mode == 2 && world().ImageGroupHighQuality) {
    TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
    for (int i = 0; i + 1 < n; ++i) {
      g.Line(RightWall[i].X, RightWall[i].Y, RightWall[i + 1].X, RightWall[i + 1].Y);
      g.Line(LeftWall[i].X, LeftWall[i].Y, LeftWall[i + 1].X, LeftWall[i + 1].Y);
    }
    dotted_centre();
    return;
  }
  dotted_centre();
  Canvas->Polyline(right.data(), n);
  Canvas->Polyline(left.data(), n);
}

void RayFibre::DrawHandles() {
  if (PointCount <= 0) return;
  SetHandlePen();
  DrawHandleSquare(CentreLine[0]);
  DrawHandleSquare(CentreLine[PointCount - 1]);
}

// The centre line and the two walls are what can be hit; the space between them does not count as
// body.
int RayFibre::HitTest(int x, int y) {
  ActiveHandle = -1;
  const FloatPoint p{float(x), float(y)};
  for (int j = 0; j + 1 < PointCount; ++j)
    if (PointOnSegment(p, RightWall[j], RightWall[j + 1], 0.5f) ||
        PointOnSegment(p, LeftWall[j], LeftWall[j + 1], 0.5f) ||
        PointOnSegment(p, CentreLine[j], CentreLine[j + 1], 0.5f))
      return 2;
  if (PointHandles)
    for (int i = 0; i < PointCount; ++i)
      if (PointDistance(p, CentreLine[i]) < HandleSize / 2) {
        ActiveHandle = i;
        return 1;
      }
  return 0;
}

// The last point of each wall needs no box test of its own: a segment that ends inside the
// rectangle either starts inside it or crosses its border.
bool RayFibre::HitTestRect(int x1, int y1, int x2, int y2) {
  for (int j = 0; j + 1 < PointCount; ++j)
    if (SegmentCrossesRect(RightWall[j], RightWall[j + 1], x1, y1, x2, y2) ||
        SegmentCrossesRect(LeftWall[j], LeftWall[j + 1], x1, y1, x2, y2) || PointInBox(LeftWall[j], x1, y1, x2, y2) ||
        PointInBox(RightWall[j], x1, y1, x2, y2))
      return true;
  return false;
}

void RayFibre::BeginCreate(int x, int y) {
  PointCount = 0;
  AddPoint(float(x), float(y));
}

void RayFibre::DragCreate(int x, int y) {
  // As for the irregular object: said once the drag ends.
  if (PointCount >= MAX_OUTLINE_POINTS) {
    full_ = true;
    return;
  }
  // The old shape must be gone over before AddPoint raises the count, and the walls must be
  // rebuilt before the second Draw(1) reads the entries of the new point.
  Draw(1);
  AddPoint(float(x), float(y));
  RebuildWalls();
  Draw(1);
}

void RayFibre::EndCreate(int, int) {
  RebuildWalls();
  DrawHandles();
  if (full_) Message(Translate(177, "光导纤维已达最大长度!"));
  full_ = false;
}

void RayFibre::GetSurfaces(SurfaceList& out) {
  const int n = PointCount;
  if (n < 2) return;
  auto add = [&](FloatPoint a, FloatPoint b) {
    DrawObjectLineDataStruct s = InitSurface(world());
    s.Point1 = a;
    s.Point2 = b;
    s.Kind = SK_REFRACTING;
    s.Index = Index;
    AppendSurface(out, s);
  };
  // With no diameter the walls lie on one another and hold no glass: a ray
  // let in through one would never meet the other to leave. A negative
  // diameter puts each wall on the other's side; the glass between them is
  // the same, so the walls are handed over as those of the positive one.
  if (Diameter == 0) return;
  const auto& right = Diameter > 0 ? RightWall : LeftWall;
  const auto& left = Diameter > 0 ? LeftWall : RightWall;
  // The right wall is handed over from start to end and the left one from end to start, which puts
  // the glass on the same side of both. No surface is added across the two ends.
  for (int i = 0; i + 1 < n; ++i) add(right[i], right[i + 1]);
  for (int i = 0; i + 1 < n; ++i) add(left[i + 1], left[i]);
}

void RayFibre::Move(int mode, int x, int y) {
  int dx, dy;
  const int n = PointCount;
  if (mode == 1) {
    if (ActiveHandle >= 0 && ActiveHandle < n) CentreLine[ActiveHandle] = {float(x), float(y)};
  } else if (mode == 2 || mode == 3) {
    // Mode 2 takes the offset from DragDelta and may find nothing to move; mode 3 uses x and y as
    // the offset. The walls are shifted along with the centre line, so they need no rebuilding.
    if (!whole_move_offset(*this, mode, x, y, dx, dy)) return;
    MovePoints(CentreLine.data(), n, dx, dy);
    MovePoints(RightWall.data(), n, dx, dy);
    MovePoints(LeftWall.data(), n, dx, dy);
  }
}

void RayFibre::Scale(float cx, float cy, float f) {
  ScalePoints(CentreLine.data(), PointCount, cx, cy, f);
  ScalePoints(RightWall.data(), PointCount, cx, cy, f);
  ScalePoints(LeftWall.data(), PointCount, cx, cy, f);
}

int RayFibre::ShowProperties() {
  RowWriter g(world(), Translate(181, "光导纤维属性"));
  g.colour(Translate(58, "颜色"), LineColor);
  g.read_only(Translate(185, "长度数"), IntToStr(int(PointCount)));
  g.text(Translate(114, "折射率"), General(Index));
  g.text(Translate(180, "光导纤维直径"), General(Diameter));
  return g.show();
}

bool RayFibre::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  double v;
  const AnsiString ik = Translate(114, "折射率");
  // The walls stand where they are (after a zoom, between whole pixels)
  // until the diameter is changed.
  bool rebuild = false;
  if (!r.unchanged(ik)) {
    if (!r.real(ik, v)) {
      r.message(Translate(179, "折射率,不是有用的数值型,请输入一个数值型"));
      return false;
    }
    if (v < 1) {
      r.message(Translate(178, "折射率不能小于1"));
      return false;
    }
    Index = float(v);
  }
  const AnsiString dk = Translate(180, "光导纤维直径");
  if (!r.unchanged(dk)) {
    if (!r.real(dk, v)) {
      r.message(Translate(182, "光导纤维直径,不是有用的数值型,请输入一个数值型"));
      return false;
    }
    // Zero and negative diameters are accepted: GetSurfaces adds no walls for the first and
    // exchanges them for the second.
    Diameter = float(v);
    rebuild = true;
  }
  if (rebuild) RebuildWalls();
  return true;
}

}  // namespace lenssim
