// Small text helpers shared across the model: natural ordering of names with
// numbers in them ("Pump 2" before "Pump 10") and joining lists. (Appending
// one item with a separator is AppendDelimited in model/globals/SharedTexts.h.)
#pragma once

#include "platform/CString.h"

// Case-insensitive comparison in which runs of digits compare by their
// numeric value: <0, 0 or >0.
int CompareNatural(const char* a, const char* b);

// Sorts in place, ascending by CompareNatural (stable, so equal names keep
// their order).
void SortStringsNatural(CStringArray& strings);

// The strings joined with separator. With allSameAsOne set and every string
// equal, the single value.
CString JoinStrings(const CStringArray& strings, const char* separator, bool allSameAsOne = false);
