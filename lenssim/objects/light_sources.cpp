/*
 * Implements the light sources of a scene: parallel beams with one ray or seven rays per arrow, a
 * point lamp, and an object that sends rays from both its ends. Creation runs through BeginCreate,
 * DragCreate and EndCreate, and Draw sets the pen and then obeys the one-shot SkipNextDraw flag.
 * EmitRays fills copies of RayTemplate with positions and appends them to the caller's list.
 * ShowProperties writes rows under translated keys, and ApplyProperties looks them up under the
 * same keys and stops at the first row it refuses, so a key must change in both places.
 */
#include "lenssim/objects/light_sources.h"

namespace lenssim {

namespace {

// Shifts p at right angles to the beam direction, so arrow k runs parallel to the first one. With
// a spacing of 10, arrow 2 lies 20 units away, and k = 0 gives p itself.
FloatPoint beam_offset(FloatPoint p, float theta, int k, float spacing) {
  return PointAtAngle(p, theta + 90, k * spacing);
}

// The two head strokes at h for direction theta, plain or smoothed.
void head(TCanvas* c, TGDIPlusCanvas* g, FloatPoint h, float theta) {
  // Turning 150 degrees from the direction of travel leaves 30 degrees between each stroke and the
  // shaft, so a stroke of length 10 reaches about 8.7 back and 5 to the side.
  const FloatPoint a = PointAtAngle(h, theta + 150, 10), b = PointAtAngle(h, theta - 150, 10);
  if (g) {
    g->MoveTo(h.X, h.Y);
    g->LineTo(a.X, a.Y);
    g->MoveTo(h.X, h.Y);
    g->LineTo(b.X, b.Y);
  } else {
    plain_line(c, h, a);
    plain_line(c, h, b);
  }
}

// Draws the arrows of a beam; `further_shafts_plain` draws the shafts of the
// further arrows on the plain canvas even on the smoothed path.
void draw_beam(DrawObjectUnit& o, FloatPoint p0, FloatPoint p1, int count, float spacing, int mode,
               bool further_shafts_plain) {
  const bool smooth = o.world().HighQualityDrawing && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(o.Canvas, o.LineWidth, o.LineColor);
  // The smoothed canvas is built in either case, but g stays null unless smoothing is on and the
  // mode is 2; a null g sends the strokes to the plain canvas.
  TGDIPlusCanvas* g = smooth ? &gc : nullptr;
  const float theta = LineAngleF(p0, p1);
  line_via(o.Canvas, g, p0, p1);
  head(o.Canvas, g, p1, theta);
  // Starts at 1 because the first arrow is already drawn. The second bound limits the work even if
  // count is larger than MAX_BEAM_RAYS.
  for (int k = 1; k < count && k < MAX_BEAM_RAYS; ++k) {
    const FloatPoint a = beam_offset(p0, theta, k, spacing), b = beam_offset(p1, theta, k, spacing);
    line_via(o.Canvas, further_shafts_plain ? nullptr : g, a, b);
    head(o.Canvas, g, b, theta);
  }
}

// Returns 1 for an end point, 2 for the shaft and 0 for a miss. Only the first arrow of a beam is
// tested. A shaft hit leaves ActiveHandle as it was, while a miss sets it to -1.
int beam_hit(DrawObjectUnit& o, FloatPoint p0, FloatPoint p1, int x, int y) {
  const double d0 = Distance(float(x), float(y), p0.X, p0.Y), d1 = Distance(float(x), float(y), p1.X, p1.Y);
  const double l = PointDistance(p0, p1);
  const int h = o.HandleSize / 2;
  if (d0 < h) {
    o.ActiveHandle = 0;
    return 1;
  }
  if (d1 < h) {
    o.ActiveHandle = 1;
    return 1;
  }
  // The distances to both ends add up to the length only on the segment itself, so the extra 0.5
  // accepts a thin ellipse around it. For a length of 100 this is about 5 units wide to either
  // side at the middle, narrowing towards the ends.
  if (l + 0.5 > d0 + d1) return 2;
  o.ActiveHandle = -1;
  return 0;
}

// The end point tests cover a segment that lies wholly inside the rectangle and so need not cross
// its border.
bool two_point_rect(FloatPoint p0, FloatPoint p1, int x1, int y1, int x2, int y2) {
  return PointInBox(p0, x1, y1, x2, y2) || PointInBox(p1, x1, y1, x2, y2) || SegmentCrossesRect(p0, p1, x1, y1, x2, y2);
}

// The meaning of x and y depends on the mode: in mode 1 they are the new place of the active
// handle, in mode 2 a position that DragDelta turns into a step, and in mode 3 the step itself.
// Mode 1 changes nothing when ActiveHandle is -1.
void two_point_move(DrawObjectUnit& o, FloatPoint& p0, FloatPoint& p1, int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    if (o.ActiveHandle == 0) p0 = {float(x), float(y)};
    else if (o.ActiveHandle == 1) p1 = {float(x), float(y)};
  } else if (mode == 2) {
    if (!o.DragDelta(x, y, dx, dy)) return;
    p0 = p0.Plus(dx, dy);
    p1 = p1.Plus(dx, dy);
  } else if (mode == 3) {
    p0 = p0.Plus(x, y);
    p1 = p1.Plus(x, y);
  }
}

// An empty result means the count is within lo to hi, both included; otherwise the text names the
// bad count.
AnsiString check_count(int n, int lo, int hi) {
  if (n < lo || n > hi) return "ray count " + IntToStr(n) + " out of range";
  return AnsiString();
}

// The rows shared by both beams: the coordinates and the ray count.
bool read_beam_rows(RowReader& r, FloatPoint& p0, FloatPoint& p1, std::int32_t& count, float& spacing) {
  int v;
  if (!r.coordinate("X1", 1, p0.X)) {
    r.message(Translate(71, "x1,不是有用的整数,请输入一个整数."));
    return false;
  }
  if (!r.coordinate("X2", 1, p1.X)) {
    r.message(Translate(72, "x2,不是有用的整数,请输入一个整数."));
    return false;
  }
  if (!r.coordinate("Y1", 2, p0.Y)) {
    r.message(Translate(73, "y1,不是有用的整数,请输入一个整数."));
    return false;
  }
  if (!r.coordinate("Y2", 2, p1.Y)) {
    r.message(Translate(74, "y2,不是有用的整数,请输入一个整数."));
    return false;
  }
  const AnsiString count_key = Translate(81, "平行光线的条数");
  if (!r.integer(count_key, v) || v < 1 || v > MAX_BEAM_RAYS) {
    // A number outside the range is replaced in the list by the current count, so typing 0 while
    // the count is 3 brings back 3. Text that is no integer is left as typed.
    if (r.integer(count_key, v))
      r.world().PropertiesForm().ShowProperTiesList.SetValue(count_key, IntToStr(int(count)));
    r.message(Translate(82, "平行光线的条数,请输入一个1~10整数"));
    return false;
  }
  count = v;
  const AnsiString spacing_key = Translate(83, "光线间距");
  // The spacing is a float but its row is read as an integer. Skipping an untouched row lets a
  // spacing such as 12.5 survive when only other rows were edited.
  if (!r.unchanged(spacing_key)) {
    if (!r.integer(spacing_key, v)) {
      r.message(Translate(84, "光线间距,不是有用的整数,请输入一个整数"));
      return false;
    }
    spacing = float(v);
  }
  return true;
}

// The index factor row: a number above 0 (an index factor of 0 or below
// would make every refraction meaningless).
bool read_factor(RowReader& r, float& factor) {
  const AnsiString key = Translate(88, "折射率倍");
  // An untouched row keeps the stored factor exactly, rather than reading back the shortened text
  // that Cut6 produced for display.
  if (r.unchanged(key)) return true;
  double v;
  if (!r.real(key, v)) {
    r.message(Translate(90, "折射率倍,不是有用的数值型,请输入一个数值型"));
    return false;
  }
  // Written as a negated test so that a NaN, which fails every comparison, is refused along with
  // zero and negative numbers.
  if (!(v > 0)) {
    r.message(Translate(192, "折射率倍应大于0,请重新输入."));
    return false;
  }
  factor = float(v);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- BeamSource

void BeamSource::draw_arrows(int mode, bool further_shafts_plain) {
  SetDrawPen(mode);
  // The flag swallows one draw and clears itself. The pen is set before this test, so a skipped
  // call still leaves it ready for the mode.
  if (SkipNextDraw) {
    SkipNextDraw = 0;
    return;
  }
  draw_beam(*this, P0(), P1(), RayCount, RaySpacing, mode, further_shafts_plain);
}

// Both points move by the same offset, which keeps the direction of the ray; colour, index factor
// and the other settings come from the template.
DrawBaseRayDataStruct BeamSource::beam_ray(float theta, int k) const {
  DrawBaseRayDataStruct r = RayTemplate;
  r.Behind = beam_offset(RayTemplate.Behind, theta, k, RaySpacing);
  r.Start = beam_offset(RayTemplate.Start, theta, k, RaySpacing);
  return r;
}

void BeamSource::draw_end_handles() {
  SetHandlePen();
  DrawHandleSquare(P0());
  DrawHandleSquare(P1());
}

int BeamSource::HitTest(int x, int y) { return beam_hit(*this, P0(), P1(), x, y); }
bool BeamSource::HitTestRect(int x1, int y1, int x2, int y2) { return two_point_rect(P0(), P1(), x1, y1, x2, y2); }

void BeamSource::BeginCreate(int x, int y) {
  P0() = {float(x), float(y)};
  SetDrawPen(1);
}
// The first call draws over the arrow at its old place and the second draws it at the new one, so
// P1 must change between them.
void BeamSource::DragCreate(int x, int y) {
  Draw(1);
  P1() = {float(x), float(y)};
  Draw(1);
}
void BeamSource::EndCreate(int x, int y) {
  // Puts the pen back to plain copying after the drag, before the handles are drawn.
  Canvas->Pen->Mode = pmCopy;
  P1() = {float(x), float(y)};
  DrawHandles();
}

void BeamSource::Move(int mode, int x, int y) { two_point_move(*this, P0(), P1(), mode, x, y); }

// Only the end points scale. RaySpacing keeps its value, so the gap between arrows stays the same.
void BeamSource::Scale(float cx, float cy, float f) {
  P0() = ScalePointAbout(P0(), {cx, cy}, f, f);
  P1() = ScalePointAbout(P1(), {cx, cy}, f, f);
}

AnsiString BeamSource::CheckLoaded() const { return check_count(RayCount, 1, MAX_BEAM_RAYS); }

// ---------------------------------------------------------------- LampHouse

LampHouse::LampHouse(TCanvas* canvas, World& w) : BeamSource(canvas, w) {
  TypeName = "LampHouse";
  HandleCount = 2;
  LineColor = 255;
}

void LampHouse::Draw(int mode) { draw_arrows(mode, false); }

void LampHouse::DrawHandles() { draw_end_handles(); }

void LampHouse::EmitRays(RayList& out) {
  const float theta = LineAngleF(P0(), P1());
  for (int k = 0; k < RayCount && k < MAX_BEAM_RAYS; ++k) { AppendRay(out, CopyRay(beam_ray(theta, k))); }
}

int LampHouse::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(89, "光源属性"));
  g.text(Translate(88, "折射率倍"), Cut6(RayTemplate.IndexFactor));
  // The angle follows from the end points, so it is shown read-only and ApplyProperties doesn't
  // read it.
  g.read_only(Translate(86, "角度"), Reading6(LineAngleF(P0(), P1())));
  g.text(Translate(83, "光线间距"), General(RaySpacing));
  g.text(Translate(81, "平行光线的条数"), IntToStr(int(RayCount)));
  g.colour(Translate(87, "发光颜色"), RayTemplate.Color);
  g.colour(Translate(58, "颜色"), LineColor);
  g.text("Y2", AxisY(w, P1().Y));
  g.text("X2", AxisX(w, P1().X));
  g.text("Y1", AxisY(w, P0().Y));
  g.text("X1", AxisX(w, P0().X));
  return g.show();
}

bool LampHouse::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  if (!r.colour(Translate(87, "发光颜色"), RayTemplate.Color)) return false;
  if (!read_beam_rows(r, P0(), P1(), RayCount, RaySpacing)) return false;
  return read_factor(r, RayTemplate.IndexFactor);
}

// ---------------------------------------------------------------- ComplexlH

ComplexlH::ComplexlH(TCanvas* canvas, World& w) : BeamSource(canvas, w) {
  TypeName = "ComplexlH";
  HandleCount = 2;
  LineColor = 0xFFFFFF;
  RayTemplate.MergeDraw = 1;
  // The template itself acts as entry 0 of the colour series, and EmitRays adds entries 1 to 6 to
  // it.
  RayTemplate.IndexFactor = IndexFactors[0];
}

void ComplexlH::Draw(int mode) { draw_arrows(mode, true); }

// Repaints the first arrow in the highlight colour, then draws the handle squares last so that
// they lie on top of it.
void ComplexlH::DrawHandles() {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = HighlightColor;
  plain_line(Canvas, P0(), P1());
  head(Canvas, nullptr, P1(), LineAngleF(P0(), P1()));
  draw_end_handles();
}

void ComplexlH::EmitRays(RayList& out) {
  const float theta = LineAngleF(P0(), P1());
  for (int k = 0; k < RayCount && k < MAX_BEAM_RAYS; ++k) {
    DrawBaseRayDataStruct line = CopyRay(beam_ray(theta, k));
    AppendRay(out, line);
    // Six more rays leave from the same place with their own colour and index factor, so they
    // coincide until a refraction parts them. An arrow thus gives seven rays, and a beam of 3
    // arrows gives 21.
    for (int i = 1; i < 7; ++i) {
      DrawBaseRayDataStruct c = line;
      c.MergeDraw = 1;
      c.Color = RayColours[i];
      c.IndexFactor = IndexFactors[i];
      AppendRay(out, CopyRay(c));
    }
  }
}

int ComplexlH::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(85, "复合光源属性"));
  g.read_only(Translate(86, "角度"), Reading6(LineAngleF(P0(), P1())));
  g.text(Translate(83, "光线间距"), Cut6(RaySpacing));
  g.text(Translate(81, "平行光线的条数"), IntToStr(int(RayCount)));
  g.colour(Translate(58, "颜色"), LineColor);
  g.text("Y2", AxisY(w, P1().Y));
  g.text("X2", AxisX(w, P1().X));
  g.text("Y1", AxisY(w, P0().Y));
  g.text("X1", AxisX(w, P0().X));
  return g.show();
}

// There is no factor row as in LampHouse, because the six added rays take their factors from
// IndexFactors.
bool ComplexlH::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  return read_beam_rows(r, P0(), P1(), RayCount, RaySpacing);
}

// ---------------------------------------------------------------- point sources

PointSourceBase::PointSourceBase(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) { LineColor = 255; }

AnsiString PointSourceBase::CheckLoaded() const { return check_count(RayCount, 1, MAX_BEAM_RAYS); }

// Tests the ray ends first, then the source, then the lines, so an end dragged close to the source
// can still be grabbed. Returns 1 for a handle, 2 for the body and 0 for a miss, with ActiveHandle
// set in each case.
int PointSourceBase::hit_from_point(int x, int y, int last_handle, int last_line) {
  const FloatPoint p{float(x), float(y)};
  const int h = HandleSize / 2;
  for (int i = 1; i <= last_handle; ++i)
    if (PointDistance(p, Points[i]) < h) {
      ActiveHandle = i;
      return 1;
    }
  const double d0 = PointDistance(p, Points[0]);
  if (d0 < 4) {
    ActiveHandle = 0;
    return 1;
  }
  // Around the source, a distance of 3 counts as the handle and 7 as the body. The limit of 10
  // matches the circle that the DrawHandles methods of the point sources draw.
  if (d0 < 10) {
    ActiveHandle = 0;
    return 2;
  }
  for (int i = 1; i <= last_line; ++i)
    if (PointOnSegment(p, Points[0], Points[i], 0.5f)) {
      ActiveHandle = 0;
      return 2;
    }
  ActiveHandle = -1;
  return 0;
}

void PointSourceBase::head_strokes_plain(FloatPoint from, FloatPoint at) {
  head(Canvas, nullptr, at, LineAngleF(from, at));
}

PointLampHouse::PointLampHouse(TCanvas* canvas, World& w) : PointSourceBase(canvas, w) {
  TypeName = "PointLampHouse";
  HandleCount = 4;
  RayTemplate.ImageMode = 1;
}

void PointLampHouse::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipNextDraw) {
    SkipNextDraw = 0;
    return;
  }
  const FloatPoint s = Points[0];
  if (world().HighQualityDrawing && mode == 2) {
    TGDIPlusCanvas g = MakeGdiCanvas(Canvas, LineWidth, LineColor);
    for (int i = 1; i <= 3; ++i) line_via(Canvas, &g, s, Points[i]);
    Canvas->Brush->Color = clBlue;
    Canvas->Pen->Color = clBlue;
    Canvas->Ellipse(int(s.X - 5), int(s.Y - 5), int(s.X + 5), int(s.Y + 5));
    Canvas->Pen->Color = LineColor;
    // All three shafts are drawn, but heads go only on ends 1 to Rays(), the same ends from which
    // EmitRays sends rays.
    for (int i = 1; i <= Rays(); ++i) head(Canvas, &g, Points[i], LineAngleF(s, Points[i]));
    return;
  }
  for (int i = 1; i <= 3; ++i) plain_line(Canvas, s, Points[i]);
  Canvas->Brush->Color = LineColor;
  Canvas->Pen->Color = LineColor;
  Canvas->Ellipse(int(s.X - 5), int(s.Y - 5), int(s.X + 5), int(s.Y + 5));
  for (int i = 1; i <= Rays(); ++i) head_strokes_plain(s, Points[i]);
  // Cleared only after the filled circle is done, so that the label is written without a
  // background box.
  Canvas->Brush->Style = bsClear;
  Canvas->Font->SetSize(8);
  Canvas->Font->Color = LineColor;
  Canvas->Font->Name = "Arial";
  Canvas->TextOut(int(s.X + 7), int(s.Y + 7), Label);
}

void PointLampHouse::DrawHandles() {
  const FloatPoint s = Points[0];
  Canvas->Pen->Width = 2;
  Canvas->Pen->Color = clBlue;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Brush->Style = bsClear;
  Canvas->Ellipse(int(s.X - 10), int(s.Y - 10), int(s.X + 10), int(s.Y + 10));
  SetHandlePen();
  for (int i = 1; i <= Rays(); ++i) DrawHandleSquare(Points[i]);
}

int PointLampHouse::HitTest(int x, int y) { return hit_from_point(x, y, Rays(), Rays()); }

bool PointLampHouse::HitTestRect(int x1, int y1, int x2, int y2) {
  for (int i = 0; i < HandleCount; ++i)
    if (PointInBox(Points[i], x1, y1, x2, y2)) return true;
  for (int i = 1; i <= 3; ++i)
    if (SegmentCrossesRect(Points[0], Points[i], x1, y1, x2, y2)) return true;
  return false;
}

void PointLampHouse::BeginCreate(int x, int y) {
  RayTemplate.Behind = {float(x), float(y)};
  SetDrawPen(1);
}

// The release point becomes the source, and the three ends are placed 60 to its right. Released at
// (100, 100), they land at (160, 100), (160, 80) and (160, 120).
void PointLampHouse::EndCreate(int x, int y) {
  Canvas->Pen->Mode = pmCopy;
  RayTemplate.Start = {float(x), float(y)};
  const float fx = float(x), fy = float(y);
  Points[0] = {fx, fy};
  Points[1] = {fx + 60, fy};
  Points[2] = {fx + 60, fy - 20};
  Points[3] = {fx + 60, fy + 20};
  Draw(2);
  DrawHandles();
}

void PointLampHouse::EmitRays(RayList& out) {
  // One number is taken per call and shared by the rays of this source, which sets them apart from
  // the rays of other emissions.
  const int group = ++world().EmissionCounter;
  for (int i = 1; i <= Rays(); ++i) {
    DrawBaseRayDataStruct r = RayTemplate;
    r.Behind = Points[0];
    r.Start = Points[i];
    r.Group = group;
    r = CopyRay(r);
    // Set after CopyRay, so the ray carries Label whatever the copy put in that field.
    r.SourceName = Label;
    AppendRay(out, r);
  }
}

void PointLampHouse::Move(int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    // Handle 0 moves the source alone: the ends stay where they are, and the rays turn to keep
    // passing through them.
    if (ActiveHandle >= 0 && ActiveHandle <= Rays()) Points[ActiveHandle] = {float(x), float(y)};
  } else if (mode == 2) {
    if (DragDelta(x, y, dx, dy)) MovePoints(Points.data(), HandleCount, dx, dy);
  } else if (mode == 3) {
    MovePoints(Points.data(), HandleCount, x, y);
  }
}

void PointLampHouse::Scale(float cx, float cy, float f) { ScalePoints(Points.data(), HandleCount, cx, cy, f); }

int PointLampHouse::ShowProperties() {
  RowWriter g(world(), Translate(93, "点光源属性"));
  g.ellipsis_text(Translate(92, "物体名称"), Label);
  g.text(Translate(88, "折射率倍"), Cut6(RayTemplate.IndexFactor));
  g.colour(Translate(87, "发光颜色"), RayTemplate.Color);
  g.colour(Translate(58, "颜色"), LineColor);
  return g.show();
}

bool PointLampHouse::ApplyProperties() {
  RowReader r(world());
  const AnsiString name = r.value(Translate(92, "物体名称"));
  // A longer name would be saved but make the document unreadable.
  if (name.Length() > MAX_NAME_BYTES) {
    // The message gives the bound twice, as 4096 letters or as 2048 Chinese characters of two
    // bytes each; both figures must be edited if the constant changes.
    static_assert(MAX_NAME_BYTES == 4096, "the message names the bound");
    r.message(Translate(197, "物体名称太长,最多2048个汉字或4096个字母,请重新输入."));
    return false;
  }
  // A name of nothing but blanks becomes "S"; any other name is kept as typed, including blanks
  // around it.
  Label = name.Trim().IsEmpty() ? AnsiString("S") : name;
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  if (!r.colour(Translate(87, "发光颜色"), RayTemplate.Color)) return false;
  return read_factor(r, RayTemplate.IndexFactor);
}

// ---------------------------------------------------------------- RealObject

RealObject::RealObject(TCanvas* canvas, World& w) : PointSourceBase(canvas, w) {
  TypeName = "RealObject";
  // Points 0 and 1 are the ends A and B of the object. Points 2 and 3 are the ray ends of A, and 4
  // and 5 those of B.
  HandleCount = 6;
  RayCount = 4;
  RayTemplate.ImageMode = 2;
}

void RealObject::Draw(int mode) {
  SetDrawPen(mode);
  if (SkipNextDraw) {
    SkipNextDraw = 0;
    return;
  }
  const FloatPoint a = Points[0], b = Points[1];
  const bool smooth = world().HighQualityDrawing && mode == 2;
  TGDIPlusCanvas gc = MakeGdiCanvas(Canvas, LineWidth, LineColor);
  TGDIPlusCanvas* g = smooth ? &gc : nullptr;
  const int pen = Canvas->Pen->Width;
  // Both pens are widened because line_via may use either one. The object's own line is three
  // times as thick as its rays, and both widths must be put back before the rays are drawn.
  gc.Pen.SetWidth(float(3 * LineWidth));
  Canvas->Pen->Width = 3 * LineWidth;
  line_via(Canvas, g, a, b);
  gc.Pen.SetWidth(float(LineWidth));
  Canvas->Pen->Width = pen;
  line_via(Canvas, g, a, Points[2]);
  line_via(Canvas, g, a, Points[3]);
  line_via(Canvas, g, b, Points[4]);
  line_via(Canvas, g, b, Points[5]);
  Canvas->Brush->Color = LineColor;
  Canvas->Pen->Color = LineColor;
  Canvas->Ellipse(int(a.X - 5), int(a.Y - 5), int(a.X + 5), int(a.Y + 5));
  for (int i = 1; i <= 3; ++i) head(Canvas, g, Points[i], LineAngleF(a, Points[i]));
  for (int i = 4; i <= 5; ++i) head(Canvas, g, Points[i], LineAngleF(b, Points[i]));
  // The letters appear only in mode 2, so the repeated Draw(1) calls of a drag put no text on the
  // canvas.
  if (mode == 2) {
    Canvas->Brush->Style = bsClear;
    Canvas->Font->SetSize(8);
    Canvas->Font->Color = LineColor;
    Canvas->Font->Name = "Arial";
    Canvas->TextOut(int(a.X + 7), int(a.Y + 7), "A");
    Canvas->TextOut(int(b.X + 7), int(b.Y + 7), "B");
  }
}

void RealObject::DrawHandles() {
  const FloatPoint a = Points[0];
  Canvas->Pen->Width = 2;
  Canvas->Pen->Color = clBlue;
  Canvas->Pen->Style = psSolid;
  Canvas->Pen->Mode = pmCopy;
  Canvas->Brush->Style = bsClear;
  Canvas->Ellipse(int(a.X - 10), int(a.Y - 10), int(a.X + 10), int(a.Y + 10));
  SetHandlePen();
  for (int i = 1; i <= Last(); ++i) DrawHandleSquare(Points[i]);
}

int RealObject::HitTest(int x, int y) {
  // A HandleCount of 6 gives 5 as the last index, and the cap keeps a larger count within the six
  // points.
  return hit_from_point(x, y, HandleCount - 1 < 5 ? HandleCount - 1 : 5, Last());
}

bool RealObject::HitTestRect(int x1, int y1, int x2, int y2) {
  for (int i = 0; i < 6; ++i)
    if (PointInBox(Points[i], x1, y1, x2, y2)) return true;
  for (int i = 1; i <= 5; ++i)
    if (SegmentCrossesRect(Points[0], Points[i], x1, y1, x2, y2)) return true;
  return false;
}

void RealObject::BeginCreate(int x, int y) {
  Points[0] = {float(x), float(y)};
  SetDrawPen(1);
}

// Resets the four ray ends relative to A and B, so both must be set first. With A at (100, 200),
// its ends become (160, 190) and (160, 210).
void RealObject::place_ray_ends() {
  const FloatPoint a = Points[0], b = Points[1];
  Points[2] = {a.X + 60, a.Y - 10};
  Points[3] = {a.X + 60, a.Y + 10};
  Points[4] = {b.X + 60, b.Y - 10};
  Points[5] = {b.X + 60, b.Y + 10};
}

void RealObject::DragCreate(int x, int y) {
  Draw(1);
  Points[1] = {float(x), float(y)};
  place_ray_ends();
  Draw(1);
}

void RealObject::EndCreate(int x, int y) {
  Canvas->Pen->Mode = pmCopy;
  RayTemplate.Start = {float(x), float(y)};
  Points[1] = {float(x), float(y)};
  place_ray_ends();
  DrawHandles();
}

void RealObject::EmitRays(RayList& out) {
  const int group = ++world().EmissionCounter;
  // Starts at 2 because points 0 and 1 are the object itself; rays 2 and 3 leave from A, and 4 and
  // 5 from B.
  for (int i = 2; i <= 5; ++i) {
    DrawBaseRayDataStruct r = RayTemplate;
    r.Behind = i < 4 ? Points[0] : Points[1];
    r.Start = Points[i];
    if (i < 4) r.LineWidth = LineWidth;
    r.Group = group;
    r = CopyRay(r);
    r.SourceName = i < 4 ? "A" : "B";
    AppendRay(out, r);
  }
}

void RealObject::Move(int mode, int x, int y) {
  int dx, dy;
  if (mode == 1) {
    const int k = ActiveHandle;
    if (k < 0 || k > 5) return;
    // The step must be taken before the point is overwritten. Dragging A from (10, 10) to (15, 12)
    // then carries its two ray ends along by (5, 2), so its rays keep their direction, while
    // dragging a ray end moves that end alone.
    dx = int(x - Points[k].X);
    dy = int(y - Points[k].Y);
    Points[k] = {float(x), float(y)};
    if (k == 0) MovePoints(&Points[2], 2, dx, dy);
    if (k == 1) MovePoints(&Points[4], 2, dx, dy);
  } else if (mode == 2) {
    if (DragDelta(x, y, dx, dy)) MovePoints(Points.data(), 6, dx, dy);
  } else if (mode == 3) {
    MovePoints(Points.data(), 6, x, y);
  }
}

void RealObject::Scale(float cx, float cy, float f) { ScalePoints(Points.data(), 6, cx, cy, f); }

int RealObject::ShowProperties() {
  RowWriter g(world(), Translate(91, "物体属性"));
  g.text(Translate(88, "折射率倍"), Cut6(RayTemplate.IndexFactor));
  g.colour(Translate(87, "发光颜色"), RayTemplate.Color);
  g.colour(Translate(58, "颜色"), LineColor);
  return g.show();
}

bool RealObject::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(58, "颜色"), LineColor)) return false;
  if (!r.colour(Translate(87, "发光颜色"), RayTemplate.Color)) return false;
  return read_factor(r, RayTemplate.IndexFactor);
}

}  // namespace lenssim
