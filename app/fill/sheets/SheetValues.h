// A cell's value as the spreadsheet shows it: numbers in the general format with a decimal comma,
// dates as ДД.ММ.ГГГГ, the same for both formats and for every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Up to 15 significant digits, whole numbers without a fraction (4607001234567), a decimal comma
// (0,1). As the general format does, a magnitude of 1e15 and more or under 1e-4 keeps an
// exponent: «1E+15», «1,5E-05».
std::string GeneralNumber(double value);

// The number in the text, read locale-independently ("0.1", "-3", "1E+15"); nothing when the
// text is not one number.
std::optional<double> ParseNumber(std::string_view text);

// A day counted as the spreadsheet counts it: in the 1900 system from 31.12.1899 with its
// 29.02.1900 (serial 60) that never was, in the 1904 system from 01.01.1904; the time of day is
// left out. Nothing when the serial is outside 1 (0 in 1904) to 31.12.9999.
std::optional<std::string> SerialDate(double serial, bool date1904);

// "2024-03-05" or "2024-03-05T10:00:00" as «05.03.2024»; nothing when it is not such a date.
std::optional<std::string> IsoDate(std::string_view text);

// Whether an XLSX number format shows a date: built-in 14–22 and 45–47, or a format code with a
// day, month or year outside quotes, escapes and brackets (a month only when no hour or second
// says it is a minute).
bool IsDateFormat(int builtInId);
bool IsDateFormat(std::string_view formatCode);

// The A1 name of a cell, from 0-based column and 1-based row.
std::string CellName(long long column, long long row);
// The 0-based column and 1-based row of an A1 name; nothing when it is not one.
struct TCellPlace {
  long long Column;
  long long Row;
};
std::optional<TCellPlace> ParseCellName(std::string_view name);
