// Answers the application's open-file dialog for the life of the recorder, instead of showing
// it: each request is kept, and answered with the next of `Answers` (none once they run out, as
// a cancel).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/Application.h"
#include "platform/gui/OpenFileRequest.h"

struct TFileChooserRecorder {
  std::vector<TOpenFileRequest> Requests;
  std::deque<std::optional<std::string>> Answers;

  TFileChooserRecorder() {
    Application().SetFileChooserInterceptor([this](const TOpenFileRequest& request) {
      Requests.push_back(request);
      if (Answers.empty()) return std::optional<std::string>();
      std::optional<std::string> answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~TFileChooserRecorder() { Application().SetFileChooserInterceptor(nullptr); }
  TFileChooserRecorder(const TFileChooserRecorder&) = delete;
  TFileChooserRecorder& operator=(const TFileChooserRecorder&) = delete;
};
