/*
 * Lists the living per-run values, so that the end of a run can drop them together.
 */
#include "engine/scene/per_run.hpp"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<RunScoped*>& All() {
    // Made on first use, because static objects may register before this file's own statics exist.
    static std::vector<RunScoped*> all;
    return all;
}

} // namespace

RunScoped::RunScoped() {
    All().push_back(this);
}

RunScoped::~RunScoped() {
    std::erase(All(), this);
}

Owner RunOwner() {
    struct Run : Tracked {};
    static PerRun<Run> run;
    return *run;
}

void RunScoped::EndRun() {
    for (RunScoped* scoped : std::vector(All()))
        scoped->Drop();
}

} // namespace Engine
