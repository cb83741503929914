/*
 * Looks up the picture and mask names for an apparatus by kind, variant and pose. The first
 * matching table row gives a stem, from which both names are formed, with exceptions for a few
 * kinds. A combination without a picture yields the default names, so callers have to expect
 * those. A second table lists concrete kind and variant pairs for walking through the pictures.
 */
#include "reactsim/render/picture_names.h"

#include <iterator>

namespace reactsim {

namespace {

// One row: picture stems upright, inverted, tilted (null: none; "=" the
// upright one in every pose).
struct Row {
  int kind, variant;  // variant -1: any
  const char* up;
  const char* inverted;
  const char* tilted;
};

// Recognised by its address and not its text, so rows must use this constant; a separate "="
// literal might not be taken as the marker.
constexpr const char* kSame = "=";

// The search stops at the first match, so a row with variant -1 would hide later rows of the same
// kind.
constexpr Row kRows[] = {
    {101, 0, "sg0", "sg180", "dsg"},
    {101, 45, "sg45", nullptr, "dsg"},
    {101, 97, "sg97", kSame, kSame},
    {102, 100, "sb100", "dzsb100", "dsb100"},
    {102, 200, "sb200", "dzsb200", "dsb200"},
    {102, 500, "sb500", "dzsb500", "dsb500"},
    {103, 100, "zxp100", nullptr, "dzxp100"},
    {103, 250, "zxp250", nullptr, "dzxp250"},
    {104, -1, "ydsp100", "dzydsp100", "dydsp100"},
    {105, 100, "pdsp100", nullptr, "dpdsp100"},
    {106, 100, "blg", kSame, kSame},
    {107, 100, "jqp", "dzjqp", "djqp"},
    {108, 100, "uxg", kSame, kSame},
    {121, -1, "zfm_50", nullptr, "dzfm_50"},
    {201, 100, "gkp", nullptr, "dgkp"},
    {201, 1000, "gkp_z", nullptr, "dgkp_z"},
    {202, 100, "xkp", nullptr, "dxkp"},
    {202, 1000, "xkp_z", nullptr, "dxkp_z"},
    {203, -1, "lng", kSame, kSame},
    {204, -1, "jtdg_2", "dzjtdg_2", nullptr},
    {207, 50, "ssddg", kSame, kSame},
    {208, 50, "jsddg", kSame, kSame},
    {209, 50, "ld", kSame, kSame},
    {210, 50, "cjld", kSame, kSame},
    {211, 50, "fyld", kSame, kSame},
    {212, 1000, "shuic", kSame, kSame},
    {213, 50, "lt50", nullptr, "dlt50"},
    {213, 100, "lt100", nullptr, "dlt100"},
    {213, 250, "lt250", nullptr, "dlt250"},
    {214, 50, "rlp_50", "dzrlp_50", "drlp_50"},
    {214, 100, "rlp_100", "dzrlp_100", "drlp_100"},
    {214, 250, "rlp_250", "dzrlp_250", "drlp_250"},
    {287, -1, "qpfsq_1", kSame, kSame},
    {288, -1, "qpfsq_2", kSame, kSame},
    {289, -1, "qpfsq_3", kSame, kSame},
    {290, -1, "filter_paper", kSame, kSame},
};

// The sizes the walk of the table uses for the rows of any variant.
constexpr RqKindVariant kKinds[] = {
    {101, 0},   {101, 45},  {101, 97},  {102, 100}, {102, 200}, {102, 500}, {103, 100},  {103, 250},  {104, 100},
    {105, 100}, {106, 100}, {107, 100}, {108, 100}, {121, 50},  {201, 100}, {201, 1000}, {202, 100},  {202, 1000},
    {203, 100}, {204, 100}, {207, 50},  {208, 50},  {209, 50},  {210, 50},  {211, 50},   {212, 1000}, {213, 50},
    {213, 100}, {213, 250}, {214, 50},  {214, 100}, {214, 250}, {287, 0},   {288, 0},    {289, 25},   {290, 0},
};

}  // namespace

RqPictureNames rq_picture_names(int kind, int variant, int pose, int stopper, int filter) {
  RqPictureNames n;
  // Poses are 0 upright, 1 inverted and 2 tilted; others give the default names.
  if (pose < 0 || pose > 2) return n;
  for (const Row& r : kRows) {
    if (r.kind != kind || (r.variant != -1 && r.variant != variant)) continue;
    const char* stem = pose == 0 ? r.up : pose == 1 ? r.inverted : r.tilted;
    // A null stem ends the search: kind 103, variant 100 has no inverted picture, so pose 1
    // returns the default names.
    if (!stem) return n;
    if (stem == kSame) stem = r.up;
    AnsiString picture = stem;
    // The usual mask is the stem after an underscore: kind 102, variant 200, tilted gives dsb200
    // and _dsb200.
    AnsiString mask = AnsiString("_") + stem;
    switch (kind) {
      // For example, kind 201, variant 1000, tilted has the picture dgkp_z but the mask _dgkp.
      // Inverted has returned already, as these rows have no such stem.
      case 201:
      case 202:
        // A stoppered bottle is masked like the open one.
        if (variant == 1000)
          mask = AnsiString("_") + (pose == 2 ? (kind == 201 ? "dgkp" : "dxkp") : (kind == 201 ? "gkp" : "xkp"));
        break;
      case 203:
      // These two kinds name the picture itself as the mask, without the underscore.
      case 289: mask = picture; break;
      case 209:
        // The filter changes the picture alone; the mask stays _ld with or without it.
        if (filter == 1) picture = "ld_lz";
        mask = "_ld";
        break;
      case 214:
        // Only the upright pose has a stoppered picture: grlp_50 is still masked by _rlp_50, since
        // the mask was formed from the plain stem.
        if (pose == 0 && stopper == 1) picture = AnsiString("g") + stem;
        break;
      case 290: n.tool_folder = true; break;
      default: break;
    }
    n.picture = picture;
    n.mask = mask;
    return n;
  }
  return n;
}

// Hands out the static table itself, with its length in count. It lives as long as the program and
// must not be freed. A new row in kRows needs its pair added there too, or a walk over this list
// will miss it.
const RqKindVariant* rq_picture_kinds(int& count) {
  count = static_cast<int>(std::size(kKinds));
  return kKinds;
}

}  // namespace reactsim
