#include "model/defaults/SortCompare.h"

#include "platform/StringHelpers.h"

#include <algorithm>
#include <cstring>

namespace SortCompare {

namespace {

template <class T>
int Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

unsigned char Upper(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

int Text(const char* a, const char* b)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++p, ++q) {
        const unsigned char x = Upper(*p), y = Upper(*q);
        if (x != y || x == 0)
            return Order(x, y);
    }
}

int ExactText(const char* a, const char* b)
{
    const int r = std::strcmp(a ? a : "", b ? b : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int NaturalText(const char* a, const char* b)
{
    const int r = CompareNatural(a ? a : "", b ? b : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int Number(double a, double b) { return Order(a, b); }
int NumberLargerFirst(double a, double b) { return Order(b, a); }
int Count(BYTE a, BYTE b) { return Order(a, b); }
int CountLargerFirst(BYTE a, BYTE b) { return Order(b, a); }
int WholeNumber(int a, int b) { return Order(a, b); }
int WholeNumberLargerFirst(DWORD a, DWORD b) { return Order(b, a); }

int Voltage(const CVoltPhase& a, const CVoltPhase& b)
{
    const int r = Order(a.GetVolts(), b.GetVolts());
    return r ? r : Order(a.GetPhases(), b.GetPhases());
}

int Flag(BYTE a, BYTE b)
{
    return Order(b != 0, a != 0);
}

int CoordinationBits(DWORD a, DWORD b)
{
    for (int bit = 0; bit < 10; ++bit) {
        const bool x = (a >> bit) & 1u, y = (b >> bit) & 1u;
        if (x != y)
            return x ? -1 : 1;
    }
    return 0;
}

int PerConditionLargerFirst(std::span<const double> a, std::span<const double> b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == 0.0)
            return 0;
        if (const int r = NumberLargerFirst(a[i], b[i]))
            return r;
    }
    return 0;
}

int LargestOverConditions(std::span<const double> a, std::span<const double> b)
{
    auto largest = [](std::span<const double> v) {
        double m = 0.0;
        for (double x : v)
            m = std::max(m, x);
        return m;
    };
    return Number(largest(a), largest(b));
}

int CompareRows(CSortColumns& sort, int nMode, const std::function<int(int nColumn)>& compareColumn)
{
    sort.GetCompareOrder(nMode);
    const int n = std::min(sort.GetColumnCount(), sort.GetCompareOrderLength());
    int result = 0;
    for (int i = 0; i < n && result == 0; ++i)
        result = compareColumn(sort.GetCompareColumn(i));
    return result;
}

}  // namespace SortCompare
