// The programs' style: the system's own, its menu bar's extension button
// still showing its arrows when the menus do not fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

#include <memory>
#include <string>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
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
  // The toolkit's own arrow pictures, read when first drawn.
  QList<QSize> sizes;
  for (const int width : {8, 16, 32}) {
    const QImage own =
        QImage(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(width))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(own.isNull()) << width;
    sizes.append(own.size());
    EXPECT_EQ(more->icon().pixmap(own.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), own)
        << width;
  }
  EXPECT_EQ(more->icon().availableSizes(), sizes);
  // Every other icon is the system style's.
  EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

// The plain frame round scroll boxes and framed panels is the system style's
// to the pixel, wherever and however large it is drawn.
TEST(ProgramStyle, APlainFrameIsTheSystemStylesToThePixel) {
  TForm form(nullptr);  // the toolkit and the programs' style are up
  auto* programs = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(programs, nullptr);
  std::unique_ptr<QStyle> system(QStyleFactory::create(programs->baseStyle()->name()));
  ASSERT_NE(system, nullptr);
  QPalette textured = QApplication::palette();
  textured.setBrush(QPalette::Window, QBrush(Qt::red, Qt::Dense4Pattern));
  QPalette dark = QApplication::palette();
  dark.setColor(QPalette::Window, QColor(40, 60, 90));
  struct Case {
    QRect rect;
    QPalette palette;
    QPoint shift;
    bool smooth;
  };
  const Case cases[] = {
      {QRect(0, 0, 200, 150), QApplication::palette(), {}, false},
      {QRect(10, 7, 31, 2), QApplication::palette(), {}, false},
      {QRect(5, 5, 1, 40), QApplication::palette(), {}, false},
      {QRect(3, 4, 120, 90), dark, {7, 9}, false},
      {QRect(3, 4, 120, 90), textured, {}, false},
      {QRect(3, 4, 120, 90), QApplication::palette(), {}, true},
  };
  for (const Case& c : cases) {
    auto draw = [&](const QStyle* style) {
      QImage picture(220, 170, QImage::Format_ARGB32_Premultiplied);
      picture.fill(Qt::white);
      QPainter p(&picture);
      p.setClipRegion(QRegion(0, 0, 220, 170) - QRegion(60, 0, 20, 170));
      p.translate(c.shift);
      p.setRenderHint(QPainter::Antialiasing, c.smooth);
      QStyleOption option;
      option.rect = c.rect;
      option.palette = c.palette;
      option.state = QStyle::State_Sunken;
      style->drawPrimitive(QStyle::PE_Frame, &option, &p, nullptr);
      return picture;
    };
    EXPECT_EQ(draw(QApplication::style()), draw(system.get()))
        << c.rect.x() << "," << c.rect.y() << " " << c.rect.width() << "x" << c.rect.height();
  }
}

// The control a dialog gives the keys to as it opens is marked from the first
// show on, before any key was pressed; a focused button looks apart from the
// default one, and so does a scroll bar with the keys.
TEST(ProgramStyle, TheControlWithTheKeysIsMarkedBeforeAnyKeyIsPressed) {
  const char* const kinds[] = {"default button", "button", "radio button", "check box", "scroll bar"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    const std::string k = kind;
    TForm form(nullptr);
    form.SetBounds(0, 0, 320, 200);
    TWinControl* marked = nullptr;
    if (k == "default button" || k == "button") {
      auto* b = new TButton(&form);
      b->Caption = "确定";
      b->Default = k == "default button";
      marked = b;
    } else if (k == "radio button") {
      auto* r = new TRadioButton(&form);
      r->Caption = "黑白贴图";
      marked = r;
    } else if (k == "check box") {
      auto* c = new TCheckBox(&form);
      c->Caption = "显示笔迹";
      marked = c;
    } else {
      marked = new TScrollBar(&form);
    }
    marked->Parent = &form;
    marked->SetBounds(20, 20, 140, 26);
    auto* other = new TButton(&form);
    other->Parent = &form;
    other->SetBounds(20, 120, 80, 26);
    other->Caption = "取消";
    form.Show();
    seam::ActivateWindow(&form);
    other->SetFocus();
    seam::ProcessEvents();
    TBitmap without(1, 1), with(1, 1);
    seam::ControlPicture(marked, without);
    marked->SetFocus();
    seam::ProcessEvents();
    ASSERT_TRUE(marked->Focused());
    seam::ControlPicture(marked, with);
    ASSERT_EQ(with.Width(), without.Width());
    int changed = 0;
    for (int y = 0; y < with.Height(); ++y)
      for (int x = 0; x < with.Width(); ++x) changed += with.Canvas->Pixel(x, y) != without.Canvas->Pixel(x, y);
    EXPECT_GE(changed, 20);
  }
}
