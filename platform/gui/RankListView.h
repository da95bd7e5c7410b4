// What the reorderable list's model needs from the control that shows it: the geometry it cannot
// know and the effects it asks for. Points are in the coordinates of the list's mouse events.
#pragma once

#include <string>

#include "platform/graphics/Rect.h"

class TRankListView {
 public:
  virtual ~TRankListView() = default;

  // The row shown at the point, or -1.
  virtual int RowAt(TPoint pos) const = 0;
  // The whole list, frame included: a drag keeps the pointer inside it.
  virtual TRect ListRect() const = 0;
  // Where the rows are shown: the list without its frame and scroll bar.
  virtual TRect RowsRect() const = 0;
  // How many whole rows are shown at once.
  virtual int VisibleRows() const = 0;

  // The model's items changed: one added at the end, or one moved from `from` to `to`.
  virtual void ItemAdded(const std::string& text) = 0;
  virtual void ItemMoved(int from, int to) = 0;
  // Highlights the row, or none for -1.
  virtual void ShowSelection(int row) = 0;
  virtual void ScrollIntoView(int row) = 0;
  virtual void ShowDragCursor(bool shown) = 0;
  // Moves the pointer there; holds it inside the list while a drag lasts.
  virtual void PutPointer(TPoint pos) = 0;
};
