/*
 * Walks the rows of OLD_KINDS and treats each kind's record table as a flat run of doubles, so one
 * loop serves thirteen different record types. table_of supplies the table and its counter,
 * test_value tells where the used slots end, and display_entry builds the appearance. An object's
 * name is stored first, its display entry is appended next, and its variables are registered last
 * under that name. Counters restart from zero, so the numbers in the names follow slot order.
 */
#include "mechsim/documents/old_naming.h"

#include <cstring>
#include <memory>
#include <vector>

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/object_lookup_p.h"
#include "mechsim/variables/object_properties.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// Red sits in the low byte and blue in the third, the order TColor uses: rgb(216, 237, 239) gives
// 0xEFEDD8.
constexpr TColor rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

struct OldKind {
  int code;
  int test_field;  // 0-based double of the record
  const char* word;
  int style1, style2, style3, size;
  TColor colour1, colour2, colour3;
};

// In processing order.
const OldKind OLD_KINDS[] = {
    {2, 2, "点电荷", 1, 1, 0, 10, rgb(0, 0, 160), rgb(216, 237, 239), rgb(0, 0, 160)},
    {3, 5, "电场", 1, 1, 1, 10, rgb(160, 160, 250), rgb(180, 180, 250), rgb(120, 250, 120)},
    {5, 5, "磁场", 1, 1, 1, 10, rgb(160, 250, 160), rgb(200, 200, 200), rgb(0, 0, 0)},
    {6, 2, "引力质心", 1, 1, 1, 10, rgb(128, 64, 64), rgb(243, 243, 210), rgb(128, 64, 64)},
    {7, 4, "阻尼介质", 1, 0, 1, 10, rgb(225, 208, 0), rgb(128, 128, 128), rgb(192, 192, 192)},
    {12, 3, "悬挂弹簧", 4, 1, 10, 5, rgb(160, 160, 250), rgb(180, 180, 250), 0},
    {13, 3, "连接弹簧", 0, 1, 10, 5, rgb(0, 0, 0), rgb(180, 180, 250), 0},
    {14, 3, "直线轨道", 2, 0, 0, 0, rgb(250, 250, 150), 0, 0},
    {15, 4, "圆弧轨道", 2, 0, 0, 0, rgb(250, 250, 150), 0, 0},
    {16, 3, "悬挂细绳", 4, 1, 0, 0, rgb(210, 210, 210), rgb(210, 210, 210), 0},
    {17, 3, "连接细绳", 0, 1, 0, 0, 0, rgb(210, 210, 210), 0},
    {18, 3, "悬挂刚杆", 4, 2, 0, 0, rgb(240, 240, 210), rgb(240, 240, 210), 0},
    {19, 3, "连接刚杆", 0, 2, 0, 0, 0, rgb(240, 240, 210), 0},
};

// The record of slot i of the kind's table as doubles, and its name counter.
struct KindTable {
  const double* base;
  std::size_t doubles;
  int* counter;
};

// Codes come from OLD_KINDS, where 19 is the one left for the default branch. A kind added there
// needs its own case here, or it would read and count the connecting rods' table.
KindTable table_of(World& w, int code) {
  switch (code) {
    case 2: return {&w.e_tab[0].cx, doubles_of<E_OBJ>, &w.e_count};
    case 3: return {&w.ea_tab[0].left, doubles_of<EA_OBJ>, &w.ea_count};
    case 5: return {&w.ba_tab[0].left, doubles_of<BA_OBJ>, &w.ba_count};
    case 6: return {&w.m_tab[0].cx, doubles_of<M_OBJ>, &w.m_count};
    case 7: return {&w.z_tab[0].left, doubles_of<Z_OBJ>, &w.z_count};
    case 12: return {&w.th_tab[0].hang_x, doubles_of<TH_OBJ>, &w.th_count};
    case 13: return {&w.e_th_tab[0].obj_a, doubles_of<E_TH_OBJ>, &w.e_th_count};
    case 14: return {&w.tb_tab[0].line_a, doubles_of<TB_OBJ>, &w.tb_count};
    case 15: return {&w.ct_tab[0].cx, doubles_of<CT_OBJ>, &w.ct_count};
    case 16: return {&w.sh_tab[0].hang_x, doubles_of<SH_OBJ>, &w.sh_count};
    case 17: return {&w.e_sh_tab[0].obj_a, doubles_of<E_SH_OBJ>, &w.e_sh_count};
    case 18: return {&w.gan_tab[0].hang_x, doubles_of<GAN_OBJ>, &w.gan_count};
    default: return {&w.e_gan_tab[0].obj_a, doubles_of<E_GAN_OBJ>, &w.e_gan_count};
  }
}

// The offset is counted in bytes: slot 2, field 3 of a 10-double record lies at (2 * 10 + 3) * 8 =
// 184. The field is addressed by number because its member differs from kind to kind.
double test_value(const KindTable& t, int slot, int field) {
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(t.base) + (std::size_t(slot) * t.doubles + std::size_t(field)) * 8,
              sizeof v);
  return v;
}

SUB_STRUCT display_entry(const OldKind& k, const AnsiString& name, const TFont& font) {
  SUB_STRUCT e;
  e.kind = k.code;
  e.enable = 1;
  e.visible = 1;
  e.style1 = k.style1;
  e.style2 = k.style2;
  e.style3 = k.style3;
  e.size = k.size;
  e.colour1 = k.colour1;
  e.colour2 = k.colour2;
  e.colour3 = k.colour3;
  e.font_charset = font.Charset;
  e.font_colour = font.Color;
  e.font_height = font.Height;
  e.font_pitch = std::uint8_t(font.Pitch);
  e.font_size = font.Size();
  std::uint8_t style = 0;
  // Style s becomes bit s, so a font with styles 0 and 2 gives 1 | 4 = 5.
  for (int s = 0; s < 4; ++s)
    if (font.Style.Contains(TFontStyle(s))) style |= std::uint8_t(1u << s);
  e.font_style = style;
  e.font_name = font.Name;
  e.name = name;
  return e;
}

}  // namespace

void make_name_in_old_version(World& w) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    w.s_obj_tab[i].enable = 1;
    w.s_obj_tab[i].visible = 1;
  }
  // Used when the window has no note font; declared out here because `font` may refer to it
  // throughout the loop.
  const TFont default_font;
  const TFont* note_font = w.ports.document_window->note_font();
  const TFont& font = note_font ? *note_font : default_font;

  for (const OldKind& k : OLD_KINDS) {
    const KindTable t = table_of(w, k.code);
    AnsiString* names = detail::small_kind_names(w, k.code);
    *t.counter = 0;
    for (int j = 0; j < KIND_CAP && test_value(t, j, k.test_field) != 0.0; ++j) {
      ++*t.counter;
      const AnsiString name = AnsiString(k.word) + IntToStr(*t.counter);
      names[j] = name;
      // run_unshown is given the kind but no slot, so the current index has to name this object
      // before the dialog runs.
      w.cur_index = j;
      append_sub_struct(w, display_entry(k, name, font));
      std::vector<DialogGridRow> rows;
      if (std::unique_ptr<ObjectDialog> d = run_unshown(*w.ports.object_dialogs, k.code, w)) {
        rows = grid_rows(*d);
      } else {
        // Without a dialog, the shape matters for kind 5 alone: shape 10 selects the circular
        // variable list. The && keeps ba_tab from being consulted for another kind.
        const bool circular = k.code == 5 && detail::magnetic_shape(w.ba_tab[j].shape) == 10;
        rows = property_rows(w, k.code, name, circular);
      }
      register_obj_bl(w, k.code, name, rows);
    }
  }
}

}  // namespace mechsim
