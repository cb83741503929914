#pragma once
// Checked reading and writing of stored records: little-endian, unpadded.
//
// A record's layout is a constexpr table of fields. The writer and the reader
// walk the same table over a matching list of field addresses, so the two
// cannot drift apart, and a layout's file pins its size and offsets with
// static_asserts (fixed_size, offset_of).
//
// The reader checks every length against the bytes left and every count
// against the bound it is read for. A failed check throws DocumentDamaged,
// naming the place and the byte, so a damaged document is never read past
// its end or into a table beyond its capacity; the caller turns it into its
// message and keeps the open document.
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/streams.h"

namespace common {

// A document that cannot be what its layout says: it ends early, or a count,
// a length or a number does not fit. `what` names the place.
class DocumentDamaged : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class RecordReader;
class RecordWriter;

enum class FieldKind : std::uint8_t {
  U8,      // one byte
  I32,     // int32
  F32,     // float32
  F64,     // float64
  Bytes,   // count raw bytes (std::uint8_t array)
  Text,    // int32 n + n bytes (AnsiString); n checked against the limit
  Record,  // a nested record with its own layout
};

// A nested record: its stored size and the routines that walk its table.
struct NestedRecord {
  int size;
  void (*write)(RecordWriter&, const void*);
  void (*read)(RecordReader&, void*);
};

struct RecordField {
  FieldKind kind;
  int count = 1;  // elements (U8/I32/F32/F64), bytes (Bytes), byte limit (Text); 1 for Record
  const NestedRecord* record = nullptr;
};

constexpr RecordField U8(int n = 1) { return {FieldKind::U8, n}; }
constexpr RecordField I32(int n = 1) { return {FieldKind::I32, n}; }
constexpr RecordField F32(int n = 1) { return {FieldKind::F32, n}; }
constexpr RecordField F64(int n = 1) { return {FieldKind::F64, n}; }
constexpr RecordField BYTES(int n) { return {FieldKind::Bytes, n}; }
constexpr RecordField TEXT(int limit) { return {FieldKind::Text, limit}; }
constexpr RecordField RECORD(const NestedRecord& r) { return {FieldKind::Record, 1, &r}; }

// Fixed width of a field; a counted text counts its 4-byte length only.
constexpr int field_width(RecordField f) {
  switch (f.kind) {
    case FieldKind::U8:
    case FieldKind::Bytes: return f.count;
    case FieldKind::I32:
    case FieldKind::F32: return 4 * f.count;
    case FieldKind::F64: return 8 * f.count;
    case FieldKind::Text: return 4;
    case FieldKind::Record: return f.record->size;
  }
  return 0;
}

template <std::size_t N>
constexpr int fixed_size(const std::array<RecordField, N>& t) {
  int n = 0;
  for (const auto& f : t) n += field_width(f);
  return n;
}

// Offset of field i, assuming the counted texts before it are empty.
template <std::size_t N>
constexpr int offset_of(const std::array<RecordField, N>& t, std::size_t i) {
  int n = 0;
  for (std::size_t k = 0; k < i; ++k) n += field_width(t[k]);
  return n;
}

// Reads from a stream's position to its end.
class RecordReader {
public:
  explicit RecordReader(TStream& s);

  std::int64_t remaining() const { return remaining_; }
  // Where the next byte comes from, counted from the stream's start.
  std::int64_t position() const { return end_ - remaining_; }

  std::uint8_t u8();
  std::int32_t i32() { return std::int32_t(u32()); }
  std::uint32_t u32();
  float f32();
  double f64();
  void bytes(void* dst, std::int64_t n);
  void skip(std::int64_t n);
  // int32 n and n bytes, n at most `limit`.
  AnsiString text(int limit, const char* what = "a text");
  // uint32 n, n bytes and a zero byte; the text ends at its first zero byte.
  AnsiString zero_ended_text(const char* what = "a text");
  // A uint32 count that must not exceed `capacity`.
  std::uint32_t count(std::uint32_t capacity, const char* what);
  // A uint32 count of items of at least `min_item_bytes` each that must fit
  // in what is left.
  std::uint32_t count_fitting(std::size_t min_item_bytes, const char* what);

  // When set, every float read must be finite and within +-limit.
  void set_float_limit(double limit) { float_limit_ = limit; }

  [[noreturn]] void fail(const std::string& what) const;

private:
  void need(std::int64_t n);
  double checked(double v);

  TStream& s_;
  std::int64_t end_;
  std::int64_t remaining_;
  double float_limit_ = 0;
};

class RecordWriter {
public:
  explicit RecordWriter(TStream& s) : s_(s) {}
  void u8(std::uint8_t v) { bytes(&v, 1); }
  void i32(std::int32_t v) { u32(std::uint32_t(v)); }
  void u32(std::uint32_t v);
  void f32(float v);
  void f64(double v);
  void bytes(const void* src, std::int64_t n);
  // int32 n and the n bytes.
  void text(const AnsiString& s);
  // uint32 n, the text up to its first zero byte and one zero byte.
  void zero_ended_text(const AnsiString& s);

private:
  TStream& s_;
};

// Field addresses, one per table entry, in table order: a float array for
// F32(n), an AnsiString for TEXT, the record for RECORD.
using FieldAddrs = std::span<void* const>;

void write_fields(RecordWriter& w, std::span<const RecordField> table, FieldAddrs addrs);
// Throws DocumentDamaged; the fields read before the failure hold their new
// values.
void read_fields(RecordReader& r, std::span<const RecordField> table, FieldAddrs addrs);

}  // namespace common
