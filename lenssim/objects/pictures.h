#pragma once
// Text annotation, imaging-system demonstrator and inserted picture.
#include <memory>
#include <vector>

#include "lenssim/objects/object_support.h"

namespace lenssim {

inline constexpr int MAX_TEXT_BYTES = 1 << 20;
inline constexpr int FONT_NAME_BYTES = 100;
// The font sizes (points) the font dialog of the property form offers.
inline constexpr int MIN_TEXT_FONT_SIZE = 1;
inline constexpr int MAX_TEXT_FONT_SIZE = 512;
// The largest side of the imaging system's object and screen panels when
// read (the program draws them 46 x 212 and 100 x 350); each panel is drawn
// through a bitmap of its size.
inline constexpr int MAX_PANEL_SIZE = 2048;

// Four corners of an axis-parallel box: 0 press corner, 2 opposite corner.
class BoxObject : public DrawObjectUnit {
public:
  BoxObject(TCanvas* canvas, World& w);
  std::array<FloatPoint, 4> Corners{};

  void BeginCreate(int x, int y) override { Corners[0] = {float(x), float(y)}; }
  void Move(int mode, int x, int y) override;
  void Scale(float cx, float cy, float f) override { ScalePoints(Corners.data(), 4, cx, cy, f); }
  bool HitTestRect(int x1, int y1, int x2, int y2) override;

protected:
  void set_opposite(FloatPoint m);
  int hit_box(int x, int y);
  void outline();
  void handles_with_outline();
};

class DrawString : public BoxObject {
public:
  DrawString(TCanvas* canvas, World& w);
  std::vector<AnsiString> TextLines;
  AnsiString PlaceholderText;
  std::uint8_t Framed = 1;
  TFont TextFont;
  std::uint8_t SpareFlag = 0;
  std::uint8_t SkipFirstDraw = 1;

  // The lines joined, each ended by CR LF; setting splits at line breaks.
  AnsiString ListText() const;
  void SetListText(const AnsiString& text);

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override { return hit_box(x, y); }
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  bool SaveToStream(TStream& s) override;
  bool LoadFromStream(TStream& s) override;

  static constexpr std::array<RecordField, 9> FIELDS{
      F32(8), U8(), I32(), I32(), BYTES(FONT_NAME_BYTES), U8(), U8(), TEXT(MAX_TEXT_BYTES), BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 187 && offset_of(FIELDS, 7) == 143);
  std::span<const RecordField> ClassFields() const override { return FIELDS; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&Corners[0].X, &Framed,        &font_size_, &font_colour_,  font_name_.data(),
            &SpareFlag,    &SkipFirstDraw, &text_,      Reserved.data()};
  }
  AnsiString CheckLoaded() const override;

private:
  // The stored form of the font and text; the name bytes past the name are
  // kept as read.
  std::int32_t font_size_ = 0;
  std::int32_t font_colour_ = 0;
  std::array<std::uint8_t, FONT_NAME_BYTES> font_name_{};
  AnsiString text_;
};

class DrawImage : public BoxObject {
public:
  DrawImage(TCanvas* canvas, World& w);
  AnsiString EmptyCaption;
  OwnedPicture Picture;
  std::uint8_t HasPicture = 0;
  std::uint8_t SpareFlag = 1;
  std::uint8_t SkipFirstDraw = 1;

  void Draw(int mode) override;
  void DrawHandles() override { handles_with_outline(); }
  int HitTest(int x, int y) override { return hit_box(x, y); }
  void DragCreate(int x, int y) override;
  void EndCreate(int x, int y) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  int ShowProperties() override;
  bool ApplyProperties() override;
  bool SaveToStream(TStream& s) override;
  void SaveShapeToStream(TStream& s) override;
  bool LoadFromStream(TStream& s) override;

  static constexpr std::array<RecordField, 4> HEAD_FIELDS{F32(8), U8(), U8(), U8()};
  static constexpr std::array<RecordField, 1> TAIL_FIELDS{BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(HEAD_FIELDS) + fixed_size(TAIL_FIELDS) == 75);

private:
  // The picture's bytes as read (or as first written), written back while the
  // picture is unchanged; shared by copies, as the picture is.
  std::shared_ptr<const std::vector<std::uint8_t>> stored_bmp_;
  const TBitmap* stored_for_ = nullptr;
};

class ImagingSystem : public DrawObjectUnit {
public:
  ImagingSystem(TCanvas* canvas, World& w);
  std::array<FloatPoint, 10> BenchPoints{FloatPoint{100, 20}, {700, 20}, {700, 420}, {100, 420}, {150, 150},
                                         {150, 290},          {400, 50}, {400, 390}, {600, 50},  {600, 380}};
  FloatPoint SparePoint;
  FloatPoint ObjectPanelPos{20, 150};
  FloatPoint ScreenPanelPos{620, 20};
  FloatPoint ImageA;
  FloatPoint ImageB;
  OwnedPicture ObjectPicture;
  OwnedPicture PanelPicture;
  OwnedPicture ScreenPicture;
  std::uint8_t SpareFlag = 0;
  std::uint8_t ShowPanels = 1;
  std::uint8_t ShowFrame = 1;
  float FocalLength = 100;
  // The part the last press found (see HitTest); it steers the drag only.
  float DragPart = -1;
  // The record's slot for that part, kept as read (-1 for a new system): a
  // press is no edit, so it changes neither the saved document nor the
  // history's snapshots.
  float StoredDragPart = -1;
  std::uint8_t ShowRays = 1;
  AnsiString DataFolder;
  std::int32_t ObjectPanelWidth = 46;
  std::int32_t ObjectPanelHeight = 212;
  std::int32_t ScreenPanelWidth = 100;
  std::int32_t ScreenPanelHeight = 350;
  std::uint8_t SkipFirstDraw = 0;

  // Whether the last normal draw found an image (false in the focal plane).
  bool HasImage() const { return has_image_; }
  bool ImageIsReal() const;
  // Works out A' and B' from the object, the lens and the focal length.
  void ComputeImage();
  // The blur level the screen panel shows (−1: none).
  int BlurLevel() const;
  // Where and how large the screen picture is drawn on the screen panel.
  TRect ScreenPictureRect() const;

  void Draw(int mode) override;
  void DrawHandles() override;
  int HitTest(int x, int y) override;
  bool HitTestRect(int x1, int y1, int x2, int y2) override;
  std::unique_ptr<DrawObjectUnit> Clone() const override { return CloneOf(*this); }
  void Move(int mode, int x, int y) override;
  int ShowProperties() override;
  bool ApplyProperties() override;
  AnsiString StateOutsideRecord() const override { return ShowFrame ? "1" : "0"; }
  void Scale(float cx, float cy, float f) override { ScalePoints(BenchPoints.data(), 10, cx, cy, f); }
  void DrawImagingRays();
  void DrawPanels();

  static constexpr std::array<RecordField, 16> FIELDS{F32(20), F32(2), F32(2), F32(2), F32(2), F32(2), U8(),  U8(),
                                                      F32(),   F32(),  U8(),   I32(),  I32(),  I32(),  I32(), U8()};
  static constexpr std::array<RecordField, 1> TAIL{BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(FIELDS) == 148 && offset_of(FIELDS, 8) == 122 && offset_of(FIELDS, 11) == 131);
  std::span<const RecordField> ClassFields() const override { return record_; }
  std::vector<void*> ClassFieldAddrs() override {
    return {&BenchPoints[0].X, &SparePoint.X,     &ObjectPanelPos.X,  &ScreenPanelPos.X, &ImageA.X,
            &ImageB.X,         &SpareFlag,        &ShowPanels,        &FocalLength,      &StoredDragPart,
            &ShowRays,         &ObjectPanelWidth, &ObjectPanelHeight, &ScreenPanelWidth, &ScreenPanelHeight,
            &SkipFirstDraw,    Reserved.data()};
  }
  AnsiString CheckLoaded() const override;

private:
  static constexpr std::array<RecordField, 17> record_{F32(20),
                                                       F32(2),
                                                       F32(2),
                                                       F32(2),
                                                       F32(2),
                                                       F32(2),
                                                       U8(),
                                                       U8(),
                                                       F32(),
                                                       F32(),
                                                       U8(),
                                                       I32(),
                                                       I32(),
                                                       I32(),
                                                       I32(),
                                                       U8(),
                                                       BYTES(RESERVED_BYTES)};
  static_assert(fixed_size(record_) == 188);
  bool has_image_ = false;
  void clip_to(const TRect& r);
  FloatPoint axis_left() const { return MidPoint(BenchPoints[0], BenchPoints[3]); }
  FloatPoint axis_right() const { return MidPoint(BenchPoints[1], BenchPoints[2]); }
};

// The text the imaging system's data folder is made from.
AnsiString ImagingDataFolder(const World& w);

}  // namespace lenssim
