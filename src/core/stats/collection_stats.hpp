#pragma once

#include "core/stats/observable_dict.hpp"
#include "core/stats/observable_list.hpp"
#include "core/stats/value_stats.hpp"

/// Stats that hold something live, keep its JSON in `Current`, and turn dirty when it changes. `Get` gives the live
/// thing as a `std::shared_ptr`. A text that cannot be read throws `Json::exception` and changes nothing.
namespace Plugins::KeshStats::Models {

using namespace Corvane::Plugins::KeshStats::Models;

/// Bytes that are not UTF-8 are replaced, so that one bad text cannot keep a whole stat from being stored.
inline std::string StoredText(const Utility::Json& json) {
    return json.dump(-1, ' ', false, Utility::Json::error_handler_t::replace);
}

template <class Container>
class ContainerStat : public StringStat {
public:
    explicit ContainerStat(const std::string& text = {}) : StringStat(text) {
        Hold(Read(text));
        SetCurrent(StoredText(_container->ToJson()));
    }

    const std::type_info& GetStatType() const override { return typeid(Container); }

    /// Whoever holds the container from before loses the link to this stat.
    void Reconstruct(const std::string& text) override {
        Hold(Read(text));
        SetCurrent(text);
    }

private:
    using Shared = std::shared_ptr<Container>;

    static Shared Read(const std::string& text) {
        const auto container = std::make_shared<Container>();
        if (!text.empty())
            container->ReadJson(Utility::Json::parse(text));
        return container;
    }

    /// Holds a copy, since a copy watches its models and a container that was read does not.
    void Hold(const Shared& contents) {
        if (_container)
            _container->Changed.RemoveAll(this);
        _container = std::make_shared<Container>(*contents);
        _container->Changed.Add(this, &ContainerStat::OnContainerChanged);
    }

    void OnContainerChanged() {
        SetIsDirty(true);
        SetCurrent(StoredText(_container->ToJson()));
        // The listeners saw the text from before, and one of them may have stored it.
        MarkDirtySilently();
    }

    std::any GetValue(const std::type_info& requested) const override {
        if (requested != typeid(Shared))
            throw InvalidCastError{};
        return _container;
    }

    /// Takes a JSON text and refills the same container, so its holders see the new contents.
    bool SetValue(const std::any& value) override {
        const auto* text = std::any_cast<std::string>(&value);
        if (!text)
            throw InvalidCastError{};
        if (*text == Current())
            return false;
        const Shared contents = Read(*text);
        SetCurrent(*text);
        _container->Clear();
        for (const auto& item : *contents)
            _container->Add(item);
        return BaseStat::SetValue(value);
    }

    Shared _container;
};

template <class T>
class ListStat : public ContainerStat<Utility::ObservableList<T>> {
public:
    /// Here, and only here, the text may also be a bare JSON array.
    explicit ListStat(const std::string& text = {})
        : ListStat::ContainerStat(IsBareArray(text) ? "{\"_list\" :" + text + "}" : text) {}

private:
    static bool IsBareArray(const std::string& text) { return Utility::Json::parse(text, nullptr, false).is_array(); }
};

template <class K, class V>
class DictStat : public ContainerStat<Utility::ObservableDict<K, V>> {
public:
    using DictStat::ContainerStat::ContainerStat;
};

/// `Set` takes a `std::shared_ptr<T>` or a JSON text.
template <std::derived_from<Utility::IObservableModel> T>
class ObjectStat : public StringStat {
public:
    explicit ObjectStat(const std::string& text = {}) : StringStat(text) { Hold(Read(text), text); }

    const std::type_info& GetStatType() const override { return typeid(Utility::IObservableModel); }
    void Reconstruct(const std::string& text) override { Hold(Read(text), text); }

private:
    using Shared = std::shared_ptr<T>;

    static Shared Read(const std::string& text) {
        const auto model = std::make_shared<T>();
        if (!text.empty())
            Utility::Json::parse(text).get_to(*model);
        return model;
    }

    void Hold(Shared model, const std::string& text) {
        if (_objectModel)
            _objectModel->PropertyChanged.RemoveAll(this);
        _objectModel = std::move(model);
        _objectModel->PropertyChanged.Add(this, &ObjectStat::OnPropertyChanged);
        SetCurrent(text);
    }

    bool IsHeld(const T& model) const {
        if constexpr (std::equality_comparable<T>) {
            if (model == *_objectModel)
                return true;
        }
        return &model == _objectModel.get();
    }

    void OnPropertyChanged() {
        SetCurrent(StoredText(*_objectModel));
        SetIsDirty(true);
    }

    std::any GetValue(const std::type_info& requested) const override {
        if (requested != typeid(Shared))
            throw InvalidCastError{};
        return _objectModel;
    }

    bool SetValue(const std::any& value) override {
        if (const auto* model = std::any_cast<Shared>(&value); model && *model) {
            if (IsHeld(**model))
                return false;
            Hold(*model, StoredText(**model));
        } else if (const auto* text = std::any_cast<std::string>(&value)) {
            if (*text == Current())
                return false;
            Reconstruct(*text);
        } else {
            throw InvalidCastError{"Cannot cast value of type " + ShortTypeName(value.type()) + " to type " +
                                   ShortTypeName(typeid(T))};
        }
        return BaseStat::SetValue(value);
    }

    Shared _objectModel;
};

} // namespace Plugins::KeshStats::Models
