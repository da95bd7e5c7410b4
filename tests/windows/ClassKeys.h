// Test helper: machine-wide class keys (Wine reads no per-user ones) for the lifetime of the
// object: a programmatic identifier mapped to a class, and optionally the class's local server.
#pragma once

#include <windows.h>

#include <string>

class TClassKeys {
 public:
  TClassKeys(std::wstring progId, const CLSID& classId, const std::wstring& localServerCommand = L"");
  ~TClassKeys();
  TClassKeys(const TClassKeys&) = delete;
  TClassKeys& operator=(const TClassKeys&) = delete;

 private:
  std::wstring FProgIdKey, FClassKey;
};
