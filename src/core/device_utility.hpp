#pragma once

#include "engine/platform/device.hpp"

namespace ZephyrUtils::DeviceUtility {

inline std::string GetDeviceOs() {
    return Engine::Device::Describe().operatingSystem;
}

inline std::string GetDeviceModel() {
    return Engine::Device::Describe().model;
}

/// Stays the same when the preferences are deleted.
inline std::string GetDeviceUniqueId() {
    return Engine::Device::InstallationId();
}

} // namespace ZephyrUtils::DeviceUtility
