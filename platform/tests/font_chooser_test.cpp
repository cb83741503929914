// The font dialog as the user answers it: the face, style and size the
// toolkit's part gives, and the colour chosen from the list below it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/font_chooser_p.h"

namespace {

int ListedAs(const QComboBox& list, const QString& name) { return list.findText(name); }

}  // namespace

TEST(FontChooser, TheColourChosenIsTheFontsAndAnUntouchedOneStaysAsItWas) {
  Application->Initialize();
  const struct {
    TColor before;
    const char16_t* shown;   // the entry chosen as the dialog opens
    const char16_t* chosen;  // the user's choice, or none
    TColor after;
  } cases[] = {
      {clBlue, u"蓝色", u"红色", clRed},
      {clBlue, u"蓝色", nullptr, clBlue},
      {clWindowText, u"黑色", nullptr, clWindowText},  // a system colour stays one
      {clWindowText, u"黑色", u"白色", clWhite},
      {static_cast<TColor>(0x123456), u"自定义", nullptr, static_cast<TColor>(0x123456)},
      {static_cast<TColor>(0x123456), u"自定义", u"绿色", clGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.shown).toStdString());
    TFont font;
    font.Color = c.before;
    FontChooser dialog(font, QString(), nullptr);
    QComboBox& list = *dialog.ColourList();
    EXPECT_EQ(list.currentText(), QString::fromUtf16(c.shown));
    if (c.chosen) {
      const int at = ListedAs(list, QString::fromUtf16(c.chosen));
      ASSERT_GE(at, 0);
      list.setCurrentIndex(at);
    }
    dialog.Apply(font);
    EXPECT_EQ(font.Color, c.after);
    // The sample is written in the colour the list shows.
    ASSERT_NE(dialog.Sample(), nullptr);
    const QPalette shown = dialog.Sample()->palette();
    EXPECT_EQ(shown.color(QPalette::Text).rgb(), ToQColor(static_cast<TColor>(list.currentData().toInt())).rgb());
    // ... on a ground it can be read on (white too).
    EXPECT_GE(std::abs(qGray(shown.color(QPalette::Text).rgb()) - qGray(shown.color(QPalette::Base).rgb())), 96);
  }
}

TEST(FontChooser, AFontComesBackTheSizeItWentInAndTakesTheStyleChosen) {
  Application->Initialize();
  for (const int height : {-11, -12, -16, -21}) {
    SCOPED_TRACE(height);
    TFont font;
    font.Height = height;
    FontChooser dialog(font, QString(), nullptr);
    dialog.Apply(font);
    EXPECT_EQ(font.Height, height);
    EXPECT_FALSE(font.Style.Contains(fsBold));
  }
  TFont font;
  FontChooser dialog(font, QString(), nullptr);
  QFont marked = dialog.FacePart()->currentFont();  // the effects ticked
  marked.setUnderline(true);
  marked.setStrikeOut(true);
  dialog.FacePart()->setCurrentFont(marked);
  dialog.Apply(font);
  EXPECT_TRUE(font.Style.Contains(fsUnderline));
  EXPECT_TRUE(font.Style.Contains(fsStrikeOut));
  EXPECT_EQ(font.Color, TFont().Color);
}

// OK with the face and style left alone gives the font back as it came, in
// a face the system lists under another name ("Serif") and in one it does
// not have ("宋体"); a face and a style the user picks are taken.
TEST(FontChooser, AnUntouchedFaceAndStyleComeBackAsTheyWentIn) {
  Application->Initialize();
  for (const char* name : {"Serif", "宋体"}) {
    SCOPED_TRACE(name);
    TFont font;
    font.Name = name;
    font.Height = -16;
    font.Style << fsItalic << fsUnderline;
    FontChooser dialog(font, QString(), nullptr);
    dialog.Apply(font);
    EXPECT_EQ(font.Name, AnsiString(name));
    EXPECT_TRUE(font.Style.Contains(fsItalic));
    EXPECT_TRUE(font.Style.Contains(fsUnderline));
    EXPECT_FALSE(font.Style.Contains(fsBold));
    EXPECT_EQ(font.Height, -16);
  }
  TFont font;
  font.Name = "Serif";
  font.Style << fsItalic;
  FontChooser dialog(font, QString(), nullptr);
  QFont picked = dialog.FacePart()->currentFont();
  picked.setFamily("Monospace");
  picked.setItalic(false);
  picked.setBold(true);
  dialog.FacePart()->setCurrentFont(picked);
  const QFont shown = dialog.FacePart()->currentFont();
  dialog.Apply(font);
  EXPECT_EQ(font.Name, FromQ(shown.family()));
  EXPECT_NE(font.Name, AnsiString("Serif"));
  EXPECT_EQ(font.Style.Contains(fsItalic), shown.italic());
  EXPECT_EQ(font.Style.Contains(fsBold), shown.bold());
}

// Esc and Enter typed in the face, style or size close the whole dialog, as
// its buttons do: the toolkit's part inside it never closes alone.
TEST(FontChooser, EscAndEnterCloseTheWholeDialog) {
  Application->Initialize();
  for (const auto& [key, result] :
       {std::pair{Qt::Key_Escape, QDialog::Rejected}, {Qt::Key_Return, QDialog::Accepted}}) {
    TFont font;
    FontChooser dialog(font, QString(), nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    dialog.activateWindow();
    QLineEdit* size = nullptr;
    for (QLineEdit* edit : dialog.FacePart()->findChildren<QLineEdit*>())
      if (edit->isVisible()) size = edit;  // the last of the three: the size
    ASSERT_NE(size, nullptr);
    size->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(size, &press);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.result(), result) << key;
    EXPECT_FALSE(dialog.isVisible()) << key;
    EXPECT_TRUE(dialog.FacePart()->isVisibleTo(&dialog)) << key;
  }
}
