// Test main for the shared layer's tests: the fake widget set stands in for a toolkit.
#include <gtest/gtest.h>

#include "FakeWidgetSet.h"
#include "platform/gui/Application.h"

int main(int argc, char** argv) {
  TFakeWidgetSet widgetSet;
  Application().Initialize(widgetSet);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
