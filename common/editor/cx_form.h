#pragma once
// The program browser: a modal dialog that lists every event program of a
// program table, shows the lines of the chosen one, opens it in the
// event-program editor and deletes programs (never the clock program 0).
// The listing and the deletion are plain functions on the table; the host
// gives the texts.
#include <vector>

#include "common/interp/vars.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace common {

class TGcForm;

// The browser's words, in the host's language.
struct CxTexts {
  AnsiString caption = "程序浏览器";
  AnsiString number = "编号", name = "名称", object = "相关器件", system = "系统编号";
  AnsiString clock_event = "时钟事件", move_event = "移动事件", click_event = "点击事件";
  AnsiString clock_not_deleted = "时钟事件程序不能删除";
  AnsiString edit = "编辑(&E)", remove = "删除(&D)", ok = "确定(&O)";
};

// One listed program: its 1-based row number, name, related object and
// place in the table.
struct CxRow {
  int number = 0;
  AnsiString name;
  AnsiString object;
  int system = 0;
};

// The clock program, then every move and click program named after its
// object; a program without a kind is listed without a name, one whose kind
// is above 3 is left out.
std::vector<CxRow> list_programs(const allcx& programs, const CxTexts& texts);
// Removes program n (1 … count − 1): the later ones move down one place and
// the freed last record keeps its fields but no lines. False (nothing
// changed) for the clock program or a number outside the table.
bool delete_program(allcx& programs, int n);

class TCxForm : public TForm {
public:
  // `programs` is changed in place; `editor` opens a program (not owned).
  TCxForm(TComponent* owner, allcx& programs, const CxTexts& texts, TGcForm* editor);

  int selected_program = 0;
  bool ok_flag = false;  // the user left with OK; the opener clears it first
  // A program was deleted since the dialog was shown: the opener records an
  // undo step whether or not the user left with OK.
  bool table_changed = false;

  TStringGrid* StringGrid1;
  TMemo* Memo1;
  TButton *EditButton, *DeleteButton, *OkButton;

  void FormShow(TObject* sender);
  // The grid row chosen (1 and below): its program is shown.
  void select_row(int row);
  void EditButtonClick(TObject* sender);
  void DeleteButtonClick(TObject* sender);
  void OkButtonClick(TObject* sender);

private:
  void fill();
  void show_program();
  allcx& programs_;
  CxTexts texts_;
  TGcForm* editor_;
  bool filling_ = false;
};

}  // namespace common
