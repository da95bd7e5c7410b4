// The reorderable list on Qt: Qt input to the model's events, the model's changes to the items
// and selection on screen, and the list's own flat frame and rows.
#include "platform/gui/qt/RankListWidget.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/qt/QtConvert.h"

namespace {

constexpr int ItemHeight = 19;
const QColor FocusFrameColor(0, 0, 0);
const QColor IdleFrameColor(160, 160, 160);  // the system's button-shadow colour
const QColor HighlightColor(0, 120, 215);

// Rows of one fixed height, drawn the same in every style: the text on white, or highlighted.
class TRankItemDelegate : public QAbstractItemDelegate {
 public:
  using QAbstractItemDelegate::QAbstractItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect,
                      option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {option.fontMetrics.horizontalAdvance(index.data().toString()) + 4, ItemHeight};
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
    colours.setColor(group, QPalette::Base, Qt::white);
    colours.setColor(group, QPalette::Text, Qt::black);
    colours.setColor(group, QPalette::Highlight, HighlightColor);
    colours.setColor(group, QPalette::HighlightedText, Qt::white);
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
  painter.setPen(hasFocus() || FHovered ? FocusFrameColor : IdleFrameColor);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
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

int TRankListWidget::VisibleRows() const { return viewport()->height() / ItemHeight; }

void TRankListWidget::ItemAdded(const std::string& text) { addItem(QString::fromStdString(text)); }

void TRankListWidget::ItemMoved(int from, int to) { insertItem(to, takeItem(from)); }

void TRankListWidget::ShowSelection(int row) {
  if (row < 0)
    selectionModel()->clear();
  else
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void TRankListWidget::ScrollIntoView(int row) { scrollTo(model()->index(row, 0)); }

void TRankListWidget::ShowDragCursor(bool shown) {
  if (shown)
    viewport()->setCursor(Qt::DragMoveCursor);
  else
    viewport()->unsetCursor();
}

void TRankListWidget::PutPointer(TPoint pos) { QCursor::setPos(mapToGlobal(ToQPoint(pos))); }
