/*
 * Wraps a plain-text edit for a control. Tab moves the focus, Escape and Ctrl with Return or Enter
 * are ignored so they reach the window, and text changes are reported. The peer converts caret
 * positions between the layer's code points and Qt's UTF-16 units, and acts only while the widget
 * exists.
 */
#include "QtMemo.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

TMemoWidget::TMemoWidget(TControl& control) {
  setTabChangesFocus(true);
  FReport = connect(this, &QPlainTextEdit::textChanged, this,
                    [&control] { Application().Guard([&] { control.NativeChanged(); }); });
}

void TMemoWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Plain Return still inserts a line break; only with Ctrl does it go on to the window.
  if (event->key() == Qt::Key_Escape || (enter && event->modifiers().testFlag(Qt::ControlModifier))) {
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

namespace {

// Qt's positions count UTF-16 units of the plain text, a line end one of them.
int CodePointsBefore(const QString& text, int units) { return static_cast<int>(text.left(units).toUcs4().size()); }

// Steps one code point at a time, taking two units for a surrogate pair and one for a lone high
// surrogate at the end. For "a", an astral character, "b", two code points give 3 units; counts
// past the end stop at text.size().
int UnitsBefore(const QString& text, int codePoints) {
  int units = 0;
  for (int passed = 0; passed < codePoints && units < text.size(); ++passed)
    units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  return units;
}

}  // namespace

void TQtMemoPeer::SetText(const std::string& text) {
  if (FMemo) FMemo->setPlainText(QString::fromStdString(text));
}

std::string TQtMemoPeer::Text() const { return FMemo ? FMemo->toPlainText().toStdString() : std::string(); }

void TQtMemoPeer::SelectAll() {
  if (FMemo) FMemo->selectAll();
}

int TQtMemoPeer::CaretPosition() const {
  return FMemo ? CodePointsBefore(FMemo->toPlainText(), FMemo->textCursor().position()) : 0;
}

void TQtMemoPeer::SetCaretPosition(int position) {
  if (!FMemo) return;
  QTextCursor cursor = FMemo->textCursor();
  cursor.setPosition(UnitsBefore(FMemo->toPlainText(), position));
  FMemo->setTextCursor(cursor);
}

// insertText replaces any selection, and the cursor is set back so the caret ends after the
// inserted text.
void TQtMemoPeer::InsertAtCaret(const std::string& text) {
  if (!FMemo) return;
  QTextCursor cursor = FMemo->textCursor();
  cursor.insertText(QString::fromStdString(text));
  FMemo->setTextCursor(cursor);
}
