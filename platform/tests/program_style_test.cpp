// The programs' style: the system's own, its menu bar's extension button
// still showing its arrows when the menus do not fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include "platform/testing/input.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

TEST(ProgramStyle, AMenuBarTooNarrowForItsMenusOffersTheRestBehindAnArrow) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 160, 120);
  auto* menu = new TMainMenu(&form);
  for (const char* caption : {"文件", "编辑", "查看", "运行", "窗口", "帮助", "工具", "程序"}) {
    auto* item = new TMenuItem(menu);
    item->Caption = caption;
    menu->Items->Add(item);
  }
  form.SetMenu(menu);
  form.Show();
  seam::ProcessEvents();
  auto* bar = form.Impl()->widget->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(more, nullptr);
  EXPECT_TRUE(more->isVisible());
  EXPECT_FALSE(more->icon().isNull());
  EXPECT_FALSE(more->icon().pixmap(16, 16).isNull());
  // Every other icon is the system style's.
  EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
}
