// Modal runs on Qt: a nested event loop until a widget is hidden, by the program or by Qt (a popup
// closed by a press elsewhere, a window closed by its user; not a window minimised), and the
// keyboard handed back after it.
#pragma once

#include <QPointer>

class QWidget;

void RunUntilHidden(QWidget& widget);

// Activates the window a modal box ran over, if it is still shown: without a window manager nobody
// else gives it the keyboard back, and it stays inactive until clicked.
void GiveKeyboardBack(const QPointer<QWidget>& owner);
