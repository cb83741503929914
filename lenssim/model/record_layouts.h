#pragma once
// The stored layouts of the ".exo" surface and ray records, on the checked
// record reader and writer of common/io (little-endian, unpadded; each
// layout a constexpr table that both the reader and the writer walk, with
// its size and offsets pinned by static_asserts).
#include <array>

#include "common/io/record_io.h"
#include "lenssim/model/records.h"

namespace lenssim {

using common::BYTES;
using common::DocumentDamaged;
using common::F32;
using common::FieldAddrs;
using common::fixed_size;
using common::I32;
using common::offset_of;
using common::read_fields;
using common::RecordField;
using common::RecordReader;
using common::RecordWriter;
using common::TEXT;
using common::U8;
using common::write_fields;

inline constexpr int SURFACE_RECORD_SIZE = 88;
inline constexpr int RAY_RECORD_SIZE = 80;

void write_surface(RecordWriter& w, const DrawObjectLineDataStruct& s);
void read_surface(RecordReader& r, DrawObjectLineDataStruct& s);
void write_ray(RecordWriter& w, const DrawBaseRayDataStruct& ray);
void read_ray(RecordReader& r, DrawBaseRayDataStruct& ray);

namespace detail {
inline void write_surface_at(RecordWriter& w, const void* p) {
  write_surface(w, *static_cast<const DrawObjectLineDataStruct*>(p));
}
inline void read_surface_at(RecordReader& r, void* p) { read_surface(r, *static_cast<DrawObjectLineDataStruct*>(p)); }
inline void write_ray_at(RecordWriter& w, const void* p) {
  write_ray(w, *static_cast<const DrawBaseRayDataStruct*>(p));
}
inline void read_ray_at(RecordReader& r, void* p) { read_ray(r, *static_cast<DrawBaseRayDataStruct*>(p)); }
}  // namespace detail

inline constexpr common::NestedRecord SURFACE_RECORD{SURFACE_RECORD_SIZE, detail::write_surface_at,
                                                     detail::read_surface_at};
inline constexpr common::NestedRecord RAY_RECORD{RAY_RECORD_SIZE, detail::write_ray_at, detail::read_ray_at};

// A surface record (DrawObjectLineDataStruct) or a ray record
// (DrawBaseRayDataStruct) inside another record.
constexpr RecordField SURFACE() { return common::RECORD(SURFACE_RECORD); }
constexpr RecordField RAY() { return common::RECORD(RAY_RECORD); }

// Surface record: 88 bytes.
inline constexpr std::array<RecordField, 17> SURFACE_FIELDS{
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
static_assert(fixed_size(SURFACE_FIELDS) == SURFACE_RECORD_SIZE);
static_assert(offset_of(SURFACE_FIELDS, 4) == 28);
static_assert(offset_of(SURFACE_FIELDS, 6) == 32);
static_assert(offset_of(SURFACE_FIELDS, 7) == 36);
static_assert(offset_of(SURFACE_FIELDS, 10) == 48);
static_assert(offset_of(SURFACE_FIELDS, 12) == 56);
static_assert(offset_of(SURFACE_FIELDS, 14) == 64);
static_assert(offset_of(SURFACE_FIELDS, 16) == 80);

// Ray record: 80 bytes.
inline constexpr std::array<RecordField, 17> RAY_FIELDS{
    F32(4),                     // Behind, Start
    F32(),    F32(),    F32(),  // Slope, Intercept, Direction
    U8(),     BYTES(3),         // Vertical, reserved
    F32(),    F32(),    I32(),  // VerticalX, IndexFactor, Color
    U8(),     BYTES(3),         // MergeDraw, reserved
    I32(),    BYTES(4),         // ImageMode, SourceName reference
    I32(),    I32(),    I32(),  // Group, LastSurfaceId, LineWidth
    BYTES(12)                   // Next, Prev, reserved
};
static_assert(fixed_size(RAY_FIELDS) == RAY_RECORD_SIZE);
static_assert(offset_of(RAY_FIELDS, 6) == 32);
static_assert(offset_of(RAY_FIELDS, 8) == 40);
static_assert(offset_of(RAY_FIELDS, 9) == 44);
static_assert(offset_of(RAY_FIELDS, 11) == 48);
static_assert(offset_of(RAY_FIELDS, 12) == 52);
static_assert(offset_of(RAY_FIELDS, 13) == 56);
static_assert(offset_of(RAY_FIELDS, 16) == 68);

}  // namespace lenssim
