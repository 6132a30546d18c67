// The out-pointer setters of value queries. A kind's QueryValue hands its
// results out through optional pointers: each setter stores through the
// pointer and does nothing for a null one, so a caller asks only for the
// values it needs.
//
// One template serves every type a query hands out (BYTE, int, BOOL, double,
// the address of a member, CString, CFluid, CVoltPhase, CPsychrometricData,
// records of doubles and the project's consumption-load and fixture-unit
// records): each is copied with its own assignment, which copies every field.
#pragma once

#include "model/values/CPsychrometricData.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"

#include <algorithm>
#include <array>

// Five doubles handed out together by one query (for example the loads of
// the five load kinds of a component).
using CQueryDoubles5 = std::array<double, 5>;

template <class T, class U>
inline void SetIfNotNull(T* out, const U& value)
{
    if (out)
        *out = value;
}

// The dry bulb of an optional air state becomes unset (-999 F).
inline void ClearDryBulbIfNotNull(CPsychrometricData* state)
{
    if (state)
        state->SetDryBulb(-999.0);
}

// Appends text unless the array is null or already holds it (exact match).
inline void AddUniqueStringIfNotNull(CStringArray* list, const CString& text)
{
    if (!list)
        return;
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        if ((*list)[i] == text)
            return;
    list->Add(text);
}

// The peak load of a consumption record (any record that answers
// GetPeakLoad), never below 0: a record whose sources cancel out must not
// hand a negative demand to the equipment sized from it.
template <class TConsumptionInfo>
inline void PeakConsumptionLoad(double& out, const TConsumptionInfo& info)
{
    out = std::max(0.0, static_cast<double>(info.GetPeakLoad()));
}
