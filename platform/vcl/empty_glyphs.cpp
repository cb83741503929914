#include "platform/vcl/empty_glyphs_p.h"

#include <dlfcn.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

using CharIndexLookup = FT_UInt (*)(FT_Face, FT_ULong);

std::atomic<CharIndexLookup> g_freetype_lookup{nullptr};

CharIndexLookup FreeTypeLookup() {
  CharIndexLookup lookup = g_freetype_lookup.load(std::memory_order_acquire);
  if (!lookup) {
    lookup = reinterpret_cast<CharIndexLookup>(dlsym(RTLD_NEXT, "FT_Get_Char_Index"));
    g_freetype_lookup.store(lookup, std::memory_order_release);
  }
  return lookup;
}

// Whether glyph `glyph` of a TrueType face has no outline: its entry in the
// glyph locations is where the next glyph's starts. Faces with bitmaps of
// their own, and faces of other kinds, are taken at their word.
bool OutlineEmpty(FT_Face face, FT_UInt glyph) {
  if (!FT_IS_SFNT(face) || FT_HAS_FIXED_SIZES(face) || glyph >= FT_UInt(face->num_glyphs)) return false;
  const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
  if (!head) return false;
  const bool long_offsets = head->Index_To_Loc_Format != 0;
  const FT_ULong entry = long_offsets ? 4 : 2;
  unsigned char bytes[8] = {};
  FT_ULong length = entry * 2;
  if (FT_Load_Sfnt_Table(face, TTAG_loca, glyph * entry, bytes, &length) != 0 || length != entry * 2) return false;
  if (long_offsets) return bytes[0] == bytes[4] && bytes[1] == bytes[5] && bytes[2] == bytes[6] && bytes[3] == bytes[7];
  return bytes[0] == bytes[2] && bytes[1] == bytes[3];
}

// Whether a character is one that is meant to show nothing, which a face
// rightly draws empty.
bool MeantToShowNothing(std::uint32_t code) {
  if (code <= 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD) return true;
  if (code >= 0x2000 && code <= 0x200F) return true;  // spaces, joiners, direction marks
  if (code >= 0x2028 && code <= 0x202F) return true;
  if (code >= 0x205F && code <= 0x206F) return true;
  if (code >= 0xFE00 && code <= 0xFE0F) return true;  // variation selectors
  static constexpr std::uint32_t kBlanks[] = {0x034F, 0x061C, 0x115F, 0x1160, 0x1680, 0x17B4, 0x17B5,
                                              0x180E, 0x2800, 0x3000, 0x3164, 0xFEFF, 0xFFA0};
  return std::find(std::begin(kBlanks), std::end(kBlanks), code) != std::end(kBlanks);
}

}  // namespace

void FindFreeTypeCharacterLookup() { FreeTypeLookup(); }

// The toolkit's lookups of a character's glyph come here (the program's own
// definition is found before the library's).
extern "C" FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong code) {
  const CharIndexLookup lookup = FreeTypeLookup();
  if (!lookup) return 0;
  const FT_UInt glyph = lookup(face, code);
  // Plain Latin letters and the common ideographs are drawn by every face that
  // maps them; the rest are looked at.
  if (glyph == 0 || code < 0x7F || (code >= 0x4E00 && code <= 0x9FFF)) return glyph;
  if (MeantToShowNothing(std::uint32_t(code))) return glyph;
  return OutlineEmpty(face, glyph) ? 0 : glyph;
}
