// Growable arrays of the model: value arrays and typed pointer arrays.
//
// Every index is checked: an index outside the array is a programming error
// that stops a debug build at the assertion and throws std::out_of_range in a
// release build, so it never reads or writes outside the storage.
//
// Pointer arrays never delete what they point to when they are destroyed; an
// array that owns its elements deletes them through DeleteAll, which its owner
// calls (the owner decides, since the same array types also serve as lists of
// borrowed pointers).
#pragma once

#include "platform/CObject.h"
#include "platform/Types.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

using INT_PTR = std::ptrdiff_t;

namespace orvane_detail {
[[noreturn]] inline void ArrayIndexError()
{
    throw std::out_of_range("array index out of range");
}
}  // namespace orvane_detail

#define ORVANE_CHECK_INDEX(ok)                  \
    do {                                        \
        assert(ok);                             \
        if (!(ok))                              \
            orvane_detail::ArrayIndexError();   \
    } while (false)

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
    static_assert(!std::is_same_v<TYPE, bool>, "hold flags as BYTE or BOOL: element references are handed out");

public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray(CArray&&) noexcept = default;
    CArray& operator=(const CArray&) = default;
    CArray& operator=(CArray&&) noexcept = default;
    ~CArray() override = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    // New elements are value-initialized (zero for numbers). growBy is kept for
    // the callers' sake; the storage grows geometrically anyway.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        ORVANE_CHECK_INDEX(newSize >= 0);
        m_data.resize(static_cast<size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR i) const { Check(i); return m_data[static_cast<size_t>(i)]; }
    TYPE& GetAt(INT_PTR i) { Check(i); return m_data[static_cast<size_t>(i)]; }
    TYPE& ElementAt(INT_PTR i) { Check(i); return m_data[static_cast<size_t>(i)]; }
    const TYPE& ElementAt(INT_PTR i) const { Check(i); return m_data[static_cast<size_t>(i)]; }
    void SetAt(INT_PTR i, ARG_TYPE v) { Check(i); m_data[static_cast<size_t>(i)] = v; }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return GetAt(i); }

    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    // Sets the element, growing the array when i lies beyond its end.
    void SetAtGrow(INT_PTR i, ARG_TYPE v)
    {
        ORVANE_CHECK_INDEX(i >= 0);
        if (i >= GetSize()) {
            TYPE copy(v);  // v may refer into the storage that grows
            m_data.resize(static_cast<size_t>(i) + 1);
            m_data[static_cast<size_t>(i)] = std::move(copy);
        } else {
            m_data[static_cast<size_t>(i)] = v;
        }
    }
    // Returns the index of the new element.
    INT_PTR Add(ARG_TYPE v)
    {
        m_data.push_back(v);
        return GetSize() - 1;
    }
    // Returns the index of the first appended element.
    INT_PTR Append(const CArray& other)
    {
        const INT_PTR old = GetSize();
        if (&other == this) {
            std::vector<TYPE> copy(m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        }
        return old;
    }
    void Copy(const CArray& other)
    {
        if (&other != this)
            m_data = other.m_data;
    }
    // Inserts count copies at i; an index beyond the end grows the array first.
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1)
    {
        ORVANE_CHECK_INDEX(i >= 0 && count >= 0);
        TYPE copy(v);
        if (i > GetSize())
            m_data.resize(static_cast<size_t>(i));
        m_data.insert(m_data.begin() + i, static_cast<size_t>(count), copy);
    }
    void InsertAt(INT_PTR start, const CArray* other)
    {
        ORVANE_CHECK_INDEX(other != nullptr && start >= 0);
        const std::vector<TYPE> copy(other->m_data);
        if (start > GetSize())
            m_data.resize(static_cast<size_t>(start));
        m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        ORVANE_CHECK_INDEX(i >= 0 && count >= 0 && i + count <= GetSize());
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }

    // Iteration for range-for loops.
    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

protected:
    void Check(INT_PTR i) const { ORVANE_CHECK_INDEX(i >= 0 && i < GetSize()); }

    std::vector<TYPE> m_data;
};

// A value array that can look for a value.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CMyArray : public CArray<TYPE, ARG_TYPE> {
public:
    // The index of the first element equal to v, -1 when there is none.
    INT_PTR Find(ARG_TYPE v) const
    {
        const auto& d = this->m_data;
        for (size_t i = 0; i < d.size(); ++i)
            if (d[i] == v)
                return static_cast<INT_PTR>(i);
        return -1;
    }
    // Adds v unless an equal element is there; returns the index of either.
    INT_PTR AddUnique(ARG_TYPE v)
    {
        const INT_PTR i = Find(v);
        return i >= 0 ? i : this->Add(v);
    }
};

class CPtrArray : public CArray<void*, void*> {};
class CObArray : public CArray<CObject*, CObject*> {};

using CWordArray = CArray<WORD, WORD>;
using CDWordArray = CArray<DWORD, DWORD>;
using CByteArray = CArray<BYTE, BYTE>;
using CUIntArray = CArray<UINT, UINT>;

// A pointer array over CPtrArray or CObArray that hands out T*. ElementAt,
// the writable operator[] and GetData view the stored CObject* as T*, which
// holds for classes whose CObject base comes first (single inheritance or
// CObject as the first base).
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
    static_assert(std::is_pointer_v<TYPE>, "CTypedPtrArray holds pointers");
    using Base = BASE_CLASS;
    using BaseElem = std::remove_reference_t<decltype(std::declval<Base&>().GetAt(0))>;

public:
    TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(Base::GetAt(i)); }
    TYPE& ElementAt(INT_PTR i) { return reinterpret_cast<TYPE&>(Base::ElementAt(i)); }
    void SetAt(INT_PTR i, TYPE p) { Base::SetAt(i, p); }
    void SetAtGrow(INT_PTR i, TYPE p) { Base::SetAtGrow(i, p); }
    INT_PTR Add(TYPE p) { return Base::Add(p); }
    INT_PTR Append(const CTypedPtrArray& other) { return Base::Append(other); }
    void Copy(const CTypedPtrArray& other) { Base::Copy(other); }
    void InsertAt(INT_PTR i, TYPE p, INT_PTR count = 1) { Base::InsertAt(i, p, count); }
    TYPE operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return ElementAt(i); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(Base::GetData()); }
    const TYPE* GetData() const { return reinterpret_cast<const TYPE*>(Base::GetData()); }

    // Iteration for range-for loops, giving T*.
    TYPE* begin() { return GetData(); }
    TYPE* end() { return GetData() + this->GetSize(); }
    const TYPE* begin() const { return GetData(); }
    const TYPE* end() const { return GetData() + this->GetSize(); }
};

// A typed pointer array over BASE_CLASS that can delete its elements.
// Destroying the array frees only its storage: whoever owns the elements
// calls DeleteAll.
template <class BASE_CLASS, class T>
class COwningPtrArray : public CTypedPtrArray<BASE_CLASS, T*> {
public:
    // Deletes every element and empties the array.
    void DeleteAll()
    {
        for (INT_PTR i = 0; i < this->GetSize(); ++i) {
            T* p = this->GetAt(i);
            this->SetAt(i, nullptr);
            delete p;
        }
        this->RemoveAll();
    }
    // Deletes the element at i and removes its slot.
    void DeleteAt(INT_PTR i)
    {
        T* p = this->GetAt(i);
        this->RemoveAt(i);
        delete p;
    }
};

// A pointer array of T that can delete its elements.
template <class T>
class CMyPtrArray : public COwningPtrArray<CPtrArray, T> {
public:
    INT_PTR Find(const T* p) const
    {
        if (!p)
            return -1;
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            if (this->GetAt(i) == p)
                return i;
        return -1;
    }
};

// An object array of T (a CObject kind) that can delete its elements.
template <class T>
class CMyObArray : public COwningPtrArray<CObArray, T> {
public:
    // The index of the pointer, -1 when it is null or not in the array.
    int Find(const CObject* p) const
    {
        if (!p)
            return -1;
        for (INT_PTR i = 0; i < this->GetSize(); ++i)
            if (static_cast<const CObject*>(this->GetAt(i)) == p)
                return static_cast<int>(i);
        return -1;
    }
};
