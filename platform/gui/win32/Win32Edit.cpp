/*
 * Puts a single-line system EDIT with a sunken border inside the control's window and takes over
 * its non-client messages. The frame calculation shrinks the client area to one line, centred, and
 * the non-client paint fills the band left above and below with the brush the parent gives the
 * field. Font and enable changes make that frame recalculate or repaint.
 */
#include "Win32Edit.h"

#include "Win32Convert.h"

TWin32EditPeer::TWin32EditPeer(TControl& control, const TPeerStyle& style)
    : TWin32NativePeer(control, style, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

void TWin32EditPeer::SetText(const std::string& text) { SetWindowTextW(EditWindow(), Wide(text).c_str()); }

std::string TWin32EditPeer::Text() const { return Narrow(NativeText()); }

void TWin32EditPeer::SelectAll() { SendMessageW(EditWindow(), EM_SETSEL, 0, -1); }

int TWin32EditPeer::LineHeight() const {
  // Selects the EDIT's font into the window's DC, reads the line height, and puts the old object
  // back before the DC is released.
  const HDC dc = GetDC(EditWindow());
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(EditWindow(), WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(EditWindow(), dc);
  return metrics.tmHeight;
}

void TWin32EditPeer::PaintPadding() {
  RECT window{}, client{};
  GetWindowRect(EditWindow(), &window);
  GetClientRect(EditWindow(), &client);
  // Mapped to the screen and offset by the window's corner, the client rectangle is in the same
  // window coordinates as `inner`.
  MapWindowPoints(EditWindow(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -window.left, -window.top);
  RECT inner{0, 0, window.right - window.left, window.bottom - window.top};
  // `inner` is the whole window less the sunken edge, so the border the system draws is not
  // painted over.
  InflateRect(&inner, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  const HDC dc = GetWindowDC(EditWindow());
  // The brush the field paints its text's background with, asked as the field asks it.
  const UINT ask = IsWindowEnabled(EditWindow()) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(EditWindow()), ask, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(EditWindow())));
  // Only the band outside the client area is filled; the text area stays the EDIT's to paint.
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  FillRect(dc, &inner, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
  ReleaseDC(EditWindow(), dc);
}

LRESULT TWin32EditPeer::HandleNativeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      const LRESULT result = CallNative(message, wParam, lParam);
      // Both forms of the message start with the client rectangle.
      RECT& client = *reinterpret_cast<RECT*>(lParam);
      // The spare height is split with the odd pixel below. A 30-pixel client with 16-pixel lines
      // has 14 spare: 7 above and 7 below. With 15 spare it is 7 above and 8 below. At 1 or less
      // nothing moves.
      const int spare = client.bottom - client.top - LineHeight();
      if (spare > 1) {
        client.top += spare / 2;
        client.bottom -= spare - spare / 2;
      }
      return result;
    }
    case WM_NCPAINT: {
      const LRESULT result = CallNative(message, wParam, lParam);
      PaintPadding();
      return result;
    }
    case WM_NCHITTEST:
      // A press above or below the line still places the caret.
      return HTCLIENT;
    case WM_SETFONT: {
      const LRESULT result = CallNative(message, wParam, lParam);
      // SWP_FRAMECHANGED brings a fresh WM_NCCALCSIZE, so the centring follows the new line
      // height.
      SetWindowPos(EditWindow(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return result;
    }
    case WM_ENABLE: {
      const LRESULT result = CallNative(message, wParam, lParam);
      // The padding's brush is asked for by enabled state, so the frame is repainted to match.
      RedrawWindow(EditWindow(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      return result;
    }
    default:
      return TWin32NativePeer::HandleNativeMessage(message, wParam, lParam);
  }
}
