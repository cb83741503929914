#include "platform/vcl/file_dialog_p.h"

#include <algorithm>
#include <initializer_list>

#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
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

}  // namespace

void PrepareFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&(new TypeByNameHolder(&dialog))->provider);
  dialog.setProxyModel(new ChineseFileColumns(&dialog));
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
