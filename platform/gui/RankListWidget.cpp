// The reorderable list box: gestures, incremental search and its own flat frame and rows.
#include "platform/gui/RankListWidget.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// One height for painting rows and for the page step, so a page of rows matches what Navigate
// counts.
constexpr int ItemHeight = 19;
constexpr std::chrono::milliseconds SearchResetDelay{1500};
const QColor FocusFrameColor(0, 0, 0);
const QColor IdleFrameColor(160, 160, 160);  // the system's button-shadow colour
const QColor HighlightColor(0, 120, 215);

// Rows of one fixed height, drawn the same in every style: the text on white, or highlighted.
class TRankItemDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  // Colours come from the palette roles the constructor sets in every colour group, so rows look
  // the same in any style, focused or not.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect,
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // The 2-pixel indent on the left matches the 4 pixels added to the width hint.
    painter->drawText(option.rect.adjusted(2, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The hint's height is fixed whatever the font, and uniform item sizes let Qt treat every row
    // as this size.
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 4, ItemHeight};
  }
};

bool IsPrintable(const QString& text) {
  // Each QChar must be printable, so control characters fall through to ignore() and reach the
  // parent.
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

TRankListWidget::TRankListWidget(QWidget* parent) : QListWidget(parent) {
  // Single selection keeps SelectedRow to the one entry; sorting off lets takeItem and insertItem
  // decide the order.
  setSelectionMode(SingleSelection);
  setSortingEnabled(false);
  setEditTriggers(NoEditTriggers);
  setUniformItemSizes(true);
  setSpacing(0);
  // Scrolling by whole items keeps the viewport's top on a row boundary, as the page step assumes.
  setVerticalScrollMode(ScrollPerItem);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A one-pixel frame reserves the space; PaintFrame draws it in our colours.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setItemDelegate(new TRankItemDelegate(this));

  QPalette colours = palette();
  // All three groups, so the highlight does not change when the window loses focus or the list is
  // disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, Qt::white);
    colours.setColor(group, QPalette::Text, Qt::black);
    colours.setColor(group, QPalette::Highlight, HighlightColor);
    colours.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  setPalette(colours);

  OnBeep = [] { QApplication::beep(); };
  Clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  };
}

int TRankListWidget::SelectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  // With single selection there is at most one selected index.
  return selected.isEmpty() ? -1 : selected.first().row();
}

bool TRankListWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      // Hover and focus change the frame colour, so each change asks for a repaint.
      FHovered = true;
      update();
      break;
    case QEvent::Leave:
      FHovered = false;
      update();
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      update();
      break;
    default:
      break;
  }
  // The base paints first; the frame is drawn afterwards so it lies on top.
  const bool handled = QListWidget::event(event);
  if (event->type() == QEvent::Paint) PaintFrame();
  return handled;
}

void TRankListWidget::PaintFrame() {
  QPainter painter(this);
  painter.setPen(hasFocus() || FHovered ? FocusFrameColor : IdleFrameColor);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel rectangle drawn on a QRect reaches one pixel past its right and bottom, so the
  // rectangle is shrunk to stay on the border pixels.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TRankListWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      // With nothing selected, Shift+Down and Shift+End do nothing at all.
      if (shift && SelectedRow() < 0 && (key == Qt::Key_Down || key == Qt::Key_End)) return;
      FSearchText.clear();
      if (shift && MoveSelected(key)) return;
      Navigate(key);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      FSearchText.clear();
      Navigate(key);
      return;
    case Qt::Key_Escape:
      FSearchText.clear();
      // Clears the selection without a click notification.
      selectionModel()->clear();
      return;
    case Qt::Key_Backspace:
      Backspace();
      return;
    default:
      break;
  }
  const bool commandChord =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!commandChord && IsPrintable(event->text())) {
    Search(event->text());
    return;
  }
  // Unhandled keys are ignored so Qt passes them to the parent.
  event->ignore();
}

void TRankListWidget::Navigate(int key) {
  const int rowCount = count();
  if (rowCount == 0) return;
  const int from = SelectedRow();
  const int start = std::max(from, 0);
  // A page step lands on the last row of the page, as list boxes do.
  const int pageStep = std::max(1, viewport()->height() / ItemHeight - 1);
  int to = 0;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      to = from < 0 ? 0 : from - 1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      to = from < 0 ? 0 : from + 1;
      break;
    case Qt::Key_PageUp:
      to = start - pageStep;
      break;
    case Qt::Key_PageDown:
      to = start + pageStep;
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = rowCount - 1;
      // Navigate is only called with the keys above, and `to` starts at 0.
      break;
  }
  to = std::clamp(to, 0, rowCount - 1);
  if (to == from) return;
  SelectRow(to);
  NotifyClick();
}

bool TRankListWidget::MoveSelected(int key) {
  const int from = SelectedRow();
  if (from < 0) return false;
  int to = from;
  switch (key) {
    case Qt::Key_Up:
      to = from - 1;
      break;
    case Qt::Key_Down:
      to = from + 1;
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = count() - 1;
      break;
  }
  // Refused moves, such as Shift+Up on row 0, fall back to plain navigation in keyPressEvent.
  if (to < 0 || to >= count() || to == from) return false;
  MoveRow(from, to);
  return true;
}

void TRankListWidget::MoveRow(int from, int to) {
  // For A B C D, taking row 1 leaves A C D and inserting at 3 gives A C D B.
  if (from != to) insertItem(to, takeItem(from));
  SelectRow(to);
}

void TRankListWidget::SelectRow(int row) {
  const QModelIndex index = model()->index(row, 0);
  // ClearAndSelect makes the row both current and the only selected one.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void TRankListWidget::NotifyClick() {
  // An empty selection sends nothing, so Escape followed by a move of nothing stays silent.
  if (OnClick && SelectedRow() >= 0) OnClick();
}

bool TRankListWidget::SearchTextExpired() const {
  return Clock() - FLastTyped >= SearchResetDelay;
}

void TRankListWidget::Search(const QString& typed) {
  if (SearchTextExpired()) FSearchText.clear();
  // The typing time is renewed even when the text then matches nothing.
  FLastTyped = Clock();
  const QString candidate = FSearchText + typed;
  const int row = FirstRowStartingWith(candidate);
  if (row < 0) {
    if (OnBeep) OnBeep();
    return;
  }
  // Only a matching text is kept; an unmatched character beeps and is dropped.
  FSearchText = candidate;
  SelectRow(row);
}

int TRankListWidget::FirstRowStartingWith(const QString& text) const {
  for (int row = 0; row < count(); ++row)
    if (item(row)->text().startsWith(text, Qt::CaseInsensitive)) return row;
  return -1;
}

void TRankListWidget::Backspace() {
  if (SearchTextExpired()) FSearchText.clear();
  FLastTyped = Clock();
  // chop(1) on an empty text leaves it empty, so a lone Backspace goes straight to row 0.
  FSearchText.chop(1);
  if (count() == 0) return;
  if (FSearchText.isEmpty()) {
    SelectRow(0);
    NotifyClick();
    return;
  }
  // A prefix of a text that matched always matches again.
  if (const int row = FirstRowStartingWith(FSearchText); row >= 0) SelectRow(row);
}

void TRankListWidget::mousePressEvent(QMouseEvent* event) {
  FSearchText.clear();
  // A drag whose release went elsewhere is ended before the new press.
  EndDrag();
  // Only the left button acts; other buttons neither select nor reach the base class.
  if (event->button() != Qt::LeftButton) return;
  QListWidgetItem* pressed = itemAt(event->position().toPoint());
  if (!pressed) return;
  const int pressedRow = row(pressed);
  SelectRow(pressedRow);
  if (event->modifiers() & Qt::ShiftModifier) {
    // A persistent index, so it becomes invalid if the dragged entry itself is taken out while the
    // drag runs.
    FDragged = QPersistentModelIndex(model()->index(pressedRow, 0));
    FDragging = true;
    viewport()->setCursor(Qt::DragMoveCursor);
  }
  // The press sends the click; the release of a plain press sends none.
  NotifyClick();
}

void TRankListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like the first.
  mousePressEvent(event);
}

void TRankListWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!FDragging) {
    // Holding the button without Shift keeps the pressed entry; Qt would drag the selection.
    if (event->buttons() == Qt::NoButton) QListWidget::mouseMoveEvent(event);
    return;
  }
  if (!(event->buttons() & Qt::LeftButton)) {
    // Ending here keeps a missed release from leaving the drag cursor up.
    EndDrag();  // the release went elsewhere, e.g. to a box opened by the click
    return;
  }
  const QPoint pos = event->position().toPoint();
  const QPoint confined = ConfinedToList(pos);
  // Qt cannot clip the pointer, so it is put back into the list as soon as it leaves.
  if (confined != pos) QCursor::setPos(viewport()->mapToGlobal(confined));
}

void TRankListWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left release of a running drag moves anything; other releases do nothing.
  if (!FDragging || event->button() != Qt::LeftButton) return;
  const QPersistentModelIndex dragged = FDragged;
  EndDrag();
  // A Shift+arrow move during the drag takes the entry out and back in, ending the drag.
  if (!dragged.isValid()) return;
  MoveRow(dragged.row(), DropRow(ConfinedToList(event->position().toPoint())));
}

QPoint TRankListWidget::ConfinedToList(QPoint viewportPos) const {
  // The widget's top-left mapped into the viewport, e.g. (-1, -1) with a one-pixel frame, so the
  // rectangle covers the frame too.
  const QRect list(viewport()->mapFrom(this, QPoint(0, 0)), size());
  // QRect's right() and bottom() are inclusive: a 200 by 100 widget gives x from -1 to 198 and y
  // from -1 to 98.
  return {std::clamp(viewportPos.x(), list.left(), list.right()),
          std::clamp(viewportPos.y(), list.top(), list.bottom())};
}

int TRankListWidget::DropRow(QPoint viewportPos) const {
  // Above the viewport, over the top frame line, the drop goes to row 0.
  if (viewportPos.y() < 0) return 0;
  if (viewportPos.y() < viewport()->height()) {
    // The item is looked up at x 0, so a drop beside the rows still finds its row by height.
    if (QListWidgetItem* target = itemAt(QPoint(0, viewportPos.y()))) return row(target);
  }
  // Below the last row the drop goes to the end of the list.
  return count() - 1;
}

void TRankListWidget::EndDrag() {
  // Called on every press whether or not a drag runs, so it does nothing without one.
  if (!FDragging) return;
  FDragging = false;
  FDragged = QPersistentModelIndex();
  // Restores the cursor set on the viewport when the drag began.
  viewport()->unsetCursor();
}
