#include "MessageDialog.h"

#include <algorithm>

#include "Win32Convert.h"
#include "Win32Dpi.h"

namespace {

const int Margin = 12;
const int ButtonWidth = 75;
const int ButtonHeight = 23;
const int TextId = 100;

struct TDialogText {
  std::wstring Title;
  std::wstring Text;
};

HFONT DialogFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  // Cyrillic whatever the system's code page is.
  metrics.lfMessageFont.lfCharSet = RUSSIAN_CHARSET;
  static const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  return font;
}

void Layout(HWND dialog, const TDialogText& content) {
  const HFONT font = DialogFont();
  // The box's measures are logical pixels; the system's font is at its density already.
  const TDpiScale scale = WindowScale(dialog);
  const int margin = scale.Edge(Margin);
  const int buttonWidth = scale.Edge(ButtonWidth);
  const int buttonHeight = scale.Edge(ButtonHeight);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const HDC dc = GetDC(dialog);
  const HGDIOBJ old = SelectObject(dc, font);
  RECT textBox{0, 0, screenWidth / 2, 0};
  DrawTextW(dc, content.Text.c_str(), -1, &textBox, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);

  const int clientWidth = std::max<int>(textBox.right, buttonWidth) + 2 * margin;
  const int clientHeight = textBox.bottom + buttonHeight + 3 * margin;
  const HWND text = CreateWindowExW(0, L"STATIC", content.Text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                    margin, margin, textBox.right, textBox.bottom, dialog,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(TextId)), nullptr, nullptr);
  const HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                  (clientWidth - buttonWidth) / 2, clientHeight - margin - buttonHeight, buttonWidth,
                                  buttonHeight, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr,
                                  nullptr);
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  const RECT frame = FrameForClient(clientWidth, clientHeight, dialog, scale);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(dialog, nullptr, (screenWidth - width) / 2, (screenHeight - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(dialog, content.Title.c_str());
  SetFocus(ok);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Layout(dialog, *reinterpret_cast<const TDialogText*>(lParam));
      return FALSE;  // the focus is set already
    case WM_COMMAND:
      // OK, Enter and Esc all close it.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowMessageDialog(HWND owner, const std::string& title, const std::string& text) {
  // An empty template: the text and the button are made at run time, sized to the text.
  struct alignas(4) {
    DLGTEMPLATE Header;
    WORD Menu = 0, WindowClass = 0, Title = 0;
  } dialogTemplate{};
  dialogTemplate.Header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const TDialogText content{Wide(title), Wide(text)};
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.Header, owner, DialogProc,
                          reinterpret_cast<LPARAM>(&content));
}
