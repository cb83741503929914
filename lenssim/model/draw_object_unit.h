#pragma once
// DrawObjectUnit: the base of every scene object. The editor, the document
// reader and writer and the tracer use objects only through these virtual
// operations; each class's stored record is its constexpr field table.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "lenssim/model/geometry.h"
#include "lenssim/model/record_layouts.h"
#include "lenssim/model/records.h"
#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace lenssim {

// Base record: three counted texts and 31 bytes of fields.
inline constexpr int MAX_NAME_BYTES = 4096;
inline constexpr std::array<RecordField, 13> BASE_FIELDS{TEXT(MAX_NAME_BYTES),
                                                         TEXT(MAX_NAME_BYTES),
                                                         TEXT(MAX_NAME_BYTES),
                                                         U8(),
                                                         I32(),
                                                         I32(),
                                                         I32(),
                                                         I32(),
                                                         U8(),
                                                         I32(),
                                                         I32(),
                                                         I32(),
                                                         U8()};
static_assert(fixed_size(BASE_FIELDS) - 12 == 31);
static_assert(offset_of(BASE_FIELDS, 4) == 13 && offset_of(BASE_FIELDS, 12) == 42);

inline constexpr int RESERVED_BYTES = 40;
// Limits of a stored record: positions and sizes beyond them mean nothing
// on a drawing and would make the canvas work without end.
inline constexpr double MAX_STORED_FLOAT = 1e7;
inline constexpr int MAX_LINE_WIDTH = 100;
inline constexpr int MAX_HANDLE_SIZE = 256;

class DrawObjectUnit {
public:
  DrawObjectUnit(TCanvas* canvas, World& w);
  virtual ~DrawObjectUnit() = default;
  DrawObjectUnit(const DrawObjectUnit&) = default;
  DrawObjectUnit& operator=(const DrawObjectUnit&) = delete;

  FloatPoint LastPoint;
  AnsiString Name = "DrawObjectUnit";
  AnsiString TypeName = "DrawObjectUnit";
  AnsiString SpareText1 = "DrawObjectUnit";
  AnsiString SpareText2 = "DrawObjectUnit";
  std::uint8_t SpareFlag1 = 1;
  TCanvas* Canvas;
  std::int32_t RubberBandColor = 0x0000FF;
  std::int32_t LineColor = 0x0080FF;
  std::int32_t HighlightColor = clRed;
  std::int32_t LineWidth;
  std::uint8_t Filled = 0;
  std::int32_t FillColor = 0xFF0000;
  std::int32_t HandleSize = 16;
  std::int32_t HandleColor = clBlue;
  std::uint8_t SpareFlag2 = 0;
  int ActiveHandle = -1;
  int HandleCount = 0;
  bool CanCopy = true;
  bool CanDelete = true;
  bool Visible = true;
  std::array<std::uint8_t, RESERVED_BYTES> Reserved{};
  // Why the last LoadFromStream failed.
  AnsiString LoadError;

  World& world() const { return *world_; }

  virtual void SetMousePoint(float x, float y) { LastPoint = {x, y}; }
  virtual void Draw(int /*mode*/) {}
  virtual void DrawHandles() {}
  virtual void SetCanvas(TCanvas* canvas) { Canvas = canvas; }
  virtual int HitTest(int /*x*/, int /*y*/) { return 0; }
  virtual bool HitTestRect(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) { return false; }
  virtual void BeginCreate(int /*x*/, int /*y*/) {}
  virtual void DragCreate(int /*x*/, int /*y*/) {}
  virtual void EndCreate(int /*x*/, int /*y*/) {}
  // Appends the object's surfaces (rays) to the caller's list.
  virtual void GetSurfaces(SurfaceList& /*out*/) {}
  virtual void EmitRays(RayList& /*out*/) {}
  virtual std::unique_ptr<DrawObjectUnit> Clone() const { return nullptr; }
  std::unique_ptr<DrawObjectUnit> CloneOffset(int dx, int dy);
  virtual void Move(int /*mode*/, int /*x*/, int /*y*/) {}
  virtual int ShowProperties() { return 0; }
  virtual bool ApplyProperties() { return true; }
  virtual void SetName(const AnsiString& suffix) { Name = TypeName + suffix; }
  virtual void Scale(float /*cx*/, float /*cy*/, float /*factor*/) {}
  virtual bool SaveToStream(TStream& s);
  // The record as far as moving or reshaping the object can change it (the
  // editor compares it before and after a drag); the whole record unless a
  // class holds bulk that no drag touches.
  virtual void SaveShapeToStream(TStream& s) { SaveToStream(s); }
  // Reads the record after its type name. A damaged record gives false with
  // LoadError set; the object is then in no defined state and is discarded.
  virtual bool LoadFromStream(TStream& s);
  void WriteBase(TStream& s);
  bool ReadBase(TStream& s);
  void WriteTypeName(TStream& s);

  // The class's own stored fields after the base record (empty for the base).
  virtual std::span<const RecordField> ClassFields() const { return {}; }
  virtual std::vector<void*> ClassFieldAddrs() { return {}; }
  // What the property form can change beside the record, as a text to
  // compare before and after the form (empty: nothing).
  virtual AnsiString StateOutsideRecord() const { return AnsiString(); }
  // Checks a loaded record; empty when it is sound.
  virtual AnsiString CheckLoaded() const { return AnsiString(); }

  // The body-drag rule: the truncated displacement from LastPoint; false
  // (nothing changes) when it is (0, 0), else LastPoint becomes (x, y).
  bool DragDelta(int x, int y, int& dx, int& dy);

protected:
  // The pen of Draw: XOR in RubberBandColor for mode 1, copy in LineColor.
  void SetDrawPen(int mode);
  // A square handle of HandleSize about p (white, HandleColor outline).
  void DrawHandleSquare(FloatPoint p);
  void SetHandlePen();
  // Shows a message through the world's message box.
  void Message(const AnsiString& text) { world_->Message(text); }

  World* world_;
};

// The line width given to every object of the scene (page property).
void SetLineWidthOfScene(World& w, int width);

}  // namespace lenssim
