#pragma once
// The frame every part property dialog shares: the part's picture at the
// top, the pages "基本属性" and "变量列表" (the variables the part's name
// gives), the check box "显示参数", OK and Cancel. A dialog reads its record
// when shown and writes it only when every field has passed its check: a
// refused field shows its message, the first page and takes the focus, and
// the record stays as it was at opening.
#include <memory>

#include "circsim/model/world.h"
#include "circsim/ports/part_dialogs.h"
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace circsim {

// The table a dialog's record lives in (the one whose slot `sel_index` the
// name check skips).
enum class PartTable { two_obj, double_switch, relay, rheostat, volt_meter, amp_meter };

// Whether another part bears `name`: every table is scanned up to its
// first free record; the record being edited (slot `own_slot` of `own`) is
// skipped.
bool part_name_in_use(const World& w, const AnsiString& name, PartTable own, int own_slot);

// A field's text as a number; false for a text that is no finite number.
bool read_number(const AnsiString& text, double& out);

struct PartFormLayout {
  const char* name;     // "Form2"
  const char* caption;  // "电阻元件"
  const char* picture;  // file in the "obj" folder; null: none
  int picture_x, picture_y;
  bool picture_transparent = true;
  bool with_name = true;  // a name box and the variables page
  // Row 3 of the variables grid: 138 "消耗功率" or 141 "输出功率".
  bool output_power = false;
  int width = 360, height = 340;
  // The table the record lives in (the name check skips its slot).
  PartTable table = PartTable::two_obj;
  // Where the pages start (below the picture).
  int page_top = 96;
};

class TPartForm : public TForm {
public:
  TPartForm(TComponent* owner, World& w, PartFormLayout layout);

  TImage* Image1;  // the part's picture
  common::PageControl* PageControl1;
  TPanel* TabSheet1;  // 基本属性
  TPanel* TabSheet2;  // 变量列表; null without a name box
  TEdit* name_edit = nullptr;
  common::FieldRow name_row;  // its caption and box
  TCheckBox* CheckBox1;
  TStringGrid* StringGrid1 = nullptr;
  TButton* BitBtn1;  // 确定
  TButton* BitBtn3;  // 取消
  // The field the last refusal gave the focus to (null before any).
  TWinControl* refused_field = nullptr;

  // Fills the controls from the record (once, when shown).
  virtual void FormShow(TObject* sender) = 0;
  // OK: checks, then writes and closes; a refusal leaves the dialog open.
  virtual void BitBtn1Click(TObject* sender) = 0;
  // Cancel (before the dialog closes): the default writes nothing back.
  virtual void BitBtn3Click(TObject*) {}
  // Fills the variables grid from the name box's text.
  virtual void PageControl1Change(TObject* sender);
  // The part's picture from the "obj" folder (nothing when it is missing).
  void FormPaint(TObject* sender);

protected:
  FACT_TWO_OBJ& rec() { return w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)]; }
  AnsiString tr(int id, const char* text) const { return w_.ports.prompts->translate(id, text); }
  // The message, the first page, the focus; always false.
  bool refuse(TWinControl* focus, int id, const char* text);
  // A value box: a number passing `ok`, else the refusal.
  bool take(TWinControl* box, const AnsiString& text, bool (*ok)(double), int id, const char* message, double& out);
  // The name check (in use, or a variable of the new name taken): false
  // after the refusal with message `id`.
  bool check_name(int id);
  // The same for a record of `layout.table` now named `old_name`.
  bool check_name_from(const AnsiString& old_name, int id);
  // Renames the part's variables and stores the name and the check box.
  void store_name_and_flag();
  // A row of the first page: caption, box, unit.
  TEdit* field(const char* caption, const char* unit, int row);

  // A red needle drawn over the loaded picture, in its own pixels (the
  // pointer meters' dialogs); none while `x1` is negative.
  struct PictureNeedle {
    int x1 = -1, y1 = 0, x2 = 0, y2 = 0;
  };
  PictureNeedle needle_;

  World& w_;
  int slot_;
  PartFormLayout layout_;
  bool painted_ = false;
  bool cancelled_ = false;  // 取消 (or Esc) has put the part back
};

// The factory of a dialog for the registry: the form owned by the main
// window, run modally.
template <class Form>
PartDialogFactory part_dialog_factory() {
  struct Run : PartDialog {
    std::unique_ptr<Form> form;
    int show_modal() override { return form->ShowModal(); }
  };
  return [](World& w) -> std::unique_ptr<PartDialog> {
    auto r = std::make_unique<Run>();
    r->form = std::make_unique<Form>(w.editor.main_form, w);
    return r;
  };
}

// The Properties command for a part with a dialog: shows it, then solves
// and repaints. False when the selection's type has none.
bool open_part_properties(World& w);

}  // namespace circsim
