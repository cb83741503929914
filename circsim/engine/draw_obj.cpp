/*
 * Repaints the apparatus and loads the pictures it is drawn with. draw_obj asks the installed
 * renderer first and falls back on draw_apparatus when that answers false; the Draw routines
 * called there also move the rods and rotors.
 */
#include <exception>
#include "circsim/engine/apparatus.h"

#include "platform/vcl/fileutils.h"

namespace circsim {

void draw_apparatus(World& w) {
  const int n = two_obj_count(w);
  for (int k = 0; k < n; ++k)
    if (w.fact_two_obj_tab[k].type == T_ROD) Draw_qiege_and_jinshugan(w, k);
  // Separate passes fix the layers: a coil apparatus is painted over a rod it overlaps, whichever
  // comes first in the table.
  for (int k = 0; k < n; ++k)
    if (w.fact_two_obj_tab[k].type == T_COIL_MAGNET) Draw_xianquan_and_citie(w, k);
  for (int k = 0; k < n; ++k) {
    switch (w.fact_two_obj_tab[k].type) {
      case T_AC_GENERATOR: Draw_JLFDJ(w, k); break;
      case T_DC_MOTOR: Draw_ZLDDJ(w, k); break;
      case T_DC_GENERATOR: Draw_ZLFDJ(w, k); break;
      default: break;
    }
  }
}

void draw_obj(World& w) {
  ++w.editor.repaints;
  if (!w.ports.renderer->Draw_obj(w)) draw_apparatus(w);
}

void load_apparatus_pictures(World& w, const AnsiString& exe_dir) {
  static constexpr struct {
    int slot;
    const char* file;
  } pictures[] = {{BMP_COIL_1, "xianquan0.obj"}, {BMP_COIL_2, "xianquan1.obj"}, {BMP_MAGNET_1, "citie0.obj"},
                  {BMP_MAGNET_2, "citie1.obj"},  {BMP_FIELD_IN, "qiege0.obj"},  {BMP_FIELD_OUT, "qiege1.obj"},
                  {BMP_ROD, "jinshugan.obj"},    {BMP_POLE_N, "djct_n.obj"},    {BMP_POLE_S, "djct_s.obj"}};
  for (const auto& pic : pictures) {
    TBitmap* b = w.obj_bmp[static_cast<std::size_t>(pic.slot)].make();
    const AnsiString path = exe_dir + "\\obj\\" + pic.file;
    try {
      if (!FileExists(path)) throw Exception("missing");
      b->LoadFromFile(path);
    } catch (const std::exception&) {
      // The empty size is what draw_picture tests for. A missing file is thrown above so that it
      // takes the same path as one that cannot be read.
      b->SetSize(0, 0);  // drawn without it
      continue;
    }
    const bool transparent = pic.slot != BMP_ROD;
    b->SetTransparent(transparent);
    if (transparent) b->SetTransparentColor(clWhite);
  }
}

}  // namespace circsim
