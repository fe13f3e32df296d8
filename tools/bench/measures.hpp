#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

/// The measurements that play the whole game rather than one level. Each gives one report, and throws if the game
/// could not be played as planned.
namespace Bench {

using Json = nlohmann::ordered_json;

/// Starts `bench` again as a new process, which reports how long it took from its start to the first drawn frame of
/// the first level, on the real clock, with the shipped settings: no tracker answers.
Json MeasureLaunch(const std::string& bench);
/// The started process's half: `startedAt` is the steady clock's reading just before it was started.
Json ReportLaunch(std::int64_t startedAtNanoseconds);

/// Plays `levels` levels of the road, and takes the resident memory and the counts of live scene objects, tweens,
/// routines and event handlers as each level starts.
Json MeasureSoak(int levels);

/// Starts the real program on a virtual display, and measures its processor time while shown and while minimised.
Json MeasureMinimised(const std::string& program);

} // namespace Bench
