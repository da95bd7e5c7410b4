// Runs a nested event loop until a widget is hidden, by the program or by Qt (a popup closed by a
// press elsewhere, a window closed by its user).
#pragma once

class QWidget;

void RunUntilHidden(QWidget& widget);
