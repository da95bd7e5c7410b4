// The window's way to the printers: questions go to the printing thread (TPrinterAnswers) and
// their answers come back on the window thread, from a timer that runs while any is awaited.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/gui/Component.h"
#include "platform/printing/PrinterAnswers.h"

class TTimer;

// How long an action that needs the default printer's name waits for it before saying it cannot
// tell which printer it is.
inline constexpr std::chrono::seconds DefaultPrinterNameWait{5};

// What the window says when that wait ran out, before the action's own words.
inline constexpr const char* PrinterUnknownText =
    "Система печати не отвечает: не могу узнать, какой принтер выбран по умолчанию.";

class TPrinterWatch : public TComponent {
 public:
  explicit TPrinterWatch(TComponent* owner);
  std::string ClassName() const override { return "TPrinterWatch"; }

  // As TPrinterAnswers; the callbacks run on the window thread, under the guard.
  void AskDefaultName(std::chrono::milliseconds bound,
                      std::function<void(const TPrinterAnswers::TDefaultName&)> answered);
  void AskMargins(const std::string& printer, std::function<void()> answered);
  std::optional<std::optional<TPrinterMargins>> KnownMargins(const std::string& printer) const;

  // Hands the answers over; tests on a widget set without a clock tick it themselves.
  TTimer& Timer() const { return *FTimer; }

 private:
  void HandOver();
  // The timer runs exactly while an answer is awaited.
  void FollowWaiting();

  TPrinterAnswers FAnswers;
  TTimer* FTimer;
};
