// Reaching the Qt widgets behind the main window's controls, for tests that drive them with
// real Qt input.
#pragma once

#include <QTest>

#include "app/PrinterWatch.h"
#include "app/Unit1.h"
#include "platform/gui/Application.h"
#include "platform/gui/qt/QtPeer.h"
#include "platform/gui/qt/RankListWidget.h"

inline TRankListWidget& ListWidget(const TForm1& form) {
  return *static_cast<TRankListWidget*>(QtWidget(*form.RzRankListBox1));
}

// Lets the event loop run until every question the window put to the printers has been answered
// and handed over (a create goes on only then) and the word processor call that started has
// ended; false when the deadline passed first.
inline bool WindowSettled(const TForm1& form) {
  return QTest::qWaitFor(
      [&] { return !form.Printers->Timer().Enabled() && !Application().BackgroundBusy(); }, 20000);
}
