// Nothing is deleted from the file dialog's list: its Delete key leaves the
// folder selected as it was, with what it holds, and the list's pop-up menu
// offers no delete item.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/tests/text_tempdir.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"  // IDYES
#include "platform/vcl/file_dialog_p.h"

namespace {

namespace fs = std::filesystem;

// Clicks the entry `name` in the list the dialog shows; that list.
QAbstractItemView* ClickEntry(QFileDialog& dialog, const QString& name) {
  for (const char* list : {"listView", "treeView"}) {
    auto* view = dialog.findChild<QAbstractItemView*>(list);
    if (!view || !view->isVisible()) continue;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
      QAbstractItemModel* m = view->model();
      for (int row = 0; row < m->rowCount(view->rootIndex()); ++row) {
        const QModelIndex at = m->index(row, 0, view->rootIndex());
        if (at.data(QFileSystemModel::FileNameRole).toString() != name) continue;
        const QPoint p = view->visualRect(at).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QMouseEvent e(type, p, view->viewport()->mapToGlobal(p), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
          QCoreApplication::sendEvent(view->viewport(), &e);
        }
        return view;
      }
      seam::ProcessEvents();
    }
  }
  return nullptr;
}

}  // namespace

TEST(FileDialogDelete, NeitherTheKeyNorThePopUpMenuDeletesWhatIsSelected) {
  Application->Initialize();
  TempDir dir;
  fs::create_directories(dir.native("lessons"));
  WriteRaw(dir.native("lessons/week1.exp"), "a document");
  auto dialog = std::make_unique<QFileDialog>();
  PrepareFileDialog(*dialog);
  dialog->setDirectory(QString::fromStdString(dir.folder()));
  dialog->show();
  QAbstractItemView* view = ClickEntry(*dialog, "lessons");
  ASSERT_NE(view, nullptr);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDYES);  // were anything to ask, the user would say Yes
  // A right click on the entry opens the list's pop-up menu.
  QStringList offered;
  bool deletes = false;
  QTimer::singleShot(0, dialog.get(), [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* item : menu->actions())
      if (item->isVisible() && !item->isSeparator()) {
        offered.append(item->text());
        deletes = deletes || item->objectName() == "qt_delete_action";
      }
    menu->close();
  });
  emit view->customContextMenuRequested(view->visualRect(view->currentIndex()).center());
  EXPECT_FALSE(offered.isEmpty()) << "no pop-up menu";
  ASSERT_FALSE(deletes) << offered.join(", ").toStdString();
  // Then the key (the toolkit's own delete would wait for an answer to its question).
  int delete_keys = 0;
  for (QShortcut* s : view->findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::Key_Delete)) {
      ++delete_keys;
      emit s->activated();  // what the key would set off
    }
  EXPECT_EQ(delete_keys, 1);
  for (int i = 0; i < 5; ++i) seam::ProcessEvents();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(ReadRaw(dir.native("lessons/week1.exp")), "a document");
  dialog->reject();
}
