// The printer helper: answers the program's printer questions from the spooler, one line at a
// time (PrinterHelperProtocol.h), until its standard input ends.
#include <windows.h>

#include <string>

#include "platform/printing/PrinterHelperProtocol.h"
#include "platform/printing/SpoolerPrinterQuery.h"

namespace {

bool WriteAll(HANDLE to, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    DWORD wrote = 0;
    if (!WriteFile(to, text.data() + done, static_cast<DWORD>(text.size() - done), &wrote, nullptr)) return false;
    done += wrote;
  }
  return true;
}

}  // namespace

int main() {
  const HANDLE in = GetStdHandle(STD_INPUT_HANDLE), out = GetStdHandle(STD_OUTPUT_HANDLE);
  std::string pending;
  for (;;) {
    std::size_t end;
    while ((end = pending.find('\n')) == std::string::npos) {
      char bytes[1024];
      DWORD got = 0;
      // The program has gone, or closed its end: nobody asks any more.
      if (!ReadFile(in, bytes, sizeof(bytes), &got, nullptr) || got == 0) return 0;
      pending.append(bytes, got);
    }
    const std::string request = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (!WriteAll(out, AnswerPrinterRequest(request, SpoolerPrinterQuery()) + "\n")) return 0;
  }
}
