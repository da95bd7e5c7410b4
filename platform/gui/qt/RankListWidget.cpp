// The reorderable list on Qt: Qt input to the model's events, the model's changes to the items
// and selection on screen, and the list's own flat frame and rows.
#include "platform/gui/qt/RankListWidget.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/RankListLook.h"
#include "platform/gui/qt/QtConvert.h"
#include "platform/gui/qt/QtPaintCanvas.h"

namespace {

// Rows of one fixed height, drawn by the list's shared look in every style.
class TRankItemDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    TQtPaintCanvas canvas(*painter);
    TRankListLook::PaintRow(canvas, FromQRect(option.rect), index.data().toString().toStdString(),
                            FromQFont(option.font), option.state & QStyle::State_Selected);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 2 * TRankListLook::TextIndent,
            TRankListLook::ItemHeight};
  }
};

QPoint ToQPoint(TPoint point) { return {point.X, point.Y}; }

TRect ToRect(const QRect& rect) { return Bounds(rect.x(), rect.y(), rect.width(), rect.height()); }

}  // namespace

TRankListWidget::TRankListWidget(QWidget* parent) : QListWidget(parent), FModel(*this) {
  setSelectionMode(SingleSelection);
  setSortingEnabled(false);
  setEditTriggers(NoEditTriggers);
  setUniformItemSizes(true);
  setSpacing(0);
  setVerticalScrollMode(ScrollPerItem);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A one-pixel frame reserves the space; PaintFrame draws it in our colours.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setItemDelegate(new TRankItemDelegate(this));
  // Moves without a button held reach the model too, for the hint over the entries.
  viewport()->setMouseTracking(true);

  QPalette colours = palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, ToQColor(TRankListLook::RowColor));
    colours.setColor(group, QPalette::Text, ToQColor(TRankListLook::TextColor));
    colours.setColor(group, QPalette::Highlight, ToQColor(TRankListLook::HighlightColor));
    colours.setColor(group, QPalette::HighlightedText, ToQColor(TRankListLook::HighlightTextColor));
  }
  setPalette(colours);
}

bool TRankListWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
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
  const bool handled = QListWidget::event(event);
  if (event->type() == QEvent::Paint) PaintFrame();
  return handled;
}

bool TRankListWidget::viewportEvent(QEvent* event) {
  // The rows end where the viewport does: the frame and the scroll bar hold no entry.
  if (event->type() == QEvent::Leave) FModel.MouseLeave();
  return QListWidget::viewportEvent(event);
}

void TRankListWidget::PaintFrame() {
  QPainter painter(this);
  TQtPaintCanvas canvas(painter);
  TRankListLook::PaintFrame(canvas, FromQRect(rect()), hasFocus(), FHovered);
}

void TRankListWidget::keyPressEvent(QKeyEvent* event) {
  if (!FModel.KeyDown(FromQKeyEvent(*event))) event->ignore();
}

TMouseEvent TRankListWidget::ToMouseEvent(const QMouseEvent& event) const {
  // The model works in the list's own coordinates, frame included.
  TMouseEvent result = FromQMouseEvent(event);
  const QPoint pos = viewport()->mapTo(this, event.position().toPoint());
  result.Pos = {pos.x(), pos.y()};
  return result;
}

void TRankListWidget::mousePressEvent(QMouseEvent* event) { FModel.MouseDown(ToMouseEvent(*event)); }

void TRankListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like the first.
  FModel.MouseDown(ToMouseEvent(*event));
}

void TRankListWidget::mouseMoveEvent(QMouseEvent* event) {
  FModel.MouseMove(ToMouseEvent(*event));
  // Qt's own handling of a held button would drag the selection; the model does that.
  if (event->buttons() == Qt::NoButton) QListWidget::mouseMoveEvent(event);
}

void TRankListWidget::mouseReleaseEvent(QMouseEvent* event) { FModel.MouseUp(ToMouseEvent(*event)); }

int TRankListWidget::RowAt(TPoint pos) const {
  const QListWidgetItem* found = itemAt(viewport()->mapFrom(this, ToQPoint(pos)));
  return found ? row(found) : -1;
}

TRect TRankListWidget::ListRect() const { return ToRect(rect()); }

TRect TRankListWidget::RowsRect() const {
  return ToRect(QRect(viewport()->mapTo(this, QPoint(0, 0)), viewport()->size()));
}

int TRankListWidget::VisibleRows() const { return viewport()->height() / TRankListLook::ItemHeight; }

void TRankListWidget::ItemAdded(const std::string& text) { addItem(QString::fromStdString(text)); }

void TRankListWidget::ItemMoved(int from, int to) { insertItem(to, takeItem(from)); }

void TRankListWidget::ShowSelection(int row) {
  if (row < 0)
    selectionModel()->clear();
  else
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// The shared list announces its focus and selection from its model (RankListBox.cpp). Qt's list
// view would announce its own current entry, which a focus sets to the first entry while the
// model has none selected, so that the first Down, which selects that entry, said nothing.
void TRankListWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
}

void TRankListWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QAbstractItemView::selectionChanged(selected, deselected);
}

void TRankListWidget::ScrollIntoView(int row) { scrollTo(model()->index(row, 0)); }

void TRankListWidget::ShowDragCursor(bool shown) {
  if (shown)
    viewport()->setCursor(Qt::DragMoveCursor);
  else
    viewport()->unsetCursor();
}

void TRankListWidget::PutPointer(TPoint pos) { QCursor::setPos(mapToGlobal(ToQPoint(pos))); }
