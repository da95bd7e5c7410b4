/*
 * Puts the widget-set backend on Qt Widgets. CreatePeer picks a widget class and window flags from
 * a control's style and wraps the widget in a peer, while the other methods pass straight through
 * to QApplication, the screens, font metrics and Qt's dialogs. Each modal box is parented to the
 * active window and gives that window the keyboard back when it closes. Run runs the event loop
 * and then waits a while for the background worker. Work given to RunInBackground reports back
 * through the event loop on the GUI thread.
 */
#include "QtWidgetSet.h"

#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "ControlWidget.h"
#include "DisplayCheck.h"
#include "QtAccessible.h"
#include "QtCheckBox.h"
#include "QtComboBox.h"
#include "QtConvert.h"
#include "QtEdit.h"
#include "QtFileDialog.h"
#include "QtMemo.h"
#include "QtModalLoop.h"
#include "QtPeer.h"
#include "QtPopupMenu.h"
#include "QtTimerPeer.h"
#include "RankListWidget.h"
#include "X11WindowWatch.h"
#include "platform/gui/MessageDialogLayout.h"

namespace {

// Runs a modal box over the active window, then gives that window the keyboard back.
void ExecGivingFocusBack(QDialog& box) {
  // Read before exec; the QPointer reads null if the owner is deleted while the box's own loop
  // runs.
  const QPointer<QWidget> owner = box.parentWidget();
  box.exec();
  GiveKeyboardBack(owner);
}

}  // namespace

// FApplication is built in the initializer list, so the three setup calls run with the
// QApplication already in place.
TQtWidgetSet::TQtWidgetSet(int& argc, char** argv) : FApplication(argc, argv) {
  ReleaseDisplayCheck();
  InstallFontSubstitutions();
  InstallAccessibility();
}

// The memo, check box and combo box return at once, so the mouse, focus and cursor settings at the
// end never reach them; a style with TextEntry and MultiLine gets a memo even if TopLevel is also
// set.
std::unique_ptr<TControlPeer> TQtWidgetSet::CreatePeer(TControl& control, const TPeerStyle& style) {
  // Qt's own controls, which take the focus and report their changes themselves.
  if (style.TextEntry && style.MultiLine) return std::make_unique<TQtMemoPeer>(new TMemoWidget(control));
  if (style.CheckBox) return std::make_unique<TQtCheckBoxPeer>(new TCheckBoxWidget(control));
  if (style.ComboBox) return std::make_unique<TQtComboBoxPeer>(new TComboBoxWidget(control));
  QWidget* widget = nullptr;
  // The branches are checked in order, so a style with both TopLevel and Menu becomes a form, and
  // one with Menu and TextEntry becomes a menu.
  if (style.TopLevel && style.Dialog) {
    widget = new TFormWidget(control);
    widget->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    widget->setWindowModality(Qt::ApplicationModal);
    // Transient for the window it is opened over, as the message boxes are: window managers then
    // keep it above that window rather than above the program's whole group.
    if (QWidget* owner = QApplication::activeWindow()) {
      // winId() makes the native window, without which windowHandle() would be null here.
      widget->winId();
      widget->windowHandle()->setTransientParent(owner->windowHandle());
    }
  } else if (style.TopLevel) {
    widget = new TFormWidget(control);
    widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Only plain top-level windows get the X11 watch; dialogs do not.
    TX11WindowWatch::Attach(*widget);
  } else if (style.Menu) {
    widget = new TPopupMenuWidget(control);
  } else if (style.TextEntry) {
    widget = new TEditWidget(control);
  } else if (style.Popup) {
    widget = new TControlWidget(control);
    // A tooltip-type window that never takes focus; without mouse input, clicks go to whatever
    // lies under it.
    Qt::WindowFlags flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (!style.AcceptsMouse) flags |= Qt::WindowTransparentForInput;
    widget->setWindowFlags(flags);
    // The active window keeps the focus when the popup appears.
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    widget = new TControlWidget(control);
  }
  // These three settings apply to every widget made from here on, popups and forms included.
  if (!style.AcceptsMouse) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (style.Focusable) widget->setFocusPolicy(Qt::StrongFocus);
  if (style.Cursor == TCursor::HandPoint) widget->setCursor(Qt::PointingHandCursor);
  // Dialogs pass TopLevel too, so they are sized and placed as main windows.
  return std::make_unique<TQtPeer>(widget, style.TopLevel);
}

std::unique_ptr<TControlPeer> TQtWidgetSet::CreateListPeer() {
  auto* list = new TRankListWidget;
  // The model is a member of the list widget, so this pointer is valid for as long as the widget
  // lives.
  return std::make_unique<TQtPeer>(list, false, &list->Model());
}

std::unique_ptr<TTimerPeer> TQtWidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<TQtTimerPeer>(timer);
}

std::string TQtWidgetSet::ProgramPath() const { return QCoreApplication::applicationFilePath().toStdString(); }

void TQtWidgetSet::SetProgramIcon(const TPicture& icon) {
  // The view wraps the picture's bytes without copying them, 4 bytes a pixel; a 32 by 32 icon has
  // 128-byte rows.
  const QImage view(icon.Pixels.data(), icon.Width, icon.Height, icon.Width * 4, QImage::Format_ARGB32);
  // copy() gives the icon pixels of its own, so it no longer depends on icon.Pixels after return.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(view.copy())));
}

// The virtual geometry spans every screen of the desktop, not just the primary one.
TRect TQtWidgetSet::DesktopRect() const { return FromQRect(QGuiApplication::primaryScreen()->virtualGeometry()); }

int TQtWidgetSet::TextWidth(const TFont& font, const std::string& text) const {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int TQtWidgetSet::HintDelay() const {
  // The style's delay, in milliseconds, before a tooltip appears.
  return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

void TQtWidgetSet::Beep() { QApplication::beep(); }

void TQtWidgetSet::ErrorBox(const std::string& title, const std::string& text) {
  // Parented to the active window so that it is modal over it; with no active window it has no
  // parent.
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  ExecGivingFocusBack(box);
}

std::optional<std::string> TQtWidgetSet::ChooseFileToOpen(TControl& owner, const TOpenFileRequest& request) {
  // The dialog is parented to the top-level window that holds the owner's widget.
  return ::ChooseFileToOpen(QtWidget(owner)->window(), request);
}

void TQtWidgetSet::MessageDlg(const std::string& title, const std::string& text) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const TRect screen = FromQRect(QGuiApplication::primaryScreen()->geometry());
  auto* label = new QLabel(QString::fromStdString(text));
  // The widest of its lines.
  const int natural = label->fontMetrics().boundingRect(QRect(), 0, label->text()).width();
  // Only when the shared layout says so does the label wrap, at the width that layout chooses;
  // otherwise it keeps its natural width and breaks only at its own newlines.
  if (TMessageDialogLayout::Wrapped(natural, screen)) {
    label->setWordWrap(true);
    label->setFixedWidth(TMessageDialogLayout::TextWidth(natural, screen));
  }
  auto* ok = new QPushButton(TMessageDialogLayout::Button);
  ok->setDefault(true);  // Esc cancels a QDialog, so the one button is the cancel button too
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  // The layout and the widgets it holds belong to the dialog and are deleted with it when this
  // call returns.
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // The dialog's size is then fixed to its content, so adjustSize gives the exact size that
  // Position centres, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  dialog.adjustSize();
  // Placed only after adjustSize, because Position needs the final width and height.
  const TPoint position = TMessageDialogLayout::Position(screen, dialog.width(), dialog.height());
  dialog.move(position.X, position.Y);
  ExecGivingFocusBack(dialog);
}

// Blocks in a nested event loop until the window's widget is hidden.
void TQtWidgetSet::RunModal(TControl& window) { RunUntilHidden(*QtWidget(window)); }

int TQtWidgetSet::Run() {
  const int result = QApplication::exec();
  // The window has gone: a call still running gets a while to end and let go of what it holds.
  FWorker.Finish(BackgroundWorkCloseWait);
  return result;
}

void TQtWidgetSet::RunInBackground(std::function<void()> work, std::function<void()> done) {
  FWorker.Start(std::move(work), [done = std::move(done)] {
    // A queued call on qApp runs done on the GUI thread's event loop, whatever thread the worker
    // finishes on.
    QMetaObject::invokeMethod(qApp, done, Qt::QueuedConnection);
  });
}

bool PlatformDisplayUsable(const char* programPath) { return DisplayUsable(programPath); }

std::unique_ptr<TWidgetSet> CreatePlatformWidgetSet(int& argc, char** argv) {
  return std::make_unique<TQtWidgetSet>(argc, argv);
}
