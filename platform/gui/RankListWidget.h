// The list box the user can reorder: Shift+drag and Shift+arrow moves, incremental search, a flat
// frame, and a click notification only for the gestures that select an entry.
#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>
#include <QString>
#include <chrono>
#include <functional>

class TRankListWidget : public QListWidget {
 public:
  explicit TRankListWidget(QWidget* parent = nullptr);

  // Sent when the user selects an entry with the mouse or moves the selection with the plain
  // navigation keys, and when Backspace empties the search text; always with an entry selected.
  std::function<void()> OnClick;
  // Sounds when a typed character matches no entry.
  std::function<void()> OnBeep;
  // Monotonic time for the search text's reset; replaceable so tests need not sleep.
  std::function<std::chrono::milliseconds()> Clock;

  // The selected row, or -1.
  int SelectedRow() const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SelectRow(int row);
  void NotifyClick();
  // Plain Up/Down/PageUp/PageDown/Home/End/Left/Right: selects and notifies when it moved.
  void Navigate(int key);
  // Shift+Up/Down/Home/End; false when the key goes on as the plain key.
  bool MoveSelected(int key);
  void MoveRow(int from, int to);
  void Search(const QString& typed);
  // The first row whose text begins with `text`, letter case ignored, or -1.
  int FirstRowStartingWith(const QString& text) const;
  void Backspace();
  bool SearchTextExpired() const;
  // The point in viewport coordinates, kept inside the list's own rectangle.
  QPoint ConfinedToList(QPoint viewportPos) const;
  int DropRow(QPoint viewportPos) const;
  void EndDrag();
  void PaintFrame();

  QString FSearchText;
  std::chrono::milliseconds FLastTyped{0};
  QPersistentModelIndex FDragged;
  bool FDragging = false;
  bool FHovered = false;
};
