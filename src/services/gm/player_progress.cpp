/*
 * Times named steps, sums finished ones and keeps them in the preference store. A step gathers
 * time on its stopwatch, and only SaveDuration or Finalize moves that time into stepDuration,
 * which is what Merge, ToJson and Store read. Store and Load share one layout, in which the list
 * of values is what gets read back.
 */
#include "services/gm/player_progress.hpp"

#include "engine/platform/preferences.hpp"
#include "services/gm/stored_records.hpp"

namespace ZephyrGM {
namespace {

Record ToRecords(const std::vector<PlayerProgress>& steps) {
    // Made an array from the start, so that no steps give "[]" and not "null".
    Record records = Record::array();
    for (const PlayerProgress& step : steps)
        records.push_back({{"stepName", step.stepName},
                           {"stepCount", step.stepCount},
                           {"stepDuration", step.stepDuration},
                           {"status", step.status}});
    return records;
}

} // namespace

PlayerProgress::PlayerProgress(std::string name) : stepName(std::move(name)) {
    Resume();
}

// The stopwatch is emptied by this, so a second call adds only time run since. A duration of 10
// and 2.5 seconds on the stopwatch give 12.
void PlayerProgress::SaveDuration() {
    stepDuration = AddCounts(stepDuration, _stopwatch.TakeSeconds());
}

void PlayerProgress::Finalize(int result) {
    status = result;
    stepCount = 1;
    SaveDuration();
}

// A sum for "Intro" with status 1, count 2 and duration 30 becomes count 3 and duration 42 when a
// step of 12 seconds joins it; a step with status 0 gets an entry of its own.
void PlayerProgressCollection::Merge(const PlayerProgress& step) {
    const auto known = std::ranges::find(ProgressList, step.Key(), &PlayerProgress::Key);
    if (known == ProgressList.end())
        return ProgressList.push_back(step);
    known->stepCount = AddCounts(known->stepCount, step.stepCount);
    known->stepDuration = AddCounts(known->stepDuration, step.stepDuration);
}

std::string PlayerProgressCollection::ToJson() const {
    return ToText(ToRecords(ProgressList));
}

PlayerProgressCollection PlayerProgressCollection::Load(std::string_view preferenceKey) {
    PlayerProgressCollection steps;
    // The stored keys follow from the values.
    for (const Json& record : LoadRecords(preferenceKey, "m_values")) {
        PlayerProgress step;
        ReadMemberInto(record, "stepName", step.stepName);
        ReadMemberInto(record, "stepCount", step.stepCount);
        ReadMemberInto(record, "stepDuration", step.stepDuration);
        ReadMemberInto(record, "status", step.status);
        if (!step.stepName.empty())
            steps.ProgressList.push_back(std::move(step));
    }
    return steps;
}

void PlayerProgressCollection::Store(std::string_view preferenceKey, FiledBy filing) const {
    if (ProgressList.empty())
        return Engine::Preferences::Delete(preferenceKey);
    std::vector<std::string> keys;
    for (const PlayerProgress& step : ProgressList)
        keys.push_back(filing == FiledBy::Name ? step.stepName : step.Key());
    Engine::Preferences::SetText(preferenceKey, ToText({{"m_keys", keys}, {"m_values", ToRecords(ProgressList)}}));
}

} // namespace ZephyrGM
