/*
 * Wraps a multi-line system EDIT and translates between the layer's text and the EDIT's. Line ends
 * become CR LF going in and lone LF coming out. Caret positions are counted in code points on the
 * layer's side and in UTF-16 units on the EDIT's, using two walks over the EDIT's current text.
 */
#include "Win32Memo.h"

#include "Win32Convert.h"

namespace {

std::wstring WithCrLf(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A LF already preceded by CR is left alone: "a\nb" becomes "a\r\nb", while "a\r\nb" stays as
    // it is.
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result += L'\r';
    result += text[i];
  }
  return result;
}

std::wstring WithoutCr(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')) result += text[i];
  return result;
}

// How many of the layer's code points the first `units` UTF-16 units of the EDIT's text hold: a
// surrogate pair and a CR LF are one each.
int CodePointsBefore(const std::wstring& text, std::size_t units) {
  int count = 0;
  // For "a\r\nb" with 3 units: 'a' counts one, then the CR LF is skipped over as a pair and counts
  // one, giving 2.
  for (std::size_t i = 0; i < units && i < text.size(); ++i, ++count) {
    const bool pair = (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size()) ||
                      (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n');
    if (pair) ++i;
  }
  return count;
}

std::size_t UnitsBefore(const std::wstring& text, int codePoints) {
  std::size_t i = 0;
  // This is the reverse walk: 2 code points of "a\r\nb" give 3 units.
  for (int passed = 0; passed < codePoints && i < text.size(); ++passed) {
    const bool pair = (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size()) ||
                      (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n');
    i += pair ? 2 : 1;
  }
  return i;
}

}  // namespace

TWin32MemoPeer::TWin32MemoPeer(TControl& control, const TPeerStyle& style)
    : TWin32NativePeer(control, style, L"EDIT", WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                       WS_EX_CLIENTEDGE) {}

bool TWin32MemoPeer::PassesOn(WPARAM key) const {
  // Return without Ctrl stays with the EDIT, whose ES_WANTRETURN turns it into a new line.
  return key == VK_TAB || key == VK_ESCAPE || (key == VK_RETURN && GetKeyState(VK_CONTROL) < 0);
}

void TWin32MemoPeer::SetText(const std::string& text) {
  SetWindowTextW(NativeWindow(), WithCrLf(Wide(text)).c_str());
}

std::string TWin32MemoPeer::Text() const { return Narrow(WithoutCr(NativeText())); }

void TWin32MemoPeer::SelectAll() { SendMessageW(NativeWindow(), EM_SETSEL, 0, -1); }

int TWin32MemoPeer::CaretPosition() const {
  DWORD start = 0, end = 0;
  // The end of the selection is taken as the caret.
  SendMessageW(NativeWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return CodePointsBefore(NativeText(), end);
}

void TWin32MemoPeer::SetCaretPosition(int position) {
  const auto units = static_cast<WPARAM>(UnitsBefore(NativeText(), position));
  // Equal start and end collapse any selection to the caret, and EM_SCROLLCARET brings the caret
  // into view.
  SendMessageW(NativeWindow(), EM_SETSEL, units, static_cast<LPARAM>(units));
  SendMessageW(NativeWindow(), EM_SCROLLCARET, 0, 0);
}

void TWin32MemoPeer::InsertAtCaret(const std::string& text) {
  // As typed: the user can undo it.
  SendMessageW(NativeWindow(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WithCrLf(Wide(text)).c_str()));
}
