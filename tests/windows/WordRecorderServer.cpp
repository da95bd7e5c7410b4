// Test helper: a recording automation server process for the black-box tests. COM starts it as
// the local server of the class that Word.Application is registered to in the prefix; it
// journals every call into the file named on its command line and ends when its objects are gone.
// Switches after the journal: --fail-add makes Documents.Add fail with a described exception;
// --add-delay <milliseconds> makes it take that long, as a slow Word's does; --reject-first <n>
// turns the first n calls away as busy, as a starting Word does; --until <file> serves
// at once whatever its objects do until that file exists (a soak's many calls need not wait for a
// server to start each time).
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

#include "tests/windows/ComRecorder.h"
#include "tests/windows/WordRecorderClass.h"

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 2) return 2;
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  TRecorderBehaviour behaviour;
  for (int i = 2; i < count; ++i) {
    const std::wstring option = arguments[i];
    if (option == L"--fail-add") {
      behaviour.Failure = TRecorderBehaviour::TFailure::Exception;
      behaviour.Member = L"Add";
      behaviour.Code = static_cast<HRESULT>(0x800A1436);
      behaviour.Description = L"Файл шаблона не найден.\r\n";
    } else if (option == L"--add-delay" && i + 1 < count) {
      behaviour.AddDelay = static_cast<DWORD>(std::wcstoul(arguments[++i], nullptr, 10));
    } else if (option == L"--reject-first" && i + 1 < count) {
      behaviour.RejectFirst = static_cast<int>(std::wcstol(arguments[++i], nullptr, 10));
    }
  }
  IClassFactory* factory = NewRecorderFactory(arguments[1], behaviour);
  DWORD cookie = 0;
  const HRESULT status =
      CoRegisterClassObject(WordRecorderClassId, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  if (SUCCEEDED(status)) {
    if (count > 3 && std::wstring(arguments[2]) == L"--until") {
      // Ten minutes at the most, should the file never come.
      for (int tenths = 0; tenths < 6000 && GetFileAttributesW(arguments[3]) == INVALID_FILE_ATTRIBUTES; ++tenths)
        Sleep(100);
    } else {
      WaitForSingleObject(RecorderObjectsGoneEvent(), 60000);
    }
    CoRevokeClassObject(cookie);
  }
  factory->Release();
  CoUninitialize();
  LocalFree(arguments);
  return SUCCEEDED(status) ? 0 : 1;
}
