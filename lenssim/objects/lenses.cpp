/*
 * Draws, hit-tests, reshapes and edits curved mirrors, thick lenses and ideal lenses, and
 * describes each as surfaces that reflect, refract or act as an ideal lens. A curved part is held
 * as a centre, a radius, two angles and the sweep between them; its end points or corners are
 * derived and must be worked out again when those change. Creation runs through BeginCreate,
 * DragCreate and EndCreate. HitTest must come before a handle drag, since it sets the ActiveHandle
 * that Move reads. Property rows pass through shared helpers that refuse bad values with a
 * message.
 */
#include "lenssim/objects/lenses.h"

#include <cmath>

namespace lenssim {

namespace {

void centre_mark(TCanvas* c, FloatPoint p) { c->Ellipse(int(p.X - 2), int(p.Y - 2), int(p.X + 2), int(p.Y + 2)); }

// Fewer than three points enclose nothing, so the canvas is left alone. MakeIntPolygon has to
// supply n + 1 points, one more than the outline, because that is the count handed to Polygon.
void merge_fill(TCanvas* c, const std::vector<FloatPoint>& outline, TColor colour) {
  const int n = int(outline.size());
  if (n < 3) return;
  const auto pts = MakeIntPolygon(outline.data(), n, true);
  // Merge mode combines the fill with the pixels already there instead of covering them, so lines
  // drawn earlier still show. The pen must go back to copy mode and solid style afterwards, or
  // later drawing on this canvas would be merged or invisible.
  c->Pen->Mode = pmMerge;
  c->Pen->Style = psClear;
  c->Brush->Style = bsSolid;
  c->Brush->Color = colour;
  c->Polygon(pts.data(), n + 1);
  c->Pen->Mode = pmCopy;
  c->Pen->Style = psSolid;
}

// GDI shows a dash pattern only on a pen of width 1, hence the width change. Callers save the old
// width and put it back with a solid style. The clear brush keeps the gaps in the line transparent
// and stays in force for what is drawn next.
void dash_dot_axis(TCanvas* c) {
  c->Pen->Width = 1;
  c->Pen->Style = psDashDot;
  c->Brush->Style = bsClear;
}

// Takes off one turn at most, which is enough for the sum of two values within 0 to 360: 300 + 90
// = 390 becomes 30. Exactly 360 stays 360.
float wrap_up(float a) { return a > 360 ? a - 360 : a; }
// The counterpart for differences: 30 - 90 = -60 becomes 300. Equal angles give 0, not a full
// turn.
float wrap_down(float a) { return a < 0 ? a + 360 : a; }

// An arc being made: its radius and first angle from the centre to m, the
// sweep on from there.
void arc_from_centre_to(FloatPoint centre, FloatPoint m, float sweep, float& radius, float& start, float& end) {
  radius = float(PointDistance(centre, m));
  start = LineAngleF(centre, m);
  // An end angle below the start angle means that the arc runs through 0 degrees: a start of 300
  // with a sweep of 90 ends at 30.
  end = wrap_up(start + sweep);
}

// A real row; unchanged rows keep the value they showed cut to six characters.
bool real_row(RowReader& r, const AnsiString& key, float& out, int bad_id, const char* bad_text) {
  if (r.unchanged(key)) return true;
  double v;
  if (!r.real(key, v)) {
    r.message(Translate(bad_id, bad_text));
    return false;
  }
  out = float(v);
  return true;
}

// Works on a copy, so an angle out of range never reaches the part. Both 0 and 360 are accepted,
// and the range is checked even when the row is unchanged.
bool angle_row(RowReader& r, const AnsiString& key, float& out, int bad_id, const char* bad_text, int range_id,
               const char* range_text) {
  float v = out;
  if (!real_row(r, key, v, bad_id, bad_text)) return false;
  if (v < 0 || v > 360) {
    r.message(Translate(range_id, range_text));
    return false;
  }
  out = v;
  return true;
}

// The radius of a curved mirror or lens. One of 0 or below is refused: the
// arc is drawn about the centre at the radius's size while the ends (the
// handles, the chord, the glass's back) lie on the other side, or the part
// shrinks to a point.
bool radius_row(RowReader& r, float& radius) {
  float v = radius;
  if (!real_row(r, Translate(126, "半径"), v, 127, "半径,不是有用的数值型,请输入一个数值.")) return false;
  // The negated test also refuses a NaN, for which a plain v <= 0 would be false.
  if (!(v > 0)) {
    r.message(Translate(194, "半径应大于0,请重新输入."));
    return false;
  }
  radius = v;
  return true;
}

// The concave lens's thickness on its axis. Below 0 the back would lie
// across the arc, the glass turned inside out; it is refused.
bool thickness_row(RowReader& r, float& thickness) {
  float v = thickness;
  if (!real_row(r, Translate(146, "厚度"), v, 147, "厚度,不是有用的数值型,请输入一个数值.")) return false;
  if (v < 0) {
    r.message(Translate(195, "厚度不能小于0,请重新输入."));
    return false;
  }
  thickness = v;
  return true;
}

// Whether the rows that shape an arc still read as shown: the part then keeps
// its own ends and outline, which after 放大 or 缩小 lie between the values
// the rows show.
bool arc_as_shown(const RowReader& r) {
  // These keys must be the same as those written by write_arc_rows and by the concave lens's own
  // ShowProperties. Thickness is not among them, so the concave lens tests that row itself.
  for (const AnsiString& k : {Translate(126, "半径"), Translate(128, "角度1"), Translate(130, "角度2"),
                              Translate(134, "圆心X"), Translate(136, "圆心Y")})
    if (!r.unchanged(k)) return false;
  return true;
}

bool centre_rows(RowReader& r, FloatPoint& c) {
  World& w = r.world();
  float v = 0;
  const AnsiString kx = Translate(134, "圆心X"), ky = Translate(136, "圆心Y");
  if (!r.unchanged(kx)) {
    if (!real_row(r, kx, v, 135, "圆心X,不是有用的数值型,请输入一个数值.")) return false;
    // A typed coordinate loses its fraction, 12.7 becoming 12, before it is turned from axis to
    // screen units. An unchanged row skips this, so a centre lying between whole values isn't
    // shifted by opening and accepting the properties.
    c.X = float(AxisToScreen(w, int(v), 1));
  }
  if (!r.unchanged(ky)) {
    if (!real_row(r, ky, v, 137, "圆心Y,不是有用的数值型,请输入一个数值.")) return false;
    c.Y = float(AxisToScreen(w, int(v), 2));
  }
  return true;
}

bool index_row(RowReader& r, float& index) {
  float v = index;
  if (!real_row(r, Translate(114, "折射率"), v, 144, "折射率,不是有用的数值型,请输入一个数值.")) return false;
  // An index of exactly 1 is allowed; only values below it are refused.
  if (v < 1) {
    r.message(Translate(116, "折射率不能小于1"));
    return false;
  }
  index = v;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- arc geometry

ArcElement::ArcElement(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  HandleCount = 2;
  LineColor = 0x80FFFF;
}

// Derives both ends from the centre, radius and angles. Call it after changing any of these,
// unless the ends are moved or scaled along with them as Move and Scale do.
void ArcElement::RecomputeEnds() {
  EndPoints[0] = PointAtAngle(Centre, StartAngle, Radius);
  EndPoints[1] = PointAtAngle(Centre, EndAngle, Radius);
}

void ArcElement::DrawHandles() {
  SetHandlePen();
  for (const auto& p : EndPoints) DrawHandleSquare(p);
}

// The first press fixes the centre, not an end of the arc; the drag then supplies the radius and
// the start angle.
void ArcElement::BeginCreate(int x, int y) { Centre = {float(x), float(y)}; }

// Draw(1) runs once on the old shape and once on the new one, so the geometry must change between
// the two calls and the ends must be recomputed before the second.
void ArcElement::DragCreate(int x, int y) {
  Draw(1);
  arc_from_centre_to(Centre, {float(x), float(y)}, Sweep, Radius, StartAngle, EndAngle);
  RecomputeEnds();
  Draw(1);
}

// Only the radius is taken again here. The angles and end points are those left by the last
// DragCreate.
void ArcElement::EndCreate(int x, int y) {
  Radius = float(PointDistance(Centre, {float(x), float(y)}));
  DrawHandles();
}

// Mode 1 drags the end named by ActiveHandle, while modes 2 and 3 shift the whole arc. A dragged
// end takes the mouse point exactly, the radius follows it, and the other end is placed so that
// the sweep stays the same. Nothing happens if no handle is active or the end is already at the
// mouse.
void ArcElement::Move(int mode, int x, int y) {
  int dx, dy;
  const FloatPoint m{float(x), float(y)};
  if (mode == 1) {
    const int k = ActiveHandle;
    if (k < 0 || k > 1 || EndPoints[k] == m) return;
    const float a = LineAngleF(Centre, m);
    Radius = float(PointDistance(Centre, m));
    EndPoints[k] = m;
    if (k == 0) {
      StartAngle = a;
      EndAngle = wrap_up(a + Sweep);
      EndPoints[1] = PointAtAngle(Centre, EndAngle, Radius);
    } else {
      EndAngle = a;
      // Dragging the second end works backwards from it: with a sweep of 90 and a new end angle of
      // 30, the start is -60, wrapped to 300.
      StartAngle = wrap_down(a - Sweep);
      EndPoints[0] = PointAtAngle(Centre, StartAngle, Radius);
    }
  } else if (mode == 2 || mode == 3) {
    // Fills dx and dy; on false there is no shift to apply. The centre and ends must move by the
    // same amount, as the ends aren't recomputed here.
    if (!whole_move_offset(*this, mode, x, y, dx, dy)) return;
    Centre = Centre.Plus(dx, dy);
    MovePoints(EndPoints.data(), 2, dx, dy);
  }
}

// One factor serves both directions, so the arc stays circular and its angles and sweep need no
// change. Only positions and the radius are scaled.
void ArcElement::Scale(float cx, float cy, float f) {
  ScalePoints(EndPoints.data(), 2, cx, cy, f);
  Centre = ScalePointAbout(Centre, {cx, cy}, f, f);
  Radius *= f;
}

// Looks for an end within half a handle's size of the mouse, the first end winning if both are
// near. A miss leaves ActiveHandle as it was, so callers set it to -1 beforehand.
bool ArcElement::hit_handles(int x, int y) {
  const FloatPoint p{float(x), float(y)};
  for (int i = 0; i < 2; ++i)
    if (HandleSize / 2 > PointDistance(p, EndPoints[i])) {
      ActiveHandle = i;
      return true;
    }
  return false;
}

// Builds the surface for the arc alone. InitSurface supplies the fields that aren't set here; kind
// and orientation come from the caller, since mirrors and lenses share this geometry.
DrawObjectLineDataStruct ArcElement::arc_surface(int kind, int orientation) const {
  DrawObjectLineDataStruct s = InitSurface(world());
  s.Kind = kind;
  s.Shape = SS_ARC;
  s.Orientation = orientation;
  s.Point1 = EndPoints[0];
  s.Point2 = EndPoints[1];
  s.SetArc(StartAngle, EndAngle);
  s.Centre = Centre;
  s.Radius = Radius;
  s.Index = Index;
  return s;
}

// An end inside the rectangle settles the matter at once, which covers an arc lying wholly within
// it. Otherwise a temporary surface holding only the arc's geometry is tested against the
// rectangle.
bool ArcElement::arc_meets_rect(int x1, int y1, int x2, int y2) const {
  for (const auto& p : EndPoints)
    if (PointInBox(p, x1, y1, x2, y2)) return true;
  DrawObjectLineDataStruct s;
  s.Shape = SS_ARC;
  s.SetArc(StartAngle, EndAngle);
  s.Centre = Centre;
  s.Radius = Radius;
  return SegmentSurfaceCrossesRect(s, x1, y1, x2, y2);
}

void ArcElement::write_arc_rows(RowWriter& g) {
  World& w = world();
  g.text(Translate(130, "角度2"), Cut6(EndAngle));
  g.text(Translate(128, "角度1"), Cut6(StartAngle));
  g.text(Translate(126, "半径"), Cut6(Radius));
  g.text(Translate(136, "圆心Y"), AxisY(w, Centre.Y));
  g.text(Translate(134, "圆心X"), AxisX(w, Centre.X));
}

// Stops at the first refused row, so the user gets one message at a time. The two ids pick the
// message for an angle that isn't a number, which differs between parts. Sweep and the end points
// are left to the caller, who must bring them into step with the new angles.
bool ArcElement::read_arc_rows(RowReader& r, int angle1_id, int angle2_id) {
  return radius_row(r, Radius) &&
         angle_row(r, Translate(128, "角度1"), StartAngle, angle1_id, "角度1,不是有用的数值型,请输入一个数值.", 129,
                   "角度1错误, 请输入0~360之间的值.") &&
         angle_row(r, Translate(130, "角度2"), EndAngle, angle2_id, "角度2错误,不是有用的数值型,请输入一个数值.", 131,
                   "角度2, 请输入0~360之间的值.") &&
         centre_rows(r, Centre);
}

void ArcElement::draw_arc_line(int mode, bool smooth) {
  (void)mode;
  if (smooth) {
    TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
    // The smooth arc is given in mirrored angles, from -EndAngle over Sweep. For an arc from 300
    // to 30 that is -30 + 90 = 60, the same direction as -300. This branch relies on Sweep and the
    // other on the two angles, so Sweep must agree with them or the two would draw different arcs.
    g.Pie(Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius, -EndAngle, Sweep);
  } else {
    DrawArc(Canvas, Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius, StartAngle, EndAngle);
  }
}

// ---------------------------------------------------------------- spherical mirrors

SphericalMirror::SphericalMirror(TCanvas* canvas, World& w, bool concave) : ArcElement(canvas, w), concave_(concave) {
  TypeName = concave ? "ConcaveMirror" : "ConvexityMirror";
}

// When SkipFirstDraw is set, one call only sets the pen and clears the flag, and the next call
// draws.
void SphericalMirror::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  const float m = (StartAngle + EndAngle) * 0.5f;
  FloatPoint axis_end;
  float s;
  // If the arc runs through 0 degrees, the mean of its angles points away from it, so the axis is
  // drawn with a negative length. For 300 to 30 the mean is 165, whose opposite, 345, is the true
  // middle, and s is 360 - 270 = 90.
  if (StartAngle - EndAngle > 0) {
    axis_end = PointAtAngle(Centre, m, -(Radius + 40));
    s = 360 - (StartAngle - EndAngle);
  } else {
    axis_end = PointAtAngle(Centre, m, Radius + 40);
    s = EndAngle - StartAngle;
  }
  // Smooth drawing needs both the quality setting and mode 2. Otherwise g stays null and the lines
  // go through the plain canvas.
  const bool smooth = world().LensGroupHighQuality && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(Canvas, LineWidth, LineColor);
  TGDIPlusCanvas* g = smooth ? &gc : nullptr;
  line_via(Canvas, g, Centre, axis_end);
  // Eleven ticks split the arc into ten equal steps, the first and last standing on its ends; a
  // sweep of 90 gives steps of 9 degrees. They mark the back of the mirror, outside the arc if it
  // is concave and inside if it is convex.
  for (int i = 0; i <= 10; ++i) {
    const float a = StartAngle + i * (s * 0.1f);
    line_via(Canvas, g, PointAtAngle(Centre, a, Radius), PointAtAngle(Centre, a, concave_ ? Radius + 15 : Radius - 15));
  }
  centre_mark(Canvas, Centre);
  draw_arc_line(mode, smooth);
}

// Returns 1 for a handle, 2 for the body and 0 for a miss. The body is a band of 4 either side of
// the arc, within its angles, or the axis line, whose end must be computed as in Draw. Handles are
// tested last but win, since they lie on the arc itself.
int SphericalMirror::HitTest(int x, int y) {
  ActiveHandle = -1;
  int result = 0;
  const FloatPoint p{float(x), float(y)};
  const double d = PointDistance(Centre, p);
  const float a = LineAngleF(Centre, p);
  if (std::fabs(d - Radius) <= 4 && AngleOnArc(a, StartAngle, EndAngle)) result = 2;
  const float m = (StartAngle + EndAngle) * 0.5f;
  const FloatPoint axis_end =
      StartAngle - EndAngle > 0 ? PointAtAngle(Centre, m, -(Radius + 40)) : PointAtAngle(Centre, m, Radius + 40);
  if (!result && PointOnSegment(p, Centre, axis_end, 0.5f)) result = 2;
  if (hit_handles(x, y)) return 1;
  return result;
}

// Only the arc counts here; the axis and the ticks don't select the mirror.
bool SphericalMirror::HitTestRect(int x1, int y1, int x2, int y2) { return arc_meets_rect(x1, y1, x2, y2); }

void SphericalMirror::GetSurfaces(SurfaceList& out) {
  AppendSurface(out, arc_surface(SK_REFLECTING, concave_ ? 1 : 2));
}

int SphericalMirror::ShowProperties() {
  RowWriter g(world(), concave_ ? Translate(138, "凹面镜属性") : Translate(142, "凸面镜属性"));
  // The focal length is half the radius, so a radius of 200 gives 100. It is read-only, and
  // ApplyProperties never reads it back.
  g.read_only(Translate(139, "焦距"), Reading6(Radius * 0.5f));
  g.colour(Translate(58, "颜色"), LineColor);
  write_arc_rows(g);
  return g.show();
}

bool SphericalMirror::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  const bool reshaped = !arc_as_shown(r);
  if (!read_arc_rows(r, concave_ ? 132 : 140, concave_ ? 133 : 141)) return false;
  if (!reshaped) return true;
  // Sweep is worked out from the new angles before anything draws or drags with it: 30 - 300 =
  // -270, wrapped to 90.
  Sweep = wrap_down(EndAngle - StartAngle);
  RecomputeEnds();
  return true;
}

// ---------------------------------------------------------------- thick convex lens

Magnifier::Magnifier(TCanvas* canvas, World& w) : ArcElement(canvas, w) {
  TypeName = "Magnifier";
  Index = 1.3f;
  LineColor = 0xFFFF80;
  FillColor = 0xFFDAC4;
}

// Traces the arc in steps of 2 degrees and adds the exact end point; the polygon's closing side is
// the chord. A sweep of 45 gives 22 points, at 0 to 42 degrees from the start, and then the end at
// 45.
std::vector<FloatPoint> Magnifier::Outline() const {
  std::vector<FloatPoint> pts;
  // A sweep that is zero, negative, NaN or huge gives no steps, which keeps the conversion to int
  // defined and the list short. The end point alone remains, and merge_fill ignores it.
  const int n = Sweep > 0 && Sweep < 1e6f ? int(Sweep / 2) : 0;
  for (int i = 0; i < n; ++i) pts.push_back(PointAtAngle(Centre, wrap_up(StartAngle + 2.0f * i), Radius));
  pts.push_back(PointAtAngle(Centre, EndAngle, Radius));
  return pts;
}

void Magnifier::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  const float m = (StartAngle + EndAngle) * 0.5f;
  const int width = Canvas->Pen->Width;
  dash_dot_axis(Canvas);
  // The axis reaches equally far on both sides of the centre, so it doesn't matter here whether
  // the mean angle points at the arc or away from it.
  plain_line(Canvas, PointAtAngle(Centre, m, -(Radius + 400)), PointAtAngle(Centre, m, Radius + 400));
  Canvas->Pen->Width = width;
  Canvas->Pen->Style = psSolid;
  const bool smooth = world().LensGroupHighQuality && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(Canvas, LineWidth, LineColor);
  line_via(Canvas, smooth ? &gc : nullptr, EndPoints[0], EndPoints[1]);
  centre_mark(Canvas, Centre);
  draw_arc_line(mode, smooth);
  if (Filled && mode == 2) merge_fill(Canvas, Outline(), FillColor);
}

// The whole glass area counts as body, not just its edge. A handle is checked afterwards and takes
// precedence.
int Magnifier::HitTest(int x, int y) {
  ActiveHandle = -1;
  const auto o = Outline();
  int result = PointInPolygon(x, y, o.data(), int(o.size())) ? 2 : 0;
  if (hit_handles(x, y)) return 1;
  return result;
}

bool Magnifier::HitTestRect(int x1, int y1, int x2, int y2) {
  return arc_meets_rect(x1, y1, x2, y2) || SegmentCrossesRect(EndPoints[0], EndPoints[1], x1, y1, x2, y2);
}

// The glass has two refracting faces, the arc and the chord. The chord runs back from the second
// end to the first, so together they form a closed circuit.
void Magnifier::GetSurfaces(SurfaceList& out) {
  AppendSurface(out, arc_surface(SK_REFRACTING, 2));
  DrawObjectLineDataStruct chord = InitSurface(world());
  chord.Kind = SK_REFRACTING;
  chord.Point1 = EndPoints[1];
  chord.Point2 = EndPoints[0];
  chord.Index = Index;
  AppendSurface(out, chord);
}

int Magnifier::ShowProperties() {
  RowWriter g(world(), Translate(145, "凸透镜属性"));
  g.colour(Translate(112, "填充颜色"), FillColor);
  g.yes_no(Translate(113, "是否填充"), Filled);
  g.colour(Translate(58, "颜色"), LineColor);
  g.text(Translate(114, "折射率"), Cut6(Index));
  write_arc_rows(g);
  return g.show();
}

bool Magnifier::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor) || !r.colour(Translate(112, "填充颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(113, "是否填充")));
  const bool reshaped = !arc_as_shown(r);
  // The index is read before the early return below, so a new index takes effect even when the arc
  // rows are unchanged.
  if (!read_arc_rows(r, 140, 141) || !index_row(r, Index)) return false;
  if (!reshaped) return true;
  Sweep = wrap_down(EndAngle - StartAngle);
  RecomputeEnds();
  return true;
}

// ---------------------------------------------------------------- thick concave lens

Concave::Concave(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {
  TypeName = "Concave";
  HandleCount = 4;
  LineColor = 0xFFFF80;
  FillColor = 0xFFDAC4;
}

// Corners 0 and 3 are the ends of the arc; 1 and 2 are the flat back, pushed out from them along
// the lens axis. The depth puts the back at Radius + Thickness from the centre: with radius 100,
// sweep 120 and thickness 20, the chord is 50 away and the depth is 70. The sweep must stay below
// 180, because there the chord's midpoint meets the centre and gives no direction.
void Concave::RecomputeCorners() {
  Corners[0] = PointAtAngle(Centre, StartAngle, Radius);
  Corners[3] = PointAtAngle(Centre, EndAngle, Radius);
  const FloatPoint m = MidPoint(Corners[0], Corners[3]);
  const float u = LineAngleF(Centre, m);
  const float depth = float(Radius + Thickness - PointDistance(Centre, m));
  Corners[1] = PointAtAngle(Corners[0], u, depth);
  Corners[2] = PointAtAngle(Corners[3], u, depth);
}

// Follows the arc in half-degree steps, then goes through corners 3, 2 and 1; the polygon's
// closing side leads back to the start of the arc. A sweep of 60 gives 120 arc points before the
// corners.
std::vector<FloatPoint> Concave::Outline() const {
  std::vector<FloatPoint> pts;
  const int n = Sweep > 0 && Sweep < 1e6f ? int(Sweep / 0.5f) : 0;
  for (int i = 0; i < n; ++i) pts.push_back(PointAtAngle(Centre, wrap_up(StartAngle + 0.5f * i), Radius));
  pts.push_back(Corners[3]);
  pts.push_back(Corners[2]);
  pts.push_back(Corners[1]);
  return pts;
}

void Concave::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  const float m = (StartAngle + EndAngle) * 0.5f;
  const int width = Canvas->Pen->Width;
  dash_dot_axis(Canvas);
  plain_line(Canvas, Centre, PointAtAngle(Centre, m, -(Radius + 400)));
  plain_line(Canvas, Centre, PointAtAngle(Centre, m, Radius + 400));
  Canvas->Pen->Width = width;
  Canvas->Pen->Style = psSolid;
  const bool smooth = world().LensGroupHighQuality && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(Canvas, LineWidth, LineColor);
  TGDIPlusCanvas* g = smooth ? &gc : nullptr;
  line_via(Canvas, g, Corners[0], Corners[1]);
  line_via(Canvas, g, Corners[1], Corners[2]);
  line_via(Canvas, g, Corners[2], Corners[3]);
  centre_mark(Canvas, Centre);
  if (smooth) gc.Pie(Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius, -EndAngle, Sweep);
  else
    DrawArc(Canvas, Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius, StartAngle, EndAngle);
  if (Filled && mode == 2) merge_fill(Canvas, Outline(), FillColor);
}

// Only the two ends of the arc can be grabbed. The back corners are derived from them and have no
// handles.
void Concave::DrawHandles() {
  SetHandlePen();
  DrawHandleSquare(Corners[0]);
  DrawHandleSquare(Corners[3]);
}

// ActiveHandle holds an index into Corners, hence 0 or 3, which Move expects. If both corners are
// within reach, corner 3 wins because it is tested last.
int Concave::HitTest(int x, int y) {
  ActiveHandle = -1;
  const auto o = Outline();
  int result = PointInPolygon(x, y, o.data(), int(o.size())) ? 2 : 0;
  const FloatPoint p{float(x), float(y)};
  if (PointDistance(p, Corners[0]) < HandleSize / 2) {
    ActiveHandle = 0;
    result = 1;
  }
  if (PointDistance(p, Corners[3]) < HandleSize / 2) {
    ActiveHandle = 3;
    result = 1;
  }
  return result;
}

// Tries the cheap corner test first, then the arc, then the three straight sides. The side from
// corner 3 to corner 0 is the arc itself, so the loop stops before it.
bool Concave::HitTestRect(int x1, int y1, int x2, int y2) {
  for (const auto& c : Corners)
    if (PointInBox(c, x1, y1, x2, y2)) return true;
  DrawObjectLineDataStruct s;
  s.Shape = SS_ARC;
  s.SetArc(StartAngle, EndAngle);
  s.Centre = Centre;
  s.Radius = Radius;
  if (SegmentSurfaceCrossesRect(s, x1, y1, x2, y2)) return true;
  for (int i = 0; i < 3; ++i)
    if (SegmentCrossesRect(Corners[i], Corners[i + 1], x1, y1, x2, y2)) return true;
  return false;
}

void Concave::BeginCreate(int x, int y) { Centre = {float(x), float(y)}; }

void Concave::DragCreate(int x, int y) {
  Draw(1);
  arc_from_centre_to(Centre, {float(x), float(y)}, Sweep, Radius, StartAngle, EndAngle);
  RecomputeCorners();
  Draw(1);
}

void Concave::EndCreate(int x, int y) {
  Radius = float(PointDistance(Centre, {float(x), float(y)}));
  DrawHandles();
}

void Concave::GetSurfaces(SurfaceList& out) {
  DrawObjectLineDataStruct arc = InitSurface(world());
  arc.Kind = SK_REFRACTING;
  arc.Shape = SS_ARC;
  arc.Orientation = 1;
  arc.Point1 = Corners[0];
  arc.Point2 = Corners[1];
  arc.SetArc(StartAngle, EndAngle);
  arc.Centre = Centre;
  arc.Radius = Radius;
  arc.Index = Index;
  AppendSurface(out, arc);
  // The three straight faces follow the corners in order: one side, the back, the other side.
  for (int i = 0; i < 3; ++i) {
    DrawObjectLineDataStruct s = InitSurface(world());
    s.Kind = SK_REFRACTING;
    s.Point1 = Corners[i];
    s.Point2 = Corners[i + 1];
    s.Index = Index;
    AppendSurface(out, s);
  }
}

void Concave::Move(int mode, int x, int y) {
  int dx, dy;
  const FloatPoint m{float(x), float(y)};
  if (mode == 1) {
    const int k = ActiveHandle;
    if ((k != 0 && k != 3) || Corners[k] == m) return;
    const float a = LineAngleF(Centre, m);
    Radius = float(PointDistance(Centre, m));
    if (k == 0) {
      StartAngle = a;
      EndAngle = wrap_up(a + Sweep);
    } else {
      EndAngle = a;
      StartAngle = wrap_down(a - Sweep);
    }
    RecomputeCorners();
    // Must follow RecomputeCorners, which would overwrite it. The dragged corner then equals the
    // mouse point exactly, so another call at the same point returns early.
    Corners[k] = m;
  } else if (mode == 2 || mode == 3) {
    if (!whole_move_offset(*this, mode, x, y, dx, dy)) return;
    Centre = Centre.Plus(dx, dy);
    MovePoints(Corners.data(), 4, dx, dy);
  }
}

void Concave::Scale(float cx, float cy, float f) {
  ScalePoints(Corners.data(), 4, cx, cy, f);
  Centre = ScalePointAbout(Centre, {cx, cy}, f, f);
  Radius *= f;
}

int Concave::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(149, "凹透镜属性"));
  g.colour(Translate(112, "填充颜色"), FillColor);
  g.yes_no(Translate(113, "是否填充"), Filled);
  g.colour(Translate(58, "颜色"), LineColor);
  g.text(Translate(114, "折射率"), Cut6(Index));
  g.text(Translate(146, "厚度"), General(Thickness));
  g.text(Translate(130, "角度2"), Cut6(EndAngle));
  g.text(Translate(128, "角度1"), Cut6(StartAngle));
  g.text(Translate(126, "半径"), Cut6(Radius));
  g.text(Translate(136, "圆心Y"), AxisY(w, Centre.Y));
  g.text(Translate(134, "圆心X"), AxisX(w, Centre.X));
  return g.show();
}

bool Concave::ApplyProperties() {
  RowReader r(world());
  // A sweep of 180 degrees or more would turn the lens inside out: it is
  // refused before any row takes effect. An angle outside 0 to 360 is left to
  // its own row, whose message says what the angle may be.
  {
    float a1 = StartAngle, a2 = EndAngle;
    double v;
    const AnsiString k1 = Translate(128, "角度1"), k2 = Translate(130, "角度2");
    // The angles are only tried out here, nothing is stored. A row that can't be read leaves the
    // current angle in the test and is reported later by its own angle_row.
    if (!r.unchanged(k1) && r.real(k1, v)) a1 = float(v);
    if (!r.unchanged(k2) && r.real(k2, v)) a2 = float(v);
    const auto in_circle = [](float a) { return a >= 0 && a <= 360; };
    // Angles 270 and 90 differ by -180, wrapped to 180, and are refused; 300 and 30 give 90 and
    // pass.
    if (in_circle(a1) && in_circle(a2) && wrap_down(a2 - a1) >= 180) {
      r.message(Translate(148, "两角度的差不能大于180,请入正确的角度1和角度2"));
      return false;
    }
  }
  if (!r.colour(Translate(58, "颜色"), LineColor) || !r.colour(Translate(112, "填充颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(113, "是否填充")));
  // Thickness moves the back corners, so a change in it alone also calls for RecomputeCorners.
  const bool reshaped = !arc_as_shown(r) || !r.unchanged(Translate(146, "厚度"));
  if (!radius_row(r, Radius) ||
      !angle_row(r, Translate(128, "角度1"), StartAngle, 140, "角度1,不是有用的数值型,请输入一个数值.", 129,
                 "角度1错误, 请输入0~360之间的值.") ||
      !angle_row(r, Translate(130, "角度2"), EndAngle, 141, "角度2错误,不是有用的数值型,请输入一个数值.", 131,
                 "角度2, 请输入0~360之间的值.") ||
      !centre_rows(r, Centre) || !index_row(r, Index) || !thickness_row(r, Thickness))
    return false;
  if (!reshaped) return true;
  Sweep = wrap_down(EndAngle - StartAngle);
  RecomputeCorners();
  return true;
}

// stored_end_ takes the current end angle only if that differs from the one noted at loading;
// otherwise it keeps what it held. This is settled before the base class saves.
bool Concave::SaveToStream(TStream& s) {
  if (EndAngle != loaded_end_) stored_end_ = EndAngle;
  return DrawObjectUnit::SaveToStream(s);
}

// Sweep is derived again from the loaded angles, as drawing, filling and dragging depend on it. If
// the base class fails to load, neither it nor loaded_end_ is touched.
bool Concave::LoadFromStream(TStream& s) {
  if (!DrawObjectUnit::LoadFromStream(s)) return false;
  loaded_end_ = EndAngle;
  Sweep = wrap_down(EndAngle - StartAngle);
  return true;
}

// ---------------------------------------------------------------- ideal lenses

IdealLens::IdealLens(TCanvas* canvas, World& w, bool converging) : DrawObjectUnit(canvas, w), converging_(converging) {
  TypeName = converging ? "IdealMagnifier" : "IdealConcave";
  HandleCount = 4;
  LineColor = 0xFFFFFF;
}

// Points 0 and 1 are the lens's ends; 2 and 3 are its focal points, placed on the perpendicular
// through the middle, FocalLength to either side. For ends at (0,0) and (100,0) both lie on x =
// 50. They go stale when an end or the focal length changes, until this runs again.
void IdealLens::PlaceFocalPoints() {
  const float a = LineAngleF(LensPoints[0], LensPoints[1]);
  const FloatPoint m = MidPoint(LensPoints[0], LensPoints[1]);
  LensPoints[2] = PointAtAngle(m, a + 90, -FocalLength);
  LensPoints[3] = PointAtAngle(m, a + 90, FocalLength);
}

void IdealLens::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  PlaceFocalPoints();
  const float b = LineAngleF(LensPoints[2], LensPoints[3]);
  const FloatPoint q1 = PointAtAngle(LensPoints[2], b, -200), q2 = PointAtAngle(LensPoints[3], b, 200);
  const bool smooth = world().LensGroupHighQuality && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(Canvas, LineWidth, LineColor);
  TGDIPlusCanvas* g = smooth ? &gc : nullptr;
  const float a = LineAngleF(LensPoints[0], LensPoints[1]);
  line_via(Canvas, g, LensPoints[0], LensPoints[1]);
  // Two short strokes at each end form an arrowhead. For a converging lens they lean back along
  // the lens, at 30 degrees to it, so the heads point outwards; for a diverging lens they lean
  // beyond the ends and the heads point inwards.
  const float first[2] = {converging_ ? a + 30 : a + 150, converging_ ? a - 30 : a - 150};
  const float second[2] = {converging_ ? a - 150 : a - 30, converging_ ? a + 150 : a + 30};
  for (float t : first) line_via(Canvas, g, LensPoints[0], PointAtAngle(LensPoints[0], t, 10));
  for (float t : second) line_via(Canvas, g, LensPoints[1], PointAtAngle(LensPoints[1], t, 10));
  const int width = Canvas->Pen->Width;
  Canvas->Pen->Width = 1;
  Canvas->Pen->Style = psDashDot;
  Canvas->Brush->Style = bsClear;
  for (int i = 2; i <= 3; ++i) centre_mark(Canvas, LensPoints[i]);
  plain_line(Canvas, q1, q2);
  Canvas->Pen->Width = width;
  Canvas->Pen->Style = psSolid;
}

void IdealLens::DrawHandles() {
  SetHandlePen();
  DrawHandleSquare(LensPoints[0]);
  DrawHandleSquare(LensPoints[1]);
}

int IdealLens::HitTest(int x, int y) {
  ActiveHandle = -1;
  const FloatPoint p{float(x), float(y)};
  const double d1 = PointDistance(p, LensPoints[0]), d2 = PointDistance(p, LensPoints[1]);
  // A point is on the lens if its distances to the two ends add up to less than the length plus
  // 0.5. That is a thin ellipse, widest in the middle: about 5 to either side for a length of 100,
  // about 10 for 400.
  int result = PointDistance(LensPoints[0], LensPoints[1]) + 0.5 > d1 + d2 ? 2 : 0;
  if (d1 < HandleSize / 2) {
    ActiveHandle = 0;
    return 1;
  }
  if (d2 < HandleSize / 2) {
    ActiveHandle = 1;
    return 1;
  }
  return result;
}

bool IdealLens::HitTestRect(int x1, int y1, int x2, int y2) {
  return PointInBox(LensPoints[0], x1, y1, x2, y2) || PointInBox(LensPoints[1], x1, y1, x2, y2) ||
         SegmentCrossesRect(LensPoints[0], LensPoints[1], x1, y1, x2, y2);
}

void IdealLens::BeginCreate(int x, int y) { LensPoints[0] = {float(x), float(y)}; }

// Only the second end follows the mouse. Draw places the focal points itself, so they needn't be
// updated between the two calls.
void IdealLens::DragCreate(int x, int y) {
  Draw(1);
  LensPoints[1] = {float(x), float(y)};
  Draw(1);
}

void IdealLens::EndCreate(int x, int y) {
  LensPoints[1] = {float(x), float(y)};
  PlaceFocalPoints();
  DrawHandles();
}

void IdealLens::GetSurfaces(SurfaceList& out) {
  DrawObjectLineDataStruct s = InitSurface(world());
  s.Point1 = LensPoints[0];
  s.Point2 = LensPoints[1];
  // For an ideal lens the Radius field carries the focal length, and Centre and Focus2 carry the
  // two focal points.
  s.Radius = FocalLength;
  s.Kind = SK_IDEAL_LENS;
  s.Orientation = converging_ ? 1 : 2;
  s.Centre = LensPoints[2];
  s.Focus2 = LensPoints[3];
  // Ties the direction from Point1 to Point2 to the side on which Centre lies, however the lens
  // was drawn. The midpoint used lies on the same side as focal point 2, because point 0 is on the
  // lens line. Only the surface's copy is swapped, not the part's own ends.
  if (SideOfLine(s, MidPoint(LensPoints[0], LensPoints[2])) == 1) std::swap(s.Point1, s.Point2);
  AppendSurface(out, s);
}

void IdealLens::Move(int mode, int x, int y) {
  int dx, dy;
  const FloatPoint m{float(x), float(y)};
  if (mode == 1) {
    const int k = ActiveHandle;
    if ((k != 0 && k != 1) || LensPoints[k] == m) return;
    LensPoints[k] = m;
    PlaceFocalPoints();
  } else if (mode == 2) {
    if (DragDelta(x, y, dx, dy)) MovePoints(LensPoints.data(), 4, dx, dy);
  } else if (mode == 3) {
    // In mode 3, x and y are the shift itself; in mode 2 DragDelta works it out from the mouse
    // position. Focal points move with the ends, so they needn't be placed again.
    MovePoints(LensPoints.data(), 4, x, y);
  }
}

void IdealLens::Scale(float cx, float cy, float f) { ScalePoints(LensPoints.data(), 4, cx, cy, f); }

int IdealLens::ShowProperties() {
  World& w = world();
  RowWriter g(w, converging_ ? Translate(151, "理想凸透镜属性") : Translate(152, "理想凹透镜属性"));
  g.text(Translate(139, "焦距"), Cut6(FocalLength));
  g.colour(Translate(58, "颜色"), LineColor);
  g.text("Y2", AxisY(w, LensPoints[1].Y));
  g.text("X2", AxisX(w, LensPoints[1].X));
  g.text("Y1", AxisY(w, LensPoints[0].Y));
  g.text("X1", AxisX(w, LensPoints[0].X));
  return g.show();
}

bool IdealLens::ApplyProperties() {
  RowReader r(world());
  World& w = world();
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  bool ok = true;
  for (int i = 0; i < 2 && ok; ++i) {
    for (int which = 1; which <= 2 && ok; ++which) {
      // Builds the row names X1, Y1, X2 and Y2, which must match those in ShowProperties. The
      // first bad coordinate ends both loops.
      const AnsiString key = AnsiString(which == 1 ? "X" : "Y") + IntToStr(i + 1);
      if (!r.coordinate(key, which, which == 1 ? LensPoints[i].X : LensPoints[i].Y)) {
        r.message(key + "=" + r.value(key) + Translate(115, ",不是有用的整数,请输入一个整数."));
        ok = false;
        break;
      }
    }
  }
  const AnsiString fk = Translate(139, "焦距");
  if (!r.unchanged(fk)) {
    double v;
    if (!r.real(fk, v)) {
      r.message(Translate(150, "焦距不是有用的整数,请输入一个整数."));
      ok = false;
    } else {
      FocalLength = float(v);
    }
  }
  // Runs even after a refused row, since coordinates accepted before it may already have moved an
  // end.
  PlaceFocalPoints();
  return ok;
}

}  // namespace lenssim
