// Test main for tests that need widgets: the platform's widget set (Qt offscreen unless a display
// is chosen; Win32 on the prefix's display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gui/Application.h"
#include "platform/gui/WidgetSet.h"

int main(int argc, char** argv) {
#ifndef _WIN32
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
  const std::unique_ptr<TWidgetSet> widgetSet = CreatePlatformWidgetSet(argc, argv);
  Application().Initialize(*widgetSet);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
