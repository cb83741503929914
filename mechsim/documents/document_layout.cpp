/*
 * Recognises a document's layout from its first ten bytes and measures how much of each of the
 * world's tables is in use. The used_ functions count records up to the first free one, so what
 * the writer stores is a prefix without gaps, and a record behind a free slot is not counted. The
 * two picture helpers tell whether an object's picture name asks for a GIF and whether a bitmap
 * still shows the same pixels.
 */
#include "mechsim/documents/document_layout.h"

#include <cstring>

#include "platform/vcl/graphics.h"

namespace mechsim {

DocumentLayout layout_of_signature(const std::uint8_t* sig, std::size_t size) {
  if (size < SIGNATURE_SIZE) return DocumentLayout::unknown;
  const char* s = reinterpret_cast<const char*>(sig);
  const bool qkbd = std::memcmp(s, "qkbd", 4) == 0;
  if (qkbd && s[6] == '2' && s[8] == '0' && s[9] == '0') return DocumentLayout::v200;
  if ((qkbd && ((s[6] == '2' && s[8] == '5' && s[9] == '0') || (s[6] == '3' && s[8] == '0' && s[9] == '0'))) ||
      std::memcmp(s, "tavel.y3.0", 10) == 0)
    return DocumentLayout::v250;
  if (std::memcmp(s, "tavel.y3.2", 10) == 0) return DocumentLayout::v320;
  if (std::memcmp(s, "tavel.y3.5", 10) == 0) return DocumentLayout::v350;
  // Only bytes 7 to 9 are compared here: "tavel.y5s0" has '5', 's' and '0' there, "tavel.y5.0" has
  // '5', '.' and '0'. The older signatures have to be tested before this looser one.
  if (s[7] == '5' && (s[8] == '.' || s[8] == 's') && s[9] == '0') return DocumentLayout::current;
  return DocumentLayout::unknown;
}

std::string current_signature(bool data_logger) { return data_logger ? "tavel.y5s0" : "tavel.y5.0"; }

// Small-kind records have no in-use field; an empty name marks the free slot.
int used_small(const AnsiString (&names)[KIND_CAP]) {
  int n = 0;
  while (n < KIND_CAP && !names[n].IsEmpty()) ++n;
  return n;
}

namespace {

// `lead` picks the field whose zero ends the prefix. N comes from the array itself, so a full
// table stops at its capacity.
template <class R, std::size_t N, class Lead>
int used_prefix(const R (&tab)[N], Lead lead) {
  int n = 0;
  while (n < int(N) && lead(tab[n]) != 0) ++n;
  return n;
}

}  // namespace

int used_du_liang(const World& w) {
  return used_prefix(w.du_liang_tab, [](const DU_LIANG& r) { return r.kind; });
}
int used_zhu_shi_s(const World& w) {
  return used_prefix(w.zhu_shi_s_tab, [](const ZHU_SHI_S& r) { return r.in_use; });
}
int used_s_obj(const World& w) {
  return used_prefix(w.s_obj_tab, [](const S_OBJ& r) { return r.sub_kind; });
}
int used_gu_ding_dian(const World& w) {
  return used_prefix(w.gu_ding_dian_tab, [](const GU_DING_DIAN& r) { return r.in_use; });
}
int used_zhu_shi(const World& w) {
  return used_prefix(w.zhu_shi_tab, [](const ZHU_SHI& r) { return r.frame; });
}
int used_fun_graph(const World& w) {
  return used_prefix(w.fun_graph_tab, [](const FUN_GRAPH& r) { return r.in_use; });
}
int used_ding_zi(const World& w) {
  return used_prefix(w.ding_zi_tab, [](const DING_ZI& r) { return r.used; });
}
int used_hua_lun(const World& w) {
  return used_prefix(w.hua_lun_tab, [](const HUA_LUN& r) { return r.used; });
}

// The dot is not looked at, so "gif" alone also counts.
bool names_gif_picture(const AnsiString& pic_name) {
  const std::string& s = pic_name.str();
  if (s.size() < 3) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  return lower(s[s.size() - 3]) == 'g' && lower(s[s.size() - 2]) == 'i' && lower(s[s.size() - 1]) == 'f';
}

// A null picture gives the bare start value. The size is mixed in before the pixels, so a 2 by 3
// and a 3 by 2 picture of one colour start from different states.
std::uint64_t picture_key(const TBitmap* picture) {
  // A multiply-rotate hash over the size and the pixel words.
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  auto mix = [&h](std::uint64_t v) {
    h ^= v * 0xC2B2AE3D27D4EB4Full;
    h = ((h << 31) | (h >> 33)) * 0x9E3779B97F4A7C15ull;
  };
  if (!picture) return h;
  mix(std::uint64_t(std::uint32_t(picture->Width())) << 32 | std::uint32_t(picture->Height()));
  for (int y = 0; y < picture->Height(); ++y) {
    const std::uint32_t* row = picture->Row(y);
    const int w = picture->Width();
    int x = 0;
    // Two pixels go into each 64-bit word; a row of 5 gives two pairs and the last pixel alone.
    for (; x + 1 < w; x += 2) mix(std::uint64_t(row[x]) << 32 | row[x + 1]);
    if (x < w) mix(row[x]);
  }
  return h;
}

}  // namespace mechsim
