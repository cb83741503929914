// The labels a teacher places and 属性 on them. A formula is built with the
// formula editor's keys and its operator palette; a text label made with the text tool opens its
// text editor with its text, and a formula made with the formula tool opens
// the formula editor with its formula; what they accept becomes the label's,
// as one undo step, and 撤消 gives the old label back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/graphics.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class MainWindowLabelPropertiesTest : public MainWindowFixture {
protected:
  void choose(const char* name) { seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name)); }
  // The tool, a click on the canvas, its dialog answered by `user`.
  Base_Transfer* made_with(TSpeedButton* tool, const std::function<void(TForm&)>& user) {
    seam::MouseClick(tool, 5, 5);
    seam::ModalDriver driver(user);
    seam::MouseClick(f->Image1, 200, 150);
    EXPECT_EQ(driver.Count(), 1);
    return f->world->object_list.back();
  }
  // 属性 on the label of the page saved and opened again, alone selected,
  // with `user` answering its dialog; the label's text afterwards and after
  // 撤消. A dialog confirmed as it opened (`changes` false) leaves no undo
  // step to take back.
  std::pair<AnsiString, AnsiString> edited(Base_Transfer* label, const std::function<void(TForm&)>& user,
                                           bool changes = true) {
    reopen(label);
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    select_by_presses(f, {label});
    seam::ModalDriver driver(user);
    choose("N54");  // 属性
    EXPECT_EQ(driver.Count(), 1);
    const AnsiString now = f->world->object_list.back()->text;
    EXPECT_EQ(f->Undo1->Enabled, changes);
    if (changes) choose("U1");  // 撤消
    EXPECT_FALSE(f->Undo1->Enabled);
    return {now, f->world->object_list.back()->text};
  }
  // A memo's text without the line end that closes its last line.
  static AnsiString memo_text(TControl* c) {
    std::string t = c->GetText().str();
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
    return AnsiString(t);
  }
  static void clear_and_type(TControl* c, const AnsiString& text) {
    seam::PressKey(c, 'A', ssCtrl);
    seam::PressKey(c, VK_DELETE);
    if (!text.IsEmpty()) seam::TypeText(c, text);
  }
};

TEST_F(MainWindowLabelPropertiesTest, ATextLabelsEditorOpensWithItsTextAndSetsIt) {
  Base_Transfer* label = made_with(f->ToolButtons[kTextTool], [](TForm& form) {
    auto& t = dynamic_cast<TTextForm&>(form);
    seam::TypeText(t.Memo1, "说明");
    seam::MouseClick(t.Button1, 5, 5);  // 确定
  });
  ASSERT_EQ(label->text, AnsiString("说明"));
  AnsiString shown;
  const auto [now, undone] = edited(label, [&](TForm& form) {
    auto& t = dynamic_cast<TTextForm&>(form);
    shown = memo_text(t.Memo1);
    clear_and_type(t.Memo1, "新说明");
    seam::MouseClick(t.Button1, 5, 5);
  });
  EXPECT_EQ(shown, AnsiString("说明"));
  EXPECT_EQ(now, AnsiString("新说明"));
  EXPECT_EQ(undone, AnsiString("说明"));
}

// The text label's font as the font picker gave it, underline and
// strikeout too: on the label made, in its editor opened by 属性 and on
// the label that editor's 确定 leaves.
TEST_F(MainWindowLabelPropertiesTest, ATextLabelKeepsEveryStyleOfItsFont) {
  TFont chosen;
  chosen.Name = "宋体";
  chosen.Height = -24;
  chosen.Style = TFontStyles() << fsBold << fsUnderline << fsStrikeOut;
  seam::DialogResponder dialogs;
  dialogs.Font(chosen);
  Base_Transfer* label = made_with(f->ToolButtons[kTextTool], [](TForm& form) {
    auto& t = dynamic_cast<TTextForm&>(form);
    seam::TypeText(t.Memo1, "作废的结论");
    seam::MouseClick(t.Button3, 5, 5);  // 字体
    seam::MouseClick(t.Button1, 5, 5);  // 确定
  });
  auto styles = [](const TFont& font) {
    return std::string() + (font.Style.Contains(fsBold) ? "B" : "") + (font.Style.Contains(fsItalic) ? "I" : "") +
           (font.Style.Contains(fsUnderline) ? "U" : "") + (font.Style.Contains(fsStrikeOut) ? "S" : "");
  };
  EXPECT_EQ(styles(*label->font), "BUS") << "as made";
  std::string shown;
  edited(
      label,
      [&](TForm& form) {
        auto& t = dynamic_cast<TTextForm&>(form);
        shown = styles(*t.Memo1->Font);
        seam::MouseClick(t.Button1, 5, 5);
      },
      false);
  EXPECT_EQ(shown, "BUS") << "in its editor";
  // The label as the editor left it.
  EXPECT_EQ(styles(*f->world->object_list.back()->font), "BUS") << "after the editor";
}

TEST_F(MainWindowLabelPropertiesTest, AFormulasEditorOpensWithItsFormulaAndMayEmptyIt) {
  Base_Transfer* label = made_with(f->ToolButtons[kFormulaTool], [](TForm& form) {
    auto& e = dynamic_cast<Tformularymain&>(form);
    e.Memo1->SetFocus();
    seam::TypeText(e.Memo1, "x+1");
    seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
  });
  ASSERT_EQ(label->text, AnsiString("x+1"));
  AnsiString shown;
  const auto [now, undone] = edited(label, [&](TForm& form) {
    auto& e = dynamic_cast<Tformularymain&>(form);
    shown = memo_text(e.Memo1);
    e.Memo1->SetFocus();
    clear_and_type(e.Memo1, "");
    seam::MouseClick(e.BitBtn8, 5, 5);
  });
  EXPECT_EQ(shown, AnsiString("x+1"));
  EXPECT_EQ(now, AnsiString(""));
  EXPECT_EQ(undone, AnsiString("x+1"));
}

// The formula tool's editor worked with its keys as a pupil does: a key
// leaves its placeholder selected, what is typed replaces it, 上档 gives the
// key's second function, End leaves the brackets; 确定 places the formula
// that was built.
// A formula label's font keeps the strikeout picked in the formula
// editor's font dialog, when made and after 属性 and 确定.
TEST_F(MainWindowLabelPropertiesTest, AFormulaLabelKeepsTheStrikeoutOfItsFont) {
  TFont chosen;
  chosen.Name = "宋体";
  chosen.Height = -24;
  chosen.Style = TFontStyles() << fsItalic << fsStrikeOut;
  seam::DialogResponder dialogs;
  dialogs.Font(chosen);
  Base_Transfer* label = made_with(f->ToolButtons[kFormulaTool], [](TForm& form) {
    auto& e = dynamic_cast<Tformularymain&>(form);
    e.Memo1->SetFocus();
    seam::TypeText(e.Memo1, "x+1");
    seam::MouseClick(e.BitBtn6, 5, 5);  // 字体
    seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
  });
  EXPECT_TRUE(label->font->Style.Contains(fsStrikeOut)) << "as made";
  EXPECT_TRUE(label->font->Style.Contains(fsItalic));
  bool shown = false;
  edited(
      label,
      [&](TForm& form) {
        auto& e = dynamic_cast<Tformularymain&>(form);
        shown = e.Font_Label->Font->Style.Contains(fsStrikeOut);
        seam::MouseClick(e.BitBtn8, 5, 5);
      },
      false);
  EXPECT_TRUE(shown) << "in its editor";
  EXPECT_TRUE(f->world->object_list.back()->font->Style.Contains(fsStrikeOut)) << "after the editor";
}

TEST_F(MainWindowLabelPropertiesTest, AFormulaBuiltWithTheEditorsKeys) {
  Base_Transfer* label = made_with(f->ToolButtons[kFormulaTool], [](TForm& form) {
    auto& e = dynamic_cast<Tformularymain&>(form);
    e.Memo1->SetFocus();
    seam::MouseClick(e.key("正弦函数"), 5, 5);
    seam::TypeText(e.Memo1, "2");
    seam::PressKey(e.Memo1, VK_END);  // past the bracket
    seam::MouseClick(e.key("加号,正号"), 5, 5);
    seam::MouseClick(e.SpeedButton45, 5, 5);  // Shift
    seam::MouseClick(e.key("余弦函数"), 5, 5);
    seam::TypeText(e.Memo1, "1");
    seam::PressKey(e.Memo1, VK_END);
    seam::MouseClick(e.SpeedButton45, 5, 5);
    seam::MouseClick(e.key("除号"), 5, 5);
    seam::MouseClick(e.key("n次方根"), 5, 5);
    seam::TypeText(e.Memo1, "8");
    seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
  });
  EXPECT_EQ(label->text, AnsiString("sin(2)+arccos(1)/ext(8;n)"));
}

// A key of the editor that opens the operator palette: the sign clicked in
// it goes in at the caret and the palette closes.
TEST_F(MainWindowLabelPropertiesTest, AFormulasSignTakenFromTheOperatorPalette) {
  bool shown = false, closed = false;
  Base_Transfer* label = made_with(f->ToolButtons[kFormulaTool], [&](TForm& form) {
    auto& e = dynamic_cast<Tformularymain&>(form);
    e.Memo1->SetFocus();
    seam::TypeText(e.Memo1, "x");
    seam::MouseClick(e.key("大于"), 5, 5);
    shown = e.palette->Visible && e.palette->panel("dayu")->Visible;
    seam::MouseClick(e.palette->button("dayu", "<="), 5, 5);
    closed = !e.palette->Visible;
    seam::TypeText(e.Memo1, "2");
    seam::MouseClick(e.BitBtn8, 5, 5);  // 确定
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(closed);
  EXPECT_EQ(label->text, AnsiString("x<=2"));
}

// The formula tool's editor copies the typeset formula to the clipboard and
// exports it as a picture; a formula that cannot be typeset leaves the
// clipboard alone; 取消 afterwards places no label.
TEST_F(MainWindowLabelPropertiesTest, AFormulaIsCopiedAndExportedFromTheToolsEditor) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_formula_tool_" + std::to_string(long(getpid())));
  std::filesystem::create_directories(dir);
  Clipboard()->AsText = "keep";
  const std::size_t before = f->world->object_list.size();
  bool kept = false, copied = false, spaced_copied = false;
  TBitmap pasted, spaced;
  seam::MouseClick(f->ToolButtons[kFormulaTool], 5, 5);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.Memo1->SetFocus();
      seam::TypeText(e.Memo1, "sin(");
      seam::MouseClick(e.BitBtn11, 5, 5);  // 复制到剪贴板: nothing to copy
      kept = Clipboard()->AsText() == AnsiString("keep");
      clear_and_type(e.Memo1, "a/b+1");
      seam::MouseClick(e.BitBtn11, 5, 5);
      copied = Clipboard()->GetBitmap(&pasted);
      {
        // Typed with blanks: copied and exported as the preview shows it.
        clear_and_type(e.Memo1, "x + 1");
        Clipboard()->AsText = "keep";
        seam::MouseClick(e.BitBtn11, 5, 5);
        spaced_copied = Clipboard()->GetBitmap(&spaced);
        seam::DialogResponder dialogs;
        dialogs.FileName((dir / "spaced").string().c_str());
        e.SavePictureDialog1->FilterIndex = 2;
        seam::MouseClick(e.BitBtn3, 5, 5);  // 导出表达式
        clear_and_type(e.Memo1, "a/b+1");
      }
      seam::DialogResponder dialogs;
      dialogs.FileName((dir / "formula").string().c_str());
      e.SavePictureDialog1->FilterIndex = 1;
      seam::MouseClick(e.BitBtn3, 5, 5);  // 导出表达式
      seam::MouseClick(e.BitBtn4, 5, 5);  // 取消
    });
    seam::MouseClick(f->Image1, 200, 150);
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_TRUE(kept);
  ASSERT_TRUE(copied);
  EXPECT_GT(pasted.Width(), 10);
  EXPECT_GT(pasted.Height(), 10);
  EXPECT_TRUE(std::filesystem::exists(dir / "formula.bmp"));
  EXPECT_TRUE(spaced_copied);
  EXPECT_GT(spaced.Width(), 10);
  EXPECT_TRUE(std::filesystem::exists(dir / "spaced.emf"));
  EXPECT_EQ(f->world->object_list.size(), before);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim
