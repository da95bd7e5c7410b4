// Single-threaded apartment on Windows; Linux objects live in-process and need none.
#include "platform/automation/ComApartment.h"

#ifdef _WIN32
#include <objbase.h>

TComApartment::TComApartment() : FInitialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

TComApartment::~TComApartment() {
  if (FInitialised) CoUninitialize();
}
#else
TComApartment::TComApartment() = default;
TComApartment::~TComApartment() = default;
#endif
