// The property form driven as a user would, through the modal test hook.
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "platform/testing/modal.h"

namespace lenssim {
namespace {

struct WindowBench : testing::Bench {
  WindowBench() { world.ports.PropertiesForm = &window; }
  PropertiesWindow window;
};

TEST(PropertiesWindow, ShowsTheRowsAndAppliesOnOk) {
  WindowBench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{120, 200}, {220, 100}};
  b.window.Apply = [&] { return m.ApplyProperties(); };
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = b.window.Grid();
    EXPECT_EQ(g->Keys(1), AnsiString("X1"));
    EXPECT_EQ(g->ItemProps(Translate(58, "颜色"))->EditStyle, esEllipsis);
    EXPECT_FALSE(g->TypeValue(g->FindRow(Translate(86, "角度")), "10"));  // read-only
    EXPECT_TRUE(g->TypeValue(g->FindRow("X2"), "300"));
    b.window.OkButton()->Click();
  });
  EXPECT_EQ(m.ShowProperties(), mrOk);
  EXPECT_EQ(m.Points[1].X, 320);
  EXPECT_EQ(b.window.Form()->Caption, Translate(94, "平面镜属性"));
}

TEST(PropertiesWindow, ARefusedValueKeepsTheFormOpen) {
  WindowBench b;
  auto& m = b.make<FlatMirror>();
  b.window.Apply = [&] { return m.ApplyProperties(); };
  int colour_clicks = 0;
  b.window.EditButton = [&](const AnsiString&, AnsiString& v) {
    ++colour_clicks;
    v = "65280";
  };
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = b.window.Grid();
    g->ClickEditButton(g->FindRow(Translate(58, "颜色")));
    g->TypeValue(g->FindRow("Y1"), "abc");
    b.window.OkButton()->Click();
  });
  EXPECT_NE(m.ShowProperties(), mrOk);
  EXPECT_EQ(colour_clicks, 1);
  EXPECT_EQ(m.LineColor, 65280);
  EXPECT_EQ(b.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace lenssim
