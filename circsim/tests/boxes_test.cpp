// Black boxes and annotation boxes: making, opening and their dialogs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "circsim/editing/boxes.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/vcl/jpeg.h"

namespace circsim::testing {
namespace {

class BoxesTest : public CircuitTest {
protected:
  // Counts used slots up to the first free one, which is the full number only while the table has
  // no gaps.
  int boxes() const {
    int n = 0;
    while (n < HEIHEZI_CAP && w.heihezi_tab[n].in_use != 0) ++n;
    return n;
  }
};

// Pixels become units by (pixel - offset) / zoom, cut to whole numbers: x 150 and 270 give 100 and
// 200, hence width 100; y 100 gives 73.33, stored as 73. A drag one pixel wide is 0.83 units and
// is refused.
TEST_F(BoxesTest, ABoxIsTheDraggedRectangleInModelUnits) {
  w.editor.view_zoom = 1.2;
  w.editor.view_dx = 30;
  w.editor.view_dy = 12;
  EXPECT_EQ(create_black_box(w, 150, 100, 150, 160), -1);  // no width
  EXPECT_EQ(create_black_box(w, 150, 100, 151, 160), -1);  // under one unit wide
  EXPECT_EQ(boxes(), 0);
  // Dragged up and to the left: the smaller corner is the box's.
  ASSERT_EQ(create_black_box(w, 270, 160, 150, 100), 0);
  const HEIHEZI& b = w.heihezi_tab[0];
  EXPECT_EQ(b.x, 100);
  EXPECT_EQ(b.y, 73);
  EXPECT_EQ(b.w, 100);
  EXPECT_EQ(b.h, 50);
  EXPECT_EQ(b.color, BLACK_BOX_COLOR);
  EXPECT_EQ(w.editor.sel_index, 0);
  // Its inside through the view, edges outside.
  EXPECT_EQ(black_box_at(w, 151, 101), 0);
  EXPECT_EQ(black_box_at(w, 150, 120), -1);
  EXPECT_EQ(black_box_at(w, 269, 159), 0);
  EXPECT_EQ(black_box_at(w, 270, 120), -1);
  for (int k = 1; k < HEIHEZI_CAP; ++k) ASSERT_EQ(create_black_box(w, 0, 0, 10, 10), k);
  EXPECT_EQ(create_black_box(w, 0, 0, 10, 10), -1);
  // The full table gives the one message; the two drags refused for their width added none.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "实验室中的黑盒子已经使用完了。");
}

// Removing box 1 moves box 2 into its slot with password, colour and size, so an index taken
// earlier may now mean another box. Passwords are compared exactly: case and a trailing space
// count.
TEST_F(BoxesTest, AnOpenedBoxGoesAndTheLaterOnesMoveDownWithTheirSettings) {
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(create_black_box(w, 0, 0, 10 + k, 10), k);
    w.heihezi_tab[k].password = AnsiString("pw") + AnsiString(k);
    w.heihezi_tab[k].color = static_cast<TColor>(100 + k);
  }
  remove_black_box(w, 1);
  EXPECT_EQ(boxes(), 2);
  EXPECT_EQ(w.heihezi_tab[1].password.str(), "pw2");
  EXPECT_EQ(w.heihezi_tab[1].color, static_cast<TColor>(102));
  EXPECT_EQ(w.heihezi_tab[1].w, 12);
  EXPECT_TRUE(opens_black_box(w.heihezi_tab[1], "pw2"));
  EXPECT_FALSE(opens_black_box(w.heihezi_tab[1], "PW2"));
  EXPECT_FALSE(opens_black_box(w.heihezi_tab[1], "pw2 "));
}

// Both dialogs act on the last box made. The second form's Cancel removes that box although the
// first form had already stored settings in it, and the box in slot 0 stays.
TEST_F(BoxesTest, TheSettingsStoreColourAndPasswordAndCancelRemovesTheNewBox) {
  ASSERT_EQ(create_black_box(w, 0, 0, 40, 40), 0);
  ASSERT_EQ(create_black_box(w, 50, 0, 90, 40), 1);
  w.tool = TOOL_BLACK_BOX;
  {
    TForm30 form(nullptr, w);
    form.FormActivate(nullptr);
    form.Edit1->Text = "Ohm";
    form.Shape1->SetColour(static_cast<TColor>(0x00FF00));
    form.BitBtn1Click(nullptr);
    EXPECT_EQ(form.ModalResult, mrOk);
  }
  EXPECT_EQ(w.heihezi_tab[1].password.str(), "Ohm");
  EXPECT_EQ(w.heihezi_tab[1].color, static_cast<TColor>(0x00FF00));
  {
    TForm30 form(nullptr, w);
    form.BitBtn3Click(nullptr);
    EXPECT_EQ(form.ModalResult, mrCancel);
  }
  EXPECT_EQ(boxes(), 1);
  EXPECT_EQ(w.heihezi_tab[0].w, 40);
}

// A wrong entry empties the field and leaves the box in place, so the same form can be tried
// again. The right one removes the box before the form closes with mrOk.
TEST_F(BoxesTest, TheOpeningPromptWantsThePasswordExactly) {
  ASSERT_EQ(create_black_box(w, 0, 0, 40, 40), 0);
  w.heihezi_tab[0].password = "Volt";
  TForm31 form(nullptr, w);
  form.FormActivate(nullptr);
  form.Edit1->Text = "volt";
  form.BitBtn1Click(nullptr);
  EXPECT_NE(form.ModalResult, mrOk);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "您输入的密码不正确。");
  EXPECT_EQ(AnsiString(form.Edit1->Text).str(), "");
  EXPECT_EQ(boxes(), 1);
  form.Edit1->Text = "Volt";
  form.BitBtn1Click(nullptr);
  EXPECT_EQ(form.ModalResult, mrOk);
  EXPECT_EQ(boxes(), 0);
  // A box without a password opens without asking.
  ASSERT_EQ(create_black_box(w, 0, 0, 40, 40), 0);
  // No modal driver is set up here, so a prompt would have nobody to answer it.
  EXPECT_TRUE(open_black_box(nullptr, w));
  EXPECT_EQ(boxes(), 0);
}

// start_annotation picks a free entry and sets its position, but in_use stays 0 until OK stores a
// text. A refused text therefore leaves the entry free.
TEST_F(BoxesTest, TheAnnotationDialogStoresTextFontAndSize) {
  for (int k = 0; k < 98; ++k) w.zhu_shi_s_tab[k].in_use = 1;
  EXPECT_EQ(start_annotation(w, 5, 5), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "您已经使用完了100个注释筐。");
  for (auto& z : w.zhu_shi_s_tab) z.in_use = 0;
  ASSERT_EQ(start_annotation(w, 40, 50), 0);
  EXPECT_EQ(w.zhu_shi_s_tab[0].x, 40);
  w.bl_tab.items[0].name = "t";
  w.bl_tab.items[0].explain = "时间";
  w.bl_tab.count = 1;
  TForm6 form(nullptr, w);
  form.FormShow(nullptr);
  form.FormActivate(nullptr);
  ASSERT_EQ(form.ComboBox1->Items->Count(), 2);
  EXPECT_EQ(form.ComboBox1->Items->Strings(1).str(), "t(时间)");
  // Nothing typed, or empty lines only: refused, the dialog stays.
  form.Memo1->Lines->Add("");
  form.BitBtn2Click(nullptr);
  EXPECT_NE(form.ModalResult, mrOk);
  EXPECT_EQ(messages.back(), "请填入注释。");
  EXPECT_EQ(w.zhu_shi_s_tab[0].in_use, 0);
  form.Memo1->Lines->Clear();
  form.Memo1->Lines->Add("U = ");
  form.ComboBox1->ItemIndex = 0;
  form.ComboBox1Click(nullptr);  // "选择变量" inserts nothing
  // The chosen variable goes in at the caret as its name in braces, so the position after these
  // four characters decides where {t} lands.
  form.Memo1->SelStart = 4;      // the caret after "U = "
  form.ComboBox1->ItemIndex = 1;
  form.ComboBox1Click(nullptr);
  form.Memo1->Lines->Add("  ");
  form.Memo1->Lines->Add("a much longer line of the text");
  form.memo_font.Height = -12;
  form.BitBtn2Click(nullptr);
  EXPECT_EQ(form.ModalResult, mrOk);
  const ZHU_SHI_S& z = w.zhu_shi_s_tab[0];
  EXPECT_EQ(z.in_use, 1);
  // The line of two spaces is kept and counts toward the height; the width comes from the longest
  // line.
  ASSERT_EQ(z.lines->Count(), 3);
  EXPECT_EQ(z.lines->Strings(0).str(), "U = {t}");  // stored as typed
  EXPECT_EQ(z.h, 39);                               // 3 x 12 x 1.1 = 39.6
  EXPECT_EQ(z.font_height, -12);
  // Text width depends on the font, so the expected value is measured with the dialog's own font
  // instead of being written as a number.
  TBitmap measure;
  measure.SetSize(1, 1);
  measure.Canvas->Font->Assign(form.memo_font);
  EXPECT_EQ(z.w, measure.Canvas->TextWidth("a much longer line of the text"));
}

// The dialog works on its own text until OK, so the added line is lost on Cancel. The stored
// height of 22 is one line x 20 x 1.1, using the size of the negative font height.
TEST_F(BoxesTest, CancellingAnExistingAnnotationLeavesItAsItWas) {
  ASSERT_EQ(start_annotation(w, 40, 50), 0);
  TStringList lines;
  lines.Add("kept");
  TFont font;
  font.Height = -20;
  TBitmap measure;
  measure.SetSize(1, 1);
  store_annotation(w.zhu_shi_s_tab[0], lines, font, *measure.Canvas);
  const int width = w.zhu_shi_s_tab[0].w;
  TForm6 form(nullptr, w);
  form.FormShow(nullptr);
  form.FormActivate(nullptr);
  EXPECT_EQ(form.Memo1->Lines->Strings(0).str(), "kept");
  EXPECT_EQ(form.memo_font.Height, -20);
  form.Memo1->Lines->Add("changed");
  form.BitBtn3Click(nullptr);
  EXPECT_EQ(w.zhu_shi_s_tab[0].lines->Count(), 1);
  EXPECT_EQ(w.zhu_shi_s_tab[0].w, width);
  EXPECT_EQ(w.zhu_shi_s_tab[0].h, 22);
}

// in_use also records the kind of picture, 1 for the bitmap and 2 for the JPEG, and the ending
// .BMP is accepted in capitals. The .png name is refused without a message, the unreadable bitmap
// with one, and the slot stays free after both.
TEST_F(BoxesTest, APictureFileBecomesAPictureObjectOrLeavesTheSlotFree) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("circsim_pictures_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  TBitmap b;
  b.SetSize(4, 3);
  b.Canvas->Pixels[1][1] = clRed;
  const AnsiString bmp((dir / "a.BMP").string()), jpg((dir / "b.jpg").string());
  b.SaveToFile(bmp);
  TJPEGImage j;
  j.Assign(&b);
  j.SaveToFile(jpg);
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // place_picture reads it.
  std::ofstream((dir / "broken.bmp").string()) << "no picture";
  ASSERT_EQ(free_picture_slot(w), 0);
  EXPECT_TRUE(place_picture(w, 0, bmp, 30, 40));
  EXPECT_EQ(w.pic_tab[0].in_use, 1);
  EXPECT_EQ(w.pic_tab[0].x, 30);
  EXPECT_EQ(w.pic_tab[0].bmp->Canvas->Pixels[1][1], clRed);
  ASSERT_EQ(free_picture_slot(w), 1);
  EXPECT_TRUE(place_picture(w, 1, jpg, 5, 6));
  EXPECT_EQ(w.pic_tab[1].in_use, 2);
  // JPEG is lossy, so the size is compared here and not the red pixel.
  EXPECT_EQ(w.pic_tab[1].bmp->Width(), 4);
  EXPECT_FALSE(place_picture(w, 2, AnsiString((dir / "c.png").string()), 0, 0));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(place_picture(w, 2, AnsiString((dir / "broken.bmp").string()), 0, 0));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(w.pic_tab[2].in_use, 0);
  for (int k = 2; k < 198; ++k) w.pic_tab[k].in_use = 1;
  EXPECT_EQ(free_picture_slot(w), -1);
  EXPECT_EQ(messages.size(), 2u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace circsim::testing
