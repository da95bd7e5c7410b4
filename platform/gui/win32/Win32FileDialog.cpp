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

// The common dialogs' library, loaded at the first choice, not with the program: under Wine it
// loads the spooler, which lists the CUPS printers under the loader's lock, and with a print
// server that never answers the program's window would wait minutes to appear. Then only this
// first choice waits.
struct TCommonDialogs {
  BOOL(WINAPI* GetOpenFileName)(OPENFILENAMEW*) = nullptr;
  DWORD(WINAPI* ExtendedError)() = nullptr;
};

template <typename F>
void Find(HMODULE library, const char* name, F& function) {
  // Through the generic function pointer, which casts to any other without a warning.
  function = reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

const TCommonDialogs& CommonDialogs() {
  static const TCommonDialogs dialogs = [] {
    TCommonDialogs found;
    // Kept for the run.
    if (const HMODULE library = LoadLibraryW(L"comdlg32.dll")) {
      Find(library, "GetOpenFileNameW", found.GetOpenFileName);
      Find(library, "CommDlgExtendedError", found.ExtendedError);
    }
    return found;
  }();
  if (!dialogs.GetOpenFileName || !dialogs.ExtendedError)
    throw std::runtime_error("Окно выбора файла не открылось: системная библиотека comdlg32.dll не загружается");
  return dialogs;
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
  const TCommonDialogs& dialogs = CommonDialogs();
  if (dialogs.GetOpenFileName(&dialog)) return Narrow(path.data());
  // Zero: the user cancelled; anything else is the dialog's failure.
  if (const DWORD failure = dialogs.ExtendedError())
    throw std::runtime_error("Окно выбора файла не открылось: ошибка " + std::to_string(failure) + " (GetOpenFileNameW)");
  return std::nullopt;
}
