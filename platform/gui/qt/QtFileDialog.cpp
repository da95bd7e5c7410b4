#include "QtFileDialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include "QtModalLoop.h"

namespace {

// Qt reads a filter's patterns from the parentheses at its end; those are hidden, so the name
// shows as the program gave it. Qt's "*.*" would pass over names without a dot.
QString QtFilter(const TFileFilter& filter) {
  QStringList patterns;
  for (const std::string& pattern : filter.Patterns)
    patterns.append(pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(pattern));
  return QString::fromStdString(filter.Name) + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(QWidget* owner, const TOpenFileRequest& request) {
  QStringList filters;
  for (const TFileFilter& filter : request.Filters) filters.append(QtFilter(filter));
  QFileDialog dialog(owner, QString::fromStdString(request.Title), QString::fromStdString(request.Folder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(filters);
  const QPointer<QWidget> keyboardOwner = owner;
  const int result = dialog.exec();
  GiveKeyboardBack(keyboardOwner);
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}
