// The faces controls show: a font name this system lacks is the CJK face, as
// on the canvas, and the toolkit's own menus and dialogs show the forms' font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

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
