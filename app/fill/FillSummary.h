// The line that says what a fill makes: «153 записи × 2 копии = 306 этикеток, 15 листов, с этикетки
// № 5».
#pragma once

#include <string>
#include <string_view>

#include "app/fill/FillPlan.h"

// The number with the noun in the form Russian takes after it: 1 запись, 2 записи, 5 записей;
// 11 to 14 take the last form.
std::string RussianCount(long long number, std::string_view one, std::string_view few, std::string_view many);

// Records with the same count of copies each.
std::string FillSummary(const TFillPlan& plan, std::size_t records, int copies);
// Records with their counts from the column `copiesColumn`.
std::string FillSummary(const TFillPlan& plan, std::size_t records, std::string_view copiesColumn);
// The same text on every label.
std::string FillSummary(const TFillPlan& plan);
