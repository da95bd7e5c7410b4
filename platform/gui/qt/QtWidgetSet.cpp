#include "QtWidgetSet.h"

#include <QDialog>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ControlWidget.h"
#include "DisplayCheck.h"
#include "QtAccessible.h"
#include "QtConvert.h"
#include "QtPeer.h"
#include "QtTimerPeer.h"
#include "RankListWidget.h"

TQtWidgetSet::TQtWidgetSet(int& argc, char** argv) : FApplication(argc, argv) {
  ReleaseDisplayCheck();
  InstallFontSubstitutions();
  InstallAccessibility();
}

std::unique_ptr<TControlPeer> TQtWidgetSet::CreatePeer(TControl& control, const TPeerStyle& style) {
  QWidget* widget = nullptr;
  if (style.TopLevel) {
    widget = new TFormWidget(control);
    widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  } else if (style.Popup) {
    widget = new TControlWidget(control);
    widget->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    widget = new TControlWidget(control);
  }
  if (!style.AcceptsMouse) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (style.Focusable) widget->setFocusPolicy(Qt::StrongFocus);
  if (style.Cursor == TCursor::HandPoint) widget->setCursor(Qt::PointingHandCursor);
  return std::make_unique<TQtPeer>(widget, style.TopLevel);
}

std::unique_ptr<TControlPeer> TQtWidgetSet::CreateListPeer() {
  auto* list = new TRankListWidget;
  return std::make_unique<TQtPeer>(list, false, &list->Model());
}

std::unique_ptr<TTimerPeer> TQtWidgetSet::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<TQtTimerPeer>(timer);
}

std::string TQtWidgetSet::ProgramPath() const { return QCoreApplication::applicationFilePath().toStdString(); }

void TQtWidgetSet::SetProgramIcon(const TPicture& icon) {
  const QImage view(icon.Pixels.data(), icon.Width, icon.Height, icon.Width * 4, QImage::Format_ARGB32);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(view.copy())));
}

TRect TQtWidgetSet::DesktopRect() const { return FromQRect(QGuiApplication::primaryScreen()->virtualGeometry()); }

int TQtWidgetSet::TextWidth(const TFont& font, const std::string& text) const {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int TQtWidgetSet::HintDelay() const {
  return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

void TQtWidgetSet::Beep() { QApplication::beep(); }

void TQtWidgetSet::ErrorBox(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void TQtWidgetSet::MessageDlg(const std::string& title, const std::string& text) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QScreen* screen = QGuiApplication::primaryScreen();
  auto* label = new QLabel(QString::fromStdString(text));
  // One line while it fits in half the screen's width; wrapped at that width beyond.
  const int widest = screen->geometry().width() / 2;
  if (label->fontMetrics().horizontalAdvance(label->text()) > widest) {
    label->setWordWrap(true);
    label->setFixedWidth(widest);
  }
  auto* ok = new QPushButton("OK");
  ok->setDefault(true);  // Esc cancels a QDialog, so the one button is the cancel button too
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  dialog.adjustSize();
  dialog.move(screen->geometry().center() - dialog.rect().center());
  dialog.exec();
}

int TQtWidgetSet::Run() { return QApplication::exec(); }

bool PlatformDisplayUsable(const char* programPath) { return DisplayUsable(programPath); }

std::unique_ptr<TWidgetSet> CreatePlatformWidgetSet(int& argc, char** argv) {
  return std::make_unique<TQtWidgetSet>(argc, argv);
}
