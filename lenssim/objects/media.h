/*
 * Declares the shapes that supply surfaces for the light to meet: solid blocks, a freehand
 * reflecting outline and a fibre with two walls. Their points sit in fixed-size arrays, for the
 * outline and the fibre with a count beside them, and the surfaces are derived from these points
 * on request. FIELDS describes the stored record and ClassFieldAddrs gives the members it is read
 * into or written from, so both lists must keep the same order and length.
 */
#pragma once
// Blocks of medium (triangle, rectangle), the irregular reflecting object and
// the optical fibre.
#include "lenssim/objects/object_support.h"

namespace lenssim {

// Capacity of the point arrays and also part of the record layout: another value changes the
// record sizes and fails the static_asserts below.
inline constexpr int MAX_OUTLINE_POINTS = 500;

// N may be 3 or 4 only: the code treats 3 as a triangle and anything else as a rectangle with
// sides parallel to the axes.
template <int N>
class Prism : public DrawObjectUnit {
public:
  Prism(TCanvas* canvas, World& w);
  // Vertex 0 is the point where the drag began. The rectangle's corners run round the outline, so
  // 0 and 2 are opposite; Move and GetSurfaces rely on that.
  std::array<FloatPoint, N> Vertices{};
  // The property dialog accepts nothing below 1.
  float Index = 1.3f;
  // The first Draw clears this and paints nothing. It belongs to the record, so its place in
  // FIELDS matters.
  std::uint8_t SkipFirstDraw = 1;

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void GetSurfaces(SurfaceList& out) override;
  void Move(int mode, int x, int y) override;
  void Scale(float cx, float cy, float f) override;

  // The vertices are described as 2 * N floats in a row, starting at the address of the first X,
  // so FloatPoint must stay two adjacent floats.
  static constexpr std::array<RecordField, 4> FIELDS{F32(2 * N), F32(), U8(), BYTES(RESERVED_BYTES)};
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override { return {&Vertices[0].X, &Index, &SkipFirstDraw, Reserved.data()}; }

protected:
  void set_from_drag(FloatPoint m);
  bool read_index(RowReader& r);
};

class ThreePrism : public Prism<3> {
public:
  ThreePrism(TCanvas* canvas, World& w);
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;
};
// Vertices 24 bytes, Index 4, the flag 1 and the reserved bytes 40 make 69; the rectangle's fourth
// vertex adds 8.
static_assert(fixed_size(Prism<3>::FIELDS) == 69);

class FourPrism : public Prism<4> {
public:
  FourPrism(TCanvas* canvas, World& w);
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;
};
static_assert(fixed_size(Prism<4>::FIELDS) == 77);

class FitfulObject : public DrawObjectUnit {
public:
  FitfulObject(TCanvas* canvas, World& w);
  std::array<FloatPoint, MAX_OUTLINE_POINTS> Vertices{};
  // Index of the last point Draw joins up: PointCount - 1 while the outline is open, PointCount
  // once it is closed. It has to change together with Closed.
  std::int32_t OutlineLastIndex = 0;
  std::uint8_t Closed = 0;
  // When nonzero, HitTest offers the vertices as handles.
  std::uint8_t PointHandles = 0;
  std::uint8_t SkipFirstDraw = 1;
  // Number of valid entries in Vertices, from 0 to MAX_OUTLINE_POINTS; CheckLoaded tests it after
  // loading.
  std::int32_t PointCount = 0;

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void GetSurfaces(SurfaceList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  void Scale(float cx, float cy, float f) override;

  static constexpr std::array<RecordField, 7> FIELDS{F32(2 * MAX_OUTLINE_POINTS), I32(), U8(), U8(), U8(), I32(),
                                                     BYTES(RESERVED_BYTES)};
  // The 1000 floats take 4000 bytes; OutlineLastIndex and three flags add 7, which puts PointCount
  // at 4007.
  static_assert(fixed_size(FIELDS) == 4051 && offset_of(FIELDS, 5) == 4007);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&Vertices[0].X, &OutlineLastIndex, &Closed, &PointHandles, &SkipFirstDraw, &PointCount, Reserved.data()};
  }
  AnsiString CheckLoaded() const override;

private:
  // Whether the point lies on an edge of the closed outline.
  bool on_outline(int x, int y) const;
  // The drag that creates it went on after the outline was full.
  bool full_ = false;
};

class RayFibre : public DrawObjectUnit {
public:
  RayFibre(TCanvas* canvas, World& w);
  std::array<FloatPoint, MAX_OUTLINE_POINTS> CentreLine{};
  // May be zero or negative. The walls do not follow a new value until RebuildWalls runs.
  float Diameter = 10.0f;
  // Both walls run parallel to CentreLine, entry for entry, and are stored with it, so a loaded
  // fibre keeps its walls without a rebuild.
  std::array<FloatPoint, MAX_OUTLINE_POINTS> RightWall{};
  std::array<FloatPoint, MAX_OUTLINE_POINTS> LeftWall{};
  float Index = 5.0f;
  std::uint8_t PointHandles = 0;
  std::uint8_t SpareFlag = 1;
  std::int32_t PointCount = 0;

  // Recomputes both walls from the centre line and the diameter.
  void RebuildWalls();
  // Appends a centre point (false at the capacity).
  bool AddPoint(float x, float y);

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void GetSurfaces(SurfaceList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  void Scale(float cx, float cy, float f) override;

  static constexpr std::array<RecordField, 9> FIELDS{F32(2 * MAX_OUTLINE_POINTS),
                                                     F32(),
                                                     F32(2 * MAX_OUTLINE_POINTS),
                                                     F32(2 * MAX_OUTLINE_POINTS),
                                                     F32(),
                                                     U8(),
                                                     U8(),
                                                     I32(),
                                                     BYTES(RESERVED_BYTES)};
  // The three point arrays take 12000 bytes; Diameter, Index and two flags add 10, which puts
  // PointCount at 12010.
  static_assert(fixed_size(FIELDS) == 12054 && offset_of(FIELDS, 7) == 12010);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&CentreLine[0].X, &Diameter,  &RightWall[0].X, &LeftWall[0].X, &Index,
            &PointHandles,    &SpareFlag, &PointCount,     Reserved.data()};
  }
  AnsiString CheckLoaded() const override;

private:
  // The drag that draws it went on after the centre line was full.
  bool full_ = false;
};

}  // namespace lenssim
