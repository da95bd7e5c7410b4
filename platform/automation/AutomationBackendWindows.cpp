// The Windows backend: classes from the system registry through COM, texts from the system.
#include <windows.h>
#include <objbase.h>

#include "platform/automation/AutomationBackend.h"
#include "platform/automation/AutomationError.h"
#include "platform/automation/ComDispatch.h"
#include "platform/text/Utf16.h"

// Resolves the programmatic identifier to a class identifier through the system registry, then
// creates the object and asks for its dispatch interface. A failing status from either step is
// returned unchanged, and the caller turns it into an error.
THResult CreateDispatchObject(const std::u16string& progId, TDispatchRef& object) {
  CLSID classId;
  HRESULT status = CLSIDFromProgID(reinterpret_cast<LPCOLESTR>(progId.c_str()), &classId);
  if (FAILED(status)) return status;
  IDispatch* dispatch = nullptr;
  status = CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                            reinterpret_cast<void**>(&dispatch));
  if (FAILED(status)) return status;
  // The reference CoCreateInstance handed out is wrapped at once, so it is released with the last
  // TDispatchRef.
  object = TComDispatch::Take(dispatch);
  return S_OK;
}

std::string SystemErrorText(THResult code) {
  LPWSTR buffer = nullptr;
  // The system allocates the buffer and picks the language. When it has no text, length is 0, so
  // the result is empty and CodeText falls back to the hexadecimal form.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code), 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::u16string text(reinterpret_cast<const char16_t*>(buffer), length);
  LocalFree(buffer);
  // Trailing line breaks and the final period are cut here, the same way as for server
  // descriptions.
  return ToUtf8(TrimDescription(text));
}

TLcid ThreadLocale() { return GetThreadLocale(); }
