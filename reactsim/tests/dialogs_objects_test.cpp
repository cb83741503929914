// The dialogs of the bench's own objects: the annotation editor (refusal of
// an empty text, symbols and placeholders at the caret, what OK stores), the
// curve-object dialog (the origin dragged in the preview, the scales, Cancel
// putting the record back) and the strip of sizes of a parts-box family.
#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/graphics.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/curve_dialog.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/model/world.h"
#include "reactsim/render/bench_renderer.h"

namespace reactsim {
namespace {

struct BenchObjects : ::testing::Test {
  // Adds n1 and m1 behind the time t. With the leading entry of its own, a variable box thus
  // offers four items: 0 that entry, 1 the time, 2 n1, 3 m1.
  BenchObjects() : w_(std::make_unique<World>()), w(*w_), renderer(draw) {
    w.ports.render = &renderer;
    // The table starts with the time t.
    for (const char* n : {"n1", "m1"}) w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)].name = n;
  }
  std::unique_ptr<World> w_;
  World& w;
  // Must stand before the renderer, which is built from it; members are built in the order of
  // declaration.
  DrawState draw;
  BenchRenderer renderer;
  seam::MessageBoxResponder boxes;
  DialogForms forms;
};

// ---- annotation ---------------------------------------------------------------

struct Annotation : BenchObjects {
  // Annotation slot 0 is marked in use and selected, but has no lines yet, so a refused OK can be
  // told from a stored one.
  Annotation() {
    w.zhu_shi_s_tab[0].in_use = 1;
    w.sel_type = 1000;
    w.sel_index = 0;
  }
  // Shows the editor without a modal loop by calling FormShow directly, so a test can look at the
  // form between clicks.
  std::unique_ptr<TForm7> open() {
    auto f = std::make_unique<TForm7>(nullptr, w, 0);
    f->symbol_folder = AnsiString(LAB_RES_DIR) + "/";
    f->FormShow(nullptr);
    return f;
  }
};

TEST_F(Annotation, AnEmptyTextIsRefusedAndOneLineAmongEmptyOnesIsKeptWhole) {
  auto f = open();
  // Line breaks alone count as empty too.
  for (const char* text : {"", "\r\n\r\n"}) {
    f->RichEdit1->Lines->SetText(text);
    f->BitBtn2Click(nullptr);
    EXPECT_NE(f->ModalResult, mrOk);
  }
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, "请填入注释。");
  EXPECT_TRUE(w.zhu_shi_s_tab[0].lines.empty());

  f->RichEdit1->Lines->Clear();
  for (const char* line : {"", "pH = {n1}", ""}) f->RichEdit1->Lines->Add(line);
  f->FontDialog1->Font->Name = "Arial";
  f->FontDialog1->Font->Height = -20;
  f->FontDialog1->Font->Style = TFontStyles() << fsBold;
  f->BitBtn2Click(nullptr);
  EXPECT_EQ(f->ModalResult, mrOk);
  const ZHU_SHI_S& z = w.zhu_shi_s_tab[0];
  // The empty lines around the text are stored as well and count towards the height.
  ASSERT_EQ(z.lines.size(), 3u);
  EXPECT_EQ(z.lines[1], "pH = {n1}");
  EXPECT_EQ(z.font_name, "Arial");
  EXPECT_EQ(z.style, 1);
  EXPECT_EQ(z.height, 66);  // 3 lines x 20 x 1.1
  TBitmap b(1, 1);
  b.Canvas->Font->Assign(*f->FontDialog1->Font);
  // The width is that of the widest line, with the placeholder measured as the literal text {n1}
  // and not as a value.
  EXPECT_EQ(z.width, b.Canvas->TextWidth("pH = {n1}"));
  EXPECT_GT(z.width, 0);
}

TEST_F(Annotation, SymbolsAndPlaceholdersGoInAtTheCaretAndLeaveTheClipboard) {
  // Put there before anything is inserted, so the check near the end shows that the user's
  // clipboard survived.
  Clipboard()->AsText = "mine";
  auto f = open();
  f->RichEdit1->Lines->SetText("AxxB");
  // Selects the two x, which the symbol then replaces.
  f->RichEdit1->SelStart = 1;
  f->RichEdit1->SelLength = 2;
  f->SymbolClick(6);  // ↑ from res/unicode2.txt, over the selection
  EXPECT_EQ(f->RichEdit1->Lines->Strings(0), "A↑B");
  f->RichEdit1->SelStart = 0;
  f->SpeedButton10Click(nullptr);  // "{}" with the caret between
  EXPECT_EQ(f->RichEdit1->Lines->Strings(0), "{}A↑B");
  EXPECT_EQ(f->RichEdit1->SelStart, 1);
  // The name arrives with braces of its own at caret 1, inside the pair just inserted: { + {m1} +
  // }A↑B.
  f->ComboBox1->ItemIndex = 3;  // m1, after the time t and n1
  f->ComboBox1Click(nullptr);
  EXPECT_EQ(f->RichEdit1->Lines->Strings(0), "{{m1}}A↑B");
  f->ComboBox1->ItemIndex = 0;  // 选择变量: nothing
  f->ComboBox1Click(nullptr);
  EXPECT_EQ(f->RichEdit1->Lines->Strings(0), "{{m1}}A↑B");
  EXPECT_EQ(Clipboard()->AsText, "mine");
  ASSERT_EQ(f->ComboBox1->Items->Count(), 4);
  EXPECT_EQ(f->ComboBox1->Items->Strings(0), "选择变量");
}

TEST_F(Annotation, AMissingSymbolFileGivesTheButtonsOwnSymbol) {
  auto f = open();
  // No such folder exists, so the symbol can't come from a file and the one built into the button
  // is used, without a message.
  f->symbol_folder = AnsiString(LAB_TEST_DATA) + "/no such folder/";
  f->RichEdit1->Lines->SetText("");
  f->SymbolClick(2);
  EXPECT_EQ(f->RichEdit1->Lines->Strings(0), "℃");
  // The fallback given here is a question mark, so the degree sign can only have come from the
  // file.
  EXPECT_EQ(read_symbol_file(AnsiString(LAB_RES_DIR) + "/unicode8.txt", "?"), "℃");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(Annotation, ThePortSaysWhetherTheUserConfirmed) {
  // Cancel comes first: both rounds share one record, and a line stored by OK would still be there
  // when Cancel expects none.
  for (const bool ok : {false, true}) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      d.RichEdit1->Lines->SetText("注");
      ok ? d.BitBtn2Click(nullptr) : d.BitBtn3Click(nullptr);
    });
    EXPECT_EQ(forms.annotation(w), ok);
    EXPECT_EQ(w.zhu_shi_s_tab[0].lines.size(), ok ? 1u : 0u);
  }
}

// ---- curve object -------------------------------------------------------------

struct Curve : BenchObjects {
  // One name is in the variable table and the other is not, so a test can see how the boxes treat
  // a known and a stale name.
  Curve() {
    FUN_GRAPH& g = w.fun_graph_tab[0];
    g.in_use = 1;
    g.x_bl[0] = "n1";
    g.y_bl[0] = "gone";  // no longer a variable
    w.sel_type = 3000;
    w.sel_index = 0;
  }
  // The column of the preview's vertical axis: the grid colour on row 5.
  static int axis_column(const TBitmap& b, TColor axis) {
    // Scans from the left and takes the first pixel of the axis colour; -1 means the row has none.
    for (int x = 0; x < b.Width(); ++x)
      if (b.Canvas->Pixel(x, 5) == axis) return x;
    return -1;
  }
};

TEST_F(Curve, DraggingMovesTheOriginAndCancelPutsItBack) {
  // Pure red, as a TColor keeps red in its lowest byte; a colour that the pixel scan can look for.
  w.fun_graph_tab[0].grid_colour = 0x0000ff;
  w.fun_graph_tab[0].x_origin = 60;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TF_fun_graph&>(form);
    const TBitmap& pic = *d.Image1->Picture->Bitmap;
    EXPECT_EQ(axis_column(pic, static_cast<TColor>(0x0000ff)), 60);
    d.Image1MouseDown(100, 100);
    // Two steps of 15 must add up to 30. If the whole distance from the press were added at each
    // move, the origin would end at 60 + 15 + 30 = 105 instead of 90.
    d.Image1MouseMove(115, 85);
    d.Image1MouseMove(130, 70);  // 30 right, 30 up
    d.Image1MouseUp();
    d.Image1MouseMove(200, 200);  // no longer dragging
    EXPECT_DOUBLE_EQ(w.fun_graph_tab[0].x_origin, 90);
    // Screen rows count downwards, so going from 100 to 70 raises the origin from 120 to 150.
    EXPECT_DOUBLE_EQ(w.fun_graph_tab[0].y_origin, 150);
    EXPECT_EQ(axis_column(*d.Image1->Picture->Bitmap, static_cast<TColor>(0x0000ff)), 90);
    d.Edit3->Text = "0";  // shown at once, refused only by OK
    // The field writes straight into the record, so Cancel has real changes to undo, this refused
    // zero among them.
    EXPECT_DOUBLE_EQ(w.fun_graph_tab[0].x_scale, 0);
    d.BitBtn2Click(nullptr);
  });
  EXPECT_FALSE(forms.curve_object(w));
  const FUN_GRAPH& g = w.fun_graph_tab[0];
  EXPECT_DOUBLE_EQ(g.x_origin, 60);
  EXPECT_DOUBLE_EQ(g.y_origin, 120);
  EXPECT_DOUBLE_EQ(g.x_scale, 1);
  // The bench picture must show the old origin again, not just the record.
  EXPECT_EQ(axis_column(*w.bitmap[0], static_cast<TColor>(0x0000ff)), 60);
}

TEST_F(Curve, OkChecksTheScalesAndStoresTheListsAndColours) {
  struct Case {
    const char* x;
    const char* y;
    const char* message;
  };
  // One scale is wrong in each case, and an empty field counts as not a number.
  const Case refused[] = {
      {"a", "1", "横坐标的比例必须是个实数，请输入一个实数。"},
      {"0", "1", "横坐标的比例不能为0，请重新输入。"},
      {"1", "", "纵坐标的比例必须是个实数，请输入一个实数。"},
      {"1", "0", "纵坐标的比例不能为0，请重新输入。"},
  };
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TF_fun_graph&>(form);
    EXPECT_EQ(d.XBox[0]->ItemIndex, 2);  // n1 after the time t
    EXPECT_EQ(d.YBox[0]->ItemIndex, 0) << "a stale name shows 数值0";
    ASSERT_EQ(d.XBox[0]->Items->Count(), 4);
    for (const Case& c : refused) {
      // Cleared for each case, so the count of 1 belongs to this click. The dialog stays open
      // through all four.
      boxes.Clear();
      d.Edit3->Text = c.x;
      d.Edit4->Text = c.y;
      d.BitBtn1Click(nullptr);
      EXPECT_NE(d.ModalResult, mrOk) << c.message;
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, c.message);
    }
    d.Edit3->Text = "2.5";
    d.Edit4->Text = "0.5";
    d.XBox[2]->ItemIndex = 3;
    d.Series[2]->SetColour(static_cast<TColor>(0x00ff00));
    d.CheckBox1->Checked = true;
    d.BitBtn1Click(nullptr);
  });
  EXPECT_TRUE(forms.curve_object(w));
  const FUN_GRAPH& g = w.fun_graph_tab[0];
  EXPECT_DOUBLE_EQ(g.x_scale, 2.5);
  EXPECT_DOUBLE_EQ(g.y_scale, 0.5);
  EXPECT_EQ(g.x_bl[0], "n1");
  // OK writes back what the boxes show, so the stale name is replaced by the box's first item.
  EXPECT_EQ(g.y_bl[0], "数值0");
  EXPECT_EQ(g.x_bl[2], "m1");
  EXPECT_EQ(g.series_colour[2], 0x00ff00u);
  EXPECT_EQ(g.transparent_back, 1);
}

// ---- size strip ---------------------------------------------------------------

TEST_F(BenchObjects, AStripButtonSetsThePaletteAndHidesTheStrip) {
  const auto& families = size_families();
  ASSERT_EQ(families.size(), 12u);
  int tubes = -1;
  // The family is looked up by its hint, so the test does not depend on its position among the
  // twelve.
  for (std::size_t f = 0; f < families.size(); ++f)
    if (AnsiString(families[f]->hint) == "导管") tubes = static_cast<int>(f);
  // Stops here if the family was not found, since -1 would be no valid index below.
  ASSERT_GE(tubes, 0);
  for (const int button : {0, 2}) {  // the first and the third both give shape 1
    // Emptied before each round, or the second button could pass on the values the first one left.
    clear_palette(w);
    forms.vessel_sizes(w, tubes, 300, 200);
    TSub_Vessel_Form& s = *forms.size_strip();
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.ClientWidth, 210);
    EXPECT_EQ(s.ClientHeight, 30);
    // The chosen family's panel has to sit at the top, as the strip is only 30 high.
    EXPECT_EQ(s.panels[static_cast<std::size_t>(tubes)]->Top, 0);
    s.buttons[static_cast<std::size_t>(tubes)][static_cast<std::size_t>(button)]->Click();
    EXPECT_FALSE(s.Visible);
    EXPECT_EQ(w.palette_type, 1001);
    EXPECT_EQ(w.palette_variant, 1);
  }
  // Losing activation closes it with the old choice kept.
  forms.vessel_sizes(w, 0, 300, 200);
  forms.size_strip()->FormDeactivate(nullptr);
  EXPECT_FALSE(forms.size_strip()->Visible);
  // Still the type set by the tube button, although the strip was opened for family 0 in between.
  EXPECT_EQ(w.palette_type, 1001);
  EXPECT_EQ(forms.size_strip()->buttons[0][1]->Name, "SpeedButton2");
}

}  // namespace
}  // namespace reactsim
