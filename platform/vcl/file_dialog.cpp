#include "platform/vcl/file_dialog_p.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>
#include <QTreeView>

#include "platform/vcl/controls_p.h"
#include "platform/vcl/file_columns.h"

namespace {

// The file list's size, type and date columns in Chinese, as the rest of
// the dialog reads once its texts are translated (the toolkit writes these
// three in the system's language).
class ChineseFileColumns : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // The size column is headed as the desktop heads it.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 1) return ToQ(AnsiString("大小"));
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == 1) return info.isDir() ? QString() : ToQ(FileSizeText(info.size()));
    if (index.column() == 2) return ToQ(FileTypeText(FromQ(info.fileName()), info.isDir()));
    const QDateTime t = info.lastModified();
    return ToQ(FileDateText(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()));
  }
};

// A file's type and picture told by its name alone. The toolkit's own look-up
// reads a file's first bytes where its name does not tell, on the interface
// thread as the list is filled, and waits for ever on a file that never
// ends or never opens (a pipe, the system's files under /proc).
class TypeByName : public QFileIconProvider {
public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder : QAbstractFileIconProvider::File);
  }
  QString type(const QFileInfo& info) const override { return ToQ(FileTypeText(FromQ(info.fileName()), info.isDir())); }
};

// Keeps the dialog's look-up for as long as the dialog lives.
class TypeByNameHolder : public QObject {
public:
  explicit TypeByNameHolder(QObject* dialog) : QObject(dialog) {}
  TypeByName provider;
};

// Whether the name box's text, typed in the folder `before`, names the
// folder `entered`.
bool NamesFolder(const QString& text, const QString& before, const QString& entered) {
  const QString typed = QDir::fromNativeSeparators(text.trimmed());
  if (typed.isEmpty()) return false;
  if (!QDir::isAbsolutePath(typed) && before.isEmpty()) return false;
  const QString path = QDir::isAbsolutePath(typed) ? typed : before + '/' + typed;
  return QDir::cleanPath(path) == QDir::cleanPath(entered);
}

// A folder's path typed in the name box and confirmed opens the folder; the
// box is then emptied for the file's name, as the desktop's dialog does. The
// toolkit's dialog left the path there, and its list of completions (of the
// folder just opened, empty) over the file type box. The dialog tells of a
// folder opened so only where its buttons or list opened it; its list of
// files tells of every one.
void EmptyNameOnFolderTyped(QFileDialog& dialog) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!name || !files) return;
  auto before = std::make_shared<QString>();
  QObject::connect(files, &QFileSystemModel::rootPathChanged, name, [name, before](const QString& entered) {
    const bool typed = NamesFolder(name->text(), *before, entered);
    *before = entered;
    if (!typed) return;
    name->clear();
    // The completions come up again as the folder's listing arrives.
    QTimer::singleShot(0, name, [name] {
      if (QCompleter* c = name->completer(); c && c->popup() && name->text().isEmpty()) c->popup()->hide();
    });
  });
}

// Nothing is deleted from the dialog's list: its Delete key and the list's
// pop-up item are gone. The toolkit's own dialog deleted a folder with
// everything in it for good, on one key and a question, where the desktop's
// dialogs put it in the wastebasket; files are deleted in the file manager.
void NoDeletingFromTheList(QFileDialog& dialog) {
  for (QShortcut* key : dialog.findChildren<QShortcut*>()) {
    if (key->key() != QKeySequence(Qt::Key_Delete)) continue;
    QObject::disconnect(key, nullptr, &dialog, nullptr);
    key->setEnabled(false);
  }
  if (auto* item = dialog.findChild<QAction*>("qt_delete_action")) {
    QObject::disconnect(item, nullptr, &dialog, nullptr);
    item->setVisible(false);
  }
}

}  // namespace

void TypesByNameIn(QObject& owner) {
  for (QFileSystemModel* files : owner.findChildren<QFileSystemModel*>())
    files->setIconProvider(&(new TypeByNameHolder(files))->provider);
}

namespace {

// The toolkit adds the default extension only to a name without a dot, so
// "第1.5课" (saved as "第1.5课.exo") would not be found: Enter in the name box
// first completes a name that names no file into the one of that name and
// the document's extension, where there is one.
class TypedNameCompleter : public QObject {
public:
  explicit TypedNameCompleter(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {}

protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The dialog makes its name box when it is first shown.
    if (watched == &dialog_) {
      if (e->type() == QEvent::Show) Watch();
      return false;
    }
    if (e->type() == QEvent::KeyPress && name_) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) Complete(name_);
    }
    return false;
  }

public:
  // Watches the name box, once it is there.
  void Watch() {
    QLineEdit* name = dialog_.findChild<QLineEdit*>("fileNameEdit");
    if (!name || name_) return;
    name_ = name;
    name->installEventFilter(this);
    // While the box's list of matching names is up, the keys go to the list
    // and the list hands Enter to the box past its filters.
    if (name->completer() && name->completer()->popup()) name->completer()->popup()->installEventFilter(this);
  }

private:
private:
  void Complete(QLineEdit* name) {
    const QString suffix = dialog_.defaultSuffix();
    const QString typed = name->text().trimmed();
    if (suffix.isEmpty() || typed.isEmpty() || typed.startsWith(u'"')) return;  // "a" "b": several files
    const QDir folder = dialog_.directory();
    if (QFileInfo::exists(folder.filePath(typed))) return;
    const QString completed = typed + u'.' + suffix;
    if (QFileInfo(folder.filePath(completed)).isFile()) name->setText(completed);
  }

  QFileDialog& dialog_;
  QLineEdit* name_ = nullptr;
};

}  // namespace

void OpenTypedNameAs(QFileDialog& dialog, const QString& suffix) {
  dialog.setDefaultSuffix(suffix);
  if (dialog.property("completesTypedNames").toBool()) return;  // once, whatever the type chosen
  dialog.setProperty("completesTypedNames", true);
  auto* completer = new TypedNameCompleter(dialog);
  dialog.installEventFilter(completer);
  completer->Watch();
}

void PrepareFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&(new TypeByNameHolder(&dialog))->provider);
  dialog.setProxyModel(new ChineseFileColumns(&dialog));
  EmptyNameOnFolderTyped(dialog);
  NoDeletingFromTheList(dialog);
  auto* list = dialog.findChild<QTreeView*>("treeView");
  if (!list) return;
  // Room for the widest of each column's texts, and the cell's margins.
  const QFontMetrics metrics = list->fontMetrics();
  auto widest = [&](std::initializer_list<AnsiString> texts) {
    int w = 0;
    for (const AnsiString& t : texts) w = std::max(w, metrics.horizontalAdvance(ToQ(t)));
    return w + 16;
  };
  QHeaderView* header = list->header();
  header->resizeSection(1,
                        std::max(header->sectionSize(1), widest({FileSizeText(1023), FileSizeText(1023 * 1024 - 1)})));
  header->resizeSection(3, widest({FileDateText(2026, 12, 17, 10, 58)}));
}
