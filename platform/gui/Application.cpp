#include "Application.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

std::string TApplication::TitleFromPath(const std::string& programPath) {
  QString name = QFileInfo(QString::fromStdString(programPath)).fileName();
  name = name.left(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
  if (name.isEmpty()) return {};
  return (name.left(1) + name.mid(1).toLower()).toStdString();
}

std::string TApplication::ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown error");
  }
}

void TApplication::ShowException(const std::string& message) { ErrorBox(ErrorBoxText(message)); }

bool TApplication::Intercepted(const TBoxRequest& request) {
  if (!FInterceptor) return false;
  FInterceptor(request);
  return true;
}

void TApplication::ErrorBox(const std::string& text) {
  if (Intercepted({TBoxRequest::TIcon::Stop, FTitle, text, {"OK"}})) return;
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(FTitle),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void TApplication::MessageDlg(const std::string& text) {
  if (Intercepted({TBoxRequest::TIcon::None, FTitle, text, {"OK"}})) return;
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(FTitle));
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  QScreen* screen = QGuiApplication::primaryScreen();
  auto* label = new QLabel(QString::fromStdString(text));
  label->setWordWrap(true);
  label->setMaximumWidth(screen->geometry().width() / 2);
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

TApplication& Application() {
  static TApplication application = [] {
    TApplication app;
    app.SetTitle(TApplication::TitleFromPath(QCoreApplication::applicationFilePath().toStdString()));
    return app;
  }();
  return application;
}
