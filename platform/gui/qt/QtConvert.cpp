/*
 * Converts fonts, colours, keys and mouse events between the layer's types and Qt's, and registers
 * font face substitutions. FromQFont stores a font's height negative, and ToQFont takes either
 * sign as an absolute pixel size. Keys and buttons that the layer does not name map to Other and
 * None.
 */
#include "QtConvert.h"

#include <QKeyEvent>
#include <QMouseEvent>

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name));
  // The sign of Height is dropped, so -13 and 13 both give a 13-pixel font.
  result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  result.setBold(font.Bold);
  result.setUnderline(font.Underline);
  return result;
}

TFont FromQFont(const QFont& font) {
  // A pixel size of 13 gives Height -13, which ToQFont turns back into 13.
  return {font.family().toStdString(), -font.pixelSize(), font.bold(), font.underline(), 0};
}

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

namespace {

// Each Qt modifier sets its own layer flag, so Shift held with Ctrl gives ssShift | ssCtrl.
unsigned FromQtModifiers(Qt::KeyboardModifiers modifiers) {
  unsigned shift = ssNone;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::MetaModifier) shift |= ssMeta;
  return shift;
}

// Only navigation, editing and dialog keys are named; letters and digits come through as Other,
// together with their text.
TKey FromQtKey(int key) {
  switch (key) {
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Down: return TKey::Down;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Home: return TKey::Home;
    case Qt::Key_End: return TKey::End;
    case Qt::Key_PageUp: return TKey::PageUp;
    case Qt::Key_PageDown: return TKey::PageDown;
    case Qt::Key_Escape: return TKey::Escape;
    case Qt::Key_Backspace: return TKey::Backspace;
    case Qt::Key_Return: return TKey::Return;
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Space: return TKey::Space;
    case Qt::Key_Tab: return TKey::Tab;
    case Qt::Key_Menu: return TKey::Menu;
    case Qt::Key_F10: return TKey::F10;
    default: return TKey::Other;
  }
}

TMouseButton FromQtButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return TMouseButton::None;
  }
}

}  // namespace

TKeyEvent FromQKeyEvent(const QKeyEvent& event) {
  // The typed text and the auto-repeat flag travel with the mapped key, so a key mapped to Other
  // still delivers its characters.
  return {FromQtKey(event.key()), event.text().toStdString(), FromQtModifiers(event.modifiers()),
          event.isAutoRepeat()};
}

TMouseEvent FromQMouseEvent(const QMouseEvent& event) {
  // Qt's fractional position is rounded to whole widget pixels.
  const QPoint pos = event.position().toPoint();
  // The button that changed and whether the left button is held are reported separately. On a left
  // release, Qt's buttons() no longer includes left, so the event gives Left with held false.
  return {{pos.x(), pos.y()}, FromQtButton(event.button()), bool(event.buttons() & Qt::LeftButton),
          FromQtModifiers(event.modifiers())};
}

void InstallFontSubstitutions() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}
