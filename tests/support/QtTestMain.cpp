// Test main for tests that need widgets: the Qt widget set, offscreen unless a display is chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gui/Application.h"
#include "platform/gui/WidgetSet.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::unique_ptr<TWidgetSet> widgetSet = CreatePlatformWidgetSet(argc, argv);
  Application().Initialize(*widgetSet);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
