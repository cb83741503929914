// Which window a form stays above: a stay-on-top form above the main window
// only, a modal dialog above the form that opened it and centred on it, and
// message boxes and common dialogs above the active form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/forms_p.h"

namespace {

QWidget* WidgetTitled(const char* title) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == QString::fromLatin1(title)) return top;
  return nullptr;
}

QWindow* WindowTitled(const char* title) {
  QWidget* top = WidgetTitled(title);
  return top ? top->windowHandle() : nullptr;
}

QWindow* OwnerOf(const char* title) {
  QWindow* h = WindowTitled(title);
  return h ? h->transientParent() : nullptr;
}

class StackingTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_EQ(Application->MainForm, nullptr) << "another test left its main form";
    Application->CreateForm(main);
    main->Caption = "main window";
    main->SetBounds(100, 100, 800, 600);
  }
  void TearDown() override {
    delete box;
    delete main;
  }
  TForm* main = nullptr;
  TForm* box = nullptr;
};

TEST_F(StackingTest, AStayOnTopFormStaysAboveTheMainWindowOnly) {
  box = new TForm(Application);
  box->Caption = "parts box";
  box->FormStyle = fsStayOnTop;
  box->Show();  // shown before the main window, as at start-up
  main->Show();
  ASSERT_NE(WindowTitled("main window"), nullptr);
  EXPECT_EQ(OwnerOf("parts box"), WindowTitled("main window"));
  // Neither window stays above every other program's (windows other tests
  // leave, such as the on-screen keyboard, are theirs to judge).
  for (const char* title : {"main window", "parts box"})
    EXPECT_FALSE(WidgetTitled(title)->windowFlags() & Qt::WindowStaysOnTopHint) << title;
  EXPECT_EQ(OwnerOf("main window"), nullptr);
  // The window manager honours the owner only for a transient kind of window.
  ASSERT_NE(WindowTitled("parts box"), nullptr);
  EXPECT_EQ(WindowTitled("parts box")->type(), Qt::Dialog);
  ASSERT_NE(BoxOwnerWindow(), nullptr);
  EXPECT_EQ(BoxOwnerWindow()->windowHandle(), WindowTitled("main window")) << "the active form owns a box";
}

// Records the top-level windows in the order they are mapped.
class MapOrder : public QObject {
public:
  std::vector<std::string> titles;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) titles.push_back(w->windowTitle().toStdString());
    return false;
  }
};

TEST_F(StackingTest, AStayOnTopFormShownFirstIsMappedAgainAfterTheMainWindow) {
  // The window manager reads the owner hint when a window is mapped: a box
  // mapped before its owner would be stacked as a window of its own.
  box = new TForm(Application);
  box->Caption = "parts box";
  box->FormStyle = fsStayOnTop;
  box->Left = 300;
  box->Top = 200;
  main->OnShow = [this](TObject*) { box->Show(); };  // as the laboratories do
  MapOrder order;
  qApp->installEventFilter(&order);
  main->Show();
  qApp->removeEventFilter(&order);
  ASSERT_FALSE(order.titles.empty());
  EXPECT_EQ(order.titles.back(), "parts box");
  EXPECT_NE(std::find(order.titles.begin(), order.titles.end(), "main window"), order.titles.end());
  EXPECT_EQ(OwnerOf("parts box"), WindowTitled("main window"));
  EXPECT_EQ(box->Left, 300) << "it keeps its place";
  EXPECT_EQ(box->Top, 200);
}

TEST_F(StackingTest, ADialogOpensAboveAndCentredOnTheFormThatOpenedIt) {
  main->Show();
  box = new TForm(Application);
  box->Caption = "settings";
  box->SetBounds(0, 0, 200, 100);
  QWindow* owner = nullptr;
  int left = -1, top = -1;
  seam::ModalDriver driver([&](TForm& f) {
    owner = OwnerOf("settings");
    left = f.Left;
    top = f.Top;
    f.ModalResult = mrOk;
  });
  EXPECT_EQ(box->ShowModal(), mrOk);
  EXPECT_EQ(owner, WindowTitled("main window"));
  // Centre on centre, frames included (their edges are a few pixels wide).
  EXPECT_NEAR(left + 100, main->Left + 400, 8);
  EXPECT_NEAR(top + 50, main->Top + 300, 8);
}

// A dialog whose show handler sizes it to what it shows (a property form
// sized to its rows) is centred at that size.
TEST_F(StackingTest, ADialogSizedByItsShowHandlerIsCentredAtItsNewSize) {
  main->Show();
  box = new TForm(Application);
  box->Caption = "properties";
  box->SetBounds(0, 0, 200, 100);
  box->OnShow = [this](TObject*) {
    box->Width = 400;
    box->Height = 300;
  };
  int left = -1, top = -1;
  seam::ModalDriver driver([&](TForm& f) {
    left = f.Left;
    top = f.Top;
    f.ModalResult = mrOk;
  });
  EXPECT_EQ(box->ShowModal(), mrOk);
  EXPECT_NEAR(left + 200, main->Left + 400, 8);
  EXPECT_NEAR(top + 150, main->Top + 300, 8);
}

// Each time it is shown, at each new size: once its window has been shown its
// frame is known, and the window's place then differs from its client area's.
TEST_F(StackingTest, ADialogSizedByItsShowHandlerIsCentredAtItsNewSizeEachTimeItShows) {
  main->Show();
  box = new TForm(Application);
  box->Caption = "properties";
  box->Position = poMainFormCenter;
  box->SetBounds(0, 0, 200, 100);
  int width = 0;
  box->OnShow = [&](TObject*) {
    box->Width = width;
    box->Height = width / 2;
  };
  for (int w : {260, 220, 400, 220}) {
    width = w;
    int left = -1, top = -1;
    seam::ModalDriver driver([&](TForm& f) {
      left = f.Left;
      top = f.Top;
      f.ModalResult = mrOk;
    });
    EXPECT_EQ(box->ShowModal(), mrOk);
    EXPECT_NEAR(left + w / 2, main->Left + 400, 4) << "width " << w;
    EXPECT_NEAR(top + w / 4, main->Top + 300, 4) << "width " << w;
  }
}

// A dialog the program puts at a point before showing it (a question opened
// at the pointer) opens there, not centred.
TEST_F(StackingTest, ADialogTheProgramPlacesOpensWhereItWasPut) {
  main->Show();
  box = new TForm(Application);
  box->Caption = "question";
  box->SetBounds(0, 0, 200, 100);
  box->DoCreate();
  box->Left = 520;
  box->Top = 410;
  int left = -1, top = -1;
  seam::ModalDriver driver([&](TForm& f) {
    left = f.Left;
    top = f.Top;
    f.ModalResult = mrOk;
  });
  EXPECT_EQ(box->ShowModal(), mrOk);
  EXPECT_EQ(left, 520);
  EXPECT_EQ(top, 410);
}

TEST_F(StackingTest, AFormWithoutItsSystemMenuHasNoCloseBox) {
  box = new TForm(Application);
  box->Caption = "curve";
  box->BorderStyle = bsDialog;
  box->Show();
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == "curve") w = top;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  box->BorderIcons = TBorderIcons();
  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(w->isVisible()) << "a shown form stays shown";
  EXPECT_EQ(w->size(), QSize(box->Width, box->Height)) << "and keeps its size";
}

TEST_F(StackingTest, AFrameHasTheIconsAskedFor) {
  main->Show();
  box = new TForm(Application);
  box->Caption = "manager";
  box->FormStyle = fsStayOnTop;
  box->BorderIcons = TBorderIcons() << biSystemMenu;
  box->Show();
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == "manager") w = top;
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  box->BorderIcons = TBorderIcons() << biSystemMenu << biMinimize;
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A palette's small frame (the drawing board is 120 pixels wide) has a
// close box only, whatever icons it keeps, so its caption is not crowded out.
TEST_F(StackingTest, AToolWindowHasItsTitleAndACloseBoxOnly) {
  main->Show();
  box = new TForm(Application);
  box->Caption = "画板";
  box->ClientWidth = 120;
  box->BorderStyle = bsToolWindow;
  box->FormStyle = fsStayOnTop;
  box->Show();
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == QStringLiteral("画板")) w = top;
  ASSERT_NE(w, nullptr);
  for (const TBorderIcons icons :
       {TBorderIcons() << biSystemMenu << biMinimize << biMaximize, TBorderIcons() << biSystemMenu << biMinimize}) {
    box->BorderIcons = icons;
    EXPECT_TRUE(w->windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  }
}

}  // namespace

namespace {

// Minimised, the main window takes the program's other windows with it (a
// palette left open stays not alone on the empty screen); restored, it brings
// back those that were showing, and the forms were visible to the program
// all along.
TEST_F(StackingTest, TheOtherWindowsGoAndComeBackWithTheMainWindow) {
  box = new TForm(Application);
  box->Caption = "palette";
  box->BorderStyle = bsNone;
  TForm closed(Application);
  closed.Caption = "closed before";
  main->Show();
  box->Show();
  QApplication::processEvents();
  ASSERT_TRUE(WidgetTitled("palette")->isVisible());
  main->WindowState = wsMinimized;
  QApplication::processEvents();
  EXPECT_FALSE(WidgetTitled("palette")->isVisible());
  EXPECT_TRUE(box->Visible);
  main->WindowState = wsNormal;
  QApplication::processEvents();
  EXPECT_TRUE(WidgetTitled("palette")->isVisible());
  EXPECT_FALSE(WidgetTitled("closed before") && WidgetTitled("closed before")->isVisible());
  // A window closed while the main window was minimised runs its hiding and
  // stays closed.
  int hidden = 0;
  box->OnHide = [&](TObject*) { ++hidden; };
  main->WindowState = wsMinimized;
  QApplication::processEvents();
  box->Hide();
  EXPECT_EQ(hidden, 1);
  main->WindowState = wsNormal;
  QApplication::processEvents();
  EXPECT_FALSE(WidgetTitled("palette")->isVisible());
}

}  // namespace
