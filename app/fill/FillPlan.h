// Which label of which sheet gets which record: the labels before the start label on the first
// sheet stay empty, then every record's copies follow one another, label by label in reading order
// (row by row, left to right), sheet after sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/fill/lists/RecordList.h"

inline constexpr int MaxCopies = 999;

// Each record's count of copies from a column; throws TFillError naming the first record whose
// count is empty, not a whole number or outside 1 to 999.
std::vector<int> CopiesFromColumn(const TRecordList& list, std::size_t column);

class TFillPlan {
 public:
  // The same text on `count` labels, by default the rest of the first sheet.
  static TFillPlan SameText(int labelsPerSheet, int startLabel, std::optional<long long> count = {});
  // `records` records, each `copies` times (1 to 999).
  static TFillPlan Records(int labelsPerSheet, int startLabel, std::size_t records, int copies);
  // Record i `copies[i]` times (each 1 to 999).
  static TFillPlan Records(int labelsPerSheet, int startLabel, const std::vector<int>& copies);

  int LabelsPerSheet() const { return PerSheet; }
  int StartLabel() const { return Start; }  // from 1, on the first sheet
  long long Labels() const { return Total; }
  int Sheets() const;
  // The first label no fill used on the last sheet, where the next fill may start; 1 when the last
  // sheet is full, as the next fill starts a new one.
  int NextFreeLabel() const;

  // The record on label `label` (from 1) of sheet `sheet` (from 0); nullopt for an empty label.
  // Without records every filled label holds record 0.
  std::optional<std::size_t> RecordOn(int sheet, int label) const;

 private:
  TFillPlan(int labelsPerSheet, int startLabel);
  int PerSheet;
  int Start;
  long long Total = 0;
  int FixedCopies = 1;  // when Ends is empty
  bool WithRecords = false;
  // Running total of the copies: record i fills labels Ends[i-1] up to Ends[i].
  std::vector<long long> Ends;
};
