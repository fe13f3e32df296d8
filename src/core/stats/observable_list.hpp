#pragma once

#include "core/stats/observable_model.hpp"

#include <span>
#include <vector>

namespace Plugins::Utility {

/// A list that announces its changes. A model is watched from `Add` (or a copy of the list) until `Remove` or `Clear`;
/// the operations by index neither begin nor end that. An index outside the list throws `std::out_of_range`.
template <class T>
class ObservableList : public ObservableContainer {
public:
    ObservableList() = default;
    ObservableList(const ObservableList& other) : ObservableContainer(), _list(other._list) {
        for (const T& item : _list)
            Watch(item);
    }

    void Add(T item) {
        _list.push_back(item);
        Changed.Raise();
        Watch(item);
    }

    /// Removes the first equal element, if there is one.
    bool Remove(T item) {
        const auto found = std::find(_list.begin(), _list.end(), item);
        if (found == _list.end())
            return false;
        _list.erase(found);
        Changed.Raise();
        Unwatch(item);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= Count())
            throw std::out_of_range("The index is outside the list.");
        _list.erase(_list.begin() + index);
        Changed.Raise();
    }

    void Clear() {
        for (; !_list.empty(); _list.pop_back())
            Unwatch(_list.back());
        Changed.Raise();
    }

    T operator[](int index) const { return _list.at(index); }
    void Set(int index, T item) {
        _list.at(index) = std::move(item);
        Changed.Raise();
    }

    int Count() const { return static_cast<int>(_list.size()); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }
    void CopyTo(std::span<T> target, int index = 0) const {
        if (index < 0 || std::ssize(target) - index < Count())
            throw std::out_of_range("The list does not fit there.");
        std::copy(begin(), end(), target.begin() + index);
    }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    Json ToJson() const { return {{"_list", _list}}; }
    /// Raises nothing and watches no model.
    void ReadJson(const Json& json) { _list = json.value("_list", std::vector<T>{}); }

private:
    std::vector<T> _list;
};

} // namespace Plugins::Utility
