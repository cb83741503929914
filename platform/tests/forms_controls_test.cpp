// Controls: ownership, alignment, mouse and key events through the toolkit,
// and the state of the standard controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/win/keys.h"

namespace {

struct Tracked : TComponent {
  Tracked(TComponent* owner, int& freed) : TComponent(owner), freed_(freed) {}
  ~Tracked() override { ++freed_; }
  int& freed_;
};

TEST(Components, OwnedComponentsAreFreedWithTheirOwnerOnce) {
  int freed = 0;
  {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    auto* a = new Tracked(panel, freed);
    a->Name = "A";
    new Tracked(&form, freed);
    auto* early = new Tracked(&form, freed);
    delete early;  // leaves its owner's list
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(form.ComponentCount, 2);
    EXPECT_EQ(panel->FindComponent("a"), a);
    // A control on a panel but owned by the form survives the panel.
    auto* label = new TLabel(&form);
    label->Parent = panel;
    delete panel;
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(label->Parent, nullptr);
    label->Caption = "still usable";
  }
  EXPECT_EQ(freed, 3);
}

// A fixed frame (dialog, tool window) keeps the user from resizing it; the
// program still sizes it.
TEST(Controls, AFixedFrameIsSizedByTheProgram) {
  for (TFormBorderStyle style : {bsDialog, bsToolWindow, bsSingle}) {
    TForm f(nullptr);
    f.SetBounds(10, 10, 200, 480);
    f.BorderStyle = style;
    f.Height = 700;
    f.Width = 240;
    EXPECT_EQ(f.Height, 700) << style;
    EXPECT_EQ(f.Width, 240) << style;
  }
}

TEST(Controls, AlignedControlsShareTheClientArea) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* bar = new TToolBar(&form);
  bar->Parent = &form;
  bar->Height = 40;
  auto* status = new TStatusBar(&form);
  status->Parent = &form;
  auto* side = new TPanel(&form);
  side->Parent = &form;
  side->Width = 100;
  side->Align = alRight;
  auto* canvas = new TImage(&form);
  canvas->Parent = &form;
  canvas->Align = alClient;
  form.Show();
  const int ch = form.ClientHeight;
  EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 400, 40));
  EXPECT_EQ(status->BoundsRect(), Rect(0, ch - status->Height, 400, ch));
  EXPECT_EQ(side->BoundsRect(), Rect(300, 40, 400, ch - status->Height));
  EXPECT_EQ(canvas->BoundsRect(), Rect(0, 40, 300, ch - status->Height));
  form.ClientHeight = 500;
  EXPECT_EQ(form.ClientHeight, 500);
  EXPECT_EQ(canvas->Height, 500 - 40 - status->Height);
  status->Visible = false;
  EXPECT_EQ(canvas->Height, 460);
}

TEST(Controls, MouseSequenceOfADoubleClick) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->Parent = &form;
  std::vector<std::string> seen;
  image->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    seen.push_back("down" + std::to_string(x) + "," + std::to_string(y) + ((s & ssDouble) ? "d" : "") +
                   (b == mbRight ? "R" : ""));
  };
  image->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("up"); };
  image->OnClick = [&](TObject*) { seen.push_back("click"); };
  image->OnDblClick = [&](TObject*) { seen.push_back("dbl"); };
  image->OnMouseMove = [&](TObject*, TShiftState s, int x, int) {
    seen.push_back("move" + std::to_string(x) + ((s & ssLeft) ? "L" : ""));
  };
  seam::MouseDoubleClick(image, 5, 7);
  seam::MouseMove(image, 9, 7, ssLeft);
  seam::MouseClick(image, 1, 1, mbRight);
  const std::vector<std::string> expected = {"down5,7", "up",     "click",    "dbl", "down5,7d",
                                             "up",      "move9L", "down1,1R", "up"};
  EXPECT_EQ(seen, expected);
}

TEST(Controls, WheelReachesTheHandler) {
  TForm form(nullptr);
  auto* box = new TPaintBox(&form);
  box->Parent = &form;
  int got = 0;
  box->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    got = delta;
    handled = true;
  };
  seam::MouseWheel(box, 3, 3, -120);
  EXPECT_EQ(got, -120);
}

TEST(Controls, AWheelNoControlTakesGoesOnToTheBoxAroundIt) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->Parent = &form;
  panel->SetBounds(10, 20, 200, 150);
  auto* inner = new TPaintBox(&form);
  inner->Parent = panel;
  inner->SetBounds(30, 40, 50, 50);
  std::vector<std::string> seen;
  panel->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint p, bool& handled) {
    seen.push_back("panel" + std::to_string(delta) + "@" + std::to_string(p.x) + "," + std::to_string(p.y));
    handled = true;
  };
  seam::MouseWheel(inner, 5, 6, -120);  // the paint box has no handler of its own
  inner->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    seen.push_back("inner" + std::to_string(delta));
    handled = delta > 0;  // takes the wheel up only
  };
  seam::MouseWheel(inner, 5, 6, 120);
  seam::MouseWheel(inner, 5, 6, -240);
  const std::vector<std::string> expected = {"panel-120@35,46", "inner120", "inner-240", "panel-240@35,46"};
  EXPECT_EQ(seen, expected);
}

TEST(Controls, KeyPreviewLetsTheFormSeeAndEatKeysFirst) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->Parent = &form;
  std::vector<std::string> seen;
  form.OnKeyDown = [&](TObject*, unsigned short& key, TShiftState) {
    seen.push_back("form" + std::to_string(key));
    if (key == VK_F5) key = 0;
  };
  edit->OnKeyDown = [&](TObject*, unsigned short& key, TShiftState) { seen.push_back("edit" + std::to_string(key)); };
  seam::PressKey(edit, 'A');
  form.KeyPreview = true;
  seam::PressKey(edit, 'B');
  seam::PressKey(edit, VK_F5);
  const std::vector<std::string> expected = {"edit65", "form66", "edit66", "form116"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(edit->Text(), "ab");
}

TEST(Controls, CheckAndRadioChangesRunOnClick) {
  TForm form(nullptr);
  auto* check = new TCheckBox(&form);
  check->Parent = &form;
  int check_clicks = 0;
  check->OnClick = [&](TObject*) { ++check_clicks; };
  check->Checked = true;
  check->Checked = true;  // no change, no click
  EXPECT_EQ(check_clicks, 1);
  auto* r1 = new TRadioButton(&form);
  auto* r2 = new TRadioButton(&form);
  r1->Parent = &form;
  r2->Parent = &form;
  r1->Checked = true;
  r2->Checked = true;
  EXPECT_FALSE(r1->Checked);
  auto* group = new TRadioGroup(&form);
  group->Parent = &form;
  group->Items->Add("左上对齐");
  group->Items->Add("居中");
  int group_clicks = 0;
  group->OnClick = [&](TObject*) { ++group_clicks; };
  group->ItemIndex = 1;
  group->ItemIndex = 5;  // out of range: none
  EXPECT_EQ(group->ItemIndex, -1);
  EXPECT_EQ(group_clicks, 2);
}

TEST(Controls, MemoLinesAndTypedTextStayInStep) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->Parent = &form;
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  memo->Lines->Add("x=1");
  memo->Lines->Add("y=2");
  EXPECT_EQ(memo->Text(), "x=1\r\ny=2\r\n");
  memo->Text = "";
  seam::TypeText(memo, "速度v");
  ASSERT_EQ(memo->Lines->Count(), 1);
  EXPECT_EQ(memo->Lines->Strings(0), "速度v");
  EXPECT_GE(changes, 3);
}

// Ctrl+V in a memo pastes the clipboard's text, and with a clipboard that
// holds nothing at all (as one a program emptied, or that no program owns,
// reads) it pastes nothing and the program goes on.
TEST(Controls, MemoPastesTextAndNothingFromAnEmptyClipboard) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* memo = new TMemo(&form);
  memo->Parent = &form;
  memo->SetBounds(10, 10, 200, 100);
  form.Show();
  memo->SetFocus();
  seam::ProcessEvents();
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  seam::PressKeyWhereFocused(&form, 'V', ssCtrl);
  EXPECT_EQ(memo->Text(), "");
  Clipboard()->SetAsText("速度");
  seam::PressKeyWhereFocused(&form, 'V', ssCtrl);
  EXPECT_EQ(memo->Text(), "速度\r\n");
  Clipboard()->Clear();
  seam::PressKeyWhereFocused(&form, 'V', ssCtrl);
  EXPECT_EQ(memo->Text(), "速度\r\n");
}

// A one-line box keeps pasted text on one line: a break inside it becomes a
// blank, breaks at its ends go, and the caret stands after what was pasted.
// A text the program sets keeps its breaks.
TEST(Controls, AnEditKeepsPastedTextOnOneLine) {
  struct Case {
    const char* had;
    int caret;  // -1: the whole text selected, as Tab leaves it
    const char* pasted;
    const char* text;
    int caret_after;
  };
  const Case cases[] = {
      {"", -1, "甲\r\n乙", "甲 乙", 3}, {"old", -1, "line\n", "line", 4}, {"", -1, "\r\nx\r\n\r\ny\r", "x y", 3},
      {"ab", 1, "c\r\n", "ac b", 3},    {"ab", 2, "\r\nc", "ab c", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 100);
    auto* edit = new TEdit(&form);
    edit->Parent = &form;
    edit->SetBounds(10, 10, 200, 24);
    edit->Text = c.had;
    form.Show();
    edit->SetFocus();
    seam::ProcessEvents();
    if (c.caret >= 0) edit->SelStart = c.caret;
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    Clipboard()->SetAsText(c.pasted);
    seam::PressKeyWhereFocused(&form, 'V', ssCtrl);
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(edit->SelStart, c.caret_after);
    EXPECT_EQ(changes, 1);
  }
  TEdit edit(nullptr);
  edit.Text = "a\r\nb";
  EXPECT_EQ(edit.Text(), "a\r\nb");
}

TEST(Controls, MemoSelTextGoesInAtTheCaretAndReplacesTheSelection) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->Parent = &form;
  memo->Lines->Add("NaCl");
  memo->Lines->Add("溶液");
  memo->SelStart = 2;  // between "Na" and "Cl"
  EXPECT_EQ(memo->SelStart, 2);
  EXPECT_EQ(memo->SelLength, 0);
  memo->SelText = "↑";
  EXPECT_EQ(memo->Lines->Strings(0), "Na↑Cl");
  EXPECT_EQ(memo->SelStart, 3);  // behind the inserted symbol
  memo->SelStart = 6;            // start of the second line
  memo->SelLength = 1;
  EXPECT_EQ(memo->SelText, "溶");
  memo->SelText = "{}";
  ASSERT_EQ(memo->Lines->Count(), 2);
  EXPECT_EQ(memo->Lines->Strings(1), "{}液");
  memo->SelStart = 1000;  // past the end: at the end
  memo->SelText = "℃";
  EXPECT_EQ(memo->Lines->Strings(1), "{}液℃");
}

TEST(Controls, ComboBoxItemsIndexAndText) {
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->Parent = &form;
  combo->Items->Add("标尺");
  combo->Items->Add("网格");
  EXPECT_EQ(combo->ItemIndex, -1);
  combo->ItemIndex = 1;
  EXPECT_EQ(combo->Text(), "网格");
  combo->Text = "其他";
  EXPECT_EQ(combo->ItemIndex, -1);
  combo->Style = csDropDownList;
  combo->Text = "标尺";
  EXPECT_EQ(combo->ItemIndex, 0);
  combo->Items->Clear();
  EXPECT_EQ(combo->ItemIndex, -1);
}

// Only the editable styles have a line edit, made once the style is chosen:
// a drop-down list never makes one to throw away. Each style keeps its
// text, item index and typing as the user sees them once shown.
TEST(Controls, ComboBoxHasALineEditOnlyInTheEditableStyles) {
  const struct {
    TComboBoxStyle style;
    bool editable;
  } cases[] = {{csDropDown, true}, {csSimple, true}, {csDropDownList, false}, {csOwnerDrawFixed, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->Parent = &form;
    combo->Style = c.style;
    auto* box = qobject_cast<QComboBox*>(combo->Impl()->widget);
    ASSERT_NE(box, nullptr);
    // A list has none, not even one waiting to be deleted.
    if (!c.editable) { EXPECT_EQ(box->findChild<QLineEdit*>(), nullptr); }
    combo->Items->Add("标尺");
    combo->Items->Add("网格");
    combo->ItemIndex = 1;
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    form.Show();
    EXPECT_EQ(box->isEditable(), c.editable);
    EXPECT_EQ(box->findChildren<QLineEdit*>().size(), c.editable ? 1 : 0);
    EXPECT_EQ(combo->Text(), "网格");
    EXPECT_EQ(combo->ItemIndex, 1);
    EXPECT_EQ(changes, 0);  // the program's own changes are no user's
    combo->SetFocus();
    seam::ProcessEvents();
    seam::TypeText(combo, "x");
    if (c.editable) {
      EXPECT_EQ(combo->Text(), "网格x");
      EXPECT_EQ(combo->ItemIndex, -1);
      EXPECT_GE(changes, 1);
    } else {
      EXPECT_EQ(combo->Text(), "网格");
      EXPECT_EQ(combo->ItemIndex, 1);
    }
  }
}

TEST(Controls, OwnerDrawnComboItemsAreTheHandlersPictures) {
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->Parent = &form;
  for (const char* s : {"*1", "*10", "*100"}) combo->Items->Add(s);
  std::vector<std::pair<int, TOwnerDrawState>> seen;
  TRect given{};
  combo->OnDrawItem = [&](TWinControl* c, int index, TRect r, TOwnerDrawState state) {
    EXPECT_EQ(c, combo);
    seen.push_back({index, state});
    given = r;
    // Blue behind, a yellow bar as wide as the item's number.
    combo->Canvas->Brush->Color = TColor(0x804000);
    combo->Canvas->FillRect(r);
    combo->Canvas->Brush->Color = clYellow;
    combo->Canvas->FillRect(TRect{2, 2, 2 + 10 * (index + 1), r.Bottom - 2});
  };
  // Not owner-drawn: the toolkit draws the items.
  EXPECT_EQ(combo->DrawItem(0, 80, 0), nullptr);
  EXPECT_TRUE(seen.empty());

  combo->Style = csOwnerDrawFixed;
  combo->ItemHeight = 16;
  const TBitmap* b = combo->DrawItem(1, 80, odSelected);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Width(), 80);
  EXPECT_EQ(b->Height(), 16);
  EXPECT_EQ(given, (TRect{0, 0, 80, 16}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::pair<int, TOwnerDrawState>{1, odSelected}));
  EXPECT_EQ(b->Canvas->Pixel(0, 0), TColor(0x804000));
  EXPECT_EQ(b->Canvas->Pixel(21, 8), clYellow);  // item 1's bar is 20 wide
  EXPECT_EQ(b->Canvas->Pixel(22, 8), TColor(0x804000));

  // Before the handler runs the surface has the item state's colours.
  combo->OnDrawItem = [&](TWinControl*, int, TRect, TOwnerDrawState) {};
  EXPECT_EQ(combo->DrawItem(0, 30, 0)->Canvas->Pixel(5, 5), ColorToRGB(clWindow));
  EXPECT_EQ(combo->DrawItem(0, 30, odSelected)->Canvas->Pixel(5, 5), ColorToRGB(clHighlight));
  // Only items are drawn.
  EXPECT_EQ(combo->DrawItem(3, 80, 0), nullptr);
  EXPECT_EQ(combo->DrawItem(-1, 80, 0), nullptr);
  combo->ItemHeight = 20;
  EXPECT_EQ(combo->DrawItem(2, 50, 0)->Height(), 20);
}

TEST(Controls, SpeedButtonGroupsLatch) {
  TForm form(nullptr);
  TSpeedButton* b[3];
  for (auto*& x : b) {
    x = new TSpeedButton(&form);
    x->Parent = &form;
    x->GroupIndex = 1;
  }
  int clicks = 0;
  b[0]->OnClick = [&](TObject*) { ++clicks; };
  b[0]->Click();
  EXPECT_TRUE(b[0]->Down);
  b[1]->Click();
  EXPECT_FALSE(b[0]->Down);
  EXPECT_TRUE(b[1]->Down);
  b[1]->Click();  // without AllowAllUp it stays down
  EXPECT_TRUE(b[1]->Down);
  b[1]->AllowAllUp = true;
  b[1]->Click();
  EXPECT_FALSE(b[1]->Down);
  EXPECT_EQ(clicks, 1);
  auto* plain = new TSpeedButton(&form);
  plain->Parent = &form;
  plain->Down = true;  // only grouped buttons latch
  EXPECT_FALSE(plain->Down);
}

TEST(Controls, StringGridCellsAndSelectCell) {
  TForm form(nullptr);
  auto* grid = new TStringGrid(&form);
  grid->Parent = &form;
  grid->ColCount = 2;
  grid->RowCount = 4;
  grid->Cells(0, 0) = "参数";
  grid->Cells(1, 2) = "9.8";
  EXPECT_EQ(grid->Cells(1, 2).get(), "9.8");
  EXPECT_EQ(AnsiString(grid->Cells(0, 1)), "");
  std::vector<int> asked;
  grid->OnSelectCell = [&](TObject*, int c, int r, bool& can) {
    asked.push_back(c * 10 + r);
    can = r != 3;
  };
  grid->Row = 3;
  EXPECT_EQ(grid->Row, 1);
  grid->Row = 2;
  EXPECT_EQ(grid->Row, 2);
  EXPECT_EQ(asked, (std::vector<int>{13, 12}));
  grid->RowCount = 2;  // cells beyond the grid are gone
  grid->RowCount = 4;
  EXPECT_EQ(grid->Cells(1, 2).get(), "");
  EXPECT_THROW(grid->FixedRows = 4, EInvalidGrid);
}

// The widget picks a current cell of its own when it is first focused (the
// top left, a fixed cell): no select-cell event, the grid stays on its row.
TEST(Controls, StringGridIgnoresTheWidgetsOwnFixedCurrentCell) {
  TForm form(nullptr);
  auto* grid = new TStringGrid(&form);
  grid->Parent = &form;
  grid->ColCount = 2;
  grid->RowCount = 4;
  grid->FixedRows = 1;
  std::vector<int> asked;
  grid->OnSelectCell = [&](TObject*, int, int r, bool&) { asked.push_back(r); };
  auto* w = qobject_cast<QTableWidget*>(grid->Impl()->widget);
  ASSERT_NE(w, nullptr);
  w->setCurrentCell(0, 0);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(grid->Row, 1);
  EXPECT_EQ(w->currentRow(), 1);
  w->setCurrentCell(2, 1);
  EXPECT_EQ(asked, (std::vector<int>{2}));
  EXPECT_EQ(grid->Row, 2);
}

// Right-justified (the default), the box stands at the left edge and its text
// after it; left-justified, the text starts at the left edge and the box
// stands at the right one. A click anywhere on the control toggles it.
TEST(Controls, ACheckBoxShowsItsTextLeftOfTheBoxWhenLeftJustifiedAndTakesAClickAnywhere) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 100);
  auto* check = new TCheckBox(&form);
  check->Parent = &form;
  check->SetBounds(10, 10, 200, 20);
  check->Caption = "坐标底色透明";
  form.Show();
  seam::ProcessEvents();
  // Whether anything is drawn in the columns [from, to).
  auto ink = [&](int from, int to) {
    TBitmap pic;
    seam::ControlPicture(check, pic);
    const TColor ground = pic.Canvas->Pixel(pic.Width() / 2 + 40, 1);
    for (int y = 0; y < pic.Height(); ++y)
      for (int x = from; x < to; ++x)
        if (pic.Canvas->Pixel(x, y) != ground) return true;
    return false;
  };
  EXPECT_EQ(check->Alignment, taRightJustify);
  EXPECT_TRUE(ink(0, 8));
  EXPECT_FALSE(ink(192, 200));
  check->Alignment = taLeftJustify;
  EXPECT_TRUE(ink(0, 8));
  EXPECT_TRUE(ink(192, 200));
  EXPECT_FALSE(ink(120, 170));
  for (const TAlignment a : {taLeftJustify, taRightJustify}) {
    check->Alignment = a;
    const bool was = check->Checked;
    seam::MouseClick(check, 150, 10);  // beside both the text and the box
    EXPECT_NE(check->Checked, was);
  }
}

TEST(Controls, StatusBarPanelsAndTrackBar) {
  TForm form(nullptr);
  auto* status = new TStatusBar(&form);
  status->Parent = &form;
  status->Panels->Add()->Width = 120;
  status->Panels->Add();
  status->Panels->Items[1]->Text = "请在框中选择需要调整的项目.";
  EXPECT_EQ(status->Panels->Items[1]->Text(), "请在框中选择需要调整的项目.");
  EXPECT_EQ(status->Panels->Items[0]->Width, 120);
  EXPECT_THROW(status->Panels->Items[2], ERangeError);
  // The last panel reaches the bar's right end, and still does once the
  // window is made wider (maximized by the window manager, say).
  form.ClientWidth = 400;
  form.Show();
  auto last_panel_right = [&] {
    int right = 0;
    for (QLabel* l : status->Impl()->widget->findChildren<QLabel*>())
      right = std::max(right, l->geometry().right() + 1);
    return right;
  };
  EXPECT_EQ(last_panel_right(), 400);
  form.ClientWidth = 700;
  EXPECT_EQ(status->Width, 700);
  EXPECT_EQ(last_panel_right(), 700);
  auto* track = new TTrackBar(&form);
  track->Parent = &form;
  track->Max = 100;
  int changes = 0;
  track->OnChange = [&](TObject*) { ++changes; };
  track->Position = 150;
  EXPECT_EQ(track->Position, 100);
  EXPECT_EQ(changes, 1);
}

// A handler that moves the bar again sees the new position first, then goes
// on (the wrap of an angle bar relies on it).
TEST(Controls, ScrollBarChangeRunsAgainWhenItsHandlerMovesTheBar) {
  TForm form(nullptr);
  auto* bar = new TScrollBar(&form);
  bar->Parent = &form;
  bar->Kind = sbVertical;
  bar->Max = 360;
  std::vector<int> seen;
  bar->OnChange = [&](TObject*) {
    seen.push_back(bar->Position);
    if (bar->Position == 360) bar->Position = 1;
  };
  bar->Position = 359;
  bar->Position = 360;
  EXPECT_EQ(bar->Position, 1);
  EXPECT_EQ(seen, (std::vector<int>{359, 360, 1}));
  bar->Position = 400;  // clamped to the range
  EXPECT_EQ(bar->Position, 1);
  EXPECT_EQ(seen.size(), 5u);
}

TEST(Controls, ImageCanvasTakesTheControlSizeAndAutoSizeFollowsThePicture) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->Parent = &form;
  image->SetBounds(0, 0, 64, 48);
  image->Canvas->Pixels[3][4] = clRed;
  EXPECT_EQ(image->Picture->Width(), 64);
  EXPECT_EQ(image->Picture->Bitmap->Canvas->Pixel(3, 4), clRed);
  image->AutoSize = true;
  image->Picture->Bitmap->SetSize(20, 10);
  EXPECT_EQ(image->Width, 20);
  EXPECT_EQ(image->Height, 10);
}

}  // namespace

namespace {

TEST(Forms, FormImageIsTheClientAreaWithItsControls) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 120, 90);
  form.Color = static_cast<TColor>(0x0000ff);
  auto* panel = new TPanel(&form);
  panel->Parent = &form;
  panel->SetBounds(10, 10, 30, 20);
  panel->Color = static_cast<TColor>(0x00ff00);
  panel->BevelOuter = bvNone;
  form.Show();
  std::unique_ptr<TBitmap> image(form.GetFormImage());
  ASSERT_EQ(image->Width(), form.GetClientWidth());
  ASSERT_EQ(image->Height(), form.GetClientHeight());
  EXPECT_EQ(image->Canvas->Pixel(80, 60), static_cast<TColor>(0x0000ff));
  EXPECT_EQ(image->Canvas->Pixel(20, 15), static_cast<TColor>(0x00ff00));
  form.Hide();
}

}  // namespace

namespace {
// Pixels darker than mid-grey inside the control's rectangle of the form's picture.
int DarkPixels(TForm& form, TControl* c) {
  std::unique_ptr<TBitmap> img(form.GetFormImage());
  int n = 0;
  for (int y = c->Top; y < c->Top + c->Height; ++y)
    for (int x = c->Left; x < c->Left + c->Width; ++x) {
      const TColor p = img->Canvas->Pixel(x, y);
      if ((p & 0xFF) < 0x50 && ((p >> 8) & 0xFF) < 0x50 && ((p >> 16) & 0xFF) < 0x50) ++n;
    }
  return n;
}
}  // namespace

// A font colour set on a button is its enabled text; disabled, it greys.
TEST(Controls, ADisabledButtonDrawsItsCaptionGreyed) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* b = new TSpeedButton(&form);
  b->Parent = &form;
  b->SetBounds(10, 10, 60, 38);
  b->Caption = "撤销";
  b->Font->Color = clBlack;
  b->FontChanged();
  form.Show();
  seam::ProcessEvents();
  EXPECT_GT(DarkPixels(form, b), 0);
  b->Enabled = false;
  seam::ProcessEvents();
  EXPECT_EQ(DarkPixels(form, b), 0);
  b->Enabled = true;
  seam::ProcessEvents();
  EXPECT_GT(DarkPixels(form, b), 0);
}

// A label sized to its text on a form not shown yet is measured when its size
// is read or the form is shown, and ends as large as one measured at once: a
// move keeps the measuring waiting, a size the program sets wins over it.
TEST(Controls, ALabelOnAHiddenFormIsSizedToItsTextOnceItMatters) {
  TForm shown_form(nullptr);
  shown_form.SetBounds(0, 0, 300, 200);
  shown_form.Show();
  auto* reference = new TLabel(&shown_form);
  reference->Parent = &shown_form;
  reference->Caption = "请输入一个实数。";
  const int width = reference->Width, height = reference->Height;
  ASSERT_GT(width, 65);  // larger than a new label's default size

  struct Case {
    const char* what;
    bool read_before_show;
    bool set_size;
  } cases[] = {{"read", true, false}, {"shown", false, false}, {"sized by the program", false, true}};
  for (const Case& c : cases) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* label = new TLabel(&form);
    label->Parent = &form;
    label->Caption = "请输入一个实数。";
    label->Left = 12;
    label->Top = 30;
    if (c.set_size) label->SetBounds(12, 30, 40, 10);
    if (c.read_before_show) {
      EXPECT_EQ(label->Width, width) << c.what;
      EXPECT_EQ(label->Height, height) << c.what;
    }
    form.Show();
    seam::ProcessEvents();
    TBitmap picture;
    seam::ControlPicture(label, picture);
    EXPECT_EQ(picture.Width(), c.set_size ? 40 : width) << c.what;
    EXPECT_EQ(picture.Height(), c.set_size ? 10 : height) << c.what;
    EXPECT_EQ(label->Left, 12) << c.what;
    EXPECT_EQ(label->Top, 30) << c.what;
  }
}

// Lists filled line by line take the new lines only; whatever else changes,
// the list shows exactly its lines and keeps its chosen line.
TEST(Controls, ListsShowTheirLinesAfterEveryKindOfChange) {
  TForm form(nullptr);
  auto* combo = new TComboBox(&form);
  combo->Parent = &form;
  auto* list = new TListBox(&form);
  list->Parent = &form;
  // What the widgets show.
  auto shown = [](TControl* c) {
    std::vector<std::string> out;
    QWidget* w = c->Impl()->widget;
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) out.push_back(FromQ(box->itemText(i)).str());
    if (auto* rows = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < rows->count(); ++i) out.push_back(FromQ(rows->item(i)->text()).str());
    return out;
  };
  for (TStrings* items : {combo->Items, list->Items}) {
    for (const char* line : {"细", "粗1", "粗2"}) items->Add(line);
  }
  combo->ItemIndex = 1;
  list->ItemIndex = 1;
  const struct {
    const char* what;
    std::function<void(TStrings*)> change;
    std::vector<std::string> lines;
  } cases[] = {
      {"added", [](TStrings* s) { s->Add("粗3"); }, {"细", "粗1", "粗2", "粗3"}},
      {"changed in the middle", [](TStrings* s) { s->SetStrings(2, "中"); }, {"细", "粗1", "中", "粗3"}},
      {"deleted and added", [](TStrings* s) { s->Delete(3), s->Add("大"); }, {"细", "粗1", "中", "大"}},
  };
  for (const auto& c : cases) {
    c.change(combo->Items);
    c.change(list->Items);
    EXPECT_EQ(shown(combo), c.lines) << c.what;
    EXPECT_EQ(shown(list), c.lines) << c.what;
    EXPECT_EQ(combo->ItemIndex, 1) << c.what;
    EXPECT_EQ(list->ItemIndex, 1) << c.what;
  }
}
