#pragma once
// The event-program editor: a modal dialog that edits one program of the
// program table in place. It lists the variables (inserted by name from the
// grid), offers statement templates and lists of functions and statements,
// and closes with OK (the memo becomes the program), Cancel (the program stays
// as it was) or Stop (after a failed run: the opener stops the experiment).
//
// The laboratories differ only as their GcVariant describes; what a host
// must do itself comes in through the hooks below.
#include <functional>

#include "common/editor/caret_memo.h"
#include "common/editor/gc_variant.h"
#include "common/interp/vars.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace common {

class TBlForm;

class TGcForm : public TForm {
public:
  // `programs` is edited in place; `variables` is listed in the grid.
  TGcForm(TComponent* owner, const GcVariant& variant, allcx& programs, allbl& variables);

  // ---- dialog state, set by the opener ------------------------------------
  int program_index = 0;
  AnsiString message;      // ends the caption; emptied when the dialog closes
  int failing_line = 0;    // for the opener's use
  bool stop_flag = false;  // the user left with the stop button
  bool ok_flag = false;    // the user left with OK
  bool busy_flag = false;  // set by a host that runs no program while the editor is open

  // The dialog after a failed run of `program` at `line`: shows it with
  // `failure_message` in the caption and returns whether the user chose Stop.
  bool show_failure(int program, int line, const AnsiString& failure_message);

  // ---- host hooks ---------------------------------------------------------
  // Shows the laboratory's variable editor modally (the button's action).
  std::function<void()> variable_editor_fn;
  // The shared variable editor, shown modally by the button when no
  // variable_editor_fn is set (not owned).
  common::TBlForm* variable_editor = nullptr;
  // The laboratory's Stop, for variants whose stop button stops the run itself.
  std::function<void()> stop_fn;
  // Fills the grid's rows for hosts whose grid lists something other than the
  // variable table; the first row after the header is row 1.
  std::function<void(TStringGrid& grid)> fill_grid_fn;
  // The caption's event text (between title and message) for a program other
  // than the clock program, for hosts that name it after the program's object.
  std::function<AnsiString(const cx_record& program)> click_caption_fn;

  const GcVariant& variant() const { return variant_; }
  // The caption for the current program index and message.
  AnsiString event_caption() const;

  // ---- controls -----------------------------------------------------------
  TStringGrid* StringGrid1;
  TCaretMemo* Memo1;
  std::vector<TButton*> TemplateButtons;
  TComboBox* ComboBox1;  // functions
  TComboBox* ComboBox2;  // statements
  TButton* VariableButton;
  TButton* StopButton;
  TButton* OkButton;
  TButton* CancelButton;
  TLabel* CaretLabel;  // only when the variant shows the caret position

  // ---- handlers -----------------------------------------------------------
  void FormShow(TObject* sender);
  void FormHide(TObject* sender);
  void OkButtonClick(TObject* sender);
  void CancelButtonClick(TObject* sender);
  void StopButtonClick(TObject* sender);
  void VariableButtonClick(TObject* sender);
  void TemplateButtonClick(std::size_t index);
  void ComboBox1Select(TObject* sender);
  void ComboBox2Select(TObject* sender);
  void StringGrid1DblClick(TObject* sender);
  void StringGrid1SelectCell(TObject* sender, int col, int row, bool& can_select);

private:
  cx_record* program();
  void fill_grid();
  // The variable name shown in a grid row, empty for the header or a free row.
  AnsiString row_name(int row) const;
  // Puts the text at the caret as the variant inserts.
  void insert_text(const AnsiString& text, GcInsertMode mode);
  void insert_combo_item(TComboBox* combo, const GcText& prompt);

  const GcVariant& variant_;
  allcx& programs_;
  allbl& variables_;
  bool filling_ = false;
};

}  // namespace common
