#pragma once
// The light sources: parallel beam, compound (white) beam, point source and
// object arrow.
#include "lenssim/objects/object_support.h"

namespace lenssim {

inline constexpr int MAX_BEAM_RAYS = 10;

// What the parallel and the compound beam share: the ray template between
// the two handle points, the ray count and spacing, and how the beam is
// hit, made, moved and scaled.
class BeamSource : public DrawObjectUnit {
public:
  BeamSource(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) {}
  DrawBaseRayDataStruct RayTemplate;
  std::int32_t RayCount = 1;
  float RaySpacing = 10.0f;
  std::uint8_t SkipNextDraw = 1;

  FloatPoint& P0() { return RayTemplate.Behind; }
  FloatPoint& P1() { return RayTemplate.Start; }

  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void Move(int mode, int x, int y) override;
  void Scale(float cx, float cy, float f) override;
  AnsiString CheckLoaded() const override;

protected:
  // The beam's arrows, unless the draw is the one to skip;
  // `further_shafts_plain` as for the compound beam.
  void draw_arrows(int mode, bool further_shafts_plain);
  // The template moved sideways to ray k of the beam in direction theta.
  DrawBaseRayDataStruct beam_ray(float theta, int k) const;
  void draw_end_handles();
};

class LampHouse : public BeamSource {
public:
  LampHouse(TCanvas* canvas, World& w);

  void Draw(int mode) override;
  void DrawHandles() override;
  void EmitRays(RayList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;

  static constexpr std::array<RecordField, 5> FIELDS{RAY(), I32(), F32(), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 129);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&RayTemplate, &RayCount, &RaySpacing, &SkipNextDraw, Reserved.data()};
  }
};

class ComplexlH : public BeamSource {
public:
  ComplexlH(TCanvas* canvas, World& w);
  std::array<std::int32_t, 7> RayColours{0xFF, 0x80FF, 0xFFFF, 0xFF00, 0xFFFF00, 0xFF0000, 0xFF0080};
  std::array<float, 7> IndexFactors{1.00f, 1.01f, 1.02f, 1.03f, 1.04f, 1.05f, 1.06f};

  void Draw(int mode) override;
  void DrawHandles() override;
  void EmitRays(RayList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;

  static constexpr std::array<RecordField, 7> FIELDS{RAY(), I32(), F32(), I32(7), F32(7), U8(), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 185);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&RayTemplate,        &RayCount,     &RaySpacing,    RayColours.data(),
            IndexFactors.data(), &SkipNextDraw, Reserved.data()};
  }
};

// The point source and the object arrow share one record layout.
class PointSourceBase : public DrawObjectUnit {
public:
  PointSourceBase(TCanvas* canvas, World& w);
  DrawBaseRayDataStruct RayTemplate;
  std::array<FloatPoint, 11> Points{};
  std::int32_t RayCount = 3;
  float RaySpacing = 10.0f;
  std::uint8_t SkipNextDraw = 1;
  AnsiString Label = "S";

  static constexpr std::array<RecordField, 7> FIELDS{
      RAY(), I32(), F32(), U8(), F32(22), TEXT(MAX_NAME_BYTES), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 221);
  static_assert(offset_of(FIELDS, 4) == 89);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&RayTemplate, &RayCount, &RaySpacing, &SkipNextDraw, &Points[0].X, &Label, Reserved.data()};
  }
  AnsiString CheckLoaded() const override;

protected:
  void head_strokes_plain(FloatPoint from, FloatPoint at);
  // The hit test from the point: a ray end 1 .. last_handle under the
  // handle, the point itself (a handle within 4, the body within 10), or a
  // line from it to an end 1 .. last_line.
  int hit_from_point(int x, int y, int last_handle, int last_line);
};

class PointLampHouse : public PointSourceBase {
public:
  PointLampHouse(TCanvas* canvas, World& w);
  // Ray ends in use: 1 .. RayCount (at most 10).
  int Rays() const { return RayCount < 0 ? 0 : (RayCount > MAX_BEAM_RAYS ? MAX_BEAM_RAYS : RayCount); }

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void EmitRays(RayList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  void Scale(float cx, float cy, float f) override;
};

class RealObject : public PointSourceBase {
public:
  RealObject(TCanvas* canvas, World& w);

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  void BeginCreate(int x, int y) override;
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  void EmitRays(RayList& out) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  void Scale(float cx, float cy, float f) override;

private:
  // Handle points in use: B and the ray ends, 1 .. RayCount + 1 (at most 10).
  int Last() const { return RayCount + 1 > 10 ? 10 : (RayCount + 1 < 1 ? 1 : RayCount + 1); }
  void place_ray_ends();
};

}  // namespace lenssim
