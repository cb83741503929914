// The faces controls show: a font name this system lacks is the CJK face, as
// on the canvas, and the toolkit's own menus and dialogs show the forms' font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/testing/paint_count.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gbk.h"

namespace {

std::string ShownFamily(TControl* c) { return QFontInfo(c->Impl()->widget->font()).family().toStdString(); }

}  // namespace

TEST(ControlFonts, ANameThisSystemLacksShowsTheFaceTheDefaultFontShows) {
  TForm form(nullptr);
  const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
  if (!QFontDatabase::hasFamily(cjk)) GTEST_SKIP() << "the CJK face is not installed";
  form.SetBounds(0, 0, 300, 120);
  // The forms' own names, one of the documents' Chinese names, and none.
  const char* const names[] = {"MS Sans Serif", "Arial", "\xCB\xCE\xCC\xE5" /* 宋体 */, ""};
  std::vector<TLabel*> labels;
  for (const char* name : names) {
    auto* l = new TLabel(&form);
    l->Parent = &form;
    l->Caption = "文件 File";
    l->Font->Name = name;
    labels.push_back(l);
  }
  form.Show();
  seam::ProcessEvents();
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(ShownFamily(labels[i]), cjk.toStdString()) << names[i];
  // The toolkit's default, which its pop-up menus and dialogs show, is a new
  // font's: the same face and size as a control that names no font of its own.
  EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), cjk.toStdString());
  EXPECT_EQ(QApplication::font().pixelSize(), labels[0]->Impl()->widget->font().pixelSize());
}

// A face this system has keeps its name: the one the font configuration lists,
// its Chinese name, and the toolkit's own "Family [maker]" that a program's list
// of the screen's fonts offers.
TEST(ControlFonts, AFaceThisSystemHasIsShownUnderItsName) {
  const QStringList families = QFontDatabase::families();
  QString with_maker;
  for (const QString& f : families)
    if (f.endsWith(']') && f.contains(" [")) with_maker = f;
  struct Case {
    std::string name;  // as a form or document gives it, in GBK
    std::string shown;
  };
  std::vector<Case> cases;
  if (QFontDatabase::hasFamily("DejaVu Sans")) cases.push_back({"DejaVu Sans", "DejaVu Sans"});
  if (QFontDatabase::hasFamily("WenQuanYi Micro Hei"))
    cases.push_back({Utf8ToGbk("文泉驿微米黑").str(), "WenQuanYi Micro Hei"});
  if (!with_maker.isEmpty()) cases.push_back({with_maker.toStdString(), with_maker.toStdString()});
  if (cases.empty()) GTEST_SKIP() << "none of the faces looked for is installed";
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 40 * int(cases.size()));
  std::vector<TLabel*> labels;
  for (const Case& c : cases) {
    auto* l = new TLabel(&form);
    l->Parent = &form;
    l->Caption = "File";
    l->Font->Name = c.name.c_str();
    labels.push_back(l);
  }
  form.Show();
  seam::ProcessEvents();
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ShownFamily(labels[i]), cases[i].shown) << cases[i].name;
}

// The CJK face's own settings (its package's font configuration) ask for it
// to be drawn unhinted, which the toolkit alone would not read: controls, the
// menus and the toolkit's dialogs draw it so; a face the configuration hints
// keeps the toolkit's hinting.
TEST(ControlFonts, AFaceTheConfigurationDrawsUnhintedIsDrawnUnhinted) {
  TForm form(nullptr);  // the toolkit is up before its font list is asked
  const bool cjk_unhinted = QFile::exists("/etc/fonts/conf.d/65-wqy-microhei.conf");
  const bool dejavu = QFontDatabase::hasFamily("DejaVu Sans");
  if (!cjk_unhinted && !dejavu) GTEST_SKIP() << "neither face looked for is installed";
  form.SetBounds(0, 0, 300, 80);
  auto* chinese = new TLabel(&form);
  chinese->Parent = &form;
  chinese->Caption = "文件";
  chinese->Font->Name = "\xCB\xCE\xCC\xE5" /* 宋体 */;
  auto* latin = new TLabel(&form);
  latin->Parent = &form;
  latin->Caption = "File";
  latin->Font->Name = "DejaVu Sans";
  form.Show();
  seam::ProcessEvents();
  if (cjk_unhinted) {
    EXPECT_EQ(chinese->Impl()->widget->font().hintingPreference(), QFont::PreferNoHinting);
    EXPECT_EQ(QApplication::font().hintingPreference(), QFont::PreferNoHinting);
  }
  if (dejavu) { EXPECT_EQ(latin->Impl()->widget->font().hintingPreference(), QFont::PreferDefaultHinting); }
}

// A window whose controls name fonts of their own is drawn once when shown,
// in those fonts: they are set as the controls are shown, not at their first
// paint, which laid the window out and drew it again at once.
TEST(ControlFonts, AShownWindowIsDrawnOnceInItsControlsFonts) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 160);
  form.Font->Name = "\xCB\xCE\xCC\xE5" /* 宋体 */;
  form.Font->Height = -14;
  auto* panel = new TPanel(&form);
  panel->Parent = &form;
  panel->SetBounds(0, 0, 320, 80);
  auto* label = new TLabel(&form);
  label->Parent = panel;
  label->Caption = "文件 File";
  label->Font->Height = -18;
  label->Font->Color = clNavy;
  auto* hidden = new TLabel(&form);
  hidden->Parent = &form;
  hidden->Caption = "隐藏";
  hidden->Font->Height = -16;
  hidden->Visible = false;
  seam::PaintCount counter(&form);
  form.Show();
  for (int i = 0; i < 5; ++i) seam::ProcessEvents();
  EXPECT_EQ(counter.paints(), 1);
  EXPECT_EQ(label->Impl()->widget->font().pixelSize(), 18);
  EXPECT_EQ(form.Impl()->widget->font().pixelSize(), 14);
  EXPECT_EQ(label->Impl()->widget->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
  // A control shown later (a box's items laid out on a resize) takes its font
  // as it is shown, and is drawn once in it.
  seam::PaintCount shown_later(hidden);
  hidden->Visible = true;
  EXPECT_EQ(hidden->Impl()->widget->font().pixelSize(), 16);
  for (int i = 0; i < 3; ++i) seam::ProcessEvents();
  EXPECT_EQ(shown_later.paints(), 1);
}

// A control that shows the font its parent hands down is given none of its
// own; whatever its parent shows then or later, each control shows its own
// font and colour, parents and children shown in either order.
TEST(ControlFonts, EachControlShowsItsOwnFontWhateverItsParentShows) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 320, 200);
  auto* red_panel = new TPanel(&form);
  red_panel->Parent = &form;
  red_panel->SetBounds(0, 0, 320, 90);
  red_panel->Font->Color = clRed;
  red_panel->Font->Style = TFontStyles() << fsBold;
  auto* plain_in_red = new TLabel(&form);
  plain_in_red->Parent = red_panel;
  plain_in_red->Caption = "文件";
  auto* plain_panel = new TPanel(&form);
  plain_panel->Parent = &form;
  plain_panel->SetBounds(0, 100, 320, 90);
  auto* plain_in_plain = new TLabel(&form);
  plain_in_plain->Parent = plain_panel;
  plain_in_plain->Caption = "编辑";
  auto shown = [](TControl* c) {
    const QWidget* w = c->Impl()->widget;
    return std::make_tuple(w->palette().color(QPalette::WindowText),
                           w->palette().color(QPalette::Inactive, QPalette::ButtonText), w->font().bold(),
                           w->font().pixelSize());
  };
  form.Show();
  seam::ProcessEvents();
  const QColor text = ToQColor(clWindowText);
  const int size = plain_panel->Impl()->widget->font().pixelSize();
  EXPECT_EQ(shown(red_panel), std::make_tuple(QColor(Qt::red), QColor(Qt::red), true, size));
  EXPECT_EQ(shown(plain_in_red), std::make_tuple(text, text, false, size));
  EXPECT_EQ(shown(plain_in_plain), std::make_tuple(text, text, false, size));

  // A parent's font changed later is its own: what it holds keeps its own.
  plain_panel->Font->Color = clBlue;
  plain_panel->Font->Height = -20;
  plain_panel->FontChanged();
  EXPECT_EQ(shown(plain_panel), std::make_tuple(QColor(Qt::blue), QColor(Qt::blue), false, 20));
  EXPECT_EQ(shown(plain_in_plain), std::make_tuple(text, text, false, size));
  // ... and given back the font it handed down before, so does the control.
  red_panel->Font->Color = clWindowText;
  red_panel->Font->Style = TFontStyles();
  red_panel->FontChanged();
  EXPECT_EQ(shown(red_panel), std::make_tuple(text, text, false, size));
  EXPECT_EQ(shown(plain_in_red), std::make_tuple(text, text, false, size));
  // Moved into a panel that hands down another font, a control keeps its own.
  red_panel->Font->Color = clRed;
  red_panel->Font->Style = TFontStyles() << fsBold;
  red_panel->FontChanged();
  plain_panel->Font->Color = clWindowText;
  plain_panel->Font->Height = form.Font->Height;
  plain_panel->FontChanged();
  auto* moved = new TLabel(&form);
  moved->Parent = plain_panel;
  moved->Caption = "查看";
  seam::ProcessEvents();
  moved->Parent = red_panel;
  EXPECT_EQ(shown(moved), std::make_tuple(text, text, false, size));
  // A control's own change shows at once.
  plain_in_plain->Font->Color = clNavy;
  plain_in_plain->FontChanged();
  EXPECT_EQ(shown(plain_in_plain), std::make_tuple(QColor(0, 0, 0x80), QColor(0, 0, 0x80), false, size));
}

// A caption with a character the CJK face draws empty shows it, drawn from
// another face: "20℃" reaches further in ink than "20".
TEST(ControlFonts, ACharacterTheFaceLeavesEmptyShowsInACaption) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 80);
  auto* label = new TLabel(&form);
  label->Parent = &form;
  form.Show();
  auto rightmost_ink = [&](const char* caption) {
    label->Caption = caption;
    seam::ProcessEvents();
    TBitmap picture;
    seam::ControlPicture(label, picture);
    int right = -1;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if ((PixelToColor(picture.Row(y)[x]) & 0xFF) < 0x80) right = std::max(right, x);
    return right;
  };
  const int digits = rightmost_ink("20");
  EXPECT_GT(digits, 0);
  EXPECT_GT(rightmost_ink("20\xA1\xE6" /* 20℃ */), digits + 4);
}
