#include "killtest/ledger.hpp"

#include <gmock/gmock.h>

using namespace Killtest;

namespace {

constexpr auto OneStep =
    R"({"m_keys":["L001"],"m_values":[{"stepName":"L001","stepCount":1,"stepDuration":4,"status":1}]})";
constexpr auto OneRecord = R"({"impressionDataList":[{"k":"7_100","d":30,"i":"{}"}]})";

struct Look {
    Entries stored;
    Tally received;
};

struct Case {
    const char* name;
    std::vector<Look> looks;
    /// What the last look finds missing.
    Tally missing;
};

TEST(KillChecks, FindWhatLeftTheStoreWithoutReachingTheTracker) {
    const std::vector<Case> cases{
        {"a step that the tracker took before it left the store",
         {{{{"gmPlayerProgress", OneStep}}, {}},
          {{{"gmPlayerProgress", OneStep}}, {{"step L001 1", 1}}},
          {{}, {{"step L001 1", 1}}}},
         {}},
        {"a step that was dropped",
         {{{{"gmPlayerProgress", OneStep}}, {}}, {{{"gmPlayerProgress", "{}"}}, {}}},
         {{"step L001 1", 1}}},
        {"a loss is told once", {{{{"gmPlayerProgress", OneStep}}, {}}, {{}, {}}, {{}, {}}}, {}},
        {"a record whose key went on to be confirmed without its having been delivered",
         {{{{"gmSentImpressionData", OneRecord}}, {}}, {{{"gmUpdatedSessionDataKeys", "7_100"}}, {}}},
         {{"record 7_100", 1}, {"play seconds", 30}}},
        {"a record delivered twice, and its key confirmed",
         {{{{"gmSentImpressionData", OneRecord}}, {{"record 7_100", 1}, {"play seconds", 30}}},
          {{{"gmUpdatedSessionDataKeys", "7_100"}}, {{"record 7_100", 2}, {"play seconds", 60}}},
          {{}, {{"record 7_100", 2}, {"play seconds", 60}, {"confirmation 7_100", 1}}}},
         {}},
        {"play time that was packed into a record",
         {{{{"gmSessionDuration", "12"}}, {}}, {{{"gmSentImpressionData", OneRecord}}, {}}},
         {}},
    };
    for (const Case& example : cases) {
        Ledger ledger;
        Tally missing;
        for (const Look& look : example.looks)
            missing = ledger.Check(StoredReports(look.stored), look.received);
        EXPECT_EQ(missing, example.missing) << example.name;
    }
}

} // namespace
