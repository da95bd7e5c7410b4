/*
 * Shows a modal message box built at run time. ShowMessageDialog passes an in-memory template with
 * no controls and hands the wide title and text through the LPARAM. On WM_INITDIALOG, Layout
 * measures the text in the system's message font, creates the static text and the OK button, sizes
 * the frame around that client area and places it using TMessageDialogLayout. Every message goes
 * through GuardedCall, so an exception never crosses the dialog manager. WM_GETOBJECT returns the
 * accessible object built over the two child windows.
 */
#include "MessageDialog.h"

#include <algorithm>

#include "GuardedCall.h"
#include "MessageDialogAccessible.h"
#include "Win32Convert.h"
#include "Win32Error.h"
#include "platform/gui/MessageDialogLayout.h"
#include "Win32Dpi.h"

namespace {

// Logical pixels, scaled to the window's density in Layout; at a scale of one the button is 75 by
// 23.
const int Margin = 12;
const int ButtonWidth = 75;
const int ButtonHeight = 23;
// GetDlgItem finds the text control by this id when WM_GETOBJECT arrives.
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
  // The font is made once, from the metrics read on the first call; later calls read the metrics
  // again but still return that same font.
  static const HFONT font = Checked(CreateFontIndirectW(&metrics.lfMessageFont), "CreateFontIndirectW");
  return font;
}

void Layout(HWND dialog, const TDialogText& content) {
  const HFONT font = DialogFont();
  // The box's measures are logical pixels; the system's font is at its density already.
  const TDpiScale scale = WindowScale(dialog);
  const int margin = scale.Edge(Margin);
  const int buttonWidth = scale.Edge(ButtonWidth);
  const int buttonHeight = scale.Edge(ButtonHeight);
  const TRect screen = Bounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const HDC dc = Checked(GetDC(dialog), "GetDC");
  const HGDIOBJ old = SelectObject(dc, font);
  RECT natural{0, 0, 0, 0};
  // Without DT_WORDBREAK, lines break only at newlines, so this gives the text's natural width.
  // TextWidth limits that width against the screen, and the second measure wraps to the limit and
  // yields the height.
  DrawTextW(dc, content.Text.c_str(), -1, &natural, DT_CALCRECT | DT_NOPREFIX);
  RECT textBox{0, 0, TMessageDialogLayout::TextWidth(natural.right, screen), 0};
  DrawTextW(dc, content.Text.c_str(), -1, &textBox, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);

  // The wider of text and button, plus a margin on each side. The height holds the text and the
  // button plus three margins: top, between and bottom. Example at scale one: text 200 by 40 gives
  // a client of 224 by 99, and the button sits at x (224 − 75) / 2 = 74, y 99 − 12 − 23 = 64.
  const int clientWidth = std::max<int>(textBox.right, buttonWidth) + 2 * margin;
  const int clientHeight = textBox.bottom + buttonHeight + 3 * margin;
  const HWND text = Checked(CreateWindowExW(0, L"STATIC", content.Text.c_str(),
                                            WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, margin, margin,
                                            textBox.right, textBox.bottom, dialog,
                                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(TextId)), nullptr, nullptr),
                            "CreateWindowExW");
  const HWND ok = Checked(CreateWindowExW(0, L"BUTTON", Wide(TMessageDialogLayout::Button).c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                          (clientWidth - buttonWidth) / 2, clientHeight - margin - buttonHeight,
                                          buttonWidth, buttonHeight, dialog,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr),
                          "CreateWindowExW");
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  // Adds the caption and borders at the window's scale; the whole frame, not the client area, is
  // what gets positioned on screen.
  const RECT frame = FrameForClient(clientWidth, clientHeight, dialog, scale);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const TPoint position = TMessageDialogLayout::Position(screen, width, height);
  SetWindowPos(dialog, nullptr, position.X, position.Y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(dialog, content.Title.c_str());
  SetFocus(ok);
}

INT_PTR HandleDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      try {
        // The TDialogText lives on ShowMessageDialog's stack for the whole modal run, so this
        // pointer stays valid.
        Layout(dialog, *reinterpret_cast<const TDialogText*>(lParam));
      } catch (...) {
        // A dialog without its text or button could not be closed.
        EndDialog(dialog, IDCANCEL);
        // The rethrow reaches GuardedCall in DialogProc, which shows the error and answers FALSE.
        throw;
      }
      return FALSE;  // the focus is set already
    case WM_COMMAND:
      // OK, Enter and Esc all close it.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, IDOK);
      return TRUE;
    case WM_GETOBJECT:
      if (const LRESULT object = MessageDialogObjectResult(dialog, GetDlgItem(dialog, TextId), GetDlgItem(dialog, IDOK),
                                                           wParam, lParam)) {
        // A dialog procedure returns a message's result through DWLP_MSGRESULT; its own return
        // value only says whether it handled the message.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, object);
        return TRUE;
      }
      // Zero from MessageDialogObjectResult leaves the dialog manager to answer with the standard
      // object.
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedCall([&] { return HandleDialogMessage(dialog, message, wParam, lParam); }, INT_PTR(FALSE));
}

}  // namespace

void ShowMessageDialog(HWND owner, const std::string& title, const std::string& text) {
  // An empty template: the text and the button are made at run time, sized to the text.
  struct alignas(4) {
    DLGTEMPLATE Header;
    WORD Menu = 0, WindowClass = 0, Title = 0;
  } dialogTemplate{};
  // Without DS_SETFONT the dialog keeps the system font; the controls get DialogFont through
  // WM_SETFONT instead.
  dialogTemplate.Header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const TDialogText content{Wide(title), Wide(text)};
  // Only -1, a dialog that could not be created, is an error here; the value passed to EndDialog
  // is ignored.
  if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.Header, owner, DialogProc,
                              reinterpret_cast<LPARAM>(&content)) == -1)
    throw EWin32Error("DialogBoxIndirectParamW");
}
