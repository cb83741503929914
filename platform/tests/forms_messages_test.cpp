// Message boxes: the responder answers and records, MessageDlg maps its
// button sets, nothing blocks on a headless display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <stdexcept>

#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace {

TEST(MessageBoxResponder, RecordsGbkTextAndAnswersFromItsQueue) {
  seam::MessageBoxResponder r;
  r.Answer(IDNO).Answer(mrCancel);
  EXPECT_EQ(ShowMessageBox("您确定删除这个运动对象吗?", "提示", MB_YESNO), IDNO);
  EXPECT_EQ(Application->MessageBox("保存修改吗?", "提示", MB_YESNOCANCEL), IDCANCEL);
  // Queue empty: the default button answers.
  EXPECT_EQ(ShowMessageBox("x", "提示", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  ASSERT_EQ(r.Count(), 3);
  EXPECT_EQ(r.Shown()[0].caption, AnsiString("\xCC\xE1\xCA\xBE"));  // "提示" in GBK
  EXPECT_EQ(r.Shown()[0].text, "您确定删除这个运动对象吗?");
  EXPECT_EQ(r.Shown()[1].answer, IDCANCEL);
  EXPECT_EQ(r.Last().flags & 0xF, MB_OKCANCEL);
}

TEST(MessageBoxResponder, NewestResponderAnswersAndTheOlderOneReturns) {
  seam::MessageBoxResponder outer;
  outer.Answer(IDYES);
  {
    seam::MessageBoxResponder inner;
    inner.Answer(IDNO);
    EXPECT_EQ(ShowMessageBox("a", "b", MB_YESNO), IDNO);
    EXPECT_EQ(inner.Count(), 1);
  }
  EXPECT_EQ(ShowMessageBox("a", "b", MB_YESNO), IDYES);
  EXPECT_EQ(outer.Count(), 1);
}

struct DlgCase {
  TMsgDlgType type;
  TMsgDlgButtons buttons;
  int answer;
  int expected_kind;  // MB_* button kind shown
  const char* caption;
};

TEST(MessageDlg, MapsButtonSetsAndTypes) {
  const DlgCase cases[] = {
      {mtConfirmation, mbYesNo, IDNO, MB_YESNO, "确认"},
      {mtConfirmation, mbYesNoCancel, IDCANCEL, MB_YESNOCANCEL, "确认"},
      {mtWarning, mbOKCancel, IDOK, MB_OKCANCEL, "警告"},
      {mtError, MsgDlgButtons({mbOK}), IDOK, MB_OK, "错误"},
      {mtInformation, MsgDlgButtons({mbOK}), IDOK, MB_OK, "信息"},
  };
  for (const DlgCase& c : cases) {
    seam::MessageBoxResponder r;
    r.Answer(c.answer);
    EXPECT_EQ(MessageDlg("m", c.type, c.buttons, 0), c.answer);  // mr* and ID* agree
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.Last().flags & 0xF, c.expected_kind) << c.caption;
    EXPECT_EQ(r.Last().caption, c.caption);
  }
}

TEST(MessageBoxes, HeadlessWithoutResponderTakesTheDefaultAndRecords) {
  ASSERT_EQ(seam::MessageBoxResponder::Current(), nullptr);
  auto& log = seam::UnansweredMessages();
  const std::size_t before = log.size();
  EXPECT_EQ(ShowMessageBox("继续吗?", "提示", MB_YESNO | MB_DEFBUTTON2), IDNO);
  Application->Title = "Kestavon";
  ShowMessage("完成");
  ASSERT_EQ(log.size(), before + 2);
  EXPECT_EQ(log[before].caption, "提示");
  EXPECT_EQ(log[before + 1].caption, "Kestavon");
  EXPECT_EQ(log[before + 1].text, "完成");
}

// A short text must not cut the caption in the title bar. Window managers
// draw the title bold in a face of their own, up to a quarter wider than the
// toolkit's, and beside it the window's icon and up to three buttons: 108
// pixels on the desktop the programs are tried on, which shows minimise and
// maximise on a message box too.
TEST(MessageBoxes, AShortTextsBoxIsAsWideAsItsTitleBarNeeds) {
  Application->Initialize();  // the toolkit and its fonts
  QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
  title_font.setBold(true);
  const QFontMetrics title(title_font);
  const struct {
    const char* caption;
    const char8_t* shown;
  } cases[] = {{"Kestavolt", u8"Kestavolt"},
               {"提示", u8"提示"},
               {"Kestavon 电学", u8"Kestavon 电学"},
               {"WWWWWWWWWWWW", u8"WWWWWWWWWWWW"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    seam::OnScreenBoxes boxes;
    ShowMessageBox("好。", c.caption, MB_OK);
    ASSERT_EQ(boxes.Count(), 1);
    const int needed = title.horizontalAdvance(QString::fromUtf8(reinterpret_cast<const char*>(c.shown))) * 5 / 4 + 108;
    EXPECT_GE(boxes.LastWidth(), needed);
  }
}

TEST(MessageBoxes, AnExceptionEscapingAHandlerIsShownNotPropagated) {
  seam::MessageBoxResponder r;
  Application->Title = "Kestavon";
  TForm form(nullptr);
  auto* b = new TButton(&form);
  b->Parent = &form;
  // Each message ends as a sentence of its language, once.
  const struct {
    const char* thrown;
    const char* shown;
  } cases[] = {{"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
               {"Done.", "Done."},
               {"'abc' 不是一个有效的实数", "'abc' 不是一个有效的实数。"},
               {"文件已损坏！", "文件已损坏！"}};
  for (const auto& c : cases) {
    int after = 0;
    b->OnClick = [&](TObject*) { throw EConvertError(c.thrown); };
    b->Click();
    ++after;
    EXPECT_EQ(after, 1);
    ASSERT_GE(r.Count(), 1);
    EXPECT_EQ(r.Last().text, c.shown);
    EXPECT_EQ(r.Last().caption, "Kestavon");
  }
  EXPECT_EQ(r.Count(), 4);
}

TEST(CommonDialogs, ResponderAnswersFilesColoursAndCancels) {
  seam::DialogResponder r;
  r.FileName("/tmp/实验").Cancel().Color(0x00FF8000);
  TSaveDialog save(nullptr);
  save.Filter = "(实验文件 *.exp)|*.exp";
  save.DefaultExt = "*.exp";
  save.Title = "保存实验";
  int changes = 0;
  save.OnSelectionChange = [&](TObject*) { ++changes; };
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/实验.exp");
  EXPECT_EQ(changes, 1);
  TOpenDialog open(nullptr);
  open.FileName = "keep.exp";
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "keep.exp");
  TColorDialog colour(nullptr);
  ASSERT_TRUE(colour.Execute());
  EXPECT_EQ(colour.Color, 0x00FF8000);
  // Nothing queued: cancelled.
  TPrintDialog print(nullptr);
  EXPECT_FALSE(print.Execute());
  ASSERT_EQ(r.Requests().size(), 4u);
  EXPECT_EQ(r.Requests()[0].title, "保存实验");
  EXPECT_EQ(r.Requests()[0].filter, "(实验文件 *.exp)|*.exp");
  EXPECT_EQ(r.Requests()[0].kind, TDialogKind::Save);
}

TEST(CommonDialogs, FilterSplitsIntoPairsAndDefaultExtOnlyFillsAMissingOne) {
  auto pairs = SplitDialogFilter("图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg;*.jpeg");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].first, "图片文件(*.jpg)");
  EXPECT_EQ(pairs[1].second, "*.jpg;*.jpeg");
  TSaveDialog d(nullptr);
  d.DefaultExt = "bmp";
  EXPECT_EQ(d.WithDefaultExt("/a.b/pic"), "/a.b/pic.bmp");
  EXPECT_EQ(d.WithDefaultExt("/a/pic.jpg"), "/a/pic.jpg");
}

// A lesson's name may hold a dot ("第1.5课"); only a file type's extension
// after the last dot keeps the document's own from being added.
TEST(CommonDialogs, ANameTypedWithADotInItTakesTheDocumentsExtensionUnlessItEndsInOne) {
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"/课/第1.5课", "/课/第1.5课.exo"}, {"/课/课题 2.1", "/课/课题 2.1.exo"},
               {"/a.b/透镜", "/a.b/透镜.exo"},     {"/课/光路.exo", "/课/光路.exo"},
               {"/课/光路.txt", "/课/光路.txt"},   {"/课/图.jpeg", "/课/图.jpeg"},
               {"/课/第1.5课.", "/课/第1.5课."},   {"/课/v1.2b", "/课/v1.2b"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    seam::DialogResponder r;
    r.FileName(c.typed);
    TSaveDialog d(nullptr);
    d.DefaultExt = "exo";
    d.Filter = "光学实验 (*.exo)|*.exo";
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.FileName, c.saved);
  }
}

// A name typed without an extension takes that of a file type the user
// picked in place of the offered one, when the type names exactly one.
TEST(CommonDialogs, AChosenFileTypeGivesItsExtension) {
  const struct {
    int offered, chosen;
    const char* typed;
    const char* result;
  } cases[] = {{1, 1, "/a/pic", "/a/pic.bmp"},    {1, 2, "/a/pic", "/a/pic.jpg"}, {1, 3, "/a/pic", "/a/pic.bmp"},
               {1, 4, "/a/pic", "/a/pic.bmp"},    {2, 2, "/a/pic", "/a/pic.bmp"}, {2, 1, "/a/pic", "/a/pic.bmp"},
               {1, 2, "/a/pic.gif", "/a/pic.gif"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.offered) + " -> " + std::to_string(c.chosen));
    TSaveDialog d(nullptr);
    d.DefaultExt = "bmp";
    d.Filter = "位图|*.bmp|JPEG|*.jpg|图片|*.jpg;*.png|所有文件|*.*";
    d.FilterIndex = c.offered;
    EXPECT_EQ(d.ChosenName(c.typed, c.chosen), c.result);
    EXPECT_EQ(d.FilterIndex, c.chosen);
  }
}

}  // namespace
