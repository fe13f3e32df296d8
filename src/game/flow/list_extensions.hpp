#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Helpers::Extensions::ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count - 1; ++index)
        std::swap(list[index], list[Random().Int(index, count)]);
}

/// Tries a hundred times for an item that the predicate accepts, and then takes any. The range must not be empty.
template <class T>
T GetRandomElement(const std::vector<T>& list, int startIndex, int endIndex,
                   const std::type_identity_t<std::function<bool(const T&)>>& predicate = {}) {
    constexpr int MostTries = 100;
    for (int tries = 0; predicate && tries < MostTries; ++tries) {
        if (const T& item = list.at(Random().Int(startIndex, endIndex)); predicate(item))
            return item;
    }
    return list.at(Random().Int(startIndex, endIndex));
}

template <class T>
T GetRandomElement(const std::vector<T>& list,
                   const std::type_identity_t<std::function<bool(const T&)>>& predicate = {}) {
    return GetRandomElement(list, 0, static_cast<int>(list.size()), predicate);
}

/// From `startIndex` up to but not including `endIndex`.
template <class T>
std::vector<T> Subset(const std::vector<T>& list, int startIndex, int endIndex) {
    std::vector<T> subset;
    for (int index = startIndex; index < endIndex; ++index)
        subset.push_back(list.at(index));
    return subset;
}

/// Where the list first holds a handle to that very object; -1 if it holds none.
template <class Handle>
int IndexOf(const std::vector<Handle>& list, const std::type_identity_t<Handle>& item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace Game::Scripts::Helpers::Extensions::ListExtensions
