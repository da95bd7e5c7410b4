/*
 * Answers TPrinterQuery straight from the Windows spooler. The default printer's name comes from
 * the user's setting, and no printer is opened for it. The margins come from a device context for
 * the named printer. That context is built from the driver's default settings, forced to A4
 * portrait, and its pixel offsets and sizes are turned into millimetres. SpoolerPrinterQuery()
 * hands out one instance that keeps no state between calls.
 */
#include "platform/printing/SpoolerPrinterQuery.h"

#include <windows.h>
#include <winspool.h>

#include <stdexcept>
#include <vector>

#include "platform/text/Utf16.h"

namespace {

// The printer's own default settings with the paper set to A4 portrait; empty when the driver
// does not give them.
std::vector<BYTE> A4Settings(std::wstring& printer) {
  HANDLE handle = nullptr;
  if (!OpenPrinterW(printer.data(), &handle, nullptr)) return {};
  std::vector<BYTE> settings;
  // With no output buffer, this returns the bytes the driver's DEVMODE needs, its private part
  // included; zero or less leaves settings empty.
  const LONG size = DocumentPropertiesW(nullptr, handle, printer.data(), nullptr, nullptr, 0);
  if (size > 0) {
    settings.resize(static_cast<std::size_t>(size));
    auto* mode = reinterpret_cast<DEVMODEW*>(settings.data());
    if (DocumentPropertiesW(nullptr, handle, printer.data(), mode, nullptr, DM_OUT_BUFFER) == IDOK) {
      mode->dmFields |= DM_PAPERSIZE | DM_ORIENTATION;
      mode->dmPaperSize = DMPAPER_A4;
      mode->dmOrientation = DMORIENT_PORTRAIT;
      // Passing the buffer as both input and output lets the driver merge the A4 portrait change
      // into its settings and write the result back.
      if (DocumentPropertiesW(nullptr, handle, printer.data(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK)
        settings.clear();
    } else {
      settings.clear();
    }
  }
  // Reached on every path once OpenPrinterW succeeded, so the handle is closed whatever the
  // settings turned out to be.
  ClosePrinter(handle);
  return settings;
}

std::optional<TPrinterMargins> PrintableMargins(std::wstring& printer) {
  std::vector<BYTE> settings = A4Settings(printer);
  // Empty settings give the driver's own defaults, so the margins are then those of whatever paper
  // the printer defaults to.
  HDC dc = CreateDCW(L"WINSPOOL", printer.c_str(), nullptr,
                     settings.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(settings.data()));
  if (!dc) return std::nullopt;
  const long double dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  const int offsetX = GetDeviceCaps(dc, PHYSICALOFFSETX), offsetY = GetDeviceCaps(dc, PHYSICALOFFSETY);
  const int paperWidth = GetDeviceCaps(dc, PHYSICALWIDTH), paperHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
  const int printWidth = GetDeviceCaps(dc, HORZRES), printHeight = GetDeviceCaps(dc, VERTRES);
  DeleteDC(dc);
  // Guards the divisions below; a device that reports no resolution or paper gives "the system
  // does not say".
  if (dpiX <= 0 || dpiY <= 0 || paperWidth <= 0 || paperHeight <= 0) return std::nullopt;
  const auto mmX = [&](int pixels) { return pixels * 25.4L / dpiX; };
  const auto mmY = [&](int pixels) { return pixels * 25.4L / dpiY; };
  // For example, at 600 dpi, a paper width of 4960 px, an offset of 100 px and a printable width
  // of 4760 px give 100 px on each side: 100 × 25.4 / 600 ≈ 4.23 mm.
  return TPrinterMargins{mmX(offsetX), mmY(offsetY), mmX(paperWidth - offsetX - printWidth),
                         mmY(paperHeight - offsetY - printHeight)};
}

class TSpoolerPrinterQuery final : public TPrinterQuery {
 public:
  // Kept by the system for the user: no printer is asked.
  std::optional<std::string> DefaultPrinterName() const override {
    DWORD length = 0;
    // With no buffer, the call fails and sets length to the size needed; ERROR_FILE_NOT_FOUND
    // means the user has no default printer.
    if (!GetDefaultPrinterW(nullptr, &length) && GetLastError() == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (length == 0) throw std::runtime_error("GetDefaultPrinterW failed");
    std::wstring name(length, L'\0');
    if (!GetDefaultPrinterW(name.data(), &length)) throw std::runtime_error("GetDefaultPrinterW failed");
    // length counts the terminating null: "Office" gives 7, cut to 6.
    name.resize(length > 0 ? length - 1 : 0);
    return ToUtf8(std::u16string(name.begin(), name.end()));
  }

  std::optional<TPrinterMargins> Margins(const std::string& printer) const override {
    const std::u16string utf16 = ToUtf16(printer);
    // wchar_t is 16 bits on Windows, so the UTF-16 units copy straight across.
    std::wstring name(utf16.begin(), utf16.end());
    return PrintableMargins(name);
  }
};

}  // namespace

TPrinterQuery& SpoolerPrinterQuery() {
  static TSpoolerPrinterQuery query;
  return query;
}
