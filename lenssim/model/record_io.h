#pragma once
// Stored layouts of the ".exo" records: little-endian, unpadded. Each record
// is a constexpr table of fields; the writer and the reader walk the same
// table over a matching list of field addresses, so the two cannot drift
// apart, and static_asserts pin every size and offset to the document format.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "lenssim/model/records.h"
#include "platform/vcl/ansistring.h"
#include "platform/vcl/streams.h"

namespace lenssim {

enum class FieldKind : std::uint8_t {
  U8,       // one byte
  I32,      // int32
  F32,      // float32
  Bytes,    // count raw bytes (std::uint8_t array)
  Surface,  // an 88-byte surface record
  Ray,      // an 80-byte ray record
  Text,     // int32 n + n bytes (AnsiString); n checked against the limit
};

struct FieldSpec {
  FieldKind kind;
  int count = 1;  // elements (U8/I32/F32/Surface/Ray), bytes (Bytes), byte limit (Text)
};

constexpr FieldSpec U8(int n = 1) { return {FieldKind::U8, n}; }
constexpr FieldSpec I32(int n = 1) { return {FieldKind::I32, n}; }
constexpr FieldSpec F32(int n = 1) { return {FieldKind::F32, n}; }
constexpr FieldSpec BYTES(int n) { return {FieldKind::Bytes, n}; }
constexpr FieldSpec SURFACE() { return {FieldKind::Surface, 1}; }
constexpr FieldSpec RAY() { return {FieldKind::Ray, 1}; }
constexpr FieldSpec TEXT(int limit) { return {FieldKind::Text, limit}; }

inline constexpr int SURFACE_RECORD_SIZE = 88;
inline constexpr int RAY_RECORD_SIZE = 80;

// Fixed width of a field; a counted text counts its 4-byte length only.
constexpr int field_width(FieldSpec f) {
  switch (f.kind) {
    case FieldKind::U8: return f.count;
    case FieldKind::I32:
    case FieldKind::F32: return 4 * f.count;
    case FieldKind::Bytes: return f.count;
    case FieldKind::Surface: return SURFACE_RECORD_SIZE * f.count;
    case FieldKind::Ray: return RAY_RECORD_SIZE * f.count;
    case FieldKind::Text: return 4;
  }
  return 0;
}

template <std::size_t N>
constexpr int fixed_size(const std::array<FieldSpec, N>& t) {
  int n = 0;
  for (const auto& f : t) n += field_width(f);
  return n;
}

// Offset of field i, assuming the counted texts before it are empty.
template <std::size_t N>
constexpr int offset_of(const std::array<FieldSpec, N>& t, std::size_t i) {
  int n = 0;
  for (std::size_t k = 0; k < i; ++k) n += field_width(t[k]);
  return n;
}

// Surface record: 88 bytes.
inline constexpr std::array<FieldSpec, 17> SURFACE_FIELDS{
    F32(4),                     // Point1, Point2
    F32(),    F32(),    F32(),  // Slope/ArcFrom, Intercept/ArcTo, Direction
    U8(),     BYTES(3),         // Vertical, reserved
    F32(),                      // VerticalX
    I32(),    I32(),    I32(),  // Kind, Shape, Orientation
    F32(),    I32(),    F32(),  // Index, Id, Radius
    BYTES(4),                   // reserved
    F32(2),   F32(2),           // Centre/Focus1, Focus2
    BYTES(8)                    // Next, Prev (not interpreted)
};
static_assert(fixed_size(SURFACE_FIELDS) == 88);
static_assert(offset_of(SURFACE_FIELDS, 4) == 28);
static_assert(offset_of(SURFACE_FIELDS, 6) == 32);
static_assert(offset_of(SURFACE_FIELDS, 7) == 36);
static_assert(offset_of(SURFACE_FIELDS, 10) == 48);
static_assert(offset_of(SURFACE_FIELDS, 12) == 56);
static_assert(offset_of(SURFACE_FIELDS, 14) == 64);
static_assert(offset_of(SURFACE_FIELDS, 16) == 80);

// Ray record: 80 bytes.
inline constexpr std::array<FieldSpec, 17> RAY_FIELDS{
    F32(4),                     // Behind, Start
    F32(),    F32(),    F32(),  // Slope, Intercept, Direction
    U8(),     BYTES(3),         // Vertical, reserved
    F32(),    F32(),    I32(),  // VerticalX, IndexFactor, Color
    U8(),     BYTES(3),         // MergeDraw, reserved
    I32(),    BYTES(4),         // ImageMode, SourceName reference
    I32(),    I32(),    I32(),  // Group, LastSurfaceId, LineWidth
    BYTES(12)                   // Next, Prev, reserved
};
static_assert(fixed_size(RAY_FIELDS) == 80);
static_assert(offset_of(RAY_FIELDS, 6) == 32);
static_assert(offset_of(RAY_FIELDS, 8) == 40);
static_assert(offset_of(RAY_FIELDS, 9) == 44);
static_assert(offset_of(RAY_FIELDS, 11) == 48);
static_assert(offset_of(RAY_FIELDS, 12) == 52);
static_assert(offset_of(RAY_FIELDS, 13) == 56);
static_assert(offset_of(RAY_FIELDS, 16) == 68);

// Reads a stream with every length checked against what is left; the first
// failure is kept as the reason and every later read fails too.
class RecordReader {
public:
  explicit RecordReader(TStream& s);
  bool ok() const { return ok_; }
  const AnsiString& reason() const { return reason_; }
  void fail(const AnsiString& why);
  std::int64_t remaining() const { return remaining_; }
  bool bytes(void* dst, int n);
  // When set, every float read must be finite and within +-limit.
  void set_float_limit(double limit) { float_limit_ = limit; }
  double float_limit() const { return float_limit_; }

private:
  double float_limit_ = 0;
  TStream& s_;
  std::int64_t remaining_;
  bool ok_ = true;
  AnsiString reason_;
};

class RecordWriter {
public:
  explicit RecordWriter(TStream& s) : s_(s) {}
  void bytes(const void* src, int n) {
    if (n > 0) s_.WriteBuffer(src, n);
  }

private:
  TStream& s_;
};

// Field addresses, one per table entry, in table order.
using FieldAddrs = std::span<void* const>;

void write_fields(RecordWriter& w, std::span<const FieldSpec> table, FieldAddrs addrs);
bool read_fields(RecordReader& r, std::span<const FieldSpec> table, FieldAddrs addrs);

void write_surface(RecordWriter& w, const DrawObjectLineDataStruct& s);
bool read_surface(RecordReader& r, DrawObjectLineDataStruct& s);
void write_ray(RecordWriter& w, const DrawBaseRayDataStruct& ray);
bool read_ray(RecordReader& r, DrawBaseRayDataStruct& ray);

}  // namespace lenssim
