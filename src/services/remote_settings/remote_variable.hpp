#pragma once

#include "engine/scene/event.hpp"
#include "engine/scene/ref.hpp"

#include <string>

namespace ZephyrGM::RemoteSettings {

class ZepRemoteSettingsProvider;

/// A tunable: a value bound to a key of the remote settings, with a built-in default. It may be made at any time,
/// static initialisation included. The settings belong to a run of the game, so a variable follows the current run's:
/// the first read in a later run drops what an earlier run delivered and takes what this one has. Its state is mutable
/// because deliveries reach a `const` variable too.
class RemoteVariable : public Engine::Tracked {
public:
    virtual ~RemoteVariable() = default;

    /// Raised each time a delivered value is taken, changed or not. A run's deliveries reach it once the variable has
    /// been read in that run.
    mutable Engine::Event<> ValueUpdated;

    /// Empty for a constant.
    const std::string& RemoteKey() const { return _remoteKey; }
    /// Whether a delivered value has been taken in this run.
    bool IsUpdated() const {
        Follow();
        return _isUpdated;
    }

    virtual std::string ConvertToString() const = 0;
    std::string ToString() const { return ConvertToString(); }
    operator std::string() const { return ConvertToString(); }

protected:
    explicit RemoteVariable(std::string key) : _remoteKey(std::move(key)) {}

    /// Takes what has been delivered, now and from now on. For the constructor of the final class.
    void Bind() { Follow(); }
    /// Binds to the current run's settings, unless already bound to them. Before each read of the value.
    void Follow() const;
    virtual void UpdateValue() const = 0;
    virtual void ResetValue() const = 0;

private:
    void TryUpdateValue() const;

    std::string _remoteKey;
    mutable Engine::Ref<const ZepRemoteSettingsProvider> _settings;
    mutable bool _isUpdated = false;
};

template <class T>
class RemoteValue final : public RemoteVariable {
public:
    RemoteValue(std::string key, T defaultValue);

    const T& Value() const {
        Follow();
        return _value;
    }
    const T& Default() const { return _defaultValue; }
    operator T() const { return Value(); }
    std::string ConvertToString() const override;

private:
    void UpdateValue() const override;
    void ResetValue() const override { _value = _defaultValue; }

    T _defaultValue;
    mutable T _value;
};

using RemoteBool = RemoteValue<bool>;
using RemoteInt = RemoteValue<int>;
using RemoteFloat = RemoteValue<float>;
using RemoteString = RemoteValue<std::string>;

} // namespace ZephyrGM::RemoteSettings
