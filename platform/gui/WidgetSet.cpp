/*
 * Holds the process-wide widget set; WidgetSet throws std::logic_error until SetWidgetSet has
 * given a non-null one.
 */
#include "WidgetSet.h"

#include <stdexcept>

namespace {
TWidgetSet* CurrentWidgetSet = nullptr;
}

TWidgetSet& WidgetSet() {
  if (!CurrentWidgetSet) throw std::logic_error("No widget set: the application is not initialised");
  return *CurrentWidgetSet;
}

void SetWidgetSet(TWidgetSet* widgetSet) { CurrentWidgetSet = widgetSet; }
