#include "geomsim/dialogs/formula/operator_palette.h"

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/formula/formula_editor.h"

namespace geomsim {

namespace {

struct Button {
  const char* caption;
  const char* hint;
  FormulaTemplate insert;
  bool closes = false;  // the palette closes after the insertion
  // The example picture in "tubiaolizi", and whether it is shown only while
  // the editor's example area is open.
  const char* example = nullptr;
  bool only_if_open = false;
};

// One panel: its name, size, the grid its buttons sit on, and the buttons.
struct Panel {
  const char* name;
  int width, height;
  int columns, button_w, button_h;
  std::vector<Button> buttons;
};

// A symbol button inserts its own caption and moves nothing.
Button sym(const char* caption) { return {caption, "", {caption, 0, -1}}; }

const std::vector<Panel>& panels() {
  static const std::vector<Panel> all = {
      {"sec",
       120,
       49,
       3,
       40,
       24,
       {{"sec(x)", "正割", {"sec(x)", 2, 1}},
        {"csc(x)", "余割", {"csc(x)", 2, 1}},
        {"sgn(x)", "符号函数", {"sgn(x)", 2, 1}},
        {"sh(x)", "双曲正弦", {"sh(x)", 2, 1}},
        {"ch(x)", "双曲余弦", {"ch(x)", 2, 1}},
        {"th(x)", "双曲正切", {"th(x)", 2, 1}}}},
      {"chenghao",
       119,
       25,
       3,
       39,
       24,
       {{"×", "乘号", {"×", 0, -1}}, {"·", "点乘", {"·", 0, -1}}, {"xy", "x乘以y", {"*", 0, -1}}}},
      {"dayu",
       161,
       51,
       4,
       40,
       24,
       {{">", "大于", {">", 0, -1}},
        {">=", "大于等于", {">=", 0, -1}},
        {"≡", "恒等于", {"≡", 0, -1}},
        {"≈", "约等于", {"≈", 0, -1}},
        {"<", "小于", {"<", 0, -1}},
        {"<=", "小于等于", {"<=", 0, -1}},
        {"≠", "不等于", {"≠", 0, -1}}}},
      {"biaohao",
       119,
       25,
       3,
       39,
       24,
       {{"x_i^j", "上下标", {"tab(i,j,x)", 6, 1}, false, "shangxiabiao.bmp", true},
        {"x^i", "上标", {"tab(i,,x)", 5, 1}, false, "shangbiao.bmp", true},
        {"x_j", "下标", {"tab(,j,x)", 4, 1}, true, "xiabiao.bmp", true}}},
      {"teshuzimu",
       198,
       163,
       7,
       28,
       32,
       {sym("x"),
        sym("y"),
        sym("Α"),
        sym("Β"),
        sym("Λ"),
        sym("Π"),
        sym("Φ"),
        sym("Ψ"),
        sym("Σ"),
        sym("Ω"),
        sym("Χ"),
        sym("@"),
        sym("π"),
        sym("γ"),
        sym("ε"),
        sym("θ"),
        sym("μ"),
        sym("φ"),
        sym("α"),
        sym("δ"),
        sym("ζ"),
        sym("κ"),
        sym("ν"),
        sym("ψ"),
        sym("β"),
        sym("Γ"),
        sym("η"),
        sym("λ"),
        // The letter r and a blank: the engine names the polar radius so.
        {"ρ", "", {"r ", 0, -1}},
        sym("ω"),
        sym("f(x)"),
        // The engine separates arguments with ";".
        {"f(x,y)", "", {"f(x;y)", 0, -1}},
        sym("σ"),
        sym("τ"),
        sym("υ")}},
  };
  return all;
}

}  // namespace

TFormulaPalette::TFormulaPalette(TComponent* owner, Tformularymain* editor) : TForm(owner), editor_(editor) {
  Name = "formulary_palette";
  BorderStyle = bsNone;
  FormStyle = fsStayOnTop;
  for (const Panel& p : panels()) {
    auto* host = new TPanel(this);
    host->Parent = this;
    host->Name = p.name;
    host->SetBounds(0, 0, p.width, p.height);
    host->Visible = false;
    panels_[p.name] = host;
    for (std::size_t i = 0; i < p.buttons.size(); ++i) {
      const Button& b = p.buttons[i];
      const int col = static_cast<int>(i) % p.columns, row = static_cast<int>(i) / p.columns;
      TSpeedButton* s = common::make_speed_button(host, "", b.caption, 1 + col * p.button_w, 1 + row * p.button_h,
                                                  p.button_w, p.button_h);
      if (*b.hint) s->Hint = calc::tr(0, b.hint);
      s->OnClick = [this, b](TObject*) {
        editor_->insert_template(b.insert);
        if (b.example) editor_->show_example(b.insert.text, b.example, b.only_if_open);
        if (b.closes) Close();
      };
      buttons_[p.name].push_back(s);
    }
  }
}

void TFormulaPalette::Panel_Clear() {
  for (auto& [name, p] : panels_) p->Visible = false;
}

TPanel* TFormulaPalette::panel(const char* name) const {
  auto it = panels_.find(name);
  return it == panels_.end() ? nullptr : it->second;
}

TSpeedButton* TFormulaPalette::button(const char* panel_name, const AnsiString& caption) const {
  auto it = buttons_.find(panel_name);
  if (it == buttons_.end()) return nullptr;
  for (TSpeedButton* b : it->second)
    if (b->Caption == caption) return b;
  return nullptr;
}

void TFormulaPalette::open_panel(const char* name, int left, int top) {
  TPanel* p = panel(name);
  if (!p) return;
  Panel_Clear();
  p->Visible = true;
  p->Enabled = true;
  ClientWidth = p->Width;
  ClientHeight = p->Height;
  p->SetBounds(0, 0, p->Width, p->Height);
  Left = left;
  Top = top;
  Show();
}

}  // namespace geomsim
