/*
 * Turns in-memory structs into little-endian records and back by walking a field table beside a
 * list of addresses. Surface and ray fields recurse: their functions build an address list for a
 * local copy and call the same walkers with their own table. On reading, the first failure sticks
 * in the RecordReader, which makes the remaining steps fall through without touching the stream.
 */
#include "lenssim/model/record_io.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace lenssim {

namespace {

// Values go to the stream little-endian whatever the host order.
void put_u32(RecordWriter& w, std::uint32_t v) {
  // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
  const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
  w.bytes(b, 4);
}

bool get_u32(RecordReader& r, std::uint32_t& v) {
  std::uint8_t b[4];
  if (!r.bytes(b, 4)) return false;
  v = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
  return true;
}

}  // namespace

// The byte budget is taken once, here, so the stream should not be read or moved by others while
// this reader is in use.
RecordReader::RecordReader(TStream& s) : s_(s) { remaining_ = s.Size() - s.Position(); }

void RecordReader::fail(const AnsiString& why) {
  // Later failures are usually consequences of the first, so only the first reason is kept.
  if (ok_) reason_ = why;
  ok_ = false;
}

bool RecordReader::bytes(void* dst, int n) {
  if (!ok_) return false;
  // Checked before the stream is touched, so an oversized request consumes nothing.
  if (n < 0 || n > remaining_) {
    fail("record cut short");
    return false;
  }
  if (n == 0) return true;
  if (s_.Read(dst, n) != n) {
    fail("record cut short");
    return false;
  }
  remaining_ -= n;
  return true;
}

// Each address is cast according to its table entry's kind with no check, so the list must match
// the table in order, type and length.
void write_fields(RecordWriter& w, std::span<const FieldSpec> table, FieldAddrs addrs) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const FieldSpec f = table[i];
    void* p = addrs[i];
    switch (f.kind) {
      case FieldKind::U8:
      case FieldKind::Bytes: w.bytes(p, f.count); break;
      case FieldKind::I32:
        for (int k = 0; k < f.count; ++k) put_u32(w, std::uint32_t(static_cast<std::int32_t*>(p)[k]));
        break;
      case FieldKind::F32:
        for (int k = 0; k < f.count; ++k) {
          std::uint32_t v;
          // Copies the bit pattern unchanged, so 1.0f is stored as 00 00 80 3F.
          std::memcpy(&v, static_cast<float*>(p) + k, 4);
          put_u32(w, v);
        }
        break;
      case FieldKind::Surface:
        for (int k = 0; k < f.count; ++k) write_surface(w, static_cast<DrawObjectLineDataStruct*>(p)[k]);
        break;
      case FieldKind::Ray:
        for (int k = 0; k < f.count; ++k) write_ray(w, static_cast<DrawBaseRayDataStruct*>(p)[k]);
        break;
      case FieldKind::Text: {
        const auto& t = static_cast<AnsiString*>(p)->str();
        // The length precedes the bytes and no terminator follows: "AB" is stored as 02 00 00 00
        // 41 42.
        put_u32(w, std::uint32_t(t.size()));
        w.bytes(t.data(), int(t.size()));
        break;
      }
    }
  }
}

// Fields read before a failure stay stored in their targets, so callers that need all or nothing
// must read into a copy.
bool read_fields(RecordReader& r, std::span<const FieldSpec> table, FieldAddrs addrs) {
  for (std::size_t i = 0; i < table.size() && r.ok(); ++i) {
    const FieldSpec f = table[i];
    void* p = addrs[i];
    switch (f.kind) {
      case FieldKind::U8:
      case FieldKind::Bytes: r.bytes(p, f.count); break;
      case FieldKind::I32:
        for (int k = 0; k < f.count; ++k) {
          std::uint32_t v = 0;
          // This leaves only the inner loop; the outer one then ends because r.ok() is false.
          if (!get_u32(r, v)) break;
          static_cast<std::int32_t*>(p)[k] = std::int32_t(v);
        }
        break;
      case FieldKind::F32:
        for (int k = 0; k < f.count; ++k) {
          std::uint32_t v = 0;
          if (!get_u32(r, v)) break;
          float f;
          std::memcpy(&f, &v, 4);
          // Written as a negated <= so that NaN, which fails every comparison, is refused along
          // with infinities and large values. A limit of 0 turns the check off.
          if (r.float_limit() > 0 && !(std::fabs(f) <= r.float_limit())) {
            r.fail("number out of range");
            break;
          }
          static_cast<float*>(p)[k] = f;
        }
        break;
      case FieldKind::Surface:
        for (int k = 0; k < f.count; ++k) read_surface(r, static_cast<DrawObjectLineDataStruct*>(p)[k]);
        break;
      case FieldKind::Ray:
        for (int k = 0; k < f.count; ++k) read_ray(r, static_cast<DrawBaseRayDataStruct*>(p)[k]);
        break;
      case FieldKind::Text: {
        std::uint32_t n = 0;
        if (!get_u32(r, n)) break;
        // Tested before the string is allocated, so a damaged length cannot demand a huge buffer.
        // With 10 bytes left, a length of 11 is refused.
        if (std::int32_t(n) < 0 || std::int64_t(n) > f.count || std::int64_t(n) > r.remaining()) {
          r.fail("bad text length");
          break;
        }
        std::string t(n, '\0');
        if (r.bytes(t.data(), int(n))) *static_cast<AnsiString*>(p) = AnsiString(std::move(t));
        break;
      }
    }
  }
  return r.ok();
}

namespace {

// Slot 0 is a placeholder that both callers replace with a four-float array. The Centre and Focus2
// entries cover two floats each and rely on Y directly following X.
std::array<void*, 17> surface_addrs(DrawObjectLineDataStruct& s) {
  return {&s.Point1.X,  &s.Slope,       &s.Intercept, &s.Direction,   &s.Vertical,   s.Pad29.data(),
          &s.VerticalX, &s.Kind,        &s.Shape,     &s.Orientation, &s.Index,      &s.Id,
          &s.Radius,    s.Pad60.data(), &s.Centre.X,  &s.Focus2.X,    s.Links.data()};
}

std::array<void*, 17> ray_addrs(DrawBaseRayDataStruct& r) {
  return {&r.Behind.X,      &r.Slope,       &r.Intercept,     &r.Direction, &r.Vertical,    r.Pad29.data(),
          &r.VerticalX,     &r.IndexFactor, &r.Color,         &r.MergeDraw, r.Pad45.data(), &r.ImageMode,
          r.NameRef.data(), &r.Group,       &r.LastSurfaceId, &r.LineWidth, r.Tail.data()};
}

// Point1 and Point2 (Behind and Start) must be adjacent for the F32(4) entry.
static_assert(offsetof(FloatPoint, Y) == 4);

}  // namespace

void write_surface(RecordWriter& w, const DrawObjectLineDataStruct& s) {
  // Point1 then Point2: four floats, written from a local copy so the
  // struct's member order never matters.
  DrawObjectLineDataStruct c = s;
  float pts[4] = {c.Point1.X, c.Point1.Y, c.Point2.X, c.Point2.Y};
  auto a = surface_addrs(c);
  a[0] = pts;
  write_fields(w, SURFACE_FIELDS, a);
}

bool read_surface(RecordReader& r, DrawObjectLineDataStruct& s) {
  float pts[4] = {};
  // Starting from s and assigning back only on success leaves the caller's surface untouched by a
  // failed read.
  DrawObjectLineDataStruct c = s;
  auto a = surface_addrs(c);
  a[0] = pts;
  if (!read_fields(r, SURFACE_FIELDS, a)) return false;
  c.Point1 = {pts[0], pts[1]};
  c.Point2 = {pts[2], pts[3]};
  s = c;
  return true;
}

void write_ray(RecordWriter& w, const DrawBaseRayDataStruct& ray) {
  DrawBaseRayDataStruct c = ray;
  float pts[4] = {c.Behind.X, c.Behind.Y, c.Start.X, c.Start.Y};
  auto a = ray_addrs(c);
  // Redirects the first entry to the local array, which must stay alive until write_fields
  // returns.
  a[0] = pts;
  write_fields(w, RAY_FIELDS, a);
}

bool read_ray(RecordReader& r, DrawBaseRayDataStruct& ray) {
  float pts[4] = {};
  // Members outside the table keep the caller's values, except the source name, which is cleared
  // below.
  DrawBaseRayDataStruct c = ray;
  auto a = ray_addrs(c);
  a[0] = pts;
  if (!read_fields(r, RAY_FIELDS, a)) return false;
  c.Behind = {pts[0], pts[1]};
  c.Start = {pts[2], pts[3]};
  // A stored ray carries no name.
  c.SourceName = AnsiString();
  ray = c;
  return true;
}

}  // namespace lenssim
