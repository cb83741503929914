/*
 * Declares the optical elements a user can place in a scene: arc mirrors and a thick lens on a
 * common arc base, a second thick lens with its own four corners, and ideal lenses given by four
 * points and a focal length. The families share one set of operations: creation by dragging,
 * drawing, hit testing, property rows and a list of surfaces. For saving, ClassFields describes a
 * record and ClassFieldAddrs gives the member addresses in the same order, so the two must change
 * together. The static_asserts stop the build when a record changes size.
 */
#pragma once
// Spherical mirrors, thick lenses and ideal thin lenses.
#include "lenssim/objects/object_support.h"

namespace lenssim {

// The arc geometry the spherical mirrors and the thick convex lens share.
class ArcElement : public DrawObjectUnit {
public:
  ArcElement(TCanvas* canvas, World& w);
  std::array<FloatPoint, 2> EndPoints{};
  FloatPoint Centre;
  float Radius = 0;
  float StartAngle = -60;
  float EndAngle = 60;
  // The three defaults agree with each other: from -60 to 60 is a sweep of 60 - (-60) = 120.
  float Sweep = 120;
  float Index = 0;
  std::uint8_t SkipFirstDraw = 1;

  void RecomputeEnds();
  void DrawHandles() override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void Move(int mode, int x, int y) override;
  void Scale(float cx, float cy, float f) override;

  // The first seven entries hold 4 + 2 + 5 = 11 floats, or 44 bytes, which puts the flag at offset
  // 44; with the flag and 40 reserved bytes the record comes to 85.
  static constexpr std::array<RecordField, 9> FIELDS{
      F32(4), F32(2), F32(), F32(), F32(), F32(), F32(), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 85 && offset_of(FIELDS, 7) == 44);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  // One address serves each entry of FIELDS, in order. The first stands for four floats in a row,
  // so this relies on FloatPoint being just X followed by Y.
  std::vector<void*> ClassFieldAddrs() override {
    return {&EndPoints[0].X, &Centre.X, &Radius,        &StartAngle,    &EndAngle,
            &Sweep,          &Index,    &SkipFirstDraw, Reserved.data()};
  }

protected:
  // The arc handles: the first end nearer than HandleSize / 2 wins.
  bool hit_handles(int x, int y);
  bool arc_meets_rect(int x1, int y1, int x2, int y2) const;
  DrawObjectLineDataStruct arc_surface(int kind, int orientation) const;
  // Shared property rows; `extra` rows go between the angles and the colour.
  void write_arc_rows(RowWriter& g);
  // Radius, angles and centre in the stated order; false after a message.
  bool read_arc_rows(RowReader& r, int angle1_id, int angle2_id);
  void draw_arc_line(int mode, bool smooth);
};

class SphericalMirror : public ArcElement {
public:
  SphericalMirror(TCanvas* canvas, World& w, bool concave);
  void Draw(int mode) override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void GetSurfaces(SurfaceList& out) override;
  int ShowProperties() override;
  bool ApplyProperties() override;

private:
  // Has no slot in FIELDS: the constructor of the concrete mirror class sets it, so the class of
  // an object must be known before its record is read.
  bool concave_;
};

class ConcaveMirror : public SphericalMirror {
public:
  ConcaveMirror(TCanvas* canvas, World& w) : SphericalMirror(canvas, w, true) {}
  // The leaf class overrides this because *this has the static type of the class where it is
  // written; a further mirror type needs its own Clone.
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
};

class ConvexityMirror : public SphericalMirror {
public:
  ConvexityMirror(TCanvas* canvas, World& w) : SphericalMirror(canvas, w, false) {}
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
};

class Magnifier : public ArcElement {
public:
  Magnifier(TCanvas* canvas, World& w);
  std::vector<FloatPoint> Outline() const;
  void Draw(int mode) override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void GetSurfaces(SurfaceList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;
};

class Concave : public DrawObjectUnit {
public:
  Concave(TCanvas* canvas, World& w);
  std::array<FloatPoint, 4> Corners{};
  FloatPoint Centre;
  float Radius = 0;
  float StartAngle = -60;
  float EndAngle = 60;
  float Thickness = 10;
  float Index = 1.3f;
  std::uint8_t SkipFirstDraw = 1;
  // Has no slot in FIELDS, unlike the Sweep of ArcElement, so a record carries only the angles
  // from which it can be found.
  float Sweep = 120;

  void RecomputeCorners();
  std::vector<FloatPoint> Outline() const;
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
  bool SaveToStream(TStream& s) override;
  bool LoadFromStream(TStream& s) override;

  // The corners take bytes 0 to 31 and the centre 32 to 39, then radius at 40, start angle at 44
  // and the two end angle slots at 48 and 52. The assert on entry 5 pins the second of these.
  static constexpr std::array<RecordField, 10> FIELDS{F32(8), F32(2), F32(), F32(), F32(),
                                                      F32(),  F32(),  F32(), U8(),  BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 105 && offset_of(FIELDS, 5) == 52);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  // stored_end_ must stay ahead of EndAngle, since entry 4 is the first end angle slot and entry 5
  // the one that counts.
  std::vector<void*> ClassFieldAddrs() override {
    return {&Corners[0].X, &Centre.X,  &Radius, &StartAngle,    &stored_end_,
            &EndAngle,     &Thickness, &Index,  &SkipFirstDraw, Reserved.data()};
  }

private:
  // The record holds EndAngle twice and reading takes the second slot; the
  // first is kept as read until EndAngle changes, so a record reads back
  // byte for byte.
  float stored_end_ = 60;
  float loaded_end_ = 60;
};

class IdealLens : public DrawObjectUnit {
public:
  IdealLens(TCanvas* canvas, World& w, bool converging);
  std::array<FloatPoint, 4> LensPoints{};
  float FocalLength = 100.0f;
  std::uint8_t SkipFirstDraw = 1;

  void PlaceFocalPoints();
  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void GetSurfaces(SurfaceList& out) override;
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  void Scale(float cx, float cy, float f) override;

  // Eight floats, the focal length, the flag and 40 reserved bytes give 32 + 4 + 1 + 40 = 77.
  static constexpr std::array<RecordField, 4> FIELDS{F32(8), F32(), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 77);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&LensPoints[0].X, &FocalLength, &SkipFirstDraw, Reserved.data()};
  }

private:
  // Not part of the record either; IdealMagnifier passes true and IdealConcave false.
  bool converging_;
};

class IdealMagnifier : public IdealLens {
public:
  IdealMagnifier(TCanvas* canvas, World& w) : IdealLens(canvas, w, true) {}
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
};

class IdealConcave : public IdealLens {
public:
  IdealConcave(TCanvas* canvas, World& w) : IdealLens(canvas, w, false) {}
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
};

}  // namespace lenssim
