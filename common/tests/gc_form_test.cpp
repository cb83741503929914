// The event-program editor driven as a user would, without blocking: the
// modal driver stands in for the user, a responder answers message boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/editor/gc_form.h"
#include "common/tests/sample_variants.h"
#include "platform/lang/translate.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "platform/win/keys.h"

using namespace common;

namespace {

// Reads only the first line_count entries. The array behind them can hold older text, which is not
// part of the program.
std::vector<std::string> program_lines(const cx_record& p) {
  std::vector<std::string> out;
  for (int i = 0; i < p.line_count; ++i) out.push_back(p.lines[static_cast<std::size_t>(i)].str());
  return out;
}

std::vector<std::string> memo_lines(const TMemo& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.Lines->Count(); ++i) out.push_back(m.Lines->Strings(i).str());
  return out;
}

// Replaces the whole text, one list entry per line. Call it before placing the caret or selection,
// since the positions refer to the new text.
void set_memo(TMemo& m, const std::vector<std::string>& lines) {
  m.Lines->BeginUpdate();
  m.Lines->Clear();
  for (const std::string& l : lines) m.Lines->Add(AnsiString(l));
  m.Lines->EndUpdate();
}

// Compares the complete line arrays, including entries past line_count, so it also catches a
// change to leftover text that program_lines would not show.
bool same_record(const cx_record& a, const cx_record& b) {
  return a.line_count == b.line_count && a.event_kind == b.event_kind && a.reserve[0] == b.reserve[0] &&
         a.reserve[1] == b.reserve[1] && a.obj_name == b.obj_name && a.lines == b.lines;
}

// Supplies the program and variable tables that each form under test is built on. The tests change
// the tables or read them back directly, to see what the dialog shows and what it writes.
class GcFormTest : public ::testing::Test {
protected:
  // The order of the variables matters to the tests. The reset leaves t as the first entry, so
  // under the heading the grid shows t in row 1, A.x in row 2 and v0 in row 3. Program 0 is the
  // clock event, and program 1 stays empty between two filled ones.
  GcFormTest() : programs(101), variables(301) {
    reset_bl_tab(variables);
    add("A.x", "物体A的x坐标", "1.5");
    add("v0", "初速度", "3");
    reset_cx_tab(programs);
    programs.count = 3;
    set_program(0, {"if(t>1)", "A.x=2", "endif"});
    set_program(2, {"v0=v0+1"});
    // Lines past the line count are kept; a Cancel must not touch them either.
    programs.items[0].lines[7] = "old line";
  }
  // The active language is global, so a dictionary set by one test would otherwise translate the
  // captions of the next.
  ~GcFormTest() override { lang::ResetActive(); }

  // Appends at the current count and raises it. Tests also call this while the editor is open, to
  // stand for a variable added by the host.
  void add(const char* name, const char* explain, const char* value) {
    bl_record& r = variables.items[static_cast<std::size_t>(variables.count++)];
    r.name = name;
    r.explain = explain;
    r.value = value;
  }
  // Sets the line count and overwrites just that many lines. It leaves the table's program count
  // alone, so the index must lie within the count set in the constructor.
  void set_program(int n, const std::vector<std::string>& lines) {
    cx_record& r = programs.items[static_cast<std::size_t>(n)];
    r.line_count = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) r.lines[i] = AnsiString(lines[i]);
  }

  // Opens the editor on `program` and lets `user` act on it.
  TModalResult edit(TGcForm& form, int program, const std::function<void(TGcForm&)>& user) {
    // The index must be set before the form is shown, because showing is what loads the program
    // into the memo.
    form.program_index = program;
    // The driver has to exist before ShowModal, which it answers by running the callback on the
    // open form. The reference cast throws if some other form turns up.
    seam::ModalDriver driver([&](TForm& f) { user(dynamic_cast<TGcForm&>(f)); });
    const TModalResult r = form.ShowModal();
    // Exactly one dialog may have opened; an extra one would have run the user's actions twice.
    EXPECT_EQ(driver.Count(), 1);
    return r;
  }

  allcx programs;
  allbl variables;
};

// ---- captions ---------------------------------------------------------------

struct CaptionCase {
  // A function instead of a variant, so the variant is fetched inside the running test and not
  // while the parameter table is built.
  const GcVariant& (*variant)();
  int program;
  const char* message;
  bool english;  // a language file is active
  const char* caption;
};

class GcFormCaption : public GcFormTest, public ::testing::WithParamInterface<CaptionCase> {};

// Calls show_failure the way a failing program would and reads the caption while the dialog is
// open. The expected caption is the editor's title, the part for the event and then the message.
// With the dictionary, program 1 and the message "!" give entries 174 and 176 followed by "!":
// "Program editor-label click!".
TEST_P(GcFormCaption, NamesTheEventAndEndsWithTheMessage) {
  const CaptionCase& c = GetParam();
  if (c.english)
    lang::SetActive(
        lang::Dictionary::FromBytes("174=Program editor\r\n175=-clock event\r\n"
                                    "176=-label click\r\n73=Editor\r\n71=:clock\r\n72=:click\r\n"));
  TGcForm form(nullptr, c.variant(), programs, variables);
  // Until it is shown, the form keeps its design caption, even with a language active.
  EXPECT_EQ(form.Caption(), AnsiString(c.variant().design_caption));
  AnsiString shown;
  // The lambda runs on the spot and limits the driver's life to this one dialog, while still
  // passing on the result of show_failure.
  const bool stop = [&] {
    seam::ModalDriver driver([&](TForm& f) {
      shown = f.Caption;
      dynamic_cast<TGcForm&>(f).CancelButton->Click();
    });
    return form.show_failure(c.program, 4, c.message);
  }();
  EXPECT_EQ(shown.str(), c.caption);
  // Leaving with Cancel is not a request to stop, so show_failure answers false; the failing line
  // it was given stays readable afterwards.
  EXPECT_FALSE(stop);
  EXPECT_EQ(form.failing_line, 4);
  EXPECT_TRUE(form.message.IsEmpty()) << "closing empties the message";
}

// The rows cover both events, with and without a message. The translated rows show that variants
// use different entries: one takes 174 to 176, another 71 to 73. The last keeps its Chinese
// caption although the dictionary is active.
INSTANTIATE_TEST_SUITE_P(
    Variants, GcFormCaption,
    ::testing::Values(CaptionCase{sample::stop_shown_variant, 0, "", false, "程序编辑器-系统时钟事件"},
                      CaptionCase{sample::stop_shown_variant, 2, "", false, "程序编辑器-动态标签点击事件"},
                      CaptionCase{sample::stop_shown_variant, 0, "(程序中第2行有误)", false,
                                  "程序编辑器-系统时钟事件(程序中第2行有误)"},
                      CaptionCase{sample::stop_shown_variant, 1, "(程序中第5行有误)", false,
                                  "程序编辑器-动态标签点击事件(程序中第5行有误)"},
                      CaptionCase{sample::stop_shown_variant, 1, "!", true, "Program editor-label click!"},
                      CaptionCase{sample::stop_calls_host_variant, 0, "!", true, "Editor:clock!"},
                      CaptionCase{sample::stop_hidden_variant, 0, "!", true, "程序编辑器-系统时钟事件!"}));

// ---- the grid -----------------------------------------------------------------

TEST_F(GcFormTest, GridListsEveryVariableUnderTranslatedHeadings) {
  lang::SetActive(lang::Dictionary::FromBytes("164=No.\r\n165=Name\r\n166=Explanation\r\n173=Value\r\n"));
  TGcForm form(nullptr, sample::stop_shown_variant(), programs, variables);
  std::vector<std::vector<std::string>> full, empty;
  // GetCell takes the column first and then the row, so the loops build one vector for each row,
  // heading included.
  auto rows = [](TStringGrid& g) {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < g.RowCount; ++r) {
      out.emplace_back();
      for (int c = 0; c < g.ColCount; ++c) out.back().push_back(g.GetCell(c, r).str());
    }
    return out;
  };
  edit(form, 0, [&](TGcForm& f) { full = rows(*f.StringGrid1); });
  // Setting the count to 0 empties the table for the form without erasing the entries. The same
  // form is then shown again, so the grid must be filled anew at each showing and drop the earlier
  // rows.
  variables.count = 0;
  edit(form, 0, [&](TGcForm& f) { empty = rows(*f.StringGrid1); });

  const std::vector<std::string> heading{"No.", "Name", "Explanation", "Value"};
  EXPECT_EQ(full,
            (std::vector<std::vector<std::string>>{
                heading, {"0", "t", "Time", "0"}, {"1", "A.x", "物体A的x坐标", "1.5"}, {"2", "v0", "初速度", "3"}}));
  // An empty table still shows one empty row under the heading.
  EXPECT_EQ(empty, (std::vector<std::vector<std::string>>{heading, {"", "", "", ""}}));
}

TEST_F(GcFormTest, VariableEditorButtonShowsTheHostsEditorThenListsAgain) {
  TGcForm form(nullptr, sample::stop_shown_variant(), programs, variables);
  int shown = 0;
  // Stands in for the host's variable editor: it adds one variable and returns, as if the user had
  // entered it and closed the window.
  form.variable_editor_fn = [&] {
    ++shown;
    add("k", "劲度系数", "20");
  };
  int rows = 0;
  edit(form, 0, [&](TGcForm& f) {
    // If this fails, only the callback is left, not the test; the checks after the dialog then
    // report the missing call as well.
    ASSERT_NE(f.VariableButton, nullptr);
    EXPECT_EQ(f.VariableButton->Caption(), "变量编辑器");
    f.VariableButton->Click();
    // Read while the editor is still open, so the new row must come from the button's own refresh
    // and not from a later showing.
    rows = f.StringGrid1->RowCount;
    EXPECT_EQ(f.StringGrid1->GetCell(1, rows - 1), "k");
  });
  EXPECT_EQ(shown, 1);
  // One row more than the variables, for the heading.
  EXPECT_EQ(rows, variables.count + 1);
}

// ---- leaving the dialog -------------------------------------------------------

enum class Leave { Ok, Cancel, Stop };

// One way of leaving the dialog and everything it must leave behind: the modal result, the
// program, the stop flag and the calls to the host.
struct LeaveCase {
  const char* what;
  const GcVariant& (*variant)();
  std::vector<std::string> typed;  // the memo's lines when the user leaves
  Leave leave;
  TModalResult result;
  bool written;  // the program now holds the typed lines
  bool stop_flag;
  int host_stops;  // calls of the host's Stop hook
};

class GcFormLeave : public GcFormTest, public ::testing::WithParamInterface<LeaveCase> {};

// Checks that OK alone changes the program. The memo is given new text in each case, so a Cancel
// or Stop that wrote it back would show up as a changed record.
TEST_P(GcFormLeave, OkWritesBackCancelAndStopLeaveTheProgram) {
  const LeaveCase& c = GetParam();
  TGcForm form(nullptr, c.variant(), programs, variables);
  int host_stops = 0;
  form.stop_fn = [&] { ++host_stops; };
  form.message = "(程序中第1行有误)";
  // These are copies, not references: they have to keep the state from before the dialog for the
  // comparisons at the end.
  const cx_record before = programs.items[2];
  const cx_record clock_before = programs.items[0];
  std::vector<std::string> shown;
  const TModalResult r = edit(form, 2, [&](TGcForm& f) {
    shown = memo_lines(*f.Memo1);
    // Sets the opposite of the expected value, so the check can pass only if leaving the dialog
    // writes the flag itself. For OK and Cancel it starts true and must end false; for Stop the
    // other way round.
    f.stop_flag = !c.stop_flag;  // a stale flag from an earlier use
    set_memo(*f.Memo1, c.typed);
    switch (c.leave) {
      case Leave::Ok: f.OkButton->Click(); break;
      case Leave::Cancel: f.CancelButton->Click(); break;
      case Leave::Stop: f.StopButton->Click(); break;
    }
  });
  EXPECT_EQ(shown, program_lines(before)) << "the memo shows the program";
  EXPECT_EQ(r, c.result);
  EXPECT_EQ(form.stop_flag, c.stop_flag);
  EXPECT_EQ(host_stops, c.host_stops);
  EXPECT_TRUE(form.message.IsEmpty());
  if (c.written) {
    EXPECT_EQ(programs.items[2].line_count, static_cast<int>(c.typed.size()));
    EXPECT_EQ(program_lines(programs.items[2]), c.typed);
    EXPECT_TRUE(form.ok_flag);
  } else {
    // The full comparison covers the line count, event kind, name and lines, not just the visible
    // text.
    EXPECT_TRUE(same_record(programs.items[2], before)) << "the program is exactly as it was";
    EXPECT_FALSE(form.ok_flag);
  }
  EXPECT_TRUE(same_record(programs.items[0], clock_before)) << "other programs are untouched";
}

// An emptied memo is a valid program of 0 lines when OK is clicked, and has no effect when
// cancelled. Stop gives mrAbort and sets the flag in both variants, but only
// stop_calls_host_variant also calls the host's hook.
INSTANTIATE_TEST_SUITE_P(
    Cases, GcFormLeave,
    ::testing::Values(
        LeaveCase{
            "ok", sample::stop_shown_variant, {"if(v0>3)", "  A.x = 0", "endif"}, Leave::Ok, mrOk, true, false, 0},
        LeaveCase{"ok_empty", sample::stop_shown_variant, {}, Leave::Ok, mrOk, true, false, 0},
        LeaveCase{"cancel", sample::stop_shown_variant, {"v0=99", "beep"}, Leave::Cancel, mrCancel, false, false, 0},
        LeaveCase{"cancel_emptied", sample::stop_shown_variant, {}, Leave::Cancel, mrCancel, false, false, 0},
        LeaveCase{"stop", sample::stop_shown_variant, {"v0=1"}, Leave::Stop, mrAbort, false, true, 0},
        LeaveCase{"stop_calls_host", sample::stop_calls_host_variant, {"v0=1"}, Leave::Stop, mrAbort, false, true, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GcFormTest, ShowingClearsAStaleStopChoice) {
  TGcForm form(nullptr, sample::stop_shown_variant(), programs, variables);
  form.stop_flag = true;
  // Starts as true, so the test also fails if the callback never runs.
  bool during = true;
  edit(form, 0, [&](TGcForm& f) { during = f.stop_flag; });
  EXPECT_FALSE(during);
}

// The same form goes through the three endings one after another, so clearing must not depend on a
// button's handler: closing the window and ending the dialog from outside count too.
TEST_F(GcFormTest, ClosingInAnyWayEmptiesTheMessageAndTheBusyFlag) {
  TGcForm form(nullptr, sample::stop_hidden_variant(), programs, variables);
  const std::vector<std::function<void(TGcForm&)>> ways{
      [](TGcForm& f) { f.Close(); },  // the close box
      [](TGcForm&) {},                // the driver ends the dialog unanswered
      [](TGcForm& f) { f.OkButton->Click(); },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // Set again in each round, because the previous closing has just emptied the message and
    // cleared the flag.
    form.message = "(程序中第3行有误)";
    form.busy_flag = true;
    AnsiString caption;
    edit(form, 0, [&](TGcForm& f) {
      caption = f.Caption;
      ways[i](f);
    });
    EXPECT_EQ(caption.str(), "程序编辑器-系统时钟事件(程序中第3行有误)") << i;
    EXPECT_TRUE(form.message.IsEmpty()) << i;
    EXPECT_FALSE(form.busy_flag) << i;
  }
  EXPECT_FALSE(form.StopButton->Visible()) << "this variant keeps running after a failure";
}

struct LimitCase {
  int lines;
  bool accepted;
};

class GcFormLimit : public GcFormTest, public ::testing::WithParamInterface<LimitCase> {};

// Clicks OK on a text at the limit and one line above it. When refused, the dialog must stay open
// with the text intact, show one message and leave the record alone.
TEST_P(GcFormLimit, OkRefusesMoreLinesThanAProgramHoldsAndKeepsTheText) {
  const LimitCase& c = GetParam();
  seam::MessageBoxResponder boxes;
  TGcForm form(nullptr, sample::stop_shown_variant(), programs, variables);
  const cx_record before = programs.items[0];
  std::vector<std::string> typed;
  for (int i = 0; i < c.lines; ++i) typed.push_back("v0=" + std::to_string(i));
  bool stayed_open = false;
  std::vector<std::string> kept;
  const TModalResult r = edit(form, 0, [&](TGcForm& f) {
    set_memo(*f.Memo1, typed);
    f.OkButton->Click();
    // A click that closes the dialog sets a modal result, so mrNone here means that OK was refused
    // and the user can go on editing.
    stayed_open = f.ModalResult == mrNone;
    kept = memo_lines(*f.Memo1);
    // Needed only after a refusal, to end the dialog. After an accepted OK it would replace mrOk
    // with mrCancel.
    if (stayed_open) f.CancelButton->Click();
  });
  EXPECT_EQ(kept, typed) << "the text stays in the editor";
  if (c.accepted) {
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(programs.items[0].line_count, c.lines);
    EXPECT_EQ(programs.items[0].lines[static_cast<std::size_t>(c.lines - 1)].str(), typed.back());
  } else {
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(r, mrCancel);
    // Stops the test if there was no box, since Last below needs one to read.
    ASSERT_EQ(boxes.Count(), 1);
    // Pos returns 0 when the text is not found, so these two checks want both the limit and the
    // typed number of lines in the message.
    EXPECT_NE(boxes.Last().text.Pos("500"), 0) << boxes.Last().text.str();
    EXPECT_NE(boxes.Last().text.Pos(AnsiString(std::to_string(c.lines))), 0);
    EXPECT_TRUE(same_record(programs.items[0], before));
  }
}

// 500 lines is the last size accepted and 501 the first refused.
INSTANTIATE_TEST_SUITE_P(Lines, GcFormLimit, ::testing::Values(LimitCase{500, true}, LimitCase{501, false}));

// ---- inserting at the caret ---------------------------------------------------

enum class Insert { GridDoubleClick, GridClick, Template, Function, Statement };

// One insertion: where the text comes from, where the caret or selection is, and what the memo and
// the clipboard hold afterwards.
struct InsertCase {
  const char* what;
  const GcVariant& (*variant)();
  Insert insert;
  int choice;                 // grid row or list item
  // Each line break counts as two characters, so "b=" starts at 5 and 7 is the place right after
  // it. Start 2 with length 1 selects the "1" of the first line.
  int sel_start, sel_length;  // in "a=1\r\nb=\r\n"
  std::vector<std::string> expected;
  const char* clipboard;
};

class GcFormInsert : public GcFormTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(GcFormInsert, PutsTheTextAtTheCaretAsTheVariantInserts) {
  const InsertCase& c = GetParam();
  // A known text, so a case that must not touch the clipboard can prove it by finding "(before)"
  // still there.
  Clipboard()->SetAsText("(before)");
  TGcForm form(nullptr, c.variant(), programs, variables);
  std::vector<std::string> after;
  edit(form, 2, [&](TGcForm& f) {
    set_memo(*f.Memo1, {"a=1", "b="});
    // The start goes first and the length second, after the text is in place, so that both apply
    // to the new lines.
    f.Memo1->SelStart = c.sel_start;
    f.Memo1->SelLength = c.sel_length;
    // Where a row's first cell is drawn.
    const int row_y = c.choice * f.StringGrid1->DefaultRowHeight + f.StringGrid1->DefaultRowHeight / 2;
    // The mouse cases aim at the middle of the chosen row's height. Because the heading is row 0,
    // a choice of 2 lands on A.x and 3 on v0.
    switch (c.insert) {
      case Insert::GridDoubleClick:
        seam::MouseDoubleClick(f.StringGrid1, 20, row_y);
        EXPECT_EQ(f.StringGrid1->Row, c.choice);
        break;
      case Insert::GridClick:
        seam::MouseClick(f.StringGrid1, 20, row_y);
        EXPECT_EQ(f.StringGrid1->Row, c.choice);
        break;
      case Insert::Template: f.TemplateButtons.at(static_cast<std::size_t>(c.choice))->Click(); break;
      case Insert::Function:
        // Setting the index from code only picks the item; the handler is called by hand to act as
        // the user's selection.
        f.ComboBox1->ItemIndex = c.choice;
        f.ComboBox1->OnSelect(f.ComboBox1);
        EXPECT_EQ(f.ComboBox1->Text(), c.variant().function_prompt.shown()) << "the prompt comes back";
        break;
      case Insert::Statement:
        f.ComboBox2->ItemIndex = c.choice;
        f.ComboBox2->OnSelect(f.ComboBox2);
        break;
    }
    after = memo_lines(*f.Memo1);
    f.CancelButton->Click();
  });
  EXPECT_EQ(after, c.expected);
  EXPECT_EQ(Clipboard()->GetAsText().str(), c.clipboard) << "the clipboard keeps the inserted text";
}

// The grid rows separate two behaviours. In stop_shown_variant a single click only selects and a
// double click inserts; in stop_calls_host_variant selecting already inserts, and a double click
// must not insert a second time. The replace_selection_variant row writes over the selection
// without using the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Variants, GcFormInsert,
    ::testing::Values(
        InsertCase{"grid_row_2", sample::stop_shown_variant, Insert::GridDoubleClick, 2, 7, 0, {"a=1", "b=A.x"}, "A.x"},
        InsertCase{"grid_row_3", sample::stop_shown_variant, Insert::GridDoubleClick, 3, 7, 0, {"a=1", "b=v0"}, "v0"},
        InsertCase{"grid_click_inserts_nothing",
                   sample::stop_shown_variant,
                   Insert::GridClick,
                   3,
                   7,
                   0,
                   {"a=1", "b="},
                   "(before)"},
        InsertCase{"selecting_a_row_inserts",
                   sample::stop_calls_host_variant,
                   Insert::GridClick,
                   3,
                   7,
                   0,
                   {"a=1", "b=v0"},
                   "v0"},
        InsertCase{"double_click_inserts_once",
                   sample::stop_calls_host_variant,
                   Insert::GridDoubleClick,
                   2,
                   7,
                   0,
                   {"a=1", "b=A.x"},
                   "A.x"},
        InsertCase{"if_template",
                   sample::stop_shown_variant,
                   Insert::Template,
                   0,
                   7,
                   0,
                   // the line break after "b=" stays after the block
                   {"a=1", "b=if(    )", "                      ", "endif", ""},
                   "if(    )\r\n                      \r\nendif\r\n"},
        InsertCase{"pow", sample::stop_shown_variant, Insert::Function, 11, 7, 0, {"a=1", "b=pow(;)"}, "pow(;)"},
        InsertCase{"rerun", sample::stop_shown_variant, Insert::Statement, 3, 7, 0, {"a=1", "b=rerun"}, "rerun"},
        InsertCase{"paste_replaces_selection",
                   sample::stop_shown_variant,
                   Insert::Statement,
                   0,
                   2,
                   1,
                   {"a=beep", "b="},
                   "beep"},
        // An editor that writes its lists' items over the selection itself.
        InsertCase{"replace_selection",
                   sample::replace_selection_variant,
                   Insert::Function,
                   10,
                   2,
                   1,
                   {"a=sqrt()", "b="},
                   "(before)"}),
    [](const auto& info) { return std::string(info.param.what); });

// The caret is where the user's keys put it: a name double-clicked in the
// list goes in there, and what the user types next follows the name (a line
// of Chinese before it counts its characters, not their bytes).
TEST_F(GcFormTest, ANameGoesInAtTheUsersCaretAndTypingGoesOnAfterIt) {
  // The second text has one character more than the first but several more bytes, so a caret
  // counted in bytes would put the name in the wrong place only there.
  for (const char* first : {"a=1", "速度=1"}) {
    SCOPED_TRACE(first);
    TGcForm form(nullptr, sample::stop_shown_variant(), programs, variables);
    std::vector<std::string> after;
    edit(form, 2, [&](TGcForm& f) {
      set_memo(*f.Memo1, {first, "b="});
      // The keys go to the memo, so it takes the focus first, as it would from a user's click.
      f.Memo1->SetFocus();
      seam::PressKey(f.Memo1, VK_END, ssCtrl);  // after "b="
      const int row_y = 3 * f.StringGrid1->DefaultRowHeight + f.StringGrid1->DefaultRowHeight / 2;
      seam::MouseDoubleClick(f.StringGrid1, 20, row_y);  // v0
      // Typed with no new caret placement after the double click, so the result b=v0+1 shows that
      // inserting left the caret behind the name.
      seam::TypeText(f.Memo1, "+1");
      after = memo_lines(*f.Memo1);
      f.CancelButton->Click();
    });
    EXPECT_EQ(after, (std::vector<std::string>{first, "b=v0+1"}));
  }
}

}  // namespace
