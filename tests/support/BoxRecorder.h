// Takes the application's message boxes and dialogs for the life of the recorder, instead of
// showing them, so that a test can look at them.
#pragma once

#include <vector>

#include "platform/gui/Application.h"

struct TBoxRecorder {
  std::vector<TBoxRequest> Boxes;
  TBoxRecorder() {
    Application().SetBoxInterceptor([this](const TBoxRequest& box) { Boxes.push_back(box); });
  }
  ~TBoxRecorder() { Application().SetBoxInterceptor(nullptr); }
  TBoxRecorder(const TBoxRecorder&) = delete;
  TBoxRecorder& operator=(const TBoxRecorder&) = delete;
};
