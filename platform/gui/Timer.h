// Message-based timer: ticks are delivered by the event loop, one at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Component.h"

class TTimerPeer;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  std::string ClassName() const override { return "TTimer"; }

  int Interval() const { return FInterval; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return FEnabled; }
  // Enabling a running timer does not restart it.
  void SetEnabled(bool enabled);
  // Whether ticks are arriving: enabled with a positive interval.
  bool Running() const;

  std::function<void()> OnTimer;

  // Delivers one tick as the event loop would.
  void Tick();

 private:
  void Update();

  std::unique_ptr<TTimerPeer> FPeer;
  int FInterval = 1000;
  bool FEnabled = true;
};
