#pragma once

// Shared bookkeeping of the per-connection values that the pipe tees carry
// across themselves (shares, fractions, flows, pressures, temperatures). Every
// value set holds three entries, one per connection, each with its answer
// status, a changed mark and a settled mark; the helpers work on any such set.

#include "platform/Types.h"

#include <algorithm>

namespace teevalue {

// Answer statuses of a tee's per-connection values.
constexpr DWORD kNotAnswered = 1;
constexpr DWORD kGiven = 2;
constexpr DWORD kEstimate = 4;
constexpr DWORD kNotApplicable = 8;
constexpr DWORD kRequested = 0x10;

inline bool IsNoAnswer(DWORD status) { return status == kNotApplicable || status == kNotAnswered; }

// The two connections other than c, in port order.
inline void Others(int c, int& p, int& s)
{
    p = c == 0 ? 1 : 0;
    s = c == 2 ? 1 : 2;
}

// Which of the connections a, b, c carry a changed mark, as bits 1, 2, 4.
inline BYTE ChangedSet(const BYTE* changed, int a, int b, int c)
{
    return static_cast<BYTE>((changed[a] ? 1 : 0) | (changed[b] ? 2 : 0) | (changed[c] ? 4 : 0));
}

template <class V>
    requires requires(const V& v) { v.m_Changed; }
BYTE ChangedSet(const V& v, int a, int b, int c)
{
    return ChangedSet(v.m_Changed, a, b, c);
}

// A value settles once: its changed mark is dropped so that it is not passed
// on again.
template <class V>
void Settle(V& v, int x)
{
    if (!v.m_Settled[x]) {
        v.m_Changed[x] = 0;
        v.m_Settled[x] = 1;
    }
}

template <class V>
void SettleIf(V& v, int x, BOOL force)
{
    if (force || v.m_Status[x] == kGiven)
        Settle(v, x);
}

template <class V>
void CopyValue(V& v, int to, int from, BOOL force, DWORD extra = 0)
{
    v.m_Value[to] = v.m_Value[from];
    v.m_Status[to] = v.m_Status[from] | extra;
    SettleIf(v, to, force);
}

// Shares and fractions made by summing never exceed 1.
template <class V>
void SumValues(V& v, int to, int x, int y)
{
    v.m_Value[to] = std::min(1.0, v.m_Value[x] + v.m_Value[y]);
    v.m_Status[to] = v.m_Status[x] | v.m_Status[y];
    Settle(v, to);
}

// A connection's factored flow: its flow scaled by its flow fraction, with
// both statuses.
template <class D>
void ScaleFlowByFraction(D& d, int c)
{
    d.m_FactoredFlow[c] = d.m_Flow.m_Value[c] * d.m_FlowFraction.m_Value[c];
    d.m_FactoredFlowStatus[c] = d.m_Flow.m_Status[c] | d.m_FlowFraction.m_Status[c];
}

}  // namespace teevalue
