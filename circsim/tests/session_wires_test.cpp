// Wires drawn, selected, restyled and recoloured from the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circsim/editing/wire_tool.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/control_picture.h"
#include "platform/vcl/printer.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheSelectedWireTakesTheStyleAndTheSwatchColour) {
  place("电源", "1.5 V 干电池", 300, 200);
  place("电阻", "普通电阻", 500, 300);
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[0].term_b, a));
  ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[1].term_a, b));
  // From the cell's terminal to a bend below it, then to the resistor's.
  click(a.x, a.y);
  click(a.x, b.y);
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 1);
  const DIANXIAN& wire = w().dianxian_tab[0];
  EXPECT_EQ(wire.kind, WIRE_USER);

  // 导线样式 without a selected wire does nothing.
  f->SpeedButton_style->Click();
  EXPECT_EQ(wire.kind, WIRE_USER);
  click(a.x, (a.y + b.y) / 2);  // on the wire's first leg
  ASSERT_TRUE(w().editor.wire_selected);
  f->SpeedButton_style->Click();
  EXPECT_EQ(wire.kind, WIRE_CURVED);
  f->SpeedButton_style->Click();
  EXPECT_EQ(wire.kind, WIRE_USER);

  dialogs.Color(clRed);
  seam::MouseClick(f->Shape1, 5, 5);
  EXPECT_EQ(f->Shape1->Color, clRed);
  EXPECT_EQ(wire.color, clRed);

  // The pop-up's 实物图/电学符号 switches the pictures as the tool button does.
  const int mode = w().display_mode;
  seam::ChooseMenuItem(item_of(f->PopupMenu1->Items, {"实物图/电学符号"}));
  EXPECT_NE(w().display_mode, mode);
  EXPECT_EQ(f->PopupMenu1->Items->Items(0)->Caption, AnsiString("查看指针表盘"));
  EXPECT_TRUE(f->PopupMenu1->Items->Items(1)->IsLine());
  // It shows its dial: the red pointer on a white face, its ground clear.
  TBitmap dial;
  seam::MenuItemPicture(f->PopupMenu1->Items->Items(0), dial);
  ASSERT_EQ(dial.Width(), 16);
  EXPECT_EQ(dial.Canvas->Pixels[6][7], TColor(clRed));
  EXPECT_EQ(dial.Canvas->Pixels[11][6], TColor(clWhite));
  EXPECT_EQ(dial.Canvas->Pixels[0][15], TColor(clWhite));
  EXPECT_EQ(dial.Canvas->Pixels[1][8], TColor(clBlack));
}

// A lamp turned upright by 翻转 and shown as its symbol takes wires 25
// units above and below its centre: clicks there join it to a cell and the
// current flows through it.
TEST_F(Session, ATurnedLampsSymbolTakesWiresAboveAndBelowItsCentre) {
  {
    seam::ModalDriver picker([](TForm& form) { form.Close(); });  // the placing values
    place("输出", "小灯泡", 500, 300);
  }
  place("电源", "1.5 V 干电池", 200, 500);
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[1];
  click(500, 300);
  f->SpeedButton_rotate->Click();
  ASSERT_EQ(lamp.state, 3);
  f->SpeedButton_symbols->Click();  // 符号
  Pair plus, minus;
  ASSERT_TRUE(terminal_point(w(), cell.term_b, plus));
  ASSERT_TRUE(terminal_point(w(), cell.term_a, minus));
  click(500, 300 + 25);
  click(plus.x, plus.y);
  click(500, 300 - 25);
  click(500, 150);
  click(minus.x, minus.y);
  ASSERT_EQ(wire_count(w()), 2);
  EXPECT_EQ(w().dianxian_tab[0].end1, lamp.term_a);
  EXPECT_EQ(w().dianxian_tab[1].end1, lamp.term_b);
  tick(3);
  EXPECT_GT(std::fabs(lamp.i), 0.05);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A wire to each of a rheostat's four terminals shows on the canvas, the
// saved picture and the print, the ones to B and D (the b ends of their
// branches) as much as A and C.
TEST_F(Session, AWireToEveryRheostatTerminalIsDrawn) {
  place("电阻", "滑动变阻器", 400, 150);
  ASSERT_EQ(hdbzq_count(w()), 1);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  const int ids[4] = {h.ends[0].a, h.ends[1].b, h.ends[2].a, h.ends[3].b};
  for (int e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    place("电源", "1.5 V 干电池", 150 + 180 * e, 400);
    const int cell = two_obj_count(w()) - 1;
    Pair from, to;
    ASSERT_TRUE(terminal_point(w(), w().fact_two_obj_tab[cell].term_a, from));
    ASSERT_TRUE(terminal_point(w(), ids[e], to));
    click(from.x, from.y);
    click(to.x, to.y);
    ASSERT_EQ(wire_count(w()) - 3, e + 1);  // beside the rheostat's three internal wires
    f->redraw();
    // A third of the way from the cell, the canvas shows the wire's colour.
    const int x = from.x + (to.x - from.x) / 3, y = from.y + (to.y - from.y) / 3;
    int coloured = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        coloured += f->Image1->Picture->Bitmap->Canvas->Pixel(x + dx, y + dy) == f->Shape1->Color ? 1 : 0;
    EXPECT_GT(coloured, 0);
    // The canvas saved as a picture shows it too.
    const AnsiString picture = dir + "接线" + AnsiString(e) + ".bmp";
    dialogs.FileName(picture);
    choose({"文件(&F)", "保存为图片"});
    TBitmap saved;
    saved.LoadFromFile(picture);
    int in_file = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) in_file += saved.Canvas->Pixel(x + dx, y + dy) == f->Shape1->Color ? 1 : 0;
    EXPECT_GT(in_file, 0);
    // And so does the printed page, the canvas stretched to its width.
    dialogs.Confirm();
    choose({"文件(&F)", "打印"});
    TCanvas* page = Printer()->Canvas();
    const double scale = static_cast<double>(Printer()->PageWidth()) / f->Image1->Picture->Bitmap->Width();
    int printed = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int px = static_cast<int>((x + dx + 0.5) * scale), py = static_cast<int>((y + dy + 0.5) * scale);
        printed += page->Pixel(px, py) == f->Shape1->Color ? 1 : 0;
      }
    EXPECT_GT(printed, 0) << shown_texts();
  }
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/documents/ele_document.h"
#include "platform/vcl/stringlist.h"

namespace circsim::testing {
namespace {

// With the wires all but used up, every left press says so, also one that
// only selects a part.
TEST_F(Session, APressWithTheWiresAllButUsedUpSaysSo) {
  auto doc = std::make_unique<World>();
  clear_all_obj(*doc);
  FACT_TWO_OBJ& cell = doc->fact_two_obj_tab[0];
  cell.type = T_DRY_CELL;
  cell.state = 1;
  cell.name = "干电池1";
  cell.emf = 1.5;
  cell.x = 300;
  cell.y = 200;
  cell.term_a = doc->next_id();
  cell.term_b = doc->next_id();
  cell.id = doc->next_id();
  for (int k = 0; k < DIANXIAN_CAP - 2; ++k) {
    DIANXIAN& d = doc->dianxian_tab[static_cast<std::size_t>(k)];
    d.kind = WIRE_USER;
    d.end1 = cell.term_a;
    d.end2 = cell.term_b;
    d.pts[0] = {300, 600};  // bent well below the cell, off its body
    d.count = 1;
    d.id = doc->next_id();
  }
  TStringList lines;
  write_ele(*doc, lines);
  const AnsiString path = dir + "导线.ele";
  lines.SaveToFile(path);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(wire_count(w()), DIANXIAN_CAP - 2);
  const int shown = boxes.Count();
  click(300, 200);  // on the cell's body: selects it
  EXPECT_EQ(w().editor.sel_type, T_DRY_CELL);
  ASSERT_EQ(boxes.Count(), shown + 1);
  EXPECT_EQ(boxes.Last().text.str(), "实验室中的导线已经用完了。");

  // The box takes the button's release: the press selects the cell but
  // neither drags it nor, on empty canvas, the view; the circuit runs on.
  seam::ManualClock clock(100000);
  f->Timer1->OnTimer(f->Timer1);
  const FACT_TWO_OBJ& on_canvas = w().fact_two_obj_tab[0];
  for (const TPoint at : {TPoint{300, 200}, TPoint{700, 300}}) {
    seam::MousePress(f->Image1, at.x, at.y);
    seam::MouseMove(f->Image1, at.x + 40, at.y + 30);
    EXPECT_EQ(on_canvas.x, 300);
    EXPECT_EQ(w().editor.view_dx, 0);
    const std::string before = w().bl_tab.items[0].value.str();
    clock.Advance(500);
    f->Timer1->OnTimer(f->Timer1);
    EXPECT_NE(w().bl_tab.items[0].value.str(), before);
  }
  seam::MouseRelease(f->Image1, 740, 330);
  EXPECT_EQ(on_canvas.x, 300);
  int warnings = 0;
  for (const seam::ShownMessage& m : boxes.Shown()) warnings += m.text == AnsiString("实验室中的导线已经用完了。");
  EXPECT_EQ(warnings, 3);
}

}  // namespace
}  // namespace circsim::testing
