// One fill from a list file to the written document, as the program makes it: the list read and
// made records, the text's fields filled, the size chosen for all labels, the sheets written.
// Time and peak memory are taken from outside (bench/fill/compare.sh), so this only does the work.
// Usage: fill_bench <list file> <article code> <text with fields> <document.rtf>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "app/Catalogue.h"
#include "app/fill/FieldTemplate.h"
#include "app/fill/FillPlan.h"
#include "app/fill/FilledSheetsRtf.h"
#include "app/fill/ListFile.h"
#include "app/fill/TextFit.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: fill_bench <list file> <article code> <text with fields> <document.rtf>\n");
    return 2;
  }
  try {
    const TLabelArticle* article = FindArticle(argv[2]);
    if (!article) throw std::runtime_error(std::string("no article ") + argv[2]);
    TListRows rows = ReadListFile(std::filesystem::path(argv[1]));
    const bool named = rows.FirstRowNamesColumns;
    const TRecordList list = RecordsFrom(std::move(rows), named, argv[1]);
    const TFieldTemplate text = TFieldTemplate::Parse(argv[3], list.Columns);
    const auto recordText = [&](std::size_t record) { return text.Fill(list.Records[record]); };
    const TTextFit fit = AutoTextSize(LabelTextAreaOf(*article), list.Records.size(), recordText);
    const TFillPlan plan = TFillPlan::Records(article->LabelsPerSheet, 1, list.Records.size(), 1);
    std::ofstream out(argv[4], std::ios::binary);
    WriteFilledSheets(out, *article, {}, {.Centred = false, .HalfPoints = fit.HalfPoints}, plan, recordText);
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[4]);
    std::printf("%zu records, %d sheets, %.1f pt\n", list.Records.size(), plan.Sheets(), fit.HalfPoints / 2.0);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fill_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
