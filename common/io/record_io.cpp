/*
 * Reads and writes documents as little-endian binary records. The reader tracks in remaining_ how
 * many bytes are left and throws DocumentDamaged when a value would run past them or break a
 * limit. Numbers and texts go through bytes on both sides, which splits large blocks into chunks.
 * write_fields and read_fields walk a table of field descriptions beside a list of addresses, so a
 * record reads back only if both use the same field order, kinds and counts.
 */
#include "common/io/record_io.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace common {

RecordReader::RecordReader(TStream& s) : s_(s) {
  end_ = s.Size();
  remaining_ = end_ - s.Position();
  // Reading starts at the stream's current position; one past the end counts as nothing left, so
  // the first byte asked for fails.
  if (remaining_ < 0) remaining_ = 0;
}

void RecordReader::fail(const std::string& what) const {
  throw DocumentDamaged(what + " (at byte " + std::to_string(position()) + " of " + std::to_string(end_) + ")");
}

void RecordReader::need(std::int64_t n) {
  if (n < 0 || n > remaining_) fail("the document ends early");
}

void RecordReader::bytes(void* dst, std::int64_t n) {
  need(n);
  auto* p = static_cast<char*>(dst);
  // The stream reads and writes at most an int at a time.
  for (std::int64_t left = n; left > 0;) {
    const int chunk = int(std::min<std::int64_t>(left, 1 << 30));
    if (s_.Read(p, chunk) != chunk) fail("the document ends early");
    p += chunk;
    left -= chunk;
    // Lowered chunk by chunk, so it stays true if a later chunk fails.
    remaining_ -= chunk;
  }
}

void RecordReader::skip(std::int64_t n) {
  need(n);
  s_.Seek(n, soCurrent);
  remaining_ -= n;
}

std::uint8_t RecordReader::u8() {
  std::uint8_t v;
  bytes(&v, 1);
  return v;
}

std::uint32_t RecordReader::u32() {
  std::uint8_t b[4];
  bytes(b, 4);
  // Assembled by shifts, so the result does not depend on the machine's byte order: bytes 1, 2, 0,
  // 0 give 1 + 2 * 256 = 513.
  return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

double RecordReader::checked(double v) {
  // The comparison is negated so that NaN, for which <= is false, is refused as well. A limit of 0
  // or less turns the check off.
  if (float_limit_ > 0 && !(std::fabs(v) <= float_limit_)) fail("a number out of range");
  return v;
}

float RecordReader::f32() {
  const std::uint32_t bits = u32();
  float v;
  std::memcpy(&v, &bits, 4);
  checked(v);
  return v;
}

double RecordReader::f64() {
  // The low word is read in its own statement because two u32() calls inside one expression could
  // run in either order.
  const std::uint64_t lo = u32();
  const std::uint64_t bits = lo | std::uint64_t(u32()) << 32;
  double v;
  std::memcpy(&v, &bits, 8);
  return checked(v);
}

AnsiString RecordReader::text(int limit, const char* what) {
  const std::int32_t n = i32();
  // Checked before the string is allocated, so a damaged length cannot demand memory for bytes the
  // document does not hold.
  if (n < 0 || n > limit || n > remaining_)
    fail(std::string(what) + ": a length of " + std::to_string(n) + " bytes does not fit");
  std::string t(std::size_t(n), '\0');
  bytes(t.data(), n);
  return AnsiString(std::move(t));
}

AnsiString RecordReader::zero_ended_text(const char* what) {
  const std::uint32_t n = u32();
  // n text bytes and the zero byte, counted without overflow.
  if (std::int64_t(n) + 1 > remaining_) fail(std::string(what) + " is longer than the rest of the document");
  std::string t(std::size_t(n) + 1, '\0');
  bytes(t.data(), std::int64_t(n) + 1);
  // The text ends at its first zero byte, but all n + 1 bytes have been consumed, so the next
  // field starts at the right place: with n = 5 and a zero after two letters, the text has 2
  // characters and 6 bytes are read.
  t.resize(std::strlen(t.c_str()));
  return AnsiString(std::move(t));
}

std::uint32_t RecordReader::count(std::uint32_t capacity, const char* what) {
  const std::uint32_t n = u32();
  if (n > capacity)
    fail(std::string(what) + ": " + std::to_string(n) + " records for a table of " + std::to_string(capacity));
  return n;
}

std::uint32_t RecordReader::count_fitting(std::size_t min_item_bytes, const char* what) {
  const std::uint32_t n = u32();
  // Multiplied in 64 bits, since 536870912 items of 8 bytes would wrap to 0 in 32. This only
  // bounds the count by the smallest item size; larger items are still checked as they are read. A
  // minimum of 0 skips the test.
  if (min_item_bytes && std::uint64_t(n) * min_item_bytes > std::uint64_t(remaining_))
    fail(std::string(what) + ": " + std::to_string(n) + " items do not fit in the rest of the document");
  return n;
}

void RecordWriter::bytes(const void* src, std::int64_t n) {
  auto* p = static_cast<const char*>(src);
  for (std::int64_t left = n; left > 0;) {
    const int chunk = int(std::min<std::int64_t>(left, 1 << 30));
    s_.WriteBuffer(p, chunk);
    p += chunk;
    left -= chunk;
  }
}

void RecordWriter::u32(std::uint32_t v) {
  const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
  bytes(b, 4);
}

void RecordWriter::f32(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  u32(bits);
}

void RecordWriter::f64(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  u32(std::uint32_t(bits));
  u32(std::uint32_t(bits >> 32));
}

void RecordWriter::text(const AnsiString& s) {
  const std::string& t = s.str();
  i32(std::int32_t(t.size()));
  bytes(t.data(), std::int64_t(t.size()));
}

void RecordWriter::zero_ended_text(const AnsiString& s) {
  const std::string& t = s.str();
  const std::size_t zero = t.find('\0');
  // The length stops at an embedded zero byte, because zero_ended_text on the reading side would
  // cut the text there anyway.
  const std::size_t n = zero == std::string::npos ? t.size() : zero;
  u32(std::uint32_t(n));
  bytes(t.data(), std::int64_t(n));
  u8(0);
}

namespace {
void check_addrs(std::span<const RecordField> table, FieldAddrs addrs) {
  // A mismatch is a mistake in the calling code, not in a document, hence logic_error rather than
  // DocumentDamaged. Only the lengths are compared, not the types behind the addresses.
  if (table.size() != addrs.size()) throw std::logic_error("a record table and its field addresses differ in length");
}
}  // namespace

void write_fields(RecordWriter& w, std::span<const RecordField> table, FieldAddrs addrs) {
  check_addrs(table, addrs);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RecordField f = table[i];
    // The pointer is cast by the field's kind alone, so it must point to f.count elements of
    // exactly that type, or to a single AnsiString or record for Text and Record.
    void* p = addrs[i];
    switch (f.kind) {
      case FieldKind::U8:
      case FieldKind::Bytes: w.bytes(p, f.count); break;
      case FieldKind::I32:
        for (int k = 0; k < f.count; ++k) w.i32(static_cast<std::int32_t*>(p)[k]);
        break;
      case FieldKind::F32:
        for (int k = 0; k < f.count; ++k) w.f32(static_cast<float*>(p)[k]);
        break;
      case FieldKind::F64:
        for (int k = 0; k < f.count; ++k) w.f64(static_cast<double*>(p)[k]);
        break;
      case FieldKind::Text: w.text(*static_cast<AnsiString*>(p)); break;
      case FieldKind::Record: f.record->write(w, p); break;
    }
  }
}

// A failure throws partway through, with the fields before it already overwritten.
void read_fields(RecordReader& r, std::span<const RecordField> table, FieldAddrs addrs) {
  check_addrs(table, addrs);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RecordField f = table[i];
    void* p = addrs[i];
    switch (f.kind) {
      case FieldKind::U8:
      case FieldKind::Bytes: r.bytes(p, f.count); break;
      case FieldKind::I32:
        for (int k = 0; k < f.count; ++k) static_cast<std::int32_t*>(p)[k] = r.i32();
        break;
      case FieldKind::F32:
        for (int k = 0; k < f.count; ++k) static_cast<float*>(p)[k] = r.f32();
        break;
      case FieldKind::F64:
        for (int k = 0; k < f.count; ++k) static_cast<double*>(p)[k] = r.f64();
        break;
      // For Text, count is the longest length in bytes accepted, not a number of elements;
      // write_fields does not look at it.
      case FieldKind::Text: *static_cast<AnsiString*>(p) = r.text(f.count); break;
      case FieldKind::Record: f.record->read(r, p); break;
    }
  }
}

}  // namespace common
