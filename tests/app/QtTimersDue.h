// Letting the event loop run for a while however slowly the machine goes: a fixed wait may end
// before a timer that was already due has been run.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

// Runs the event loop until every timer due within `milliseconds` from now has fired: a timer
// started now with that interval fires after them.
inline void RunTimersDueWithin(int milliseconds) {
  bool passed = false;
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, [&] { passed = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return passed; }, 60000)) << "the event loop did not run";
}
