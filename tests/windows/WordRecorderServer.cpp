// Test helper: a recording automation server process for the black-box tests. COM starts it as
// the local server of the class that Word.Application is registered to in the prefix; it
// journals every call into the file named on its command line and ends when its objects are gone.
#include <windows.h>
#include <shellapi.h>

#include "tests/windows/ComRecorder.h"
#include "tests/windows/WordRecorderClass.h"

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 2) return 2;
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  IClassFactory* factory = NewRecorderFactory(arguments[1], TRecorderBehaviour{});
  DWORD cookie = 0;
  const HRESULT status =
      CoRegisterClassObject(WordRecorderClassId, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  if (SUCCEEDED(status)) {
    WaitForSingleObject(RecorderObjectsGoneEvent(), 60000);
    CoRevokeClassObject(cookie);
  }
  factory->Release();
  CoUninitialize();
  LocalFree(arguments);
  return SUCCEEDED(status) ? 0 : 1;
}
