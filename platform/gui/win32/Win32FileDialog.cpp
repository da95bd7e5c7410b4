#include "Win32FileDialog.h"

#include <commdlg.h>

#include <stdexcept>
#include <vector>

#include "Win32Convert.h"

namespace {

// Pairs of a shown name and its patterns ("*.csv;*.txt"), each ended by a null, the list by another.
std::wstring FilterList(const std::vector<TFileFilter>& filters) {
  std::wstring list;
  for (const TFileFilter& filter : filters) {
    list += Wide(filter.Name);
    list += L'\0';
    for (std::size_t i = 0; i < filter.Patterns.size(); ++i) {
      if (i > 0) list += L';';
      list += Wide(filter.Patterns[i]);
    }
    list += L'\0';
  }
  list += L'\0';
  return list;
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(HWND owner, const TOpenFileRequest& request) {
  const std::wstring filters = FilterList(request.Filters);
  const std::wstring title = Wide(request.Title);
  const std::wstring folder = Wide(request.Folder);
  // Room for the longest path the system takes.
  std::vector<wchar_t> path(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = request.Filters.empty() ? nullptr : filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  // The working folder stays where it was: the program finds its templates from it.
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (GetOpenFileNameW(&dialog)) return Narrow(path.data());
  // Zero: the user cancelled; anything else is the dialog's failure.
  if (const DWORD failure = CommDlgExtendedError())
    throw std::runtime_error("Окно выбора файла не открылось: ошибка " + std::to_string(failure) + " (GetOpenFileNameW)");
  return std::nullopt;
}
