#pragma once

#include "core/stats/observable_model.hpp"

#include <span>
#include <vector>

namespace Plugins::Utility {

/// A small table, in order of insertion, that announces its changes. A model value is watched from `Add` (or a copy of
/// the table) until `Remove` or `Clear`; `Set` neither begins nor ends that.
template <class K, class V>
class ObservableDict : public ObservableContainer {
public:
    using Pair = std::pair<K, V>;

    ObservableDict() = default;
    ObservableDict(const ObservableDict& other) : ObservableContainer(), _dict(other._dict) {
        for (const auto& [key, value] : _dict)
            Watch(value);
    }

    /// Throws `std::invalid_argument` if the key is taken.
    void Add(const K& key, V value) {
        if (!_dict.emplace(key, V{value}).second)
            throw std::invalid_argument("The table already has this key.");
        Changed.Raise();
        Watch(value);
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// Throws `std::out_of_range` for a missing key.
    V operator[](const K& key) const { return _dict.at(key); }
    /// Adds or replaces.
    void Set(const K& key, V value) {
        _dict[key] = std::move(value);
        Changed.Raise();
    }

    bool Remove(const K& key) {
        if (!ContainsKey(key))
            return false;
        Unwatch(_dict.at(key));
        _dict.erase(key);
        Changed.Raise();
        return true;
    }

    void Clear() {
        for (const auto& [key, value] : _dict)
            Unwatch(value);
        _dict.clear();
        Changed.Raise();
    }

    /// Not offered: both throw `std::logic_error`.
    bool Remove(const Pair& /*pair*/) { throw std::logic_error("Removing a pair is not implemented."); }
    void CopyTo(std::span<Pair> /*target*/, int /*index*/ = 0) const {
        throw std::logic_error("Copying a table out is not implemented.");
    }

    int Count() const { return static_cast<int>(_dict.size()); }
    bool ContainsKey(const K& key) const { return _dict.count(key) > 0; }
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
    std::optional<V> TryGetValue(const K& key) const {
        return ContainsKey(key) ? std::optional<V>{_dict.at(key)} : std::nullopt;
    }

    std::vector<K> Keys() const { return Column<K, 0>(); }
    std::vector<V> Values() const { return Column<V, 1>(); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    Json ToJson() const { return {{"_keys", Keys()}, {"_values", Values()}}; }
    /// Raises nothing and watches no model. A key without a value gets the type's default, and a repeated key its last.
    void ReadJson(const Json& json) {
        const Json keyArray = json.value("_keys", Json{});
        const Json valueArray = json.value("_values", Json{});
        if (keyArray.is_null() || valueArray.is_null())
            return;
        const auto keys = keyArray.get<std::vector<K>>();
        auto values = valueArray.get<std::vector<V>>();
        values.resize(keys.size());
        _dict.clear();
        for (std::size_t index = 0; index < keys.size(); ++index)
            _dict[keys[index]] = values[index];
    }

private:
    template <class T, int Index>
    std::vector<T> Column() const {
        std::vector<T> column;
        for (const auto& pair : _dict)
            column.push_back(std::get<Index>(pair));
        return column;
    }

    nlohmann::ordered_map<K, V> _dict;
};

} // namespace Plugins::Utility
