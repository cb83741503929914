// The file dialog's list as the user reads it: every size and date shown
// whole in its column, even where the user narrowed a column the last time
// (the toolkit keeps the columns' widths from one dialog to the next).
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/input.h"
#include "platform/tests/text_tempdir.h"
#include "platform/vcl/application.h"
#include "platform/vcl/file_dialog_p.h"

namespace {

// A dialog as the programs open it, showing `folder` once its list is read.
std::unique_ptr<QFileDialog> OpenOn(const TempDir& folder, int files) {
  auto dialog = std::make_unique<QFileDialog>();
  PrepareFileDialog(*dialog);
  dialog->setDirectory(QString::fromStdString(folder.folder()));
  dialog->show();
  auto* list = dialog->findChild<QTreeView*>("treeView");
  QElapsedTimer waited;
  waited.start();
  while (list && list->model()->rowCount(list->rootIndex()) < files && waited.elapsed() < 5000) seam::ProcessEvents();
  return dialog;
}

}  // namespace

TEST(FileDialog, EverySizeAndDateIsShownWholeInItsColumn) {
  Application->Initialize();
  TempDir dir;
  // A size in bytes ("1009 字节") is the longest the size column holds.
  for (const auto& [name, bytes] : {std::pair{"small.exp", 1009}, std::pair{"large.exp", 12800}}) {
    std::ofstream out(dir.native(name), std::ios::binary);
    out << std::string(std::size_t(bytes), 'x');
  }
  for (const bool narrowed_before : {false, true}) {
    SCOPED_TRACE(narrowed_before ? "after the columns were narrowed" : "as it opens");
    if (narrowed_before) {
      // The user drags the size and date columns narrow and closes the dialog.
      auto before = OpenOn(dir, 2);
      auto* list = before->findChild<QTreeView*>("treeView");
      ASSERT_NE(list, nullptr);
      list->header()->resizeSection(1, 30);
      list->header()->resizeSection(3, 30);
      before->reject();
    }
    auto dialog = OpenOn(dir, 2);
    auto* list = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* shown = list->model();
    ASSERT_EQ(shown->rowCount(list->rootIndex()), 2);
    // The margins the list leaves each side of a cell's text.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int row = 0; row < 2; ++row)
      for (const int column : {1, 3}) {
        const QString text = shown->index(row, column, list->rootIndex()).data().toString();
        SCOPED_TRACE(text.toStdString());
        ASSERT_FALSE(text.isEmpty());
        EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + margins, list->header()->sectionSize(column));
      }
    dialog->reject();
  }
}

// A folder is listed without its files being opened: the list names each
// file's type by its name. Files the system makes up (those under /proc)
// can wait for ever when read, and the program with them; here the system
// tells of every file opened in the folder.
TEST(FileDialog, AFolderIsListedWithoutOpeningItsFiles) {
  Application->Initialize();
  TempDir dir;
  // No name tells what this is; its first bytes would.
  WriteRaw(dir.native("kmsg"), "%PDF-1.4\n");
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.folder().c_str(), IN_OPEN), 0);
  {
    auto dialog = OpenOn(dir, 1);
    auto* list = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 1);
    for (int i = 0; i < 20; ++i) seam::ProcessEvents();  // the model's later look at each file
  }
  std::vector<std::string> opened;
  alignas(inotify_event) char events[4096];
  for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
    for (char* at = events; at < events + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(at);
      if (e->len > 0) opened.emplace_back(e->name);
      at += sizeof(inotify_event) + e->len;
    }
  ::close(watch);
  EXPECT_EQ(opened, std::vector<std::string>{});
}

// The print dialog's output file name completes from a list of files that
// names their types without opening them either: typing "/proc/" there had
// stopped the program for good.
TEST(FileDialog, ThePrintDialogsFileNameCompletionOpensNoFile) {
  Application->Initialize();
  TempDir dir;
  WriteRaw(dir.native("kmsg"), "%PDF-1.4\n");
  QPrinter printer;
  QPrintDialog dialog(&printer);
  TypesByNameIn(dialog);
  const QList<QFileSystemModel*> models = dialog.findChildren<QFileSystemModel*>();
  ASSERT_FALSE(models.isEmpty());
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, dir.folder().c_str(), IN_OPEN), 0);
  const QFileInfo file(QString::fromStdString(dir.native("kmsg")));
  for (QFileSystemModel* files : models) {
    ASSERT_NE(files->iconProvider(), nullptr);
    EXPECT_FALSE(files->iconProvider()->type(file).isEmpty());
    EXPECT_FALSE(files->iconProvider()->icon(file).isNull());
  }
  alignas(inotify_event) char events[4096];
  const ssize_t n = ::read(watch, events, sizeof events);
  ::close(watch);
  EXPECT_LE(n, 0) << "a file was opened to tell its type";
}

// A folder's path typed in the name box and confirmed with Enter opens the
// folder and empties the box for the file's name; a name typed before the
// user went to another folder by the dialog's buttons stays.
TEST(FileDialog, AFolderTypedInTheNameBoxIsOpenedAndTheBoxEmptied) {
  Application->Initialize();
  TempDir dir;
  std::filesystem::create_directories(dir.native("lesson.mzd"));
  std::filesystem::create_directories(dir.native("class/week"));
  struct Case {
    const char* typed;  // "{}": the folder's own path
    const char* opened;
    const char* left;
  };
  const std::string root = dir.folder().substr(0, dir.folder().size() - 1);
  const Case cases[] = {
      {"lesson.mzd", "/lesson.mzd", ""},
      {"{}/lesson.mzd/", "/lesson.mzd", ""},
      {"class/week", "/class/week", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto dialog = OpenOn(dir, 2);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    std::string typed = c.typed;
    if (typed.rfind("{}", 0) == 0) typed = root + typed.substr(2);
    name->setFocus();
    name->setText(QString::fromStdString(typed));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(name, &press);
    for (int i = 0; i < 10; ++i) seam::ProcessEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QDir::cleanPath(dialog->directory().absolutePath()).toStdString(), root + c.opened);
    EXPECT_EQ(name->text().toStdString(), c.left);
    const QCompleter* completions = name->completer();
    EXPECT_FALSE(completions && completions->popup() && completions->popup()->isVisible());
    dialog->reject();
  }
  // The name stays when the user goes up a folder with the button.
  auto dialog = OpenOn(dir, 2);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDirectory(QString::fromStdString(dir.native("class")));
  seam::ProcessEvents();
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  auto* up = dialog->findChild<QToolButton*>("toParentButton");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(up, nullptr);
  name->setText("week.mzd");
  up->click();
  seam::ProcessEvents();
  EXPECT_EQ(QDir::cleanPath(dialog->directory().absolutePath()).toStdString(), root);
  EXPECT_EQ(name->text().toStdString(), "week.mzd");
  dialog->reject();
}

// The open dialog takes a name typed without its extension as the file of
// the document type (a lesson's name with a dot in it too), and a name typed
// whole as it stands.
TEST(FileDialog, AnOpenDialogOpensANameTypedWithoutItsExtension) {
  Application->Initialize();
  TempDir dir;
  std::ofstream(dir.native("benzene.mzd")) << "x";
  std::ofstream(dir.native("water.mzd")) << "x";
  std::ofstream(dir.native("lesson1.5.mzd")) << "x";
  const struct {
    const char* typed;
    const char* opened;
  } cases[] = {{"benzene", "benzene.mzd"}, {"benzene.mzd", "benzene.mzd"}, {"lesson1.5", "lesson1.5.mzd"}};
  for (const auto& [typed, opened] : cases) {
    SCOPED_TRACE(typed);
    auto dialog = OpenOn(dir, 2);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    OpenTypedNameAs(*dialog, "mzd");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->setText(typed);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(name, &press);
    for (int i = 0; i < 10; ++i) seam::ProcessEvents();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(dialog->selectedFiles().front().toStdString(), dir.native(opened));
  }
}
