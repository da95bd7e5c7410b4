// A printer query that answers what the test says, installed for its lifetime. It answers on the
// printing thread: a test changes it through its functions only.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "platform/printing/PrinterQuery.h"

// The fake's default printer: its name and what it says of its margins.
struct TDefaultPrinter {
  std::string Name;
  std::optional<TPrinterMargins> Margins;
};

class TFakePrinterQuery final : public TPrinterQuery {
 public:
  explicit TFakePrinterQuery(std::optional<TDefaultPrinter> printer = std::nullopt) : FPrinter(std::move(printer)) {
    SetPrinterQuery(this);
  }
  // Questions held meet a printer that answers at last.
  ~TFakePrinterQuery() override {
    Release();
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FRunning == 0; });
    SetPrinterQuery(nullptr);
  }
  TFakePrinterQuery(const TFakePrinterQuery&) = delete;
  TFakePrinterQuery& operator=(const TFakePrinterQuery&) = delete;

  std::optional<std::string> DefaultPrinterName() const override {
    return Answer([this]() -> std::optional<std::string> {
      return FPrinter ? std::optional<std::string>(FPrinter->Name) : std::nullopt;
    });
  }
  std::optional<TPrinterMargins> Margins(const std::string& printer) const override {
    return Answer([&]() -> std::optional<TPrinterMargins> {
      return FPrinter && FPrinter->Name == printer ? FPrinter->Margins : std::nullopt;
    });
  }

  void Set(std::optional<TDefaultPrinter> printer) {
    const std::lock_guard lock(FMutex);
    FPrinter = std::move(printer);
  }
  // Questions wait until Release, as on a server that accepts and does not answer.
  void Hold() {
    const std::lock_guard lock(FMutex);
    FHeld = true;
  }
  void Release() {
    const std::lock_guard lock(FMutex);
    FHeld = false;
    FChanged.notify_all();
  }
  // Questions fail, as when the system cannot be asked.
  void SetFailing(bool failing) {
    const std::lock_guard lock(FMutex);
    FFailing = failing;
  }
  // Questions begun so far, held ones included.
  int Asked() const {
    const std::lock_guard lock(FMutex);
    return FAsked;
  }

 private:
  template <typename F>
  std::invoke_result_t<F> Answer(F answer) const {
    std::unique_lock lock(FMutex);
    ++FAsked;
    ++FRunning;
    FChanged.notify_all();
    FChanged.wait(lock, [this] { return !FHeld; });
    --FRunning;
    FChanged.notify_all();
    if (FFailing) throw std::runtime_error("the fake printer does not answer");
    return answer();
  }

  mutable std::mutex FMutex;
  mutable std::condition_variable FChanged;
  std::optional<TDefaultPrinter> FPrinter;
  bool FHeld = false;
  bool FFailing = false;
  mutable int FAsked = 0;
  mutable int FRunning = 0;
};
