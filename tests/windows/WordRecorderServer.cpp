// Test helper: a recording automation server process for the black-box tests. COM starts it as
// the local server of the class that Word.Application is registered to in the prefix; it
// journals every call into the file named on its command line and ends when its objects are gone.
// With --fail-add after the journal, Documents.Add fails with a described exception; with
// --until <file>, it serves at once whatever its objects do until that file exists (a soak's many
// calls need not wait for a server to start each time).
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "tests/windows/ComRecorder.h"
#include "tests/windows/WordRecorderClass.h"

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 2) return 2;
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  TRecorderBehaviour behaviour;
  if (count > 2 && std::wstring(arguments[2]) == L"--fail-add")
    behaviour = {TRecorderBehaviour::TFailure::Exception, L"Add", static_cast<HRESULT>(0x800A1436),
                 L"Файл шаблона не найден.\r\n"};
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
