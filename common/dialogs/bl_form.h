#pragma once
// The variable editor ("变量编辑器"): lists the whole variable table and lets
// the user add user variables, delete any variable but the time variable
// (row 1), and change a variable's name, initial value and explanation.
// Every action works on the table at once and refills the grid from it;
// there is no cancel.
//
// Laboratories differ in the form's layout (two edit lines, one to add and
// one for the selected variable, or one line for both), the grid's columns
// and the message ids: BlFormOptions. What refers to a variable by name
// outside the table (measurements, auxiliary points, curves) is the host's,
// kept in step through BlFormHost.
#include <vector>

#include "common/dialogs/dialog_text.h"
#include "common/interp/vars.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace common {

class BlFormHost {
public:
  virtual ~BlFormHost() = default;
  // The variable `name` was removed from the table.
  virtual void variable_deleted(const AnsiString& /*name*/) {}
  // The variable once called `old_name` now has the record's name, initial
  // value and explanation (the name may be unchanged).
  virtual void variable_modified(const AnsiString& /*old_name*/, const bl_record& /*now*/) {}
};

// The host used until one is installed: keeps nothing in step.
BlFormHost& no_bl_form_host();

enum class BlField { index, name, explain, init_value, kind, value_kind };

struct BlColumn {
  DialogText caption;
  BlField field;
  int width;
};

struct BlFormOptions {
  // One edit line (name, initial value, explanation) for adding and for the
  // selected variable, the buttons at the right; else an add line with name
  // and initial value above a line for the selected variable.
  bool one_edit_line = false;
  // With one edit line: the grid at the top left, the edit line ("名称：",
  // "初始值：", "说明：", navy 宋体) beneath it and the buttons one above the
  // other at its right; else the edit line above the grid.
  bool edit_line_below = false;
  // Showing the form enables Change once a variable besides the time is
  // listed, and a refill leaves the edit boxes as they are; else a refill of
  // the one edit line empties it.
  bool show_enables_change = false;
  // Esc closes the form as its Close button does.
  bool escape_closes = false;
  int client_width = 628;
  int client_height = 319;
  std::vector<BlColumn> columns{{{164, "编号"}, BlField::index, 120},
                                {{165, "名称"}, BlField::name, 124},
                                {{166, "说明"}, BlField::explain, 136},
                                {{167, "初始值"}, BlField::init_value, 127}};
  DialogText add_no_name{168, "请输入名称"};
  DialogText add_bad_value{169, "输入的值有误,请检查"};
  DialogText add_duplicate{170, "已经有此名称的变量,请用另外一个名称"};
  DialogText modify_no_name{171, "请输入名称"};
  DialogText modify_no_value{172, "请输入值"};
  DialogText modify_duplicate{170, "已经有此名称的变量,请用另外一个名称"};
  DialogText table_full{0, "变量表已满,不能再添加变量。"};
  // Delete and Change on the time variable (row 1): refused with these
  // messages; an empty text refuses without one.
  DialogText delete_system{0, ""};
  DialogText modify_system{0, ""};
  // The kind (var_type) of an added variable.
  int32_t add_kind = 0;
  // Change: the initial value must be a number (else modify_bad_value) and
  // is stored in its shortest form ("2.50" as "2.5"), the current value
  // left alone; otherwise the text is kept as typed and becomes the value.
  bool modify_checks_number = false;
  DialogText modify_bad_value{0, "请输入一个实数。"};
};

class TBlForm : public TForm {
public:
  TBlForm(TComponent* owner, allbl& table, BlFormOptions options = {});
  ~TBlForm() override;

  // The host is not owned; null restores the do-nothing host.
  void set_host(BlFormHost* host) { host_ = host ? host : &no_bl_form_host(); }
  const BlFormOptions& options() const { return options_; }

  // ---- controls -----------------------------------------------------------
  TStringGrid* StringGrid1;
  TLabel* Label1;
  TEdit* Edit1;  // name to add (one line: name)
  TLabel* Label3;
  TEdit* Edit2;  // initial value to add (one line: initial value)
  TLabel* Label6;
  TEdit* Edit3;  // name of the selected variable (one line: explanation)
  TLabel* Label7;
  TEdit* Edit4;  // its initial value; null with one edit line
  TLabel* Label5;
  TEdit* Edit5;                // its explanation; null with one edit line
  TSpeedButton* SpeedButton1;  // 添加
  TSpeedButton* SpeedButton2;  // 删除
  TSpeedButton* SpeedButton4;  // 修改
  TSpeedButton* SpeedButton3;  // 关闭
  TLabel* Label4;              // "类别：", never shown
  TComboBox* ComboBox1;        // never shown, read by nothing

  // ---- handlers -----------------------------------------------------------
  void FormShow(TObject* sender);
  void StringGrid1SelectCell(TObject* sender, int col, int row, bool& can_select);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  void SpeedButton4Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);

  // Fills the grid from the table.
  void fill_grid();

private:
  void build_two_lines();
  void build_one_line();
  void build_line_below();
  void adds_and_edits_through_one_line();
  void refuse(const DialogText& message, TEdit* edit);
  // The table index a grid row shows, or -1 for the header and rows past the table.
  int record_of_row(int row) const;

  allbl& table_;
  BlFormOptions options_;
  BlFormHost* host_;
  // Which edits the actions read, by layout.
  TEdit* add_name_;
  TEdit* add_value_;
  TEdit* add_explain_;  // null: adding leaves the explanation empty
  TEdit* edit_name_;
  TEdit* edit_value_;
  TEdit* edit_explain_;
};

}  // namespace common
