/*
 * Keeps one std::list for two uses: Push and Enqueue add at opposite ends, and Pop and Dequeue
 * take from those same two ends, so an item put in at one end can leave at the other.
 */
#pragma once

#include <algorithm>
#include <list>
#include <optional>

namespace ZephyrNavigation {

/// A list that is filled and served at both ends. The front is the stack's end, the back the queue's.
template <class T>
class StackQueue {
public:
    StackQueue() = default;
    explicit StackQueue(std::list<T> items) : _items(std::move(items)) {}

    // After Push(1) and Push(2) the list is 2, 1: Pop would return 2, Dequeue 1.
    void Push(T item) { _items.push_front(std::move(item)); }
    void Enqueue(T item) { _items.push_back(std::move(item)); }
    std::optional<T> PeekStack() const { return _items.empty() ? std::nullopt : std::optional{_items.front()}; }
    std::optional<T> PeekQueue() const { return _items.empty() ? std::nullopt : std::optional{_items.back()}; }

    // Copies the front before removing it; an empty list gives nullopt and stays as it is.
    std::optional<T> Pop() {
        auto item = PeekStack();
        if (item)
            _items.pop_front();
        return item;
    }

    std::optional<T> Dequeue() {
        auto item = PeekQueue();
        if (item)
            _items.pop_back();
        return item;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }
    bool CheckIfExists(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::list<T> _items;
};

} // namespace ZephyrNavigation
