// The labels of a filled-sheets document as written: each cell's text, in the order of the labels,
// and how many sheets break a page. Reads only what the fill writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Utf8.h"

struct TFilledSheetCells {
  // As RTF, without the paragraph's opening and the page break.
  std::vector<std::string> Cells;
  int PageBreaks = 0;
};

inline TFilledSheetCells FilledSheetCells(const std::string& rtf) {
  TFilledSheetCells read;
  for (std::size_t at = rtf.find("\\intbl"); at != std::string::npos; at = rtf.find("\\intbl", at + 1)) {
    const std::size_t start = rtf.find("\\lang1049", at) + 9;
    const std::size_t end = rtf.find("\\cell\n", start);
    std::string cell = rtf.substr(start, end - start);
    if (cell.rfind("\\pagebb", 0) == 0) {
      ++read.PageBreaks;
      cell.erase(0, 7);
    }
    read.Cells.push_back(cell.substr(1));
  }
  return read;
}

// A cell's RTF as the text it shows: \uN? characters, \line breaks, escaped braces and backslashes.
inline std::string CellText(std::string_view rtf) {
  std::string text;
  for (std::size_t i = 0; i < rtf.size();) {
    if (rtf.compare(i, 2, "\\u") == 0) {
      std::size_t end = i + 2;
      while (end < rtf.size() && (rtf[end] == '-' || (rtf[end] >= '0' && rtf[end] <= '9'))) ++end;
      const int unit = std::stoi(std::string(rtf.substr(i + 2, end - i - 2)));
      AppendUtf8(text, static_cast<char32_t>(unit < 0 ? unit + 65536 : unit));
      i = end + 1;  // the ? that stands in for readers without Unicode
    } else if (rtf.compare(i, 6, "\\line ") == 0) {
      text += '\n';
      i += 6;
    } else if (rtf[i] == '\\' && i + 1 < rtf.size()) {
      text += rtf[i + 1];
      i += 2;
    } else {
      text += rtf[i++];
    }
  }
  return text;
}
