/*
 * Turns raw spreadsheet values into the text a sheet shows and reads some back: numbers formatted
 * and parsed without the locale, serial and ISO dates turned into day.month.year through a pair of
 * conversions between civil dates and days since 1970, number-format codes judged as dates or not,
 * and A1 cell names built and read. DaysFromCivil and DateText are inverses over the proleptic
 * Gregorian calendar; both SerialDate and IsoDate go through them, and IsoDate uses the round trip
 * to reject days a month does not have.
 */
#include "app/fill/sheets/SheetValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Days from 1970-01-01 to a civil date and back, in the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
  // Years are counted from March, so the leap day falls last: 1970-01-01 is taken as day 306 of
  // 1969, era 4, year of era 369, and the sum 719468 less 719468 gives 0.
  year -= month <= 2;
  // The era is rounded toward minus infinity, so years before 0 land in the right 400-year cycle.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

std::string DateText(long long days) {
  // The shift moves day 0 to 0000-03-01, the start of an era, so the arithmetic below runs on a
  // March-based year.
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shifted = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
  const long long year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2);
  char text[32];
  // At least two digits for day and month and four for the year: «05.03.2024».
  std::snprintf(text, sizeof text, "%02u.%02u.%04lld", day, month, year);
  return text;
}

}  // namespace

std::string GeneralNumber(double value) {
  if (!std::isfinite(value)) return {};
  // Minus zero also compares equal to 0 and so is written without its sign.
  if (value == 0) return "0";
  char text[64];
  // 15 significant digits in the general format: 0.1 gives "0.1", then «0,1» below.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
  std::string result;
  for (const char* c = text; c != end; ++c) {
    if (*c == '.') {
      result += ',';
    } else if (*c == 'e') {
      result += 'E';
      // "1e+15" as the general format writes it, "1E+15"; its exponent has two digits at least.
      const char sign = *++c;
      result += sign;
      std::string digits(c + 1, static_cast<const char*>(end));
      if (digits.size() < 2) digits.insert(0, "0");
      result += digits;
      // The exponent's digits were all copied above, so nothing of the text is left.
      break;
    } else {
      result += *c;
    }
  }
  return result;
}

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  // from_chars takes no leading plus, so it is dropped here: " +3 " reads as 3.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text is rejected ("3 kg" is nothing), and so are infinities and NaN, which from_chars
  // would read.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::string> SerialDate(double serial, bool date1904) {
  if (!std::isfinite(serial)) return std::nullopt;
  // The fraction is the time of day and is dropped: 45000.75 is day 45000.
  const long long day = static_cast<long long>(std::floor(serial));
  if (date1904) {
    const long long days = DaysFromCivil(1904, 1, 1) + day;
    // In the 1904 system serial 0 is 01.01.1904 itself.
    if (day < 0 || days > DaysFromCivil(9999, 12, 31)) return std::nullopt;
    return DateText(days);
  }
  if (day < 1) return std::nullopt;
  // The 1900 system counts 1900 as a leap year: its serial 60 is 29.02.1900, and every later
  // serial is one day ahead of the calendar.
  if (day == 60) return "29.02.1900";
  // Before serial 60 the count starts at 31.12.1899, so serial 1 is 01.01.1900; after it, at
  // 30.12.1899, so serial 61 is 01.03.1900.
  const long long days = DaysFromCivil(1899, 12, day < 60 ? 31 : 30) + day;
  if (days > DaysFromCivil(9999, 12, 31)) return std::nullopt;
  return DateText(days);
}

std::optional<std::string> IsoDate(std::string_view text) {
  // Ten characters of date, optionally followed by 'T' and a time, which is not examined.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-' || (text.size() > 10 && text[10] != 'T'))
    return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) {
    unsigned value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + static_cast<unsigned>(text[i] - '0');
    return value;
  };
  const unsigned year = number(0, 4), month = number(5, 2), day = number(8, 2);
  // Any day up to 31 passes here; the round trip below rejects those a month lacks.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const long long days = DaysFromCivil(year, month, day);
  const std::string result = DateText(days);
  // 31.04 and the like come back as another day: not a date.
  if (result.substr(0, 2) != std::string(text.substr(8, 2))) return std::nullopt;
  return result;
}

// These built-in number formats are the date ones.
bool IsDateFormat(int builtInId) { return (builtInId >= 14 && builtInId <= 22) || (builtInId >= 45 && builtInId <= 47); }

bool IsDateFormat(std::string_view formatCode) {
  bool dayOrYear = false, month = false, hourOrSecond = false;
  for (std::size_t i = 0; i < formatCode.size(); ++i) {
    const char c = formatCode[i];
    if (c == '"') {
      const std::size_t close = formatCode.find('"', i + 1);
      // An unclosed quote ends the scan.
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '[') {
      const std::size_t close = formatCode.find(']', i + 1);
      if (close == std::string_view::npos) break;
      // [h], [mm] and [ss] are elapsed times; colours and locales say nothing.
      const std::string_view inside = formatCode.substr(i + 1, close - i - 1);
      if (!inside.empty() && (inside[0] == 'h' || inside[0] == 'H' || inside[0] == 's' || inside[0] == 'S'))
        hourOrSecond = true;
      i = close;
    } else if (c == '\\' || c == '_' || c == '*') {
      // The character after an escape or a padding mark is skipped: "\d" shows a literal d, not a
      // day.
      ++i;  // an escaped character, or the one that pads
    } else if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') {
      dayOrYear = true;
    } else if (c == 'm' || c == 'M') {
      month = true;
    } else if (c == 'h' || c == 'H' || c == 's' || c == 'S') {
      hourOrSecond = true;
    }
  }
  // "dd.mm.yyyy" and a lone "m" are dates; "mm:ss" and "[h]:mm" are not, since the m is then
  // minutes.
  return dayOrYear || (month && !hourOrSecond);
}

std::string CellName(long long column, long long row) {
  std::string letters;
  // Letters are bijective base 26: column 0 is A, 25 is Z, 26 is AA (rest 27 gives A, then rest 1
  // gives A).
  for (long long rest = column + 1; rest > 0; rest = (rest - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
  return letters + std::to_string(row);
}

std::optional<TCellPlace> ParseCellName(std::string_view name) {
  std::size_t i = 0;
  long long column = 0;
  for (; i < name.size() && ((name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z')); ++i) {
    // OR with 0x20 lowers an upper-case letter, so "aa10" and "AA10" both give column 26 before
    // the final minus one.
    column = column * 26 + ((name[i] | 0x20) - 'a' + 1);
    // The caps stop the counts from overflowing on long input.
    if (column > 1'000'000) return std::nullopt;
  }
  // Letters and then digits are both required: "A" and "12" are not names.
  if (i == 0 || i == name.size()) return std::nullopt;
  long long row = 0;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    row = row * 10 + (name[i] - '0');
    if (row > 100'000'000) return std::nullopt;
  }
  // Row 0 does not exist: "A0" is rejected.
  if (row < 1) return std::nullopt;
  return TCellPlace{column - 1, row};
}
