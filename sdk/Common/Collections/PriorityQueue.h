#pragma once

#include "sdk/Common/Collections/ArrayList.h"

#include <utility>

namespace Zandrix::Collections {

/// A binary heap with the greatest element on top. Equal elements keep no order of arrival, but come out in the same
/// order on every machine, which the standard heap does not promise. Taking from an empty queue throws.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(int capacity = ArrayList<T>::DefaultCapacity) : buffer(capacity) {}

    int Count() const { return buffer.Count(); }
    bool Any() const { return Count() != 0; }
    const T& Top() const { return buffer[0]; }

    void Push(T element) {
        buffer.InsertLast(std::move(element));
        for (int child = Count() - 1; child > 0; child = (child - 1) / 2) {
            Order((child - 1) / 2, child);
        }
    }

    void Pop() {
        std::swap(buffer[0], buffer[Count() - 1]);
        buffer.EraseLast();
        for (int parent = 0, child = 1; child < Count(); parent = child, child = 2 * child + 1) {
            if (child + 1 < Count() && buffer[child] < buffer[child + 1]) {
                ++child;
            }
            Order(parent, child);
        }
    }

    void Enqueue(T element) { Push(std::move(element)); }

    T Dequeue() {
        T top = std::move(buffer[0]);
        Pop();
        return top;
    }

private:
    void Order(int parent, int child) {
        if (buffer[parent] < buffer[child]) {
            std::swap(buffer[parent], buffer[child]);
        }
    }

    ArrayList<T> buffer;
};

} // namespace Zandrix::Collections
