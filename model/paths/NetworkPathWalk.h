// Pieces shared by the path bookkeeping classes: comparing paths by the
// objects they name, and forking a path where the walk meets a branch.
// PathT has GetSize(), ObjectAt(i) and the element array m_Elements.
#pragma once

#include "model/paths/CNetworkPathServices.h"

#include <memory>
#include <vector>

namespace pathwalk {

// Bounds on a walk through the network: a well-formed network never comes
// near them; a damaged one (a cycle the graph does not break, a fork at every
// step) must still end the calculation.
constexpr size_t MAX_PATHS = 4096;
constexpr INT_PTR MAX_PATH_ELEMENTS = 65536;
constexpr int MAX_SWEEPS = 100000;

template <class PathT>
bool SameObjectsForward(const PathT& a, const PathT& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (a.ObjectAt(i) != b.ObjectAt(i))
            return false;
    return true;
}

template <class PathT>
bool SameObjectsReverse(const PathT& a, const PathT& b)
{
    const int n = a.GetSize();
    if (n != b.GetSize())
        return false;
    for (int i = 0; i < n; ++i)
        if (a.ObjectAt(i) != b.ObjectAt(n - 1 - i))
            return false;
    return true;
}

// prefix is shorter than path and equal to it on its whole length.
template <class PathT>
bool IsProperPrefix(const PathT& prefix, const PathT& path)
{
    if (prefix.GetSize() >= path.GetSize())
        return false;
    for (int i = 0; i < prefix.GetSize(); ++i)
        if (prefix.ObjectAt(i) != path.ObjectAt(i))
            return false;
    return true;
}

// Drops every path that repeats another: the same objects in the same order,
// the same objects reversed (the one that does not start with an inflow is
// kept), or a path that another path continues. Later paths are tested
// against earlier ones, from the end of the array.
template <class PathT>
void RemoveRepeatedPaths(std::vector<std::unique_ptr<PathT>>& paths)
{
    for (int a = static_cast<int>(paths.size()) - 1; a >= 1; --a) {
        if (a >= static_cast<int>(paths.size()))
            continue;
        for (int i = a - 1; i >= 0; --i) {
            const PathT& pa = *paths[static_cast<size_t>(a)];
            const PathT& pi = *paths[static_cast<size_t>(i)];
            int remove = -1;
            if (SameObjectsForward(pa, pi))
                remove = a;
            else if (SameObjectsReverse(pa, pi))
                remove = pa.StartsWithInflow() ? a : i;
            else if (IsProperPrefix(pa, pi))
                remove = a;
            else if (IsProperPrefix(pi, pa))
                remove = i;
            if (remove >= 0) {
                paths.erase(paths.begin() + remove);
                break;
            }
        }
    }
}

// The path p had n elements before the walk appended its continuations at
// the end: the path keeps the first one, and each further one forks a copy of
// the path (unfinished) appended to the array. Returns the number appended.
template <class PathT>
int ForkContinuations(std::vector<std::unique_ptr<PathT>>& paths, size_t p, int n)
{
    PathT& path = *paths[p];
    const int k = path.GetSize() - n;
    if (k <= 0)
        return 0;
    std::vector<int> continuations;
    for (int j = n; j < n + k; ++j)
        continuations.push_back(path.m_Elements[j]);
    path.m_Elements.SetSize(n + 1);
    for (int j = 1; j < k && paths.size() < MAX_PATHS; ++j) {
        auto fork = std::make_unique<PathT>(*paths[p]);
        fork->m_Finished = false;
        fork->m_Elements[n] = continuations[static_cast<size_t>(j)];
        paths.push_back(std::move(fork));
    }
    return k;
}

} // namespace pathwalk
