/*
 * Checks a record's trimmed value against its symbology's rules and returns either what to encode
 * or one message naming the record. EAN-13 values get their check digit appended or verified, Code
 * 128 values must be printable ASCII, and QR values are limited by byte count.
 */
#include "app/fill/codes/CodeValue.h"

#include <algorithm>
#include <regex>

#include "platform/text/Trimmed.h"

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A long number a spreadsheet has shown in exponent form, and so kept only its first digits:
// «4,60701E+12», «4.60701e12», «4,60701 E+12».
bool ExponentNotation(std::string_view text) {
  // Spaces are dropped first, so «4,60701 E+12» matches; the whole string must match, not a part
  // of it.
  std::string packed;
  for (char c : text)
    if (c != ' ') packed += c;
  static const std::regex exponent(R"([0-9]+([.,][0-9]*)?[eE][+-]?[0-9]+)");
  return std::regex_match(packed, exponent);
}

std::string RecordPrefix(int recordNumber) { return "Запись " + std::to_string(recordNumber) + ": "; }

TCodeValue Failure(int recordNumber, const std::string& text) { return {"", RecordPrefix(recordNumber) + text}; }

TCodeValue CheckEan13(std::string_view value, int recordNumber) {
  // Tested before the digit count, so such a value gets the message that names the spreadsheet's
  // cause.
  if (ExponentNotation(value))
    return Failure(recordNumber, "«" + std::string(value) +
                                     "» — таблица записала код числом и потеряла его цифры; "
                                     "сохраните столбец как текст");
  if (!AllDigits(value) || (value.size() != 12 && value.size() != 13))
    return Failure(recordNumber, "«" + std::string(value) + "» не код EAN-13: нужно 12 или 13 цифр");
  const char check = Ean13CheckDigit(value.substr(0, 12));
  // Twelve digits are completed with their check digit; thirteen must already carry the right one.
  if (value.size() == 12) return {std::string(value) + check, ""};
  if (value[12] != check)
    return Failure(recordNumber, "в коде EAN-13 «" + std::string(value) + "» неверная контрольная цифра, должна быть " +
                                     std::string(1, check));
  return {std::string(value), ""};
}

TCodeValue CheckCode128(std::string_view value, int recordNumber) {
  const bool ascii = std::all_of(value.begin(), value.end(), [](char c) { return (c & 0x80) == 0; });
  const bool printable = std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
  // Non-ASCII is tested first so Cyrillic gets the message that points to QR codes.
  if (!ascii)
    return Failure(recordNumber, "«" + std::string(value) +
                                     "» нельзя записать кодом Code 128: в нём только латиница, цифры и знаки; "
                                     "кириллицу — только QR-кодом");
  if (!printable)
    return Failure(recordNumber,
                   "в значении для Code 128 есть непечатаемый знак; в нём только латиница, цифры и знаки");
  return {std::string(value), ""};
}

TCodeValue CheckQr(std::string_view value, int recordNumber) {
  // Counted in bytes of the string, not in characters.
  if (value.size() > QrLevelMCapacityBytes)
    return Failure(recordNumber, "текст для QR-кода длиннее " + std::to_string(QrLevelMCapacityBytes) + " байт");
  return {std::string(value), ""};
}

} // namespace

char Ean13CheckDigit(std::string_view twelveDigits) {
  int sum = 0;
  // Weights 1 and 3 in turn from the first digit: 123456789012 sums to 92, so the check digit is
  // (10 − 2) % 10 = 8; the outer % 10 makes a sum ending in 0 give 0.
  for (std::size_t i = 0; i < twelveDigits.size(); ++i) sum += (twelveDigits[i] - '0') * (i % 2 == 0 ? 1 : 3);
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

TCodeValue CheckCodeValue(TSymbology symbology, std::string_view value, int recordNumber) {
  value = TrimmedWhitespace(value);
  if (value.empty()) return Failure(recordNumber, "нет значения для кода");
  switch (symbology) {
    case TSymbology::Ean13: return CheckEan13(value, recordNumber);
    case TSymbology::Code128: return CheckCode128(value, recordNumber);
    case TSymbology::Qr: return CheckQr(value, recordNumber);
  }
  return {};
}
