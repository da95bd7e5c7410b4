// The Tavrelo label range: the one table of article data, shared by the program's list and the
// template generator, and the display strings the list shows.
#pragma once

#include <array>
#include <string>

struct TLabelArticle {
  const char* Code;       // six characters, names the template file too
  int WidthHundredthsMm;  // label width in 1/100 mm
  int HeightHundredthsMm; // label height in 1/100 mm
  int LabelsPerSheet;
};

extern const std::array<TLabelArticle, 20> LabelCatalogue;

// "KT5106    |    (105,00 x   48,00)    |    12": code, size in mm with a decimal comma and the
// spaces that line the columns up by eye, then the count.
std::string CatalogueEntryText(const TLabelArticle& article);
