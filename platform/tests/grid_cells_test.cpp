// A string grid's cells as a form paints them (OnDrawCell, the canvas
// painted from outside the cells' drawing) and the in-place editors of a
// value-list grid, driven through the toolkit's widgets.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <memory>
#include <vector>

#include "platform/testing/control_picture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/tests/value_list_clicks.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/valuelist.h"
#include "platform/win/keys.h"

namespace {

// Where the pixels of one colour lie in the form's picture (Left = -1: none).
TRect BoxOf(TForm& form, TColor c) {
  std::unique_ptr<TBitmap> img(form.GetFormImage());
  TRect box(-1, -1, -1, -1);
  for (int y = 0; y < img->Height(); ++y)
    for (int x = 0; x < img->Width(); ++x) {
      if (img->Canvas->Pixel(x, y) != c) continue;
      if (box.Left < 0) box = TRect(x, y, x + 1, y + 1);
      box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x + 1);
      box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y + 1);
    }
  return box;
}

QTableWidget* TableOf(TStringGrid& g) { return static_cast<QTableWidget*>(g.Impl()->widget.data()); }

// The open editor's widget of that kind (closed ones are hidden until freed).
template <class W>
W* OpenEditor(TStringGrid& g, const char* name = nullptr) {
  for (W* w : TableOf(g)->viewport()->findChildren<W*>(name ? QString(name) : QString()))
    if (w->isVisible()) return w;
  return nullptr;
}

struct GridForm {
  GridForm() {
    form.SetBounds(0, 0, 320, 200);
    grid = new TStringGrid(&form);
    grid->Parent = &form;
    grid->SetBounds(10, 10, 300, 160);
    grid->ColCount = 3;
    grid->RowCount = 4;
    grid->DefaultRowHeight = 18;
    form.Show();
    seam::ProcessEvents();
  }
  TForm form{nullptr};
  TStringGrid* grid;
};

TEST(GridDrawCell, EachCellIsOfferedWithItsRectangleAndStateAndTakesThePainting) {
  GridForm f;
  TStringGrid& g = *f.grid;
  g.Cells(1, 1) = "255";
  g.Cells(1, 2) = "65280";
  g.Col = 1;
  g.Row = 2;
  struct Call {
    int col, row;
    TRect rect;
    TGridDrawState state;
  };
  std::vector<Call> calls;
  g.OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState state) {
    calls.push_back({col, row, rect, state});
    if (col != 1 || row < 1 || row > 2) return;
    // The value as a 16-pixel swatch at the cell's left edge.
    g.Canvas->Brush->Color = TColor(StrToIntDef(g.Cells(1, row), 0)) == 255 ? TColor(0x123456) : TColor(0x654321);
    g.Canvas->FillRect(TRect(rect.Left, rect.Top, rect.Left + 16, rect.Bottom));
  };
  g.Invalidate();
  seam::ProcessEvents();
  const TRect one = BoxOf(f.form, TColor(0x123456)), two = BoxOf(f.form, TColor(0x654321));
  ASSERT_GE(one.Left, 0);
  ASSERT_GE(two.Left, 0);
  EXPECT_EQ(one.Right - one.Left, 16);
  EXPECT_EQ(one.Left, two.Left);
  EXPECT_EQ(two.Top - one.Top, g.CellRect(1, 2).Top - g.CellRect(1, 1).Top);
  EXPECT_EQ(one.Bottom - one.Top, g.CellRect(1, 1).Bottom - g.CellRect(1, 1).Top);

  bool saw_fixed = false, saw_current = false;
  for (const Call& c : calls) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    EXPECT_EQ(c.rect, g.CellRect(c.col, c.row));
    EXPECT_EQ(c.state.Contains(gdFixed), c.col == 0 || c.row == 0);
    EXPECT_EQ(c.state.Contains(gdSelected), c.col == 1 && c.row == 2);
    saw_fixed |= c.state.Contains(gdFixed);
    saw_current |= c.state.Contains(gdSelected);
  }
  EXPECT_TRUE(saw_fixed);
  EXPECT_TRUE(saw_current);
}

// Painted from a timer, say: it lies over the cell and its open editor until
// the cell is drawn again.
TEST(GridDrawCell, CanvasPaintedOutsideTheDrawingShowsOverTheEditorUntilTheCellIsRedrawn) {
  GridForm f;
  TStringGrid& g = *f.grid;
  g.Editing = true;
  g.Cells(1, 1) = "text";
  g.Col = 1;
  g.Row = 1;
  g.ShowEditor();
  seam::ProcessEvents();
  ASSERT_NE(OpenEditor<QLineEdit>(g), nullptr);
  const TRect cell = g.CellRect(1, 1);
  g.Canvas->Brush->Color = TColor(0x0A0B0C);
  g.Canvas->FillRect(TRect(cell.Left, cell.Top, cell.Left + 16, cell.Bottom));
  seam::ProcessEvents();
  const TRect box = BoxOf(f.form, TColor(0x0A0B0C));
  EXPECT_EQ(box.Right - box.Left, 16);
  EXPECT_EQ(box.Bottom - box.Top, cell.Bottom - cell.Top);
  g.InvalidateCell(1, 1);
  seam::ProcessEvents();
  EXPECT_LT(BoxOf(f.form, TColor(0x0A0B0C)).Left, 0);
}

// A grid told it has fewer rows is drawn anew: what was painted on its canvas
// beside a row it no longer has goes with the row.
TEST(GridDrawCell, CanvasPaintedOnARowGoesWhenTheRowsAreFewer) {
  GridForm f;
  TStringGrid& g = *f.grid;
  const TRect cell = g.CellRect(1, 3);
  g.Canvas->Brush->Color = TColor(0x0A0B0C);
  g.Canvas->FillRect(TRect(cell.Left, cell.Top, cell.Left + 16, cell.Bottom));
  seam::ProcessEvents();
  ASSERT_GE(BoxOf(f.form, TColor(0x0A0B0C)).Left, 0);
  g.RowCount = 2;
  seam::ProcessEvents();
  EXPECT_LT(BoxOf(f.form, TColor(0x0A0B0C)).Left, 0);
}

// A text longer than its cell is cut at the cell's edge, as the desktop's
// grid draws it: its beginning is drawn as in a cell wide enough for it, and
// no "..." takes the place of its last letters.
TEST(GridDrawCell, ATextLongerThanItsCellIsCutAtTheEdge) {
  GridForm f;
  TStringGrid& g = *f.grid;
  g.SetColWidths(1, 60);
  g.SetColWidths(2, 200);
  const AnsiString text = "Wide text that goes past";
  g.Cells(1, 2) = text;  // not the current row, drawn selected
  g.Cells(2, 2) = text;
  seam::ProcessEvents();
  const TRect narrow = g.CellRect(1, 2), wide = g.CellRect(2, 2);
  std::unique_ptr<TBitmap> img(f.form.GetFormImage());
  const TPoint at = g.ClientToScreen(TPoint(0, 0));
  const TPoint origin = f.form.ScreenToClient(at);
  const TColor paper = img->Canvas->Pixel(origin.x + wide.Right - 3, origin.y + wide.Top + 2);
  int differing = 0, inked = 0;
  for (int y = narrow.Top + 1; y < narrow.Bottom - 1; ++y)
    for (int x = narrow.Left + 1; x < narrow.Right - 2; ++x) {
      const TColor cut = img->Canvas->Pixel(origin.x + x, origin.y + y);
      const TColor whole = img->Canvas->Pixel(origin.x + wide.Left + (x - narrow.Left), origin.y + y);
      if (cut != whole) ++differing;
      if (whole != paper) ++inked;
    }
  EXPECT_GT(inked, 30) << "the text is drawn";
  EXPECT_EQ(differing, 0);
}

void Type(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &press);
  }
}

// Each row's editor is the one its item properties ask for, and what the
// user does in it reaches the row's value.
TEST(ValueListEditing, TheRowsEditorsTypePickAndPressTheEllipsis) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 200);
  auto* v = new TValueListEditor(&form);
  v->Parent = &form;
  v->SetBounds(0, 0, 300, 180);
  v->InsertRow("colour", "255", true);
  v->InsertRow("flag", "yes", true);
  v->InsertRow("x", "1", true);
  v->InsertRow("angle", "30", true);
  v->ItemProps("colour")->EditStyle = esEllipsis;
  v->ItemProps("colour")->ReadOnly = true;
  v->ItemProps("flag")->EditStyle = esPickList;
  v->ItemProps("flag")->PickList = {"yes", "no"};
  v->ItemProps("angle")->ReadOnly = true;
  int clicks = 0;
  v->OnEditButtonClick = [&](TObject*) {
    ++clicks;
    v->SetValues("colour", "65280");
  };
  form.Show();
  seam::ProcessEvents();
  auto editor_of = [&](const char* key) {
    v->Col = 1;
    v->Row = v->FindRow(key);
    v->ShowEditor();
    seam::ProcessEvents();
  };

  editor_of("x");
  auto* line = OpenEditor<QLineEdit>(*v);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("1"));
  Type(line, QStringLiteral("5"));
  EXPECT_EQ(v->Values("x"), AnsiString(line->text().toStdString().c_str()));
  EXPECT_NE(v->Values("x"), AnsiString("1"));

  editor_of("angle");
  line = OpenEditor<QLineEdit>(*v);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isReadOnly());
  Type(line, QStringLiteral("9"));
  EXPECT_EQ(v->Values("angle"), AnsiString("30"));

  editor_of("flag");
  auto* box = OpenEditor<QComboBox>(*v);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->currentText(), QStringLiteral("yes"));
  // Down in the closed list goes to the row below, the value as it was; the
  // value is chosen from the opened list.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &down);
  seam::ProcessEvents();
  EXPECT_EQ(v->Values("flag"), AnsiString("yes"));
  EXPECT_EQ(v->Row, v->FindRow("x"));
  ASSERT_TRUE(seam::ChooseCellItem(v, 1, v->FindRow("flag"), "no"));
  EXPECT_EQ(v->Values("flag"), AnsiString("no"));

  editor_of("colour");
  auto* button = OpenEditor<QToolButton>(*v, "EditButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parentWidget()->findChild<QLineEdit*>(), nullptr);  // read-only: the cell shows
  button->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(v->Values("colour"), AnsiString("65280"));
  EXPECT_EQ(v->Cells(1, v->FindRow("colour")), AnsiString("65280"));
}

}  // namespace

namespace {

struct ValueListForm {
  ValueListForm() {
    form.SetBounds(0, 0, 320, 200);
    v = new TValueListEditor(&form);
    v->Parent = &form;
    v->SetBounds(0, 0, 300, 180);
    v->InsertRow("colour", "255", true);
    v->InsertRow("shown", "是", true);
    v->InsertRow("width", "1", true);
    v->ItemProps("colour")->EditStyle = esEllipsis;
    v->ItemProps("colour")->ReadOnly = true;
    for (const char* key : {"shown", "width"}) {
      v->ItemProps(key)->EditStyle = esPickList;
      v->ItemProps(key)->ReadOnly = true;
    }
    v->ItemProps("shown")->PickList = {"是", "否"};
    v->ItemProps("width")->PickList = {"1", "2", "3"};
    form.Show();
    seam::ActivateWindow(&form);
  }
  TForm form{nullptr};
  TValueListEditor* v;
};

}  // namespace

// The "..." button opens a modal dialog; its activation takes the focus from
// the cell's editor. A grid that does not always show its editor closes it
// and frees it while the dialog runs; a value list keeps it open. Either way
// the grid goes on with the chosen value (or the old one when cancelled).
TEST(ValueListEditing, TheEllipsisOutlivesItsEditorFreedWhileTheDialogRuns) {
  for (const bool always_shown : {false, true})
    for (const bool chosen : {true, false}) {
      SCOPED_TRACE(std::string(always_shown ? "always shown, " : "closed on leaving, ") +
                   (chosen ? "chosen" : "cancelled"));
      ValueListForm f;
      TValueListEditor* v = f.v;
      v->AlwaysShowEditor = always_shown;
      bool editor_freed = false;
      v->OnEditButtonClick = [&](TObject*) {
        QPointer<QToolButton> button = OpenEditor<QToolButton>(*v, "EditButton");
        TForm dialog(nullptr);
        dialog.SetBounds(40, 40, 200, 100);
        dialog.Show();
        seam::ActivateWindow(&dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editor_freed = button.isNull();
        dialog.Hide();
        if (chosen) v->SetValues("colour", "65280");
      };
      const int row = v->FindRow("colour");
      ASSERT_TRUE(seam::PressCellEllipsis(v, 1, row));
      EXPECT_EQ(editor_freed, !always_shown);
      EXPECT_EQ(v->Values("colour"), AnsiString(chosen ? "65280" : "255"));
      EXPECT_EQ(v->Cells(1, row), v->Values("colour"));
      // The grid still answers: its button opens the dialog again.
      seam::ActivateWindow(&f.form);
      EXPECT_TRUE(seam::PressCellEllipsis(v, 1, row));
    }
}

// A value list keeps the current cell's editor shown as the focus goes to
// another control of its form (the "..." button stays where the cell's
// drawing leaves room for it) and opens it as the grid takes the focus; a
// plain grid closes it on leaving and waits to be asked.
TEST(ValueListEditing, TheEditorStaysShownWhileTheFocusIsElsewhere) {
  for (const bool always_shown : {true, false}) {
    SCOPED_TRACE(always_shown ? "always shown" : "closed on leaving");
    ValueListForm f;
    TValueListEditor* v = f.v;
    v->AlwaysShowEditor = always_shown;
    auto* other = new TButton(&f.form);
    other->Parent = &f.form;
    other->SetBounds(200, 182, 60, 16);
    other->SetFocus();
    v->Col = 1;
    v->Row = v->FindRow("colour");
    v->SetFocus();
    seam::ProcessEvents();
    EXPECT_EQ(OpenEditor<QToolButton>(*v, "EditButton") != nullptr, always_shown);
    v->ShowEditor();
    seam::ProcessEvents();
    ASSERT_NE(OpenEditor<QToolButton>(*v, "EditButton"), nullptr);
    other->SetFocus();
    seam::ProcessEvents();
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(OpenEditor<QToolButton>(*v, "EditButton") != nullptr, always_shown);
  }
}

// A read-only row with a list refuses typing but offers its choices.
TEST(ValueListEditing, ReadOnlyRowsWithAListOfferTheirChoices) {
  ValueListForm f;
  TValueListEditor* v = f.v;
  struct Case {
    const char* key;
    std::vector<AnsiString> choices;
    const char* pick;
  } cases[] = {{"shown", {"是", "否"}, "否"}, {"width", {"1", "2", "3"}, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int row = v->FindRow(c.key);
    EXPECT_EQ(seam::CellChoices(v, 1, row), c.choices);
    EXPECT_TRUE(seam::ChooseCellItem(v, 1, row, c.pick));
    EXPECT_EQ(v->Values(c.key), AnsiString(c.pick));
    EXPECT_EQ(v->Cells(1, row), AnsiString(c.pick));
    EXPECT_FALSE(v->TypeValue(row, "7"));  // not on the list
    EXPECT_FALSE(seam::ChooseCellItem(v, 1, row, "7"));
    EXPECT_EQ(v->Values(c.key), AnsiString(c.pick));
  }
  EXPECT_TRUE(seam::ChooseCellItem(v, 1, v->FindRow("shown"), "是"));
  EXPECT_EQ(v->Values("shown"), AnsiString("是"));
  EXPECT_TRUE(seam::CellChoices(v, 1, v->FindRow("colour")).empty());
}

TEST(ValueListEditing, TheHeadingTakesTheTitlesGiven) {
  ValueListForm f;
  EXPECT_EQ(f.v->Cells(0, 0), AnsiString("Key"));
  f.v->SetTitleCaptions("属性", "值");
  f.v->InsertRow("more", "1", true);
  EXPECT_EQ(f.v->Cells(0, 0), AnsiString("属性"));
  EXPECT_EQ(f.v->Cells(1, 0), AnsiString("值"));
}

namespace {

// Keys typed on the form, each to the control that has the keys.
void TypeKeys(TForm& form, const char* keys) {
  for (const char* k = keys; *k; ++k) seam::PressKeyWhereFocused(&form, static_cast<unsigned short>(*k));
  seam::ProcessEvents();
}

}  // namespace

// Keys typed on a cell are that cell's: typing on a read-only cell changes
// nothing, and digits typed right after a click on the current cell go into
// it. The grid never jumps to a row whose value begins with a typed key.
TEST(ValueListEditing, KeysTypedOnACellNeverReachAnotherRow) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 200);
  auto* v = new TValueListEditor(&form);
  v->Parent = &form;
  v->SetBounds(0, 0, 300, 180);
  v->InsertRow("angle", "30", true);
  v->InsertRow("x2", "416", true);
  v->InsertRow("gap", "5", true);
  v->ItemProps("angle")->ReadOnly = true;
  form.Show();
  seam::ActivateWindow(&form);
  auto click = [&](const char* key) { ClickValue(v, key); };
  auto type = [&](const char* digits) { TypeKeys(form, digits); };

  click("angle");
  type("45");
  EXPECT_EQ(v->Row, v->FindRow("angle"));
  EXPECT_EQ(v->Values("angle"), AnsiString("30"));
  EXPECT_EQ(v->Values("x2"), AnsiString("416"));

  click("gap");
  seam::PressKeyWhereFocused(&form, VK_ESCAPE);  // the editor closed, the cell still current
  seam::ProcessEvents();
  click("gap");
  type("200");  // at once, within the double-click time
  EXPECT_EQ(v->Row, v->FindRow("gap"));
  EXPECT_EQ(v->Values("gap"), AnsiString("200"));
  EXPECT_EQ(v->Values("x2"), AnsiString("416"));
}

namespace {

// A grid of 40 rows under one fixed heading row, more than its form shows.
TStringGrid* ScrollingGrid(TForm& form, int cols, int fixed_cols) {
  form.SetBounds(0, 0, 320, 200);
  auto* grid = new TStringGrid(&form);
  grid->Parent = &form;
  grid->SetBounds(10, 10, 300, 160);
  grid->ColCount = cols;
  grid->RowCount = 40;
  grid->FixedCols = fixed_cols;
  grid->FixedRows = 1;
  grid->DefaultRowHeight = 18;
  return grid;
}

}  // namespace

// The fixed heading row stays at the top while the rows under it scroll, as
// it was before they scrolled; scrolled back, the grid's own row shows it.
TEST(GridFixedRows, TheHeadingStaysInSightWhileTheRowsScroll) {
  TForm form(nullptr);
  TStringGrid* grid = ScrollingGrid(form, 2, 0);
  grid->Cells(0, 0) = "名称";
  grid->Cells(1, 0) = "分子量";
  for (int r = 1; r < 40; ++r) grid->Cells(0, r) = AnsiString("KMnO") + IntToStr(r);
  form.Show();
  seam::ProcessEvents();
  auto heading = [&] {
    TBitmap picture;
    seam::ControlPicture(grid, picture);
    std::vector<TColor> strip;
    for (int y = 3; y < 16; ++y)
      for (int x = 3; x < picture.Width() - 20; ++x) strip.push_back(PixelToColor(picture.Row(y)[x]));
    return strip;
  };
  const std::vector<TColor> before = heading();
  seam::MouseWheel(grid, 100, 80, -120 * 4);  // the wheel rolled down over the rows
  seam::ProcessEvents();
  ASSERT_GT(TableOf(*grid)->rowAt(0), 0) << "the rows scrolled";
  EXPECT_EQ(heading(), before);
  seam::MouseWheel(grid, 100, 80, 120 * 8);
  seam::ProcessEvents();
  ASSERT_EQ(TableOf(*grid)->rowAt(0), 0);
  EXPECT_EQ(heading(), before);
}

// A row chosen above the rows in sight (a search that finds the first row,
// the arrow key up from the top row shown) comes into sight below the
// heading that stays over the scrolled rows, not under it.
TEST(GridFixedRows, ARowBroughtIntoSightStandsBelowTheHeading) {
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "the arrow key up" : "the program's choice");
    TForm form(nullptr);
    TStringGrid* grid = ScrollingGrid(form, 2, 0);
    form.Show();
    seam::ProcessEvents();
    seam::MouseWheel(grid, 100, 80, -120 * 4);
    seam::ProcessEvents();
    QTableWidget* t = TableOf(*grid);
    const int first = t->rowAt(0);
    ASSERT_GT(first, 2) << "the rows scrolled";
    int chosen = 2;
    if (by_key) {
      chosen = first;  // the row the heading stands over
      grid->Row = chosen + 1;
      grid->SetFocus();
      seam::ProcessEvents();
      seam::PressKey(grid, VK_UP);
      seam::ProcessEvents();
      ASSERT_EQ(grid->Row, chosen);
    } else {
      grid->Row = chosen;
      seam::ProcessEvents();
    }
    const TRect cell = grid->CellRect(1, chosen);
    EXPECT_GE(cell.Top, t->rowHeight(0)) << "row " << chosen << " at " << cell.Top;
    EXPECT_GT(cell.Bottom, cell.Top);
  }
}

// The fixed column of row names stays at the left while the columns scroll
// sideways, and the fixed corner stays where it was once the rows have
// scrolled too: a user walking the cells with the arrow keys sees each row's
// name beside it.
TEST(GridFixedColumns, TheRowNamesStayInSightWhileTheColumnsScroll) {
  for (const int down : {0, 30}) {
    SCOPED_TRACE(down ? "the rows scrolled first" : "sideways alone");
    TForm form(nullptr);
    TStringGrid* grid = ScrollingGrid(form, 12, 1);
    grid->DefaultColWidth = 60;
    grid->Cells(0, 0) = "方程";
    for (int c = 1; c < 12; ++c) grid->Cells(c, 0) = AnsiString("x") + IntToStr(c);
    for (int r = 1; r < 40; ++r) grid->Cells(0, r) = AnsiString("第") + IntToStr(r) + "式";
    form.Show();
    seam::ActivateWindow(&form);
    seam::ProcessEvents();
    // The fixed column, down to above the horizontal scroll bar.
    auto column = [&] {
      TBitmap picture;
      seam::ControlPicture(grid, picture);
      std::vector<TColor> pixels;
      for (int y = 3; y < 140; ++y)
        for (int x = 3; x < 55; ++x) pixels.push_back(PixelToColor(picture.Row(y)[x]));
      return pixels;
    };
    auto walk = [&](unsigned short key, int times) {
      for (int i = 0; i < times; ++i) seam::PressKeyWhereFocused(&form, key);
      seam::ProcessEvents();
    };
    seam::MouseClick(grid, 90, 30);  // the first row's x1
    seam::ProcessEvents();
    const std::vector<TColor> at_start = column();
    walk(VK_DOWN, down);
    ASSERT_EQ(TableOf(*grid)->rowAt(0) > 0, down > 0);
    const std::vector<TColor> before = column();
    if (down) EXPECT_NE(before, at_start) << "other rows' names in sight";
    walk(VK_RIGHT, 10);
    ASSERT_GT(TableOf(*grid)->columnAt(0), 0) << "the columns scrolled";
    EXPECT_EQ(column(), before);
  }
}

// A text typed into a cell of an editing grid replaces what the cell held;
// a grid that does not edit takes none.
TEST(GridTyping, ATextTypedIntoACellReplacesWhatItHeld) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 200);
  auto* grid = new TStringGrid(&form);
  grid->Parent = &form;
  grid->SetBounds(0, 0, 380, 180);
  grid->ColCount = 3;
  grid->RowCount = 3;
  grid->SetEditing(true);
  grid->Cells(2, 1) = "7";
  std::vector<AnsiString> changed;
  grid->OnSetEditText = [&](TObject*, int col, int row, const AnsiString& value) {
    changed.push_back(IntToStr(col) + "," + IntToStr(row) + "=" + value);
  };
  form.Show();
  seam::ProcessEvents();
  ASSERT_TRUE(seam::TypeIntoCell(grid, 1, 1, "42"));
  ASSERT_TRUE(seam::TypeIntoCell(grid, 2, 1, "-3.5"));
  EXPECT_EQ(grid->Cells(1, 1), AnsiString("42"));
  EXPECT_EQ(grid->Cells(2, 1), AnsiString("-3.5"));
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.back(), AnsiString("2,1=-3.5"));
  grid->SetEditing(false);
  EXPECT_FALSE(seam::TypeIntoCell(grid, 1, 2, "9"));
  EXPECT_EQ(grid->Cells(1, 2), AnsiString(""));
}

// Fewer rows than the current one: the grid stands on its last row, told as
// a move, and a click on another remaining row, or the program's move to a
// row the grid has again, is a move that is asked for.
TEST(GridRowCount, FewerRowsBringTheCurrentCellInsideTheGrid) {
  GridForm f;
  TStringGrid& g = *f.grid;
  g.RowCount = 7;
  g.Row = 6;
  std::vector<int> asked;
  g.OnSelectCell = [&](TObject*, int, int row, bool&) { asked.push_back(row); };
  g.RowCount = 3;
  EXPECT_EQ(g.Row, 2);
  EXPECT_EQ(asked, std::vector<int>{2});
  const TRect r = g.CellRect(1, 1);
  seam::MouseClick(&g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  seam::ProcessEvents();
  EXPECT_EQ(asked, (std::vector<int>{2, 1}));
  EXPECT_EQ(g.Row, 1);
  g.RowCount = 7;
  g.Row = 6;
  EXPECT_EQ(asked, (std::vector<int>{2, 1, 6}));
  g.RowCount = 5;  // the current row gone again, the handler refusing
  g.OnSelectCell = [&](TObject*, int, int row, bool& can) {
    asked.push_back(row);
    can = false;
  };
  g.RowCount = 4;
  EXPECT_EQ(g.Row, 3);
}

// A value list filled anew while the editor of one of its rows is open: the
// row that takes that place shows its own cell, not the old row's button.
TEST(GridRowCount, AListFilledAnewClosesTheEditorOfItsOldRows) {
  ValueListForm f;
  TValueListEditor* v = f.v;
  v->Col = 1;
  v->Row = v->FindRow("colour");
  v->ShowEditor();
  seam::ProcessEvents();
  ASSERT_NE(OpenEditor<QToolButton>(*v, "EditButton"), nullptr);
  v->Clear();
  v->InsertRow("x1", "5", true);
  v->InsertRow("y1", "6", true);
  seam::ProcessEvents();
  EXPECT_EQ(OpenEditor<QToolButton>(*v, "EditButton"), nullptr);
  EXPECT_EQ(v->Cells(1, 1), AnsiString("5"));
}

namespace {
std::vector<std::string>* grid_warnings = nullptr;
void keep_grid_warning(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (grid_warnings) grid_warnings->push_back(text.toStdString());
}
}  // namespace

// A value typed and left with Tab, Enter or a click on another row reaches
// the row, with the list scrolled under its heading, and the toolkit is never
// told of an editor by a view that has none (the heading kept in sight is a
// view of the same cells).
TEST(ValueListEditing, AnEditorLeftWithTabOrEnterOrAClickIsToldOfOnlyToItsView) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 200);
  auto* v = new TValueListEditor(&form);
  v->Parent = &form;
  v->SetBounds(0, 0, 300, 120);
  for (int i = 0; i < 8; ++i) v->InsertRow(AnsiString("row") + IntToStr(i), "0", true);
  v->InsertRow("x2", "416", true);
  v->InsertRow("y2", "-250", true);
  v->InsertRow("gap", "5", true);
  form.Show();
  seam::ActivateWindow(&form);
  TableOf(*v)->verticalScrollBar()->setValue(TableOf(*v)->verticalScrollBar()->maximum());
  seam::ProcessEvents();
  std::vector<std::string> warnings;
  grid_warnings = &warnings;
  const QtMessageHandler before = qInstallMessageHandler(keep_grid_warning);
  auto click = [&](const char* key) { ClickValue(v, key); };
  auto type = [&](const char* digits) { TypeKeys(form, digits); };
  click("y2");
  type("7");
  seam::PressKeyWhereFocused(&form, VK_TAB);
  seam::ProcessEvents();
  click("gap");
  type("9");
  seam::PressKeyWhereFocused(&form, VK_RETURN);
  seam::ProcessEvents();
  click("x2");
  type("1");
  click("gap");
  seam::ProcessEvents();
  qInstallMessageHandler(before);
  grid_warnings = nullptr;
  EXPECT_EQ(v->Values("y2"), AnsiString("7"));
  EXPECT_EQ(v->Values("gap"), AnsiString("9"));
  EXPECT_EQ(v->Values("x2"), AnsiString("1"));
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The rows filled anew right after an editor was left (Escape or a click on a
// key), before the toolkit has freed the closed editor, close no editor the
// view has already let go of.
TEST(ValueListEditing, RowsFilledAnewRightAfterTheEditorWasLeftCloseNothingTwice) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "a click on a key");
    ValueListForm f;
    TValueListEditor* v = f.v;
    v->InsertRow("label", "a", true);
    ClickValue(v, "label");
    ASSERT_NE(OpenEditor<QLineEdit>(*v), nullptr);
    std::vector<std::string> warnings;
    grid_warnings = &warnings;
    const QtMessageHandler before = qInstallMessageHandler(keep_grid_warning);
    if (escape) {
      seam::PressKeyWhereFocused(&f.form, VK_ESCAPE);
    } else {
      const TRect r = v->CellRect(0, v->FindRow("colour"));
      seam::MouseClick(v, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    v->Clear();
    v->InsertRow("label", "b", true);
    seam::ProcessEvents();
    qInstallMessageHandler(before);
    grid_warnings = nullptr;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(v->Values("label"), AnsiString("b"));
  }
}

// A value list's editor stays open as its form is hidden (a property dialog
// closed with OK): filled anew with the same rows for the next showing, the
// list closes it, and a click on a value opens one there without a warning.
TEST(ValueListEditing, AnEditorLeftOpenInAHiddenFormIsClosedWhenTheRowsAreFilledAnew) {
  ValueListForm f;
  TValueListEditor* v = f.v;
  ClickValue(v, "colour");
  ASSERT_NE(OpenEditor<QToolButton>(*v, "EditButton"), nullptr);
  f.form.Hide();
  seam::ProcessEvents();
  std::vector<std::string> warnings;
  grid_warnings = &warnings;
  const QtMessageHandler before = qInstallMessageHandler(keep_grid_warning);
  // The same rows again, as for the same object's dialog shown anew.
  v->Clear();
  for (const char* key : {"colour", "shown", "width"}) v->InsertRow(key, "1", true);
  v->ItemProps("colour")->EditStyle = esEllipsis;
  f.form.Show();
  seam::ActivateWindow(&f.form);
  ClickValue(v, "colour");
  qInstallMessageHandler(before);
  grid_warnings = nullptr;
  // The offscreen display's own word on raising the shown form aside.
  std::erase_if(warnings, [](const std::string& w) { return w.find("raise()") != std::string::npos; });
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  const QToolButton* button = OpenEditor<QToolButton>(*v, "EditButton");
  ASSERT_NE(button, nullptr);
  const TRect cell = v->CellRect(1, v->FindRow("colour"));
  EXPECT_TRUE(button->parentWidget()->geometry().intersects(
      QRect(cell.Left, cell.Top, cell.Right - cell.Left, cell.Bottom - cell.Top)));
}
