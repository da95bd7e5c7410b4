// The default destination of CUPS (the one lp and the word processor print to) and the margins of
// its A4 medium, or of its default medium when it names no A4.
#include <cups/cups.h>

#include <memory>

#include "platform/printing/PlatformPrinterQuery.h"

namespace {

constexpr long double HundredthsMm = 100;

std::optional<TPrinterMargins> MediaMargins(cups_dest_t* dest) {
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  if (!info) return std::nullopt;
  cups_size_t size{};
  const bool known =
      cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
      cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
  cupsFreeDestInfo(info);
  if (!known) return std::nullopt;
  return TPrinterMargins{size.left / HundredthsMm, size.top / HundredthsMm, size.right / HundredthsMm,
                         size.bottom / HundredthsMm};
}

class TCupsPrinterQuery final : public TPrinterQuery {
 public:
  std::optional<TDefaultPrinter> DefaultPrinter() const override {
    // A user's lpoptions default counts, as it does for lp.
    std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!dest) return std::nullopt;
    std::string name = dest->name;
    if (dest->instance) name += std::string("/") + dest->instance;
    return TDefaultPrinter{name, MediaMargins(dest.get())};
  }
};

}  // namespace

TPrinterQuery& PlatformPrinterQuery() {
  static TCupsPrinterQuery query;
  return query;
}
