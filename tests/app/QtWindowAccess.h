// Reaching the Qt widgets behind the main window's controls, for tests that drive them with
// real Qt input.
#pragma once

#include "app/Unit1.h"
#include "platform/gui/qt/QtPeer.h"
#include "platform/gui/qt/RankListWidget.h"

inline TRankListWidget& ListWidget(const TForm1& form) {
  return *static_cast<TRankListWidget*>(QtWidget(*form.RzRankListBox1));
}
