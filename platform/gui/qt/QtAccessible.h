// Qt's accessibility (and so AT-SPI) for the widgets of this layer: each control's role, name,
// state, items and action as the shared layer gives them (Accessible.h), and its announcements.
#pragma once

#include "platform/gui/Accessible.h"

class QWidget;

// Has Qt ask this layer for the accessible object of each of its widgets.
void InstallAccessibility();
// Tells assistive technology of a change of the control that `widget` shows.
void NotifyAccessible(QWidget* widget, TAccessibleEvent event, int item);
