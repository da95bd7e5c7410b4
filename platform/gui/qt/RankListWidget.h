// The reorderable list on Qt: passes its input to the list's model (RankListModel.h) and shows the
// model's items and selection with its own flat frame and rows.
#pragma once

#include <QListWidget>

#include "platform/gui/RankListModel.h"

class TRankListWidget : public QListWidget, private TRankListView {
 public:
  explicit TRankListWidget(QWidget* parent = nullptr);

  TRankListModel& Model() { return FModel; }
  const TRankListModel& Model() const { return FModel; }

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  int RowAt(TPoint pos) const override;
  TRect ListRect() const override;
  TRect RowsRect() const override;
  int VisibleRows() const override;
  void ItemAdded(const std::string& text) override;
  void ItemMoved(int from, int to) override;
  void ShowSelection(int row) override;
  void ScrollIntoView(int row) override;
  void ShowDragCursor(bool shown) override;
  void PutPointer(TPoint pos) override;

  // A mouse event at the viewport, in the list's own coordinates.
  TMouseEvent ToMouseEvent(const QMouseEvent& event) const;
  void PaintFrame();

  TRankListModel FModel;
  bool FHovered = false;
};
