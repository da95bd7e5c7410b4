/*
 * Writes the documents into the run-time folder under names built from the article.
 */
#include "app/printfit/RunTimeDocuments.h"

#include "app/RunTimeFolder.h"
#include "app/printfit/LabelSheetRtf.h"

std::filesystem::path CorrectedTemplateFile(const TLabelArticle& article, const TPrintCorrection& correction) {
  // The two correction values are part of the name, so each correction gets its own file: right 5
  // and down -3 give "<code>-r5-d-3.rtf".
  return WriteRunTimeDocument(std::string(article.Code) + "-r" + std::to_string(correction.RightTenthsMm) + "-d" +
                                  std::to_string(correction.DownTenthsMm) + ".rtf",
                              CorrectedTemplateRtf(article, correction));
}

std::filesystem::path TestSheetFile(const TLabelArticle& article) {
  return WriteRunTimeDocument(std::string(article.Code) + "-test.rtf", TestSheetRtf(article));
}
