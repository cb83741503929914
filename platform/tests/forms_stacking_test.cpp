// Which window a form stays above: a stay-on-top form above the main window
// only, a modal dialog above the form that opened it and centred on it, and
// message boxes and common dialogs above the active form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/forms_p.h"

namespace {

QWindow* WindowTitled(const char* title) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == QString::fromLatin1(title)) return top->windowHandle();
  return nullptr;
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
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->windowFlags() & Qt::WindowStaysOnTopHint) << top->windowTitle().toStdString();
  EXPECT_EQ(OwnerOf("main window"), nullptr);
  ASSERT_NE(BoxOwnerWindow(), nullptr);
  EXPECT_EQ(BoxOwnerWindow()->windowHandle(), WindowTitled("main window")) << "the active form owns a box";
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

}  // namespace
