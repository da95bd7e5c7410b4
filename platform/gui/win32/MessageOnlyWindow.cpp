/*
 * Registers a window class for the given procedure and creates its one hidden HWND_MESSAGE window
 * under the program's module; Checked turns either failure into an exception.
 */
#include "MessageOnlyWindow.h"

#include "Win32Error.h"

HWND CreateMessageOnlyWindow(const wchar_t* className, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  Checked(RegisterClassExW(&windowClass), "RegisterClassExW");
  return Checked(CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                 nullptr),
                 "CreateWindowExW");
}
