/*
 * Edits the lines of one event program, chosen by program_index, in a memo beside a list of
 * variables. Showing the form copies the record into the memo and fills the grid; templates, combo
 * items and variable names are inserted at the caret, and only OK writes the memo back.
 * show_failure opens the same form on a failed program and returns whether to stop. The GcVariant
 * sets layout, words and insertion, while optional host functions can supply the click caption,
 * the grid's rows or the variable editor.
 */
#include "common/editor/gc_form.h"

#include <algorithm>

#include "common/dialogs/bl_form.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace common {

namespace {

// The last line gets its CR LF too; this is the two-byte break that TCaretMemo counts in its
// offsets.
AnsiString template_text(const GcTemplate& t) {
  AnsiString text;
  for (const char* line : t.lines) text += AnsiString(line) + "\r\n";
  return text;
}

// A `host` column has no source in the record and yields an empty text. The index shown is the
// 0-based table index, so grid row 1 reads 0.
AnsiString field_text(const bl_record& rec, int index, GcField field) {
  switch (field) {
    case GcField::index: return IntToStr(index);
    case GcField::name: return rec.name;
    case GcField::explain: return rec.explain;
    case GcField::value: return rec.value;
    case GcField::kind: return IntToStr(rec.kind);
    case GcField::value_kind: return IntToStr(rec.value_kind);
    case GcField::host: break;
  }
  return AnsiString();
}

TButton* make_button(TForm* form, const AnsiString& caption, int left, int top, int width) {
  auto* b = new TButton(form);
  b->Parent = form;
  b->Caption = caption;
  b->SetBounds(left, top, width, 25);
  return b;
}

TComboBox* make_combo(TForm* form, const std::vector<const char*>& items, int top) {
  auto* c = new TComboBox(form);
  c->Parent = form;
  c->SetBounds(500, top, 132, 24);
  c->DropDownCount = 16;
  for (const char* item : items) c->Items->Add(item);
  return c;
}

}  // namespace

// The optional controls, VariableButton and CaretLabel, stay null when the variant leaves them
// out, so code using them has to test first. The variant, programs and variables come from the
// caller, and OK changes the program table itself.
TGcForm::TGcForm(TComponent* owner, const GcVariant& variant, allcx& programs, allbl& variables)
    : TForm(owner), variant_(variant), programs_(programs), variables_(variables) {
  Name = "GcForm";
  Caption = variant_.design_caption;
  Position = poScreenCenter;
  ClientWidth = 640;
  ClientHeight = variant_.caret_label ? 500 : 480;
  // After the size: a dialog border keeps the size the window has then.
  BorderStyle = bsDialog;

  StringGrid1 = new TStringGrid(this);
  StringGrid1->Parent = this;
  StringGrid1->SetBounds(8, 8, 624, 150);
  StringGrid1->ColCount = static_cast<int>(variant_.columns.size());
  StringGrid1->RowCount = 2;
  StringGrid1->FixedRows = 1;
  StringGrid1->FixedCols = 0;
  StringGrid1->DefaultRowHeight = 20;
  for (std::size_t c = 0; c < variant_.columns.size(); ++c)
    StringGrid1->SetColWidths(static_cast<int>(c), variant_.columns[c].width);
  StringGrid1->OnDblClick = [this](TObject* s) { StringGrid1DblClick(s); };
  StringGrid1->OnSelectCell = [this](TObject* s, int col, int row, bool& can) {
    StringGrid1SelectCell(s, col, row, can);
  };

  Memo1 = new TCaretMemo(this);
  Memo1->Parent = this;
  Memo1->SetBounds(8, 166, 480, 306);
  Memo1->WordWrap = false;
  Memo1->ScrollBars = ssBoth;

  int left = 500;
  // The first two buttons start at 500 and 568; the second ends at 632, level with the 132-wide
  // controls below.
  for (std::size_t i = 0; i < variant_.templates.size(); ++i) {
    TButton* b = make_button(this, variant_.templates[i].caption, left, 166, 64);
    // `i` is captured by value, since the loop variable is gone when the button is clicked.
    b->OnClick = [this, i](TObject*) { TemplateButtonClick(i); };
    TemplateButtons.push_back(b);
    left += 68;
  }
  ComboBox1 = make_combo(this, variant_.functions, 200);
  ComboBox1->OnSelect = [this](TObject* s) { ComboBox1Select(s); };
  ComboBox2 = make_combo(this, variant_.statements, 232);
  ComboBox2->OnSelect = [this](TObject* s) { ComboBox2Select(s); };

  VariableButton = nullptr;
  if (variant_.variable_editor_button) {
    VariableButton = make_button(this, "变量编辑器", 500, 272, 132);
    VariableButton->OnClick = [this](TObject* s) { VariableButtonClick(s); };
  }

  StopButton = make_button(this, variant_.stop_caption.shown(), 500, 372, 132);
  StopButton->ModalResult = mrAbort;
  // Any setting other than `hidden` or `shown` leaves the button visible but disabled.
  StopButton->Visible = variant_.stop_button != GcStopButton::hidden;
  StopButton->Enabled = variant_.stop_button == GcStopButton::shown;
  StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };

  OkButton = make_button(this, variant_.ok_caption, 500, 412, 132);
  OkButton->ModalResult = mrOk;
  OkButton->Default = true;
  OkButton->OnClick = [this](TObject* s) { OkButtonClick(s); };

  CancelButton = make_button(this, variant_.cancel_caption, 500, 446, 132);
  CancelButton->ModalResult = mrCancel;
  CancelButton->Cancel = true;
  CancelButton->OnClick = [this](TObject* s) { CancelButtonClick(s); };

  CaretLabel = nullptr;
  if (variant_.caret_label) {
    CaretLabel = new TLabel(this);
    CaretLabel->Parent = this;
    CaretLabel->SetBounds(8, 478, 480, 16);
  }

  OnShow = [this](TObject* s) { FormShow(s); };
  // Hiding is the one step every way of closing takes.
  OnHide = [this](TObject* s) { FormHide(s); };
  DoCreate();
}

// The index is checked against the capacity, not the count, so a record beyond the count can still
// be opened. Outside the table the result is null: the memo then stays empty and OK stores
// nothing.
cx_record* TGcForm::program() {
  if (program_index < 0 || program_index >= programs_.capacity()) return nullptr;
  return &programs_.items[static_cast<std::size_t>(program_index)];
}

// The fields are set before ShowModal because FormShow loads the program and builds the caption
// from them. The answer is stop_flag, which Stop sets and both OK and Cancel clear.
bool TGcForm::show_failure(int program, int line, const AnsiString& failure_message) {
  program_index = program;
  failing_line = line;
  message = failure_message;
  ShowModal();
  return stop_flag;
}

AnsiString TGcForm::event_caption() const {
  AnsiString event;
  const bool in_table = program_index >= 0 && program_index < programs_.capacity();
  // Program 0 gets the clock text even when the host supplies click_caption_fn. An index outside
  // the table gets the plain click text, as there is no record to hand to that function.
  if (program_index == 0) event = variant_.clock_event.shown();
  else if (click_caption_fn && in_table)
    event = click_caption_fn(programs_.items[static_cast<std::size_t>(program_index)]);
  else event = variant_.click_event.shown();
  return variant_.title.shown() + event + message;
}

void TGcForm::FormShow(TObject*) {
  Memo1->Lines->BeginUpdate();
  Memo1->Lines->Clear();
  if (const cx_record* p = program()) {
    // A negative line_count shows nothing, and one above the record's fixed size shows only the
    // lines that exist.
    const int n = std::clamp(p->line_count, 0, static_cast<int>(p->lines.size()));
    for (int i = 0; i < n; ++i) Memo1->Lines->Add(p->lines[static_cast<std::size_t>(i)]);
  }
  Memo1->Lines->EndUpdate();
  Memo1->SelStart = 0;

  Caption = event_caption();
  fill_grid();
  ComboBox1->Text = variant_.function_prompt.shown();
  ComboBox2->Text = variant_.statement_prompt.shown();
  // Without this option the flag keeps its earlier value until OK, Cancel or Stop is pressed.
  if (variant_.clear_stop_on_show) stop_flag = false;
  // Cleared on each show, so it ends up true only when OK was accepted this time.
  ok_flag = false;
  // The keys go to the program from the start, not to the variable list.
  Memo1->SetFocus();
}

void TGcForm::FormHide(TObject*) {
  // Cleared on hiding rather than on showing: show_failure sets it before the show and the caption
  // needs it then. The next ordinary opening thus carries no old failure text.
  message = AnsiString();
  busy_flag = false;
}

void TGcForm::fill_grid() {
  // While this is set StringGrid1SelectCell inserts nothing, so a selection event raised by the
  // refill can't put a variable name into the program.
  filling_ = true;
  const int cols = static_cast<int>(variant_.columns.size());
  if (fill_grid_fn) {
    StringGrid1->RowCount = 2;
    // Row 1 is blanked first, so no text of an earlier fill remains if the host writes no rows.
    for (int c = 0; c < cols; ++c) StringGrid1->Cells(c, 1) = AnsiString();
    fill_grid_fn(*StringGrid1);
  } else {
    const int n = std::clamp(variables_.count, 0, variables_.capacity());
    // One row for each variable plus the heading, but never fewer than two: 3 variables give 4
    // rows, none give a blank row 1.
    StringGrid1->RowCount = std::max(2, n + 1);
    if (n == 0)
      for (int c = 0; c < cols; ++c) StringGrid1->Cells(c, 1) = AnsiString();
    for (int r = 0; r < n; ++r) {
      const bl_record& rec = variables_.items[static_cast<std::size_t>(r)];
      for (int c = 0; c < cols; ++c)
        StringGrid1->Cells(c, r + 1) = field_text(rec, r, variant_.columns[static_cast<std::size_t>(c)].field);
    }
  }
  // Written after the host's function, so the headings come from the variant in both cases.
  for (int c = 0; c < cols; ++c)
    StringGrid1->Cells(c, 0) = variant_.columns[static_cast<std::size_t>(c)].caption.shown();
  filling_ = false;
}

// The name column is found by its field, since variants may order the columns differently. The
// heading, a row outside the grid or a variant without a name column gives an empty text, which
// insert_text ignores.
AnsiString TGcForm::row_name(int row) const {
  if (row < 1 || row >= StringGrid1->RowCount) return AnsiString();
  for (std::size_t c = 0; c < variant_.columns.size(); ++c)
    if (variant_.columns[c].field == GcField::name) return StringGrid1->GetCell(static_cast<int>(c), row);
  return AnsiString();
}

// Both modes replace the memo's selection; clipboard mode also overwrites what the clipboard held.
// The focus returns to the memo so that typing goes on there, but only while the form is visible.
void TGcForm::insert_text(const AnsiString& text, GcInsertMode mode) {
  if (text.IsEmpty()) return;
  if (mode == GcInsertMode::clipboard) {
    Clipboard()->SetAsText(text);
    Memo1->PasteFromClipboard();
  } else {
    Memo1->SelText = text;
  }
  if (Visible()) Memo1->SetFocus();
}

void TGcForm::insert_combo_item(TComboBox* combo, const GcText& prompt) {
  const int i = combo->ItemIndex;
  if (i < 0 || i >= combo->Items->Count()) return;
  insert_text(combo->Items->Strings(i), variant_.insert_mode);
  // Back to the prompt, so that the same item can be chosen again.
  combo->ItemIndex = -1;
  combo->Text = prompt.shown();
}

void TGcForm::TemplateButtonClick(std::size_t index) {
  if (index < variant_.templates.size()) insert_text(template_text(variant_.templates[index]), variant_.insert_mode);
}

void TGcForm::ComboBox1Select(TObject*) { insert_combo_item(ComboBox1, variant_.function_prompt); }
void TGcForm::ComboBox2Select(TObject*) { insert_combo_item(ComboBox2, variant_.statement_prompt); }

void TGcForm::StringGrid1DblClick(TObject*) {
  if (variant_.grid_insert == GcGridInsert::double_click)
    insert_text(row_name(StringGrid1->Row), GcInsertMode::clipboard);
}

// Names from the grid go through the clipboard whatever insert_mode says, as they do on a double
// click.
void TGcForm::StringGrid1SelectCell(TObject*, int, int row, bool&) {
  if (variant_.grid_insert == GcGridInsert::select_row && !filling_)
    insert_text(row_name(row), GcInsertMode::clipboard);
}

void TGcForm::OkButtonClick(TObject*) {
  cx_record* p = program();
  const int n = Memo1->Lines->Count();
  // Tested before the first line is written, so a program that is too long leaves the record as it
  // was.
  if (p && n > static_cast<int>(p->lines.size())) {
    // The record holds a fixed number of lines: keep the dialog and the text.
    ShowMessageBox(AnsiString("程序最多") + IntToStr(static_cast<int>(p->lines.size())) + "行,现在有" + IntToStr(n) +
                       "行。请删去多余的行。",
                   "提示", MB_OK | MB_ICONWARNING);
    // Takes back the button's own mrOk, which would otherwise close the form; ok_flag is not set
    // either.
    ModalResult = mrNone;
    return;
  }
  if (p) {
    for (int i = 0; i < n; ++i) p->lines[static_cast<std::size_t>(i)] = Memo1->Lines->Strings(i);
    // Lines past n keep their old text in the record; line_count is what marks them as unused.
    p->line_count = n;
  }
  stop_flag = false;
  ok_flag = true;
}

// Nothing is written to the record, and show_failure then returns false, as after OK.
void TGcForm::CancelButtonClick(TObject*) { stop_flag = false; }

void TGcForm::StopButtonClick(TObject*) {
  stop_flag = true;
  // The flag is set first, so the host's function already finds it true.
  if (variant_.stop_calls_host && stop_fn) stop_fn();
}

void TGcForm::VariableButtonClick(TObject*) {
  // The host's function takes precedence over the built-in editor form.
  if (variable_editor_fn) variable_editor_fn();
  else if (variable_editor) variable_editor->ShowModal();
  // The variables may have changed in the editor, so the list is read again; the memo's text is
  // left alone.
  fill_grid();
}

}  // namespace common
