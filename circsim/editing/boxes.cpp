/*
 * Makes, finds and removes the boxes and pictures that lie on the canvas beside the circuit. Each
 * kind has a fixed table, and a search stops at the first slot whose in_use is 0. An annotation
 * takes two steps: start_annotation picks a slot without marking it used, and store_annotation
 * fills and marks it. A picture likewise gets its slot from free_picture_slot and is put there by
 * place_picture once its file has loaded.
 */
#include "circsim/editing/boxes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "platform/vcl/jpeg.h"

namespace circsim {

int black_box_at(const World& w, int X, int Y) {
  const EditorState& e = w.editor;
  int found = -1;
  for (int k = 0; k < HEIHEZI_CAP && w.heihezi_tab[k].in_use != 0; ++k) {
    const HEIHEZI& b = w.heihezi_tab[k];
    // A box with x = 100 and w = 50 at zoom 2 and view_dx 10 spans the pixels 210 to 310, both
    // edges excluded.
    const double left = b.x * e.view_zoom + e.view_dx, right = (b.x + b.w) * e.view_zoom + e.view_dx;
    const double top = b.y * e.view_zoom + e.view_dy, bottom = (b.y + b.h) * e.view_zoom + e.view_dy;
    // The later box lies on top.
    if (X > left && X < right && Y > top && Y < bottom) found = k;
  }
  return found;
}

int create_black_box(World& w, int X0, int Y0, int X1, int Y1) {
  const EditorState& e = w.editor;
  // The size is truncated in model units: a drag of 1 pixel at zoom 2 gives 0, so no box is made.
  const int width = trunc_int(std::abs(X1 - X0) / e.view_zoom);
  const int height = trunc_int(std::abs(Y1 - Y0) / e.view_zoom);
  if (width <= 0 || height <= 0) return -1;
  int k = 0;
  while (k < HEIHEZI_CAP && w.heihezi_tab[k].in_use != 0) ++k;
  if (k >= HEIHEZI_CAP) {
    w.ports.prompts->message_box(w.ports.prompts->translate(19, "实验室中的黑盒子已经使用完了。"));
    return -1;
  }
  HEIHEZI& b = w.heihezi_tab[k];
  // Drops whatever an earlier box left in the slot before the new values go in.
  b = HEIHEZI{};
  b.in_use = 1;
  // The smaller coordinates make the top left corner, whichever way the rectangle was dragged.
  b.x = trunc_int((std::min(X0, X1) - e.view_dx) / e.view_zoom);
  b.y = trunc_int((std::min(Y0, Y1) - e.view_dy) / e.view_zoom);
  b.w = width;
  b.h = height;
  b.color = BLACK_BOX_COLOR;
  w.editor.take_new_object(k);
  return k;
}

void remove_black_box(World& w, int slot) {
  if (slot < 0 || slot >= HEIHEZI_CAP || w.heihezi_tab[slot].in_use == 0) return;
  w.heihezi_tab[slot].in_use = 0;
  // Closes the gap; otherwise black_box_at would stop at the freed slot and miss the boxes after
  // it.
  compact_heihezi(w);
}

bool opens_black_box(const HEIHEZI& box, const AnsiString& typed) { return typed == box.password; }

int start_annotation(World& w, int X, int Y) {
  int k = 0;
  while (k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0) ++k;
  if (k > 97) {
    w.ports.prompts->message_box(w.ports.prompts->translate(20, "您已经使用完了100个注释筐。"));
    return -1;
  }
  ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
  // The slot stays free until store_annotation sets the flag; a second start before that finds the
  // same slot again.
  z.in_use = 0;
  z.lines->Clear();
  z.x = X;
  z.y = Y;
  w.editor.take_new_object(k);
  return k;
}

bool annotation_has_text(const TStrings& lines) {
  for (const AnsiString& l : lines)
    if (!l.IsEmpty()) return true;
  return false;
}

void store_annotation(ZHU_SHI_S& z, const TStrings& lines, const TFont& font, TCanvas& measure) {
  z.in_use = 1;
  z.font_charset = font.Charset;
  z.font_color = font.Color;
  z.font_height = font.Height;
  z.font_pitch = static_cast<std::uint8_t>(font.Pitch);
  z.font_size = font.Size();
  z.font_style = font.Style;
  z.font_name = font.Name;
  z.lines->Assign(lines);
  // The canvas must have the font before TextWidth is asked, and it keeps that font afterwards.
  measure.Font->Assign(font);
  int widest = 0;
  for (const AnsiString& l : lines) widest = std::max(widest, measure.TextWidth(l));
  z.w = widest;
  // A VCL font height can be negative, hence the absolute value: 3 lines at height -16 give 52.8,
  // stored as 52.
  z.h = trunc_int(std::fabs(lines.Count() * font.Height * 1.1));
}

int free_picture_slot(World& w) {
  int k = 0;
  while (k < PIC_CAP && w.pic_tab[k].in_use != 0) ++k;
  if (k >= 198) {
    w.ports.prompts->message_box(w.ports.prompts->translate(18, "您已经用完了实验室中的函数对象。"));
    return -1;
  }
  return k;
}

bool place_picture(World& w, int slot, const AnsiString& path, int X, int Y) {
  if (slot < 0 || slot >= PIC_CAP) return false;
  std::string ext = path.str();
  const std::size_t dot = ext.rfind('.');
  ext = dot == std::string::npos ? std::string() : ext.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const bool jpeg = ext == "jpg";
  if (ext != "bmp" && !jpeg) return false;
  // The file goes into a local bitmap first; the slot is not touched until the load has succeeded.
  TBitmap picture;
  try {
    if (jpeg) {
      TJPEGImage j;
      j.LoadFromFile(path);
      picture.Assign(&j);
    } else {
      picture.LoadFromFile(path);
    }
  } catch (const std::exception&) {
    w.ports.prompts->message_box(w.ports.prompts->translate(256, "图片文件无法读取: ") + path);
    return false;
  }
  PIC_OBJ& p = w.pic_tab[slot];
  p.in_use = jpeg ? 2 : 1;
  p.bmp.make()->Assign(&picture);
  // For a ".bmp" a second bitmap left by an earlier use of the slot is dropped.
  if (jpeg) p.bmp2.make()->Assign(&picture);
  else p.bmp2.reset();
  p.x = X;
  p.y = Y;
  w.editor.take_new_object(slot);
  return true;
}

}  // namespace circsim
