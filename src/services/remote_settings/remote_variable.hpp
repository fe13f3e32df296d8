#pragma once

#include "engine/scene/event.hpp"

#include <string>

namespace ZephyrGM::RemoteSettings {

/// A tunable: a value bound to a key of the remote settings, with a built-in default. It may be made at any time,
/// static initialisation included. Its state is mutable because deliveries reach a `const` variable too.
class RemoteVariable : public Engine::Tracked {
public:
    virtual ~RemoteVariable() = default;

    /// Raised each time a delivered value is taken, changed or not.
    mutable Engine::Event<> ValueUpdated;

    /// Empty for a constant.
    const std::string& RemoteKey() const { return _remoteKey; }
    /// Whether a delivered value has ever been taken.
    bool IsUpdated() const { return _isUpdated; }

    virtual std::string ConvertToString() const = 0;
    std::string ToString() const { return ConvertToString(); }
    operator std::string() const { return ConvertToString(); }

protected:
    explicit RemoteVariable(std::string key) : _remoteKey(std::move(key)) {}

    /// Takes what has been delivered, now and from now on. For the constructor of the final class.
    void Bind();
    virtual void UpdateValue() = 0;

private:
    void TryUpdateValue();

    std::string _remoteKey;
    mutable bool _isUpdated = false;
};

template <class T>
class RemoteValue final : public RemoteVariable {
public:
    RemoteValue(std::string key, T defaultValue);

    const T& Value() const { return _value; }
    const T& Default() const { return _defaultValue; }
    operator T() const { return _value; }
    std::string ConvertToString() const override;

private:
    void UpdateValue() override;

    T _defaultValue;
    mutable T _value;
};

using RemoteBool = RemoteValue<bool>;
using RemoteInt = RemoteValue<int>;
using RemoteFloat = RemoteValue<float>;
using RemoteString = RemoteValue<std::string>;

} // namespace ZephyrGM::RemoteSettings
