#pragma once
// The experiment document (".exp"): its signatures, the sizes of its stored
// record prefixes, and the walks over the world's tables that decide which
// records a document carries. Shared by the writer and the readers of every
// version.
//
// Layout of the current version (written and read), section by section:
//  1. signature (10 bytes) and settings block (to byte 178);
//  2. the thirteen small-kind blocks (n, n records of K doubles, name
//     counter), string paths after block 10 and rope paths after block 11;
//  3-7. record tables (n, n prefixes) of measurements, multi-line notes (+
//     name counter), moving objects (+), auxiliary points (+), single-line
//     notes (+);
//  8. 50 bytes kept per moving-object slot;
//  9-10. variable heads (40 bytes) and program heads (16 bytes);
//  11. data-curve window settings; 12. curve objects (288-byte prefixes);
//  13-20. the texts of the records in the order above, the 500 lines of
//     every program and the name lists;
//  21-23. nails, pulleys and the display list;
//  24-26. pictures of the moving objects (BMP, and GIF for ".gif" names),
//     the background (mode byte, JPEG), the curve objects' bitmap sizes;
//  27. output precision; 28. the data-logger section when the signature's
//     byte 8 is 's'.
#include <cstddef>
#include <cstdint>
#include <string>

#include "mechsim/model/small_kinds.h"
#include "mechsim/model/world.h"

namespace mechsim {

inline constexpr std::size_t SIGNATURE_SIZE = 10;

// The layouts by signature (the dispatch of the open commands).
enum class DocumentLayout { unknown, v200, v250, v320, v350, current };
// First match wins: "qkbd" ?? '2' ? "00" is 2.0; "qkbd" with '2' .. "50" or
// '3' .. "00", or "tavel.y3.0" is 2.5/3.0; "tavel.y3.2" and "tavel.y3.5" are
// 3.2/3.5; byte 7 '5', byte 8 '.' or 's', byte 9 '0' the current layout.
DocumentLayout layout_of_signature(const std::uint8_t* sig, std::size_t size);

// Signature of the current layout; byte 8 's' announces the data-logger section.
std::string current_signature(bool data_logger);

// Stored sizes.
inline constexpr std::size_t SETTINGS_END = 178;  // current and 3.2/3.5
inline constexpr std::size_t SETTINGS_END_250 = 126;
inline constexpr std::size_t SETTINGS_END_200 = 112;
inline constexpr std::size_t DU_LIANG_STORED = sizeof(DU_LIANG_BLOCK);    // 64
inline constexpr std::size_t ZHU_SHI_S_STORED = sizeof(ZHU_SHI_S_BLOCK);  // 44
inline constexpr std::size_t S_OBJ_STORED = sizeof(S_OBJ_BLOCK);          // 480
inline constexpr std::size_t ZHU_SHI_STORED = sizeof(ZHU_SHI_BLOCK);      // 44
inline constexpr std::size_t FUN_GRAPH_STORED = sizeof(FUN_GRAPH_BLOCK);  // 288
inline constexpr std::size_t S_OBJ_STORED_250 = 304;
inline constexpr std::size_t S_OBJ_STORED_200 = 126;
inline constexpr std::size_t ZHU_SHI_STORED_200 = 40;
inline constexpr std::size_t VARIABLE_HEAD = 40;
inline constexpr std::size_t VARIABLE_HEAD_OLD = 52;
inline constexpr std::size_t PROGRAM_HEAD = 16;
inline constexpr std::size_t SUB_STRUCT_FIXED = 111;  // a display entry's numbers
inline constexpr std::size_t HELD_BYTES = S_OBJ_CAP;  // section 8
inline constexpr std::size_t HELD_BYTES_2X = 20;
inline constexpr int PROGRAM_LINES = cx_max_lines;  // every program stores 500 lines
inline constexpr int DATA_LOGGER_SAMPLES = 999;     // samples kept of the data-logger section
inline constexpr int GETA_SET_ENTRIES = 8;
inline constexpr int GETA_SET_TEXT_ARRAYS = 5;  // of the record's text arrays, stored
static_assert(sizeof(GU_DING_DIAN_BLOCK) >= GU_DING_DIAN_STORED);
static_assert(sizeof(SH_PATH) == 1864 && sizeof(E_SH_PATH) == 120);
static_assert(sizeof(SUB_STRUCT::words) == 56);

// ---- the used records of each table ---------------------------------------
// The used records form a prefix; these give its length.
int used_small(const AnsiString (&names)[KIND_CAP]);
int used_du_liang(const World& w);
int used_zhu_shi_s(const World& w);
int used_s_obj(const World& w);
int used_gu_ding_dian(const World& w);
int used_zhu_shi(const World& w);
int used_fun_graph(const World& w);
int used_ding_zi(const World& w);
int used_hua_lun(const World& w);

// True when the last three characters are "gif" in any case: the object
// keeps its animated picture in the document too.
bool names_gif_picture(const AnsiString& pic_name);

// Calls f(index, records, names, name counter) for the thirteen small kinds in
// document order (index 0 damping media ... 12 connecting rods).
template <class World_, class F>
void for_each_small_kind(World_& w, F&& f) {
  int index = 0;
#define MECHSIM_DOC_KIND(R, k, code) f(index++, w.k##_tab, w.k##_names, w.k##_count);
  MECHSIM_SMALL_KINDS(MECHSIM_DOC_KIND)
#undef MECHSIM_DOC_KIND
}
inline constexpr int SMALL_KIND_STRINGS = 9;  // document index of the hanging strings
inline constexpr int SMALL_KIND_ROPES = 10;   // and of the connecting ropes

// A key of a picture's size and pixels: equal keys mean the same picture.
std::uint64_t picture_key(const TBitmap* picture);

// Largest curve-object bitmap a document may ask for, per side.
inline constexpr std::uint32_t MAX_CURVE_BITMAP_SIDE = 8192;
// Largest the curve objects' bitmaps may be together (pixels): a few canvases.
inline constexpr std::uint64_t MAX_CURVE_BITMAP_PIXELS = 4096 * 4096;
// Largest picture a document's JPEG may decode into (pixels); a larger one
// is kept as bytes but not decoded.
inline constexpr std::uint64_t MAX_DECODED_PIXELS = 40'000'000;

}  // namespace mechsim
