#pragma once
// The plane mirror, the coordinate axes and the drawing tools (protractor,
// ruler, auxiliary line).
#include "lenssim/objects/object_support.h"

namespace lenssim {

// Shared by the two-point objects: handles, hit tests, creation and moves.
class TwoPointObject : public DrawObjectUnit {
public:
  using DrawObjectUnit::DrawObjectUnit;
  virtual FloatPoint& End(int i) = 0;
  FloatPoint End(int i) const { return const_cast<TwoPointObject*>(this)->End(i); }

  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void Move(int mode, int x, int y) override;
  void Scale(float cx, float cy, float f) override;

protected:
  // The X1, X2, Y1, Y2 rows; a bad row shows its message, counts as 0 and
  // makes the result false; every row is read.
  bool read_coordinates(RowReader& r);
  void write_coordinates(RowWriter& g);
};

class FlatMirror : public TwoPointObject {
public:
  FlatMirror(TCanvas* canvas, World& w);
  std::array<FloatPoint, 2> Points{};
  std::array<std::uint8_t, 24> Spare{};
  std::uint8_t SkipNextDraw = 1;

  FloatPoint& End(int i) override { return Points[i]; }
  void Draw(int mode) override;
  void GetSurfaces(SurfaceList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;

  static constexpr std::array<RecordField, 4> FIELDS{F32(4), BYTES(24), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 81 && offset_of(FIELDS, 2) == 40);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override { return {&Points[0].X, Spare.data(), &SkipNextDraw, Reserved.data()}; }
};

class ReferenceFrame : public DrawObjectUnit {
public:
  ReferenceFrame(TCanvas* canvas, World& w);
  FloatPoint Origin{20, 300};

  void Draw(int mode) override;
  // The pens, brush and font as the drawing leaves them, set without
  // drawing: the objects drawn next take their labels' font from the canvas.
  void LeaveCanvasAsDrawn();
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;

  static constexpr std::array<RecordField, 2> FIELDS{F32(2), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 48);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override { return {&Origin.X, Reserved.data()}; }
};

// Makes the world's axis origin, which every other object's rows count
// from, the origin of the scene's axes. Called wherever the scene is replaced
// as a whole (a document read, a new page, an undo or redo): the rows then
// count from the axes shown, not from where axes of an earlier scene stood.
void TakeAxisOriginFromScene(World& w);

class Protractor : public DrawObjectUnit {
public:
  Protractor(TCanvas* canvas, World& w);
  std::array<FloatPoint, 3> Points{FloatPoint{380, 300}, FloatPoint{300, 300}, FloatPoint{380, 220}};
  std::array<std::uint8_t, 32> Spare{};

  // Counter-clockwise angle from the first arm to the second, [0, 360).
  float Angle() const;
  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  void Scale(float cx, float cy, float f) override;

  static constexpr std::array<RecordField, 3> FIELDS{F32(6), BYTES(32), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 96 && offset_of(FIELDS, 2) == 56);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override { return {&Points[0].X, Spare.data(), Reserved.data()}; }
};

class Ruler : public TwoPointObject {
public:
  Ruler(TCanvas* canvas, World& w);
  DrawObjectLineDataStruct LineData;
  float TickSpacing = 50.0f;
  std::uint8_t SkipNextDraw = 1;
  std::int32_t Spare1 = 0;
  std::uint8_t Spare2 = 0;

  FloatPoint& End(int i) override { return i == 0 ? LineData.Point1 : LineData.Point2; }
  void Draw(int mode) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;

  static constexpr std::array<RecordField, 6> FIELDS{SURFACE(), F32(), U8(), I32(), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 138 && offset_of(FIELDS, 5) == 98);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&LineData, &TickSpacing, &SkipNextDraw, &Spare1, &Spare2, Reserved.data()};
  }
};

class OPticsLine : public TwoPointObject {
public:
  OPticsLine(TCanvas* canvas, World& w);
  DrawObjectLineDataStruct LineData;
  std::uint8_t SkipNextDraw = 1;
  std::uint8_t Solid = 1;
  std::int32_t Spare = 0;
  std::uint8_t ShowLength = 0;

  FloatPoint& End(int i) override { return i == 0 ? LineData.Point1 : LineData.Point2; }
  void Draw(int mode) override;
  void DrawHandles() override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;

  static constexpr std::array<RecordField, 6> FIELDS{SURFACE(), U8(), U8(), I32(), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 135 && offset_of(FIELDS, 5) == 95);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&LineData, &SkipNextDraw, &Solid, &Spare, &ShowLength, Reserved.data()};
  }

private:
  void set_style_pen();
  void length_text();
};

}  // namespace lenssim
