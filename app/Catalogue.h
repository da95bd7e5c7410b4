// The Tavrelo label range: the one table of article data, shared by the program's list and the
// template generator, and the display strings the list shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The catalogue's article with that code, or null.
const TLabelArticle* FindArticle(std::string_view code);
// The article a list entry shows (its text as CatalogueEntryText gives it), or null: the entries
// can be reordered, so the text says which article it is.
const TLabelArticle* ArticleOfEntry(std::string_view entryText);
