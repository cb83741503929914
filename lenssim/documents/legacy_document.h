#pragma once
// Documents of earlier program versions, after conversion: a text part of
// numbered lines (GBK, CR LF), one picture block per picture record, the
// int32 length L of the text part and the ten bytes "tvkm5qvrzn".
//
// The reader reads into a scratch scene and page and swaps them into the
// world only when the whole document was sound: every line, count, number
// and picture block is checked first, so a damaged file leaves the open
// document as it was.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lenssim/model/world.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

inline constexpr const char* CONVERTED_TRAILER = "tvkm5qvrzn";
inline constexpr int CONVERTED_TRAILER_SIZE = 10;
// Bounds of a converted document beyond anything the old program wrote.
inline constexpr int MAX_LEGACY_OBJECTS = 10000;
inline constexpr double MAX_LEGACY_ANGLE = 12.6;  // radians, two turns
inline constexpr const char* LEGACY_ERROR = "打开文件时出错.";

// The text with every "<HC>" replaced by one carriage return, left to right.
AnsiString ReplaceLineBreakTags(const AnsiString& text);

// The bytes end with the converted layout's length and trailer.
bool IsConvertedLayout(const std::uint8_t* data, std::size_t size);

struct LegacyOutcome {
  enum Result { NotConverted, Damaged, Read } result = NotConverted;
  // Damaged: where the reader stopped (for the log; the user sees LEGACY_ERROR).
  AnsiString reason;
  // Read: the notice about obsolete kinds, empty when there were none.
  AnsiString notice;
};

// Reads a converted document over the open one (objects on the canvas): the
// page becomes a fresh page with the document's settings (file name and
// saved flag as they were), the scene the document's objects.
LegacyOutcome LoadLegacyDocument(World& w, TCanvas* canvas, const std::uint8_t* data, std::size_t size);

}  // namespace lenssim
