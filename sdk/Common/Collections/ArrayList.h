/*
 * Wraps a vector behind int indices with bounds checks. Indexing and erasing go through `at`,
 * which does the checking, and the constructor reserves memory without adding elements.
 */
#pragma once

#include <utility>
#include <vector>

namespace Zandrix::Collections {

/// A growable array that starts with room for many elements. An index outside it throws `std::out_of_range`.
template <class T>
class ArrayList {
public:
    static constexpr int DefaultCapacity = 256;

    explicit ArrayList(int capacity = DefaultCapacity) { data.reserve(capacity); }

    int Count() const { return static_cast<int>(data.size()); }
    T& operator[](int index) { return data.at(index); }
    const T& operator[](int index) const { return data.at(index); }

    void InsertLast(T element) { data.push_back(std::move(element)); }
    // An index equal to `Count()` appends; `At` would throw there, since no element has that
    // index.
    void Insert(int index, T element) { data.insert(index == Count() ? data.end() : At(index), std::move(element)); }
    void Erase(int index) { data.erase(At(index)); }
    // For an empty list the index is -1, which turns into a huge unsigned number and throws.
    void EraseLast() { Erase(Count() - 1); }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    // `at` checks the index before an iterator is made from the element's offset.
    auto At(int index) { return data.begin() + (&data.at(index) - data.data()); }

    std::vector<T> data;
};

} // namespace Zandrix::Collections
