// The text label, background and feedback dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/shell.h"

namespace geomsim {
namespace {

TEST(GeomsimTextDialogs, ANewLabelTakesThePickersFontAnEditedOneTheMemos) {
  DialogForms forms;
  // The same form object that text_label shows, so the drivers can reach its controls through this
  // reference.
  TTextForm& f = forms.text_dialog();
  // A request starts as one for a new label; existing has to be set for its text and font to be
  // loaded into the memo.
  TextLabelRequest fresh;
  seam::ModalDriver driver([&](TForm&) {
    EXPECT_EQ(f.Memo1->Text(), AnsiString(""));
    EXPECT_EQ(f.Memo1->Font->Height, -13);
    f.Button1->Click();  // an empty text is accepted
  });
  forms.text_label(fresh);
  ASSERT_TRUE(fresh.accepted);
  EXPECT_EQ(fresh.text, AnsiString(""));
  EXPECT_EQ(fresh.font_name, AnsiString("MS Sans Serif"));
  EXPECT_EQ(fresh.font_height, -11);  // the picker's, not the memo's -13

  TextLabelRequest edit;
  edit.existing = true;
  edit.text = "三角形ABC";
  edit.font_name = "宋体";
  edit.font_height = -16;
  edit.font_italic = true;
  // The first driver is still alive, but the newer one handles the next form. Otherwise the check
  // for an empty memo would run again and fail on the edited text.
  seam::ModalDriver second([&](TForm&) {
    ASSERT_EQ(f.Memo1->Lines->Count(), 1);
    EXPECT_EQ(f.Memo1->Lines->Strings(0), AnsiString("三角形ABC"));
    EXPECT_EQ(f.Memo1->Font->Name, AnsiString("宋体"));
    // The position counts characters, not bytes: 3 lies behind 三角形, so the symbol goes in before
    // ABC.
    f.Memo1->SelStart = 3;
    f.ListBox1->ItemIndex = 12;  // "∠"
    // Setting the index is followed by a direct call of the handler, which inserts the chosen
    // symbol at the caret.
    f.ListBox1Click(nullptr);
    f.Button1->Click();
  });
  forms.text_label(edit);
  ASSERT_TRUE(edit.accepted);
  EXPECT_EQ(edit.text, AnsiString("三角形∠ABC"));
  // An edited label gets back the font it came with, here -16, where the new label above took the
  // picker's -11.
  EXPECT_EQ(edit.font_height, -16);
  EXPECT_TRUE(edit.font_italic);
  EXPECT_EQ(f.ListBox1->Items->Count(), 58);
  EXPECT_FALSE(f.ListBox1->Visible);
}

TEST(GeomsimTextDialogs, CancelKeepsTheRequest) {
  DialogForms forms;
  TextLabelRequest q;
  q.existing = true;
  q.text = "旧";
  seam::ModalDriver driver([&](TForm&) {
    // The new text goes into the form's memo alone. It would reach the request on acceptance, so
    // Cancel leaves 旧 in place.
    forms.text_dialog().Memo1->Text = "新";
    forms.text_dialog().Button2->Click();
  });
  forms.text_label(q);
  EXPECT_FALSE(q.accepted);
  EXPECT_EQ(q.text, AnsiString("旧"));
}

TEST(GeomsimTextDialogs, SchemesSetBothSwatches) {
  DialogForms forms;
  TForm24& f = forms.background_dialog();
  struct Case {
    int scheme;
    TColor background, axes;
  };
  // Each scheme sets a pair of colours. Scheme 0 comes last so that it has to replace the colours
  // of the scheme before it.
  const Case cases[] = {{1, clWhite, clBlue}, {2, clBlack, clWhite}, {0, clWhite, clBlack}};
  for (const Case& c : cases) {
    BackgroundRequest q;
    // Colours that belong to none of the schemes, so a swatch that was not loaded, or not
    // overwritten, shows up.
    q.background = 0x123456;
    q.axes = 0x654321;
    seam::ModalDriver driver([&](TForm&) {
      // The form is reused by all the cases, so this also proves that opening reloads the swatch:
      // without that the second case would still find the white of the first.
      EXPECT_EQ(f.background->Colour(), static_cast<TColor>(0x123456));
      f.ComboBox1->ItemIndex = c.scheme;
      f.ComboBox1Change(nullptr);
      f.Button1->Click();
    });
    forms.background(q);
    ASSERT_TRUE(q.accepted);
    EXPECT_EQ(q.background, static_cast<std::int32_t>(c.background));
    EXPECT_EQ(q.axes, static_cast<std::int32_t>(c.axes));
  }
  // A swatch colour picked afterwards leaves the scheme list alone.
  seam::DialogResponder dialogs;
  dialogs.Color(clRed);
  f.ComboBox1->ItemIndex = 2;
  // The pick goes through the colour dialog, which the responder above answers with red.
  f.pick(f.axes);
  EXPECT_EQ(f.axes->Colour(), clRed);
  EXPECT_EQ(f.ComboBox1->ItemIndex, 2);
}

struct FeedbackFile : ::testing::Test {
  // A folder of this process's own: the tests of this file run side by side.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("geomsim_feedback_test_" + std::to_string(getpid()));
  AnsiString ini;
  FeedbackFile() {
    // The folder is made but not the file, so a test that has not called write yet sees a missing
    // file.
    std::filesystem::create_directories(folder);
    ini = AnsiString((folder / "feedback.ini").string().c_str());
  }
  // Removes the folder with whatever the test wrote, so nothing is left for a later process that
  // gets the same id.
  ~FeedbackFile() override { std::filesystem::remove_all(folder); }
  // Replaces the whole file. Binary mode keeps the \r\n of the texts as they are, and the
  // temporary stream closes at the end of the statement, so the text is on disk before the next
  // read.
  void write(const char* text) { std::ofstream(ini.str(), std::ios::binary) << text; }
};

TEST_F(FeedbackFile, MissingOrOddEntriesStayUnlinked) {
  AnsiString group;
  EXPECT_TRUE(read_feedback_entries(ini, group).empty());  // no file: no entries
  write(
      "[feedback]\r\nchat=交流|http://127.0.0.1/chat\r\nmail=邮箱|teacher@127.0.0.1\r\n"
      "forum=论坛|file:///etc/passwd\r\ngroup=群 1\r\n");
  // The part before the bar is the caption and the part after it the value. The chat page is its
  // own target, the mail address gets mailto: in front, and the file: address gets no target. The
  // group line goes to the second argument, so four lines make three entries.
  auto entries = read_feedback_entries(ini, group);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].target, AnsiString("http://127.0.0.1/chat"));
  EXPECT_EQ(entries[1].value, AnsiString("teacher@127.0.0.1"));
  EXPECT_EQ(entries[1].target, AnsiString("mailto:teacher@127.0.0.1"));
  EXPECT_TRUE(entries[2].target.IsEmpty());  // not a web page
  EXPECT_EQ(group, AnsiString("群 1"));

  struct Case {
    const char* mail;
    bool linked;
  };
  // One plain address with text on both sides of a single @ is linked. In a mailto link a ? starts
  // header fields, which is why an address carrying one is refused.
  const Case cases[] = {{"a@b", true},         {"@b", false},    {"a@", false},    {"a@b?subject=x", false},
                        {"mailto:a@b", false}, {"a b@c", false}, {"a@b@c", false}, {"`@x=\"[]", false},
                        {"a@b<c>", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mail);
    write((std::string("[feedback]\nmail=") + c.mail + "\n").c_str());
    entries = read_feedback_entries(ini, group);
    // A refused address still makes an entry, which can be shown as plain text; it just has no
    // target.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(!entries[0].target.IsEmpty(), c.linked);
  }
}

TEST_F(FeedbackFile, AnEntryOpensOnlyAfterTheUserSaysYes) {
  write("[feedback]\nmail=邮箱|teacher@127.0.0.1\nforum=论坛|not a page\n");
  DialogForms forms;
  TForm25& f = forms.feedback_box();
  f.load(ini);
  ASSERT_EQ(f.entries.size(), 2u);
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  boxes.Answer(mrNo);
  // Answering no makes the call return false, the same result as for an entry that cannot be
  // opened at all.
  EXPECT_FALSE(f.open_entry(0));
  EXPECT_TRUE(seam::ShellOpened().empty());
  boxes.Answer(mrYes);
  EXPECT_TRUE(f.open_entry(0));
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_EQ(seam::ShellOpened()[0], AnsiString("mailto:teacher@127.0.0.1"));
  EXPECT_FALSE(f.open_entry(1));  // unlinked: nothing asked, nothing opened
  // An index past the two entries is refused like an unlinked one, without reading the list.
  EXPECT_FALSE(f.open_entry(7));
  EXPECT_EQ(seam::ShellOpened().size(), 1u);
  // The two questions both belong to entry 0, one answered no and one yes; the entries 1 and 7
  // added none.
  EXPECT_EQ(boxes.Count(), 2);
}

TEST_F(FeedbackFile, TheBoxIsAsHighAsItsLines) {
  TForm25 f(nullptr);
  // Top to bottom, each below the one before, all inside the window.
  auto stacked = [&](std::vector<TControl*> order) {
    int bottom = 0;
    for (TControl* c : order) {
      EXPECT_GE(int(c->Top), bottom) << c->Name().str();
      bottom = int(c->Top) + int(c->Height);
    }
    EXPECT_LE(bottom, int(f.ClientHeight));
  };
  f.load(ini);  // no file: the welcome at the top, no empty space above it
  EXPECT_EQ(int(f.welcome_label->Top), 12);
  EXPECT_FALSE(f.group_label->Visible);
  stacked({f.welcome_label, f.Button1});
  // Kept as the height without entries, against which the filled window and the emptied one are
  // measured.
  const int empty_height = f.ClientHeight;
  write(
      "[feedback]\r\nchat=交流|http://127.0.0.1/chat\r\nmail=邮箱|teacher@127.0.0.1\r\n"
      "forum=论坛|http://127.0.0.1/forum\r\ngroup=群 1\r\n");
  f.load(ini);
  ASSERT_EQ(f.values.size(), 3u);
  EXPECT_TRUE(f.group_label->Visible);
  stacked({f.values[0], f.values[1], f.values[2], f.group_label, f.welcome_label, f.Button1});
  EXPECT_GT(int(f.ClientHeight), empty_height);
  // A section without lines must give the same layout as no file, although three values and the
  // group were on show just before.
  write("[feedback]\r\n");  // loaded again: the old entries go, the window shrinks back
  f.load(ini);
  EXPECT_TRUE(f.values.empty());
  EXPECT_EQ(int(f.ClientHeight), empty_height);
}

}  // namespace
}  // namespace geomsim
