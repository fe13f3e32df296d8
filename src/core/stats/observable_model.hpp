#pragma once

#include "engine/scene/event.hpp"

#include <memory>

#include <nlohmann/json.hpp>

namespace Plugins::Utility {

using Json = nlohmann::ordered_json;

/// An object that announces its changes. Containers and stats hold one by `std::shared_ptr`, and store it through the
/// `to_json` and `from_json` that it provides for `Json`.
class IObservableModel {
public:
    virtual ~IObservableModel() = default;

    Engine::Event<> PropertyChanged;
};

template <class T>
concept SharedModel = std::convertible_to<T, std::shared_ptr<IObservableModel>>;

/// Base of the containers. Either a container or a model in it may outlive the other.
class ObservableContainer : public Engine::Tracked {
public:
    /// Raised after every change of the contents, and of a model that is watched.
    Engine::Event<> Changed;

    bool IsReadOnly() const { return false; }

protected:
    template <class T>
    void Watch(const T& item) {
        if constexpr (SharedModel<T>) {
            if (item)
                item->PropertyChanged.Add(this, &ObservableContainer::OnModelChanged);
        }
    }

    template <class T>
    void Unwatch(const T& item) {
        if constexpr (SharedModel<T>) {
            if (item)
                item->PropertyChanged.Remove(this, &ObservableContainer::OnModelChanged);
        }
    }

private:
    void OnModelChanged() { Changed.Raise(); }
};

} // namespace Plugins::Utility

/// A shared model is stored as the model itself.
template <std::derived_from<Plugins::Utility::IObservableModel> Model>
struct nlohmann::adl_serializer<std::shared_ptr<Model>> {
    static void to_json(ordered_json& json, const std::shared_ptr<Model>& model) {
        json = model ? ordered_json(*model) : ordered_json();
    }

    static void from_json(const ordered_json& json, std::shared_ptr<Model>& model) {
        model = json.is_null() ? nullptr : std::make_shared<Model>();
        if (model)
            json.get_to(*model);
    }
};
