// The default destination of CUPS (the one lp and the word processor print to) and the margins of
// its A4 medium, or of its default medium when it names no A4. Every request goes through a
// connection of its own with a timeout, so a server that never answers frees the asking thread.
#include <cups/cups.h>

#include <memory>
#include <stdexcept>

#include "platform/printing/PlatformPrinterQuery.h"

namespace {

constexpr long double HundredthsMm = 100;
constexpr int ConnectMs = 5000;
constexpr double AnswerSeconds = 10;

using THttp = std::unique_ptr<http_t, void (*)(http_t*)>;
using TDest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;

// Null when no server takes the connection: there is no print system to ask.
THttp Connect() {
  THttp http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectMs, nullptr),
             httpClose);
  if (!http) return http;
  // No callback: a wait that runs out fails the request instead of waiting again.
  httpSetTimeout(http.get(), AnswerSeconds, nullptr, nullptr);
  return http;
}

// A user's lpoptions default counts, as it does for lp; `name` null asks for the default. Null
// when there is no such printer; throws when the server could not be asked.
TDest NamedDest(http_t* http, const char* name) {
  TDest dest(cupsGetNamedDest(http, name, nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
  // A request that timed out also ends as "not found": the connection tells them apart.
  if (!dest && (httpError(http) != 0 || (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
                                         cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)))
    throw std::runtime_error(cupsLastErrorString());
  return dest;
}

std::optional<TPrinterMargins> MediaMargins(http_t* http, cups_dest_t* dest) {
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
  if (!info) {
    if (httpError(http) != 0 || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
      throw std::runtime_error(cupsLastErrorString());
    return std::nullopt;
  }
  cups_size_t size{};
  const bool known =
      cupsGetDestMediaByName(http, dest, info, CUPS_MEDIA_A4, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
      cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
  cupsFreeDestInfo(info);
  if (!known) return std::nullopt;
  return TPrinterMargins{size.left / HundredthsMm, size.top / HundredthsMm, size.right / HundredthsMm,
                         size.bottom / HundredthsMm};
}

class TCupsPrinterQuery final : public TPrinterQuery {
 public:
  std::optional<std::string> DefaultPrinterName() const override {
    const THttp http = Connect();
    if (!http) return std::nullopt;
    const TDest dest = NamedDest(http.get(), nullptr);
    if (!dest) return std::nullopt;
    std::string name = dest->name;
    if (dest->instance) name += std::string("/") + dest->instance;
    return name;
  }

  std::optional<TPrinterMargins> Margins(const std::string& printer) const override {
    const THttp http = Connect();
    if (!http) throw std::runtime_error("no print server");
    const std::size_t slash = printer.find('/');
    const std::string queue = printer.substr(0, slash);
    const TDest dest = NamedDest(http.get(), queue.c_str());
    if (!dest) return std::nullopt;
    return MediaMargins(http.get(), dest.get());
  }
};

}  // namespace

TPrinterQuery& PlatformPrinterQuery() {
  static TCupsPrinterQuery query;
  return query;
}
