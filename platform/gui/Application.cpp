#include "Application.h"

#include <algorithm>

#include "WidgetSet.h"

void TApplication::Initialize(TWidgetSet& widgetSet) {
  SetWidgetSet(&widgetSet);
  FTitle = TitleFromPath(widgetSet.ProgramPath());
}

int TApplication::Run() { return WidgetSet().Run(); }

std::string TApplication::TitleFromPath(const std::string& programPath) {
  const std::size_t slash = programPath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // Lowering covers the letters a program's file name is written in: ASCII, Latin-1, Cyrillic.
  std::string result;
  std::size_t i = 0;
  const auto next = [&](std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(name[at]);
    return at + (lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
  };
  i = std::min(next(0), name.size());
  result = name.substr(0, i);
  while (i < name.size()) {
    const std::size_t end = std::min(next(i), name.size());
    std::string ch = name.substr(i, end - i);
    if (ch.size() == 1) {
      if (ch[0] >= 'A' && ch[0] <= 'Z') ch[0] = char(ch[0] - 'A' + 'a');
    } else if (ch.size() == 2) {
      const unsigned code = (unsigned(ch[0] & 0x1F) << 6) | unsigned(ch[1] & 0x3F);
      unsigned lower = code;
      if ((code >= 0xC0 && code <= 0xDE && code != 0xD7) || (code >= 0x410 && code <= 0x42F)) lower = code + 0x20;
      else if (code >= 0x400 && code <= 0x40F) lower = code + 0x50;
      ch = {char(0xC0 | (lower >> 6)), char(0x80 | (lower & 0x3F))};
    }
    result += ch;
    i = end;
  }
  return result;
}

std::string TApplication::ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown error");
  }
}

void TApplication::ShowException(const std::string& message) { ErrorBox(ErrorBoxText(message)); }

bool TApplication::Intercepted(const TBoxRequest& request) {
  if (!FInterceptor) return false;
  FInterceptor(request);
  return true;
}

void TApplication::ErrorBox(const std::string& text) {
  if (Intercepted({TBoxRequest::TIcon::Stop, FTitle, text, {"OK"}})) return;
  WidgetSet().ErrorBox(FTitle, text);
}

void TApplication::MessageDlg(const std::string& text) {
  if (Intercepted({TBoxRequest::TIcon::None, FTitle, text, {"OK"}})) return;
  WidgetSet().MessageDlg(FTitle, text);
}

TApplication& Application() {
  static TApplication application;
  return application;
}
