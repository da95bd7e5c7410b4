/*
 * Writes the fill dialog's remembered choices as one text entry and reads them back, stored per
 * article in the settings store. `FillMemoryText` writes the version field, then each field as
 * name=value with its value percent-escaped. `ParseFillMemoryText` splits on ';', requires the
 * version first, and unescapes each value into a map. It then checks and converts the known
 * fields, rejecting the whole entry if any one is bad. `LoadFillMemory` and `SaveFillMemory` wrap
 * these around `ReadSetting` and `WriteSetting`, keyed by the article code.
 */
#include "app/fill/picker/FillMemory.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>

#include "platform/settings/SettingsStore.h"
#include "platform/text/PercentEscape.h"

namespace {

const TSettingsSection FillSection{"параметры заполнения", "fill", "TavreloPrint fill 1", 1, "Fill"};

// The entry's first field, so an older or foreign value is told apart.
const std::string Version = "v=1";

// By TFillCodeKind.
const char* const CodeKindNames[] = {"none", "ean13", "code128", "qr"};

// The predicate given to PercentEscaped: true for spaces, controls, DEL and the three syntax
// characters, and false for every byte above 0x7F, UTF-8 letters included.
bool Escapes(unsigned char c) { return c <= ' ' || c == 0x7F || c == '%' || c == ';' || c == '='; }

std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Accepts only text that is wholly one decimal int: «12» passes, while «12a», « 12» and an empty
  // text fail. from_chars also takes a leading '-'.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string FillMemoryText(const TFillMemory& memory) {
  std::string out = Version;
  const auto field = [&out](const char* name, const std::string& value) {
    out += ';';
    out += name;
    out += '=';
    out += PercentEscaped(value, Escapes);
  };
  field("next", std::to_string(memory.NextLabel));
  field("text", memory.Text);
  field("file", memory.DataFile);
  field("copies", std::to_string(memory.Copies));
  field("count", memory.CountColumn);
  field("align", memory.Alignment == TFillAlignment::Centre ? "centre" : "left");
  // An absent size is written as «auto» and an absent header choice as «detect», so "none"
  // survives a round trip.
  field("size", memory.FontSizePoints ? std::to_string(*memory.FontSizePoints) : "auto");
  field("header", memory.HeaderRow ? (*memory.HeaderRow ? "yes" : "no") : "detect");
  // Indexes by the enum's value, so CodeKindNames must list the kinds in TFillCodeKind's order.
  field("code", CodeKindNames[static_cast<int>(memory.Code)]);
  field("codecol", memory.CodeColumn);
  field("codetext", memory.CodeText);
  field("codeplace", memory.CodeLeftOfText ? "left" : "below");
  return out;
}

std::optional<TFillMemory> ParseFillMemoryText(const std::string& text) {
  std::map<std::string, std::string> fields;
  bool first = true;
  // The <= lets a text ending in ';' yield a final empty part; having no '=', it rejects the
  // entry. An empty text yields one empty part, which fails the version test.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    start = end + 1;
    if (first) {
      if (part != Version) return std::nullopt;
      first = false;
      continue;
    }
    const std::size_t equals = part.find('=');
    if (equals == std::string::npos) return std::nullopt;
    auto value = PercentUnescaped(part.substr(equals + 1));
    if (!value) return std::nullopt;
    // A repeated name keeps its last value. Unknown names are stored here and never read.
    fields[part.substr(0, equals)] = std::move(*value);
  }

  TFillMemory memory;
  const auto number = [&fields](const char* name, int& out, int least, int most) {
    const auto found = fields.find(name);
    // A missing field keeps the default. A present one must be an int within [least, most], so
    // next=0 or copies=1000 rejects the entry.
    if (found == fields.end()) return true;
    const auto value = Number(found->second);
    if (!value || *value < least || *value > most) return false;
    out = *value;
    return true;
  };
  if (!number("next", memory.NextLabel, 1, 1000) || !number("copies", memory.Copies, 1, 999)) return std::nullopt;
  // operator[] gives an empty string for a missing field, the same as the default.
  memory.Text = fields["text"];
  memory.DataFile = fields["file"];
  memory.CountColumn = fields["count"];
  // For each word field, a missing value or the default word keeps the default, and any other word
  // rejects the entry.
  if (const std::string& align = fields["align"]; align == "centre")
    memory.Alignment = TFillAlignment::Centre;
  else if (!align.empty() && align != "left")
    return std::nullopt;
  if (const std::string& size = fields["size"]; !size.empty() && size != "auto") {
    const auto points = Number(size);
    if (!points || *points < 1 || *points > 999) return std::nullopt;
    memory.FontSizePoints = *points;
  }
  if (const std::string& header = fields["header"]; header == "yes" || header == "no")
    memory.HeaderRow = header == "yes";
  else if (!header.empty() && header != "detect")
    return std::nullopt;
  if (const std::string& code = fields["code"]; !code.empty()) {
    const auto known = std::find(std::begin(CodeKindNames), std::end(CodeKindNames), code);
    if (known == std::end(CodeKindNames)) return std::nullopt;
    // The name's position in CodeKindNames is the enum value: «qr» at index 3 gives Qr.
    memory.Code = static_cast<TFillCodeKind>(known - std::begin(CodeKindNames));
  }
  memory.CodeColumn = fields["codecol"];
  memory.CodeText = fields["codetext"];
  if (const std::string& place = fields["codeplace"]; place == "left")
    memory.CodeLeftOfText = true;
  else if (!place.empty() && place != "below")
    return std::nullopt;
  return memory;
}

TStoredFillMemory LoadFillMemory(const std::string& articleCode) {
  const TStoredSetting stored = ReadSetting(FillSection, articleCode);
  switch (stored.State) {
    case TStoredSetting::TState::Absent:
      return {};
    case TStoredSetting::TState::Unreadable:
      // A store that cannot be read gives the defaults with the store's reason. An entry that does
      // not parse gives the defaults with a message naming the article.
      return {{}, stored.Problem};
    case TStoredSetting::TState::Present:
      break;
  }
  if (auto memory = ParseFillMemoryText(stored.Text)) return {std::move(*memory), {}};
  return {{}, "для артикула «" + articleCode + "» записаны параметры заполнения, которые программа не понимает"};
}

void SaveFillMemory(const std::string& articleCode, const TFillMemory& memory) {
  WriteSetting(FillSection, articleCode, FillMemoryText(memory));
}
