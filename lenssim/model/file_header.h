#pragma once
// OpticsFileHeader: the 120-byte record at the start of an optics document
// (version, total size, magic, date text, program text). The fixed texts are
// kept whole, bytes after their NUL included, so a document read and saved
// again differs only where the writer sets the header.
#include <array>
#include <cstdint>

#include "common/io/record_io.h"

namespace lenssim {

struct OpticsFileHeader {
  float Version = 6.0f;
  std::int32_t TotalSize = 0;
  std::array<std::uint8_t, 20> Magic{};
  std::array<std::uint8_t, 30> Date{};
  std::array<std::uint8_t, 62> Program{};
};

inline constexpr std::array<common::RecordField, 5> HEADER_FIELDS{common::F32(), common::I32(), common::BYTES(20),
                                                                  common::BYTES(30), common::BYTES(62)};
inline constexpr int HEADER_SIZE = 120;
static_assert(common::fixed_size(HEADER_FIELDS) == HEADER_SIZE);
static_assert(common::offset_of(HEADER_FIELDS, 1) == 4 && common::offset_of(HEADER_FIELDS, 2) == 8);
static_assert(common::offset_of(HEADER_FIELDS, 3) == 28 && common::offset_of(HEADER_FIELDS, 4) == 58);

}  // namespace lenssim
