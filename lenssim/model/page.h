#pragma once
// TNewPage: the settings of one optics document that are not scene objects,
// with its property rows and its 108-byte page record.
#include <array>
#include <cstdint>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/streams.h"

namespace lenssim {

struct World;

struct TNewPage {
  float ReservedValue = 1.0f;
  bool Saved = true;
  std::uint8_t HighQuality = 0;
  std::int32_t RayWidth = 2;
  std::int32_t EnvironmentColor = 0;
  std::uint8_t DrawNormals = 1;
  std::uint8_t DrawReverseLines = 1;
  std::uint8_t ShowAxes = 0;
  std::int32_t ReservedColor = 255;
  std::int32_t NormalColor = 0xCACACA;
  std::int32_t ReverseLineColor = 255;
  // Bytes 1..3 of the angle-text field and the 76 reserved bytes, kept as read.
  std::array<std::uint8_t, 3> AngleHigh{};
  std::array<std::uint8_t, 76> Reserved{};
  AnsiString FileName = "0";

  // Fills the world's property form with the page rows and shows it.
  int ShowProperties(World& w);
  // Reads the rows back; always true (a non-integer colour is refused and
  // reported instead of escaping, with false).
  bool ApplyProperties(World& w);
  bool SaveToStream(World& w, TStream& s) const;
  // False with a reason when fewer than 108 bytes remain; nothing changes then.
  bool LoadFromStream(World& w, TStream& s, AnsiString* reason = nullptr);
};

inline constexpr int PAGE_RECORD_SIZE = 108;

// The high-quality flag of each group of scene classes, copied from the page.
void SetLensGroupHighQuality(World& w, const TNewPage& page);
void SetImageGroupHighQuality(World& w, const TNewPage& page);

}  // namespace lenssim
