#pragma once
// The two note dialogs: a single-line note ("注释设置", zhu_shi_tab), whose
// text may name variables in braces and which owns a click program, and a
// multi-line note ("多行注释筐", zhu_shi_s_tab). Both edit slot w.cur_index;
// a note created on the canvas exists from the first OK that passes.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

class TForm27 : public TForm {
public:
  TForm27(TComponent* owner, World& w);

  TEdit* Edit1;                                    // "注释字段："
  TCheckBox* CheckBox1;                            // "显示边框"
  TLabel* Label2;                                  // font sample
  TButton *BitBtn2, *BitBtn3, *BitBtn5, *BitBtn1;  // font, program, OK, Cancel
  TFontDialog* FontDialog1;

  void FormActivate(TObject* sender);
  void BitBtn5Click(TObject* sender);
  void BitBtn1Click(TObject* sender);
  // "编辑程序": the note's click program, stored by the editor at once.
  void BitBtn3Click(TObject* sender);
  void Label2MouseDown(TObject* sender);
  void BitBtn2Click(TObject* sender);

private:
  World& w_;
};

class TF_zhu_shi_s : public TForm {
public:
  TF_zhu_shi_s(TComponent* owner, World& w);

  TMemo* Memo1;
  TLabel* Label2;
  TButton *BitBtn1, *BitBtn2, *BitBtn3;  // font, OK, Cancel
  TFontDialog* FontDialog1;

  void FormActivate(TObject* sender);
  void BitBtn2Click(TObject* sender);
  void BitBtn3Click(TObject* sender);
  void Label2MouseDown(TObject* sender);
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
};

// Width in pixels of the widest line in `font`, and the height of `count`
// lines: trunc(|count x font height x 1.1|), as the canvas spaces them.
int note_box_width(const TFont& font, const std::vector<AnsiString>& lines);
int note_box_height(int count, int font_height);

}  // namespace mechsim
