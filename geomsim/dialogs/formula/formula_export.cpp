// The formula editor's outputs: the picture files of the export and the
// copy to the clipboard.
#include <string>

#include "geomsim/dialogs/completed_name.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/world.h"
#include "platform/vcl/metafile.h"

namespace geomsim {

namespace {

// The chosen name, or it with "." + ext added unless its extension is ext in
// any case.
AnsiString with_extension(const AnsiString& chosen, const char* ext) {
  const std::string n = chosen.str();
  const std::size_t slash = n.find_last_of("/\\");
  // A dot counts as the start of an extension only behind the last slash. For "bmp", "pic.BMP"
  // comes back unchanged, "pic.emf" becomes "pic.emf.bmp" and "a.bmp/pic" becomes "a.bmp/pic.bmp".
  const std::size_t dot = n.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    std::string e = n.substr(dot + 1);
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (e == ext) return chosen;
  }
  return AnsiString(n + "." + ext);
}

}  // namespace

AnsiString Tformularymain::bitmap_name(const AnsiString& chosen) { return with_extension(chosen, "bmp"); }
AnsiString Tformularymain::metafile_name(const AnsiString& chosen) { return with_extension(chosen, "emf"); }

bool Tformularymain::export_metafile(const AnsiString& name) {
  // Run for its verdict: it brings formula_error up to date. Its tree is already freed when it
  // returns, so the formula is parsed again below.
  Memo1Change(nullptr);
  if (formula_error == 1) return false;
  MathCal m = world ? MathCal(*world->ports.locale) : MathCal();
  // The blanks go as in the preview: what is exported is what is shown.
  m.root = m.parse(m.to_function_notation(MathCal::remove_spaces(formula_text())));
  if (!m.root || m.job_failed()) {
    if (m.root) m.free_tree(m.root);
    return false;
  }
  m.link_parents(m.root);
  // The metafile needs its size before its canvas is opened, so the preview bitmap's canvas does
  // the measuring, with the same font that is used for drawing.
  TCanvas* measure = Image1->Picture->Bitmap->Canvas;
  measure->Font->Assign(*Font_Label->Font);
  m.bracket_count = 0;
  m.measure_heights(m.root, measure);
  m.measure_widths(m.root, measure);
  const int w = m.root->box_width, h = m.root->box_height;
  if (m.job_failed() || w <= 0 || h <= 0) {
    m.free_tree(m.root);
    return false;
  }
  TMetafile picture;
  picture.SetWidth(w + 10);
  picture.SetHeight(h + 10);
  {
    // The inner block matters: a metafile canvas hands its drawing over to the metafile when it is
    // destroyed, so it has to be gone before SaveToFile.
    TMetafileCanvas canvas(&picture, nullptr);
    canvas.Brush->Style = bsSolid;
    canvas.Brush->Color = TColor(0xFAFAFA);
    canvas.Pen->Color = clWhite;
    canvas.Font->Assign(*Font_Label->Font);
    canvas.Rectangle(0, 0, picture.Width(), picture.Height());
    m.cursor_x = 5;
    // The same middle line as in the preview: a box 31 high gives 41 / 2 = 20, and there 31 / 2 +
    // 5 = 20.
    m.cursor_y = picture.Height() / 2;
    canvas.Pen->Color = clBlack;
    canvas.Brush->Style = bsClear;
    const TColor c = Font_Label->Font->Color;
    m.text_color = m.bracket_color = m.condition_color = m.operator_color = m.function_color = m.script_color = c;
    m.draw_tree(m.root, &canvas);
  }
  m.free_tree(m.root);
  m.root = nullptr;
  picture.Enhanced = true;
  picture.SaveToFile(metafile_name(name));
  return true;
}

bool Tformularymain::export_bitmap(const AnsiString& name) {
  // Redraws the preview first, since the file is simply the preview's bitmap, background included.
  Memo1Change(nullptr);
  if (formula_error == 1) return false;
  Image1->Picture->Bitmap->SaveToFile(bitmap_name(name));
  return true;
}

void Tformularymain::BitBtn3Click(TObject*) {
  Memo1Change(nullptr);
  if (formula_error == 1) return;
  if (!SavePictureDialog1->Execute()) return;
  // The name's own extension decides; the filter only for a name without one of the two.
  const AnsiString name = SavePictureDialog1->FileName;
  // "a.emf" is a metafile and "a.bmp" a bitmap whatever the filter says; plain "a" becomes a
  // metafile with the second filter and a bitmap otherwise.
  const bool emf = metafile_name(name) == name || (bitmap_name(name) != name && SavePictureDialog1->FilterIndex == 2);
  // The check gets the completed name because the save dialog's own overwrite prompt concerns the
  // name as chosen: "a" may be free while "a.bmp" exists.
  if (!may_replace_completed_name(*SavePictureDialog1, emf ? metafile_name(name) : bitmap_name(name))) return;
  if (emf) export_metafile(name);
  else export_bitmap(name);
}

void Tformularymain::BitBtn11Click(TObject*) {
  Memo1Change(nullptr);
  if (formula_error == 1) return;
  MathCal m = world ? MathCal(*world->ports.locale) : MathCal();
  // The copy starts from the text, not from the preview picture, so the font's size and name are
  // handed over here, before the call, and the colour with it.
  m.font_size = Font_Label->Font->Size();
  m.font_name = Font_Label->Font->Name;
  m.copy_to_clipboard(MathCal::remove_spaces(formula_text()), Font_Label->Font->Color);
}

}  // namespace geomsim
