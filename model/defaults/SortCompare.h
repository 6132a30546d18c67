// The kinds of column comparison of the sortable lists, and the routine every
// list runs to compare two rows: ask the descriptor for the comparison order,
// then compare column by column while the rows are equal.
//
// Every kind has a fixed direction (no column is ever sorted descending by a
// click). Values that are not set (-999, or -999999 in some summary lists)
// compare as the numbers they are.
#pragma once

#include "model/defaults/CSortColumns.h"
#include "model/values/CVoltPhase.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>
#include <span>

namespace SortCompare {

// Case-insensitive, letters compared in upper case; smaller first.
int Text(const char* a, const char* b);
// Case-sensitive; smaller first.
int ExactText(const char* a, const char* b);
// Numbers inside the texts compare by value ("P-2" before "P-10").
int NaturalText(const char* a, const char* b);
// Doubles compared exactly.
int Number(double a, double b);
int NumberLargerFirst(double a, double b);
int Count(BYTE a, BYTE b);
int CountLargerFirst(BYTE a, BYTE b);
int WholeNumber(int a, int b);
int WholeNumberLargerFirst(DWORD a, DWORD b);
// Volts, then phases; smaller first.
int Voltage(const CVoltPhase& a, const CVoltPhase& b);
// A marked row first.
int Flag(BYTE a, BYTE b);
// Bits 0 to 9 of a coordination mask from bit 0 up: at the first bit in which
// the rows differ, the row that has it comes first.
int CoordinationBits(DWORD a, DWORD b);
// Figures of the operating conditions one after another, larger first; ends
// as equal at the first condition whose figure in the first row is 0.
int PerConditionLargerFirst(std::span<const double> a, std::span<const double> b);
// Each row's largest figure over the conditions, not below 0; smaller first.
int LargestOverConditions(std::span<const double> a, std::span<const double> b);

// One comparison of two rows: the descriptor's comparison order for the mode,
// then compareColumn(column) for each of its first column-count entries while
// the result is 0. A column the owner does not compare answers 0.
int CompareRows(CSortColumns& sort, int nMode, const std::function<int(int nColumn)>& compareColumn);

}  // namespace SortCompare
