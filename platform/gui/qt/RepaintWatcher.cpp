/*
 * Sets a flag when a widget or any widget inside it paints, gains or loses a child, shows, hides,
 * moves or resizes. The watcher is a child of the widget, so it is deleted with it.
 */
#include "RepaintWatcher.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

TRepaintWatcher::TRepaintWatcher(QWidget& widget) : QObject(&widget) { Watch(widget); }

void TRepaintWatcher::Watch(QWidget& widget) {
  widget.installEventFilter(this);
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) Watch(*child);
}

bool TRepaintWatcher::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (!FCapturing) FChanged = true;
      break;
    case QEvent::ChildAdded:
      // Children added later get the filter too, so new descendants are watched as well.
      if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) Watch(*child);
      FChanged = true;
      break;
    case QEvent::ChildRemoved:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
      FChanged = true;
      break;
    default:
      break;
  }
  // Returning false lets every event go on to the widget.
  return false;
}
