// The property form driven as a user would, through the modal test hook.
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace lenssim {
namespace {

// Puts the real property window behind the bench's world, so that a part's ShowProperties opens it
// modally, and works it from inside while it is up. A ModalDriver made beforehand runs its
// callback once the form shows; there the grid is typed into and a button clicked. OK calls the
// window's Apply, which the test must set before showing, and the form closes with mrOk only if
// that returns true. Later tests photograph the form to find colour swatches and measure its
// layout.
struct WindowBench : testing::Bench {
  WindowBench() { world.ports.PropertiesForm = &window; }
  PropertiesWindow window;
};

TEST(PropertiesWindow, ShowsTheRowsAndAppliesOnOk) {
  WindowBench b;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{120, 200}, {220, 100}};
  b.window.Apply = [&] { return m.ApplyProperties(); };
  // Must exist before ShowProperties is called, because that call does not return until the form
  // is closed.
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = b.window.Grid();
    // Grid row 0 is the title row, so the first property is row 1 here, though it is Row(0) in the
    // property list.
    EXPECT_EQ(g->Keys(1), AnsiString("X1"));
    EXPECT_EQ(g->ItemProps(Translate(58, "颜色"))->EditStyle, esEllipsis);
    EXPECT_FALSE(g->TypeValue(g->FindRow(Translate(86, "角度")), "10"));  // read-only
    EXPECT_TRUE(g->TypeValue(g->FindRow("X2"), "300"));
    b.window.OkButton()->Click();
  });
  EXPECT_EQ(m.ShowProperties(), mrOk);
  // The typed 300 is in axis units; the origin's X of 20 makes it 320 on the screen.
  EXPECT_EQ(m.Points[1].X, 320);
  EXPECT_EQ(b.window.Form()->Caption, Translate(94, "平面镜属性"));
}

TEST(PropertiesWindow, ARefusedValueKeepsTheFormOpen) {
  WindowBench b;
  auto& m = b.make<FlatMirror>();
  b.window.Apply = [&] { return m.ApplyProperties(); };
  int colour_clicks = 0;
  // Takes the place of the colour dialog: what it writes to v becomes the cell's text.
  b.window.EditButton = [&](const AnsiString&, AnsiString& v) {
    ++colour_clicks;
    v = "65280";
  };
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = b.window.Grid();
    EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(Translate(58, "颜色"))));
    g->TypeValue(g->FindRow("Y1"), "abc");
    b.window.OkButton()->Click();
  });
  EXPECT_NE(m.ShowProperties(), mrOk);
  EXPECT_EQ(colour_clicks, 1);
  // The bad Y1 does not hold back the other rows: the colour is applied although the form was
  // refused.
  EXPECT_EQ(m.LineColor, 65280);
  EXPECT_EQ(b.messages.shown.size(), 1u);
}

// Where the pixels of one colour lie in the form's picture (Left = -1: none).
TRect BoxOf(TForm& form, TColor c) {
  // GetFormImage hands over a new bitmap that the caller must free.
  std::unique_ptr<TBitmap> img(form.GetFormImage());
  TRect box(-1, -1, -1, -1);
  for (int y = 0; y < img->Height(); ++y)
    for (int x = 0; x < img->Width(); ++x) {
      if (img->Canvas->Pixel(x, y) != c) continue;
      // The first hit sets the box. Right and Bottom lie one past the last pixel, so a single hit
      // at (5, 7) gives (5, 7, 6, 8) and the differences are the true width and height.
      if (box.Left < 0) box = TRect(x, y, x + 1, y + 1);
      box.Left = std::min(box.Left, x);
      box.Right = std::max(box.Right, x + 1);
      box.Top = std::min(box.Top, y);
      box.Bottom = std::max(box.Bottom, y + 1);
    }
  return box;
}

// The colour row shows its value as a 16-pixel swatch the row's height, on
// the current cell with its editor open too, and a colour chosen with the
// ellipsis button shows at once, before OK.
TEST(PropertiesWindow, ColourRowsShowTheirSwatchAlsoWhileEdited) {
  WindowBench b;
  auto& m = b.make<FlatMirror>();
  m.LineColor = TColor(0x3366CC);
  b.window.EditButton = [](const AnsiString&, AnsiString& v) { v = IntToStr(0x22AA44); };
  // The checks sit in the callback; if it never ran they would be passed over in silence, so this
  // is checked at the end.
  bool ran = false;
  seam::ModalDriver driver([&](TForm& form) {
    ran = true;
    TValueListEditor* g = b.window.Grid();
    EXPECT_EQ(g->Parent, b.window.ProPage());
    EXPECT_EQ(b.window.PageControl1()->ActivePage(), b.window.ProPage());
    EXPECT_EQ(b.window.ProPage()->Caption, AnsiString("属性"));
    EXPECT_TRUE(b.window.Timer1()->Enabled);
    EXPECT_EQ(b.window.Timer1()->Interval, 10u);
    const int row = g->FindRow(Translate(58, "颜色"));
    ASSERT_GT(row, 0);
    // Lets the form paint before its picture is taken.
    seam::ProcessEvents();
    const TRect cell = g->CellRect(1, row);
    // The value column fills the grid: nothing to scroll sideways.
    EXPECT_EQ(g->ColWidths(0) + g->ColWidths(1), g->CellsAreaWidth());
    const TRect swatch = BoxOf(form, TColor(0x3366CC));
    ASSERT_GE(swatch.Left, 0);
    EXPECT_EQ(swatch.Right - swatch.Left, 16);
    EXPECT_EQ(swatch.Bottom - swatch.Top, cell.Bottom - cell.Top);

    g->Col = 1;
    g->Row = row;
    g->ShowEditor();
    seam::ProcessEvents();
    // Calls the timer's handler directly, so the test need not wait for the 10 ms interval; the
    // tick must show the swatch while the cell's editor is open.
    b.window.Timer1Timer();
    seam::ProcessEvents();
    const TRect edited = BoxOf(form, TColor(0x3366CC));
    EXPECT_EQ(edited.Right - edited.Left, 16);
    EXPECT_EQ(edited.Bottom - edited.Top, cell.Bottom - cell.Top);

    EXPECT_TRUE(seam::PressCellEllipsis(g, 1, row));
    b.window.Timer1Timer();
    seam::ProcessEvents();
    // Left below 0 means no pixel of the old colour remains anywhere on the form.
    EXPECT_LT(BoxOf(form, TColor(0x3366CC)).Left, 0);
    const TRect chosen = BoxOf(form, TColor(0x22AA44));
    EXPECT_EQ(chosen.Right - chosen.Left, 16);
    EXPECT_EQ(chosen.Top, edited.Top);
    EXPECT_EQ(chosen.Bottom - chosen.Top, cell.Bottom - cell.Top);
    b.window.CancelButton()->Click();
  });
  m.ShowProperties();
  EXPECT_TRUE(ran);
  // The timer runs only while the form is up.
  EXPECT_FALSE(b.window.Timer1()->Enabled);
}

// On showing, the key column takes the widest key plus 10 (at least 100),
// the form that plus 120 (at least 220), and Cancel mirrors OK.
TEST(PropertiesWindow, ShowingSizesTheFormToItsKeys) {
  const AnsiString long_key = "一个相当长的属性名称用来量出键列的宽度";
  struct Case {
    AnsiString key;
    bool short_keys;
  } cases[] = {{"x", true}, {long_key, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.c_str());
    PropertiesWindow window;
    window.ShowProperTiesList.InsertRow(c.key, "1");
    window.ShowProperTiesList.InsertRow("y", "2");
    // A text width needs a canvas, so a one-pixel bitmap with the form's own font measures the key
    // independently of the window.
    TBitmap measure(1, 1);
    measure.Canvas->Font->Assign(*window.Form()->Font);
    const int key = measure.Canvas->TextWidth(c.key) + 10;
    seam::ModalDriver driver([&](TForm& form) {
      if (c.short_keys) {
        EXPECT_EQ(window.Grid()->ColWidths(0), 100);
        // The least key column plus the rest: 100 + 120.
        EXPECT_EQ(form.Width, 220);
      } else {
        // Makes sure the long key really passes the minimum; otherwise this case would test the
        // short one again.
        ASSERT_GT(key, 100);
        EXPECT_EQ(window.Grid()->ColWidths(0), key);
        EXPECT_EQ(form.Width, key + 120);
      }
      // Leaves Cancel as far from the right edge as OK is from the left: for instance, with width
      // 220, OK at 10 and a Cancel 75 wide, Cancel stands at 135.
      EXPECT_EQ(window.CancelButton()->Left, form.Width - window.OkButton()->Left - window.CancelButton()->Width);
      EXPECT_EQ(window.CancelButton()->Top, window.OkButton()->Top);
      window.CancelButton()->Click();
    });
    EXPECT_EQ(window.ShowModal(), mrCancel);
  }
}

TEST(PropertiesWindow, KeysAreClassedByTheTextsTheyContain) {
  // An empty text is not counted as contained, not even in another empty one.
  EXPECT_FALSE(ContainsText("", ""));
  // Case is ignored.
  EXPECT_TRUE(ContainsText("Line COLOUR", "colour"));
  EXPECT_FALSE(ContainsText("x1", "x2"));
  // A key is classed by a word inside it, so 法线的颜色 and 背景颜色 count as colours like 颜色 itself; keys
  // with no known word fall to Other.
  struct Case {
    const char* key;
    PropertyKey want;
  } cases[] = {
      {"颜色", PropertyKey::Colour},   {"法线的颜色", PropertyKey::Colour}, {"背景颜色", PropertyKey::Colour},
      {"图片路径", PropertyKey::Path}, {"字体", PropertyKey::Font},         {"编辑字符串", PropertyKey::Text},
      {"物体名称", PropertyKey::Text}, {"X1", PropertyKey::Other},          {"折射率", PropertyKey::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyPropertyKey(c.key), c.want) << c.key;
}

}  // namespace
}  // namespace lenssim
