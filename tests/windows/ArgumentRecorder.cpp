// Test helper: stands in for the program the shell starts for an address (a web browser, a mail
// program). Appends its second argument, as it arrived, as a line of the file named by the first.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 3) return 2;
  FILE* file = _wfopen(arguments[1], L"a, ccs=UTF-8");
  if (!file) return 1;
  std::fwprintf(file, L"%ls\n", arguments[2]);
  std::fclose(file);
  LocalFree(arguments);
  return 0;
}
