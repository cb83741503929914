#pragma once
// The enhanced-metafile file form (".emf") of a recorded picture: a 108-byte
// header, the drawing records (the objects each call draws with are made,
// selected and deleted as the calls change them) and a 20-byte end record,
// all fixed little-endian records whose sizes are multiples of four. The
// header's byte count is the size of the whole file. One pixel of the
// picture is one logical unit at 96 pixels per inch.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"

class TMetafile;

namespace emf {

// Record types this writer uses.
enum RecordType : std::uint32_t {
  HEADER = 1,
  POLYGON = 3,
  POLYLINE = 4,
  EOF_RECORD = 14,
  SETBKMODE = 18,
  SETPOLYFILLMODE = 19,
  SETTEXTALIGN = 22,
  SETTEXTCOLOR = 24,
  SETBKCOLOR = 25,
  MOVETOEX = 27,
  SELECTOBJECT = 37,
  CREATEPEN = 38,
  CREATEBRUSHINDIRECT = 39,
  DELETEOBJECT = 40,
  ELLIPSE = 42,
  RECTANGLE = 43,
  LINETO = 54,
  EXTCREATEFONTINDIRECTW = 82,
  EXTTEXTOUTW = 84,
};

inline constexpr std::uint32_t SIGNATURE = 0x464D4520;  // " EMF"
inline constexpr std::size_t HEADER_SIZE = 108;
inline constexpr std::size_t EOF_SIZE = 20;

}  // namespace emf

// The whole file of the picture.
std::vector<std::uint8_t> EnhancedMetafileBytes(const TMetafile& picture);
// Writes it through a temporary file renamed over `path`.
void SaveEnhancedMetafile(const TMetafile& picture, const AnsiString& path);
// True when the name's extension is ".emf" in any case.
bool HasEmfExtension(const AnsiString& path);
