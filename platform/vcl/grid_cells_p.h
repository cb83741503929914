#pragma once
// Private to the layer: how a string grid draws its cells and opens their
// in-place editors (grid_cells.cpp).
#include <QPointer>
#include <QRegion>
#include <QStyledItemDelegate>
#include <QWidget>

#include "platform/vcl/canvas_record.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/graphics.h"

class QTableWidget;

// The grid's drawing surface: a bitmap of the viewport's size behind Canvas,
// and the part of it painted outside a cell's drawing, which the overlay
// shows over the cells until they are drawn again.
struct TStringGrid::Surface : CanvasRecorder {
  explicit Surface(TStringGrid* g);
  ~Surface() override;
  void Record(const TCanvas& canvas, const CanvasCall& call) override;
  // Makes the bitmap the viewport's size (a new size drops what was painted).
  void Fit();
  // The cells in r are drawn again: what was painted over them goes.
  void Forget(const QRect& r);
  TStringGrid* grid;
  TBitmap bitmap;
  // Inside a cell's drawing: painting lands in the cell, not the overlay.
  bool in_cell = false;
  // What was painted outside the cells' drawing (where, and its pixels).
  QRegion outside;
  TBitmap shown;
  QRect pending;
  QPointer<QWidget> overlay;
};

class TStringGridDelegate : public QStyledItemDelegate {
public:
  TStringGridDelegate(TStringGrid* grid, QTableWidget* table);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  // The grid is going: nothing of it may be asked any more.
  void Detach() { grid_ = nullptr; }
  // Whether an in-place editor is open: the view hides one it closes until
  // the toolkit frees it (an open one in a hidden window stays open).
  bool EditorOpen() const { return open_ && !open_->isHidden(); }
  // Closes the open editor, its text not taken.
  void CloseOpenEditor();

protected:
  // Up and down in a closed pick list move to the row above or below, as in
  // any other cell, instead of changing the value (Alt+Down opens the list).
  bool eventFilter(QObject* editor, QEvent* event) override;

private:
  QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const;
  mutable QPointer<QWidget> open_;
  TStringGrid* grid_;
  QTableWidget* table_;
};
