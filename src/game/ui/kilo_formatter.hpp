#pragma once

#include <cstdint>
#include <string>

/// The short form of every coin text: 1.500, 10K, 999.9K, 1M, 2.1B, 1T.
namespace Game::Scripts::Helpers::Extensions::KiloFormatter {

std::string KiloFormat(std::int64_t number);

} // namespace Game::Scripts::Helpers::Extensions::KiloFormatter
