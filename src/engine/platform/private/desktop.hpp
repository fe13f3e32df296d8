#pragma once

#include "engine/platform/device.hpp"
#include "engine/platform/network.hpp"

/// What the operating system says about this computer.
namespace Engine::Desktop {

Device::Facts ReadFacts();
/// Looks at the network interfaces and sends nothing.
Network::Reachability CurrentReachability();

} // namespace Engine::Desktop
