/*
 * Turns each timeout of a coarse QTimer into a Tick of the layer timer.
 */
#include "QtTimerPeer.h"

#include "platform/gui/Timer.h"

TQtTimerPeer::TQtTimerPeer(TTimer& timer) {
  FTimer.setTimerType(Qt::CoarseTimer);
  QObject::connect(&FTimer, &QTimer::timeout, [&timer] { timer.Tick(); });
}
