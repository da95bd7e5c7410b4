#include "app/PrinterWatch.h"

#include "platform/gui/Application.h"
#include "platform/gui/Timer.h"

namespace {

// Often enough that an answer seems immediate; the timer stops when nothing is awaited.
constexpr int HandOverMs = 25;

}  // namespace

TPrinterWatch::TPrinterWatch(TComponent* owner) : TComponent(owner), FTimer(new TTimer(this)) {
  SetName("PrinterWatch");
  FTimer->SetEnabled(false);
  FTimer->SetInterval(HandOverMs);
  FTimer->OnTimer = [this] { HandOver(); };
}

void TPrinterWatch::AskDefaultName(std::chrono::milliseconds bound,
                                   std::function<void(const TPrinterAnswers::TDefaultName&)> answered) {
  // Each under the guard of its own, so a failing one leaves the others to run.
  FAnswers.AskDefaultName(bound, [answered = std::move(answered)](const TPrinterAnswers::TDefaultName& name) {
    Application().Guard([&] { answered(name); });
  });
  FollowWaiting();
}

void TPrinterWatch::AskMargins(const std::string& printer, std::function<void()> answered) {
  FAnswers.AskMargins(printer, [answered = std::move(answered)] { Application().Guard(answered); });
  FollowWaiting();
}

std::optional<std::optional<TPrinterMargins>> TPrinterWatch::KnownMargins(const std::string& printer) const {
  return FAnswers.KnownMargins(printer);
}

void TPrinterWatch::HandOver() {
  // An answer may open a dialog whose loop ticks this timer again: it finds the rest.
  FAnswers.Poll();
  FollowWaiting();
}

void TPrinterWatch::FollowWaiting() {
  const bool waiting = FAnswers.Waiting();
  if (FTimer->Enabled() != waiting) FTimer->SetEnabled(waiting);
}
