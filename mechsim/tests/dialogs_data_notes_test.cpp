// The single-line and multi-line note dialogs.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/note_dialogs.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

using NoteDialogs = DialogsTest;

// Follows a note from an empty slot to OK. A frame of 0 stands for no note: refusing the empty
// text leaves it at 0, and OK with the box ticked sets it to 2.
TEST_F(NoteDialogs, SingleLineNoteExistsFromOk) {
  ZHU_SHI& z = w.zhu_shi_tab[0];
  z.name = "注释1";
  z.font_colour = clWhite;
  z.font_height = -12;
  w.cur_index = 0;
  TForm27 dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.Edit1->Text, "");
  EXPECT_FALSE(dlg.CheckBox1->Checked);
  EXPECT_EQ(dlg.Label2->Font->Color, clWhite);
  dlg.BitBtn5Click(nullptr);
  EXPECT_EQ(last_box(), "请输入注释。");
  EXPECT_EQ(z.frame, 0);
  dlg.BitBtn3Click(nullptr);  // the click program of note 0 is program 1
  EXPECT_EQ(ui.program_editor, std::vector<int>{1});
  dlg.Edit1->Text = "v = {v}";
  dlg.CheckBox1->Checked = true;
  TFont f;
  f.Name = "KaiTi";
  f.Height = -16;
  f.Color = clRed;
  f.Style << fsItalic << fsUnderline;
  // Queued before BitBtn2 opens the font dialog, which takes this font as the user's answer.
  dialogs.Font(f);
  dlg.BitBtn2Click(nullptr);
  dlg.BitBtn5Click(nullptr);
  EXPECT_EQ(dlg.ModalResult, mrOk);
  EXPECT_EQ(z.text, "v = {v}");
  EXPECT_EQ(z.frame, 2);
  EXPECT_EQ(z.font_name, "KaiTi");
  EXPECT_EQ(z.font_height, -16);
  EXPECT_EQ(z.font_colour, clRed);
  // The style is a bit set: italic is 2 and underline is 4, so both together give 6.
  EXPECT_EQ(z.font_style, 2 | 4);
  // Points follow from the pixel height: 16 x 72 / 96 = 12 at 96 dots per inch.
  EXPECT_EQ(z.font_size, 12);
}

// The font sample stands on the canvas colour, so that a note's white (on
// the black canvas) or black (on a white one) can be read in the dialog.
TEST_F(NoteDialogs, TheFontSampleShowsOnTheCanvasColour) {
  for (const TColor canvas : {clBlack, clWhite}) {
    w.canvas_colour = canvas;
    // Both notes get the colour opposite to the canvas, so a label with a fixed background would
    // match its own text in one of the two rounds.
    w.zhu_shi_tab[0].font_colour = canvas == clBlack ? clWhite : clBlack;
    w.zhu_shi_s_tab[0].font_colour = canvas == clBlack ? clWhite : clBlack;
    w.cur_index = 0;
    TForm27 single(nullptr, w);
    single.FormActivate(nullptr);
    EXPECT_EQ(single.Label2->Color, canvas);
    // A transparent label does not paint its Color, so the right colour alone would not be enough.
    EXPECT_FALSE(single.Label2->Transparent);
    EXPECT_NE(single.Label2->Font->Color, single.Label2->Color);
    TF_zhu_shi_s multi(nullptr, w);
    multi.FormActivate(nullptr);
    EXPECT_EQ(multi.Label2->Color, canvas);
    EXPECT_NE(multi.Label2->Font->Color, multi.Label2->Color);
  }
}

TEST_F(NoteDialogs, ChangingTheFontAndCancellingLeavesTheNote) {
  ZHU_SHI& z = w.zhu_shi_tab[0];
  z.frame = 1;
  z.text = "a";
  z.font_name = "SimSun";
  z.font_height = -12;
  w.cur_index = 0;
  TForm27 dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  TFont f;
  f.Name = "KaiTi";
  dialogs.Font(f);
  // The chosen font goes to the sample label first. Only OK copies it to the record, which is why
  // Cancel (BitBtn1 here) needs to undo nothing.
  dlg.Label2MouseDown(nullptr);
  EXPECT_EQ(dlg.Label2->Font->Name, "KaiTi");
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(z.font_name, "SimSun");
  EXPECT_EQ(z.frame, 1);
}

TEST_F(NoteDialogs, MultiLineNoteKeepsEveryLineAndMeasuresItsBox) {
  ZHU_SHI_S& z = w.zhu_shi_s_tab[0];
  z.font_height = -12;
  z.font_name = "SimSun";
  w.cur_index = 0;
  TF_zhu_shi_s dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  EXPECT_EQ(dlg.Memo1->Lines->Count(), 0);
  dlg.BitBtn2Click(nullptr);
  EXPECT_EQ(last_box(), "请填入注释。");
  // Lines that are all empty are refused just like no lines at all; the box count of 2 below shows
  // that this second try raised its own box.
  dlg.Memo1->Lines->Add("");
  dlg.Memo1->Lines->Add("");
  dlg.BitBtn2Click(nullptr);
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(z.in_use, 0);
  dlg.Memo1->Lines->SetStrings(1, "摆长 l = 1 m");
  // Once one line has text, the blank lines before and after it are kept, and they count towards
  // the height of the box.
  dlg.Memo1->Lines->Add("");
  dlg.BitBtn2Click(nullptr);
  EXPECT_EQ(z.in_use, 1);
  EXPECT_EQ(z.lines, (LineList{"", "摆长 l = 1 m", ""}));
  EXPECT_EQ(z.box_h, 39);  // trunc(|3 x -12 x 1.1|)
  // Blank lines add nothing to the width, so measuring the one line with text gives the same
  // result.
  EXPECT_EQ(z.box_w, note_box_width(*dlg.Label2->Font, {"摆长 l = 1 m"}));
  EXPECT_GT(z.box_w, 0);
  // Opening again shows the lines.
  TF_zhu_shi_s again(nullptr, w);
  again.FormActivate(nullptr);
  EXPECT_EQ(again.Memo1->Lines->Count(), 3);
}

// The height is lines x font height x 1.1, cut off and not rounded: 3 x -12 x 1.1 = -39.6 gives
// 39, not 40. The sign of the font height does not matter, and no lines give 0.
TEST(NoteBox, HeightIsTruncatedAbsolute) {
  EXPECT_EQ(note_box_height(3, -12), 39);
  EXPECT_EQ(note_box_height(1, 20), 22);
  EXPECT_EQ(note_box_height(0, -12), 0);
}

}  // namespace
}  // namespace mechsim
