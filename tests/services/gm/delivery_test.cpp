/*
 * Checks that progress steps, play seconds and ad impressions reach the tracker exactly once,
 * through outages, restarts and unreadable replies. The tests play levels while the tracker is
 * scripted to refuse or to answer oddly, then compare what it accepted, added up by Totals, with
 * the preference keys that hold what is still to be sent. Progress leaves the store once the
 * tracker has answered, whereas session records are first delivered and then confirmed by key in a
 * second request. RunEarlier plays in another process, so a restart shares nothing with it but the
 * data folder.
 */
#include "services/gm/client_fixture.hpp"

#include "services/gm/session_data.hpp"
#include "support/process.hpp"

using namespace Engine;
using namespace ZephyrGM;
using namespace testing;
using ZephyrUtils::Models::AdFormat;

namespace {

constexpr auto ProgressPath = "updatePlayerProgress";
constexpr int Won = 1;
constexpr int Lost = 0;

/// What a tracker has accepted, added up.
struct Totals {
    // Writes each step as name:status, count and seconds, so two lost tries of 35 s and 12 s that
    // were sent as one step read "L001:0 x2 47s". Steps from separate forms stay separate entries,
    // in the order of arrival.
    explicit Totals(const TestTracker& tracker) {
        for (const std::string& text : tracker.Accepted(ProgressPath, "progress")) {
            for (const Json& step : Json::parse(text))
                steps.push_back(fmt::format("{}:{} x{} {}s", TextOf(step["stepName"]), TextOf(step["status"]),
                                            TextOf(step["stepCount"]), TextOf(step["stepDuration"])));
        }
        for (const std::string& text : tracker.Accepted("updateSessionData", "sessionData")) {
            // Kept in a variable because the loop refers into it. Before C++23, looping over an
            // element of the parsed temporary would leave a dangling reference.
            const Json sessions = Json::parse(text);
            for (const Json& session : sessions["impressionDataList"])
                Add(session);
        }
    }

    void Add(const Json& session) {
        keys.push_back(session["k"]);
        seconds += session["d"].get<int>();
        // The impressions are JSON text inside the JSON record, so they need a parse of their own.
        // A record holding just "{}" has no list and adds nothing.
        for (const Json& ad : Json::parse(TextOf(session["i"])).value("impressionDataList", Json::array()))
            impressions[ad["f"]] += ad["c"].get<int>();
    }

    std::vector<std::string> steps;
    std::vector<std::string> keys;
    int seconds = 0;
    std::map<std::string, int> impressions;
};

/// Plays a whole run in a process of its own, and quits it.
void RunEarlier(const TemporaryFolder& folder, const std::function<void(ClientRig&)>& play) {
    // Since _exit skips destructors and exit handlers, Shutdown has to be called before it. The
    // exit status is 1 if an expectation failed in the child, which the assertion below turns into
    // a failure of the calling test.
    Process run{[&] {
        ClientRig rig{folder.Path()};
        play(rig);
        Application::Shutdown();
        _exit(Test::HasFailure());
    }};
    ASSERT_EQ(run.Wait(), 0) << run.Output() << run.Errors();
}

TEST(Restarts, AfterAnOutageEveryStepSecondAndImpressionArrives) {
    const TemporaryFolder folder;
    RunEarlier(folder, [](ClientRig& rig) {
        rig.Start();
        // The outage begins in the frame in which the gate opens, so even the GameStart step is
        // left for the second run to deliver.
        rig.tracker.Answer(TestTracker::EveryPath, TestTracker::Outage);
        ZepGm::Reporting()->SaveAdWatched(AdFormat::Banner);
        rig.PlayLevel(35s, Lost);
        ZepGm::Reporting()->SaveAdWatched(AdFormat::Interstitial);
        rig.PlayLevel(12s, Lost);
        rig.AdvanceUntilSent(ProgressPath);
        // Finishes while that upload is in flight.
        rig.PlayLevel(0s, Won);
    });
    ClientRig rig{folder.Path()};
    rig.GoOffline();
    rig.Start();
    ZepGm::Reporting()->SaveAdWatched(AdFormat::Interstitial);
    rig.PlayLevel(8s, Won);
    // The focus is lost while still offline, so the records of both runs have to wait for the
    // network to come back.
    Application::SetFocus(false);
    rig.GoOnline();
    rig.world.Advance(3s);

    const Totals totals{rig.tracker};
    // The two losses merge into one step of 35 + 12 = 47 s, while the win has another status and
    // stays a step of its own. The second run plays L002 because the win was stored too.
    EXPECT_THAT(totals.steps, ElementsAre("GameStart:1 x1 0s", "L001:0 x2 47s", "L001:1 x1 0s", "L002:1 x1 8s"));
    EXPECT_EQ(totals.seconds, 35 + 12 + 8);
    EXPECT_THAT(totals.impressions, ElementsAre(Pair("Banner", 1), Pair("Fullscreen", 2)));
    EXPECT_THAT(rig.tracker.Accepted("updateSessionDataSuccess", "keys"),
                ElementsAre(fmt::to_string(fmt::join(totals.keys, ","))));
    EXPECT_FALSE(Preferences::HasKey("gmPlayerProgress"));
    EXPECT_FALSE(ZepGm::Config()->IsFirstSession());
}

TEST(Restarts, PersistentProgressCarriesAnUnfinishedLevelOverExactlyOnce) {
    const TemporaryFolder folder;
    const auto startOffline = [](ClientRig& rig) {
        // Has to be set before Start, as Boot passes setup to the game manager.
        rig.setup.persistentProgress = true;
        rig.GoOffline();
        rig.Start();
    };
    RunEarlier(folder, [&](ClientRig& rig) {
        startOffline(rig);
        // The level is never stopped in this run, so its 20 s exist only as unfinished progress.
        ZepGm::PlayerProgress()->StartProgress();
        rig.world.Advance(20s);
    });
    ClientRig rig{folder.Path()};
    startOffline(rig);
    rig.PlayLevel(5s, Lost);
    EXPECT_FALSE(Preferences::HasKey("gmNonFinalizedPlayerProgress"));
    // The 20 s of the first run and the 5 s of the second make one try of 25 s. Each key is the
    // step's name followed by its status, so "L0010" is L001 with status 0.
    EXPECT_EQ(Preferences::GetText("gmPlayerProgress"),
              R"({"m_keys":["GameStart1","L0010"],"m_values":[)"
              R"({"stepName":"GameStart","stepCount":1,"stepDuration":0,"status":1},)"
              R"({"stepName":"L001","stepCount":1,"stepDuration":25,"status":0}]})");
}

using Delivery = ClientTest;

TEST_F(Delivery, ProgressIsKeptUnlessTheTrackerItselfHasAnswered) {
    // The flag tells whether the reply counts as delivery. An empty object does, and so does an
    // error code of 3 even with HTTP status 500, but a code of -1, an outage and all the rubbish
    // texts leave the progress stored.
    std::vector<std::pair<TestTracker::Reply, bool>> cases{{{200, "{}"}, true},
                                                           {{500, R"({"ServerReturnCode":3})"}, true},
                                                           {{200, R"({"ServerReturnCode":"-1"})"}, false},
                                                           {TestTracker::Outage, false}};
    for (const std::string& text : Rubbish())
        cases.push_back({{200, text}, false});
    // Marks GameStart as already reported, so that the totals hold nothing but L001.
    Preferences::SetInt("gmProgressGameStart", 1);
    Start();
    for (const auto& [reply, isDelivered] : cases) {
        tracker.Answer(ProgressPath, reply);
        PlayLevel(0s, Lost);
        world.Advance(0.2s);
        EXPECT_EQ(Preferences::HasKey("gmPlayerProgress"), !isDelivered) << reply.text.substr(0, 60);
    }
    tracker.Recover();
    world.Advance(11s);
    // The first two tries were delivered and are not sent again. The other 2 + 10 refused tries
    // pile up in one step, which arrives as "L001:0 x12 0s".
    EXPECT_THAT(Totals{tracker}.steps, ElementsAre(fmt::format("L001:0 x{} 0s", cases.size() - 2)));
}

TEST_F(Delivery, AStepThatFinishesDuringAnUploadFollowsIt) {
    // Three digits are the least a level's name gets, not the most: level 1 is L001, and this one
    // is L1000.
    Preferences::SetInt("gmProgressLevel", 1000);
    Start();
    ZepGm::PlayerProgress()->StartProgress();
    AdvanceUntilSent(ProgressPath);
    ZepGm::PlayerProgress()->StopProgress(Won);
    // The reply to the first upload arrives in this frame. It may clear only what that upload
    // carried, so GameStart goes and L1000 stays for the next one.
    world.Step();
    EXPECT_THAT(Preferences::GetText("gmPlayerProgress"), AllOf(HasSubstr("L1000"), Not(HasSubstr("GameStart"))));
    world.Advance(0.2s);
    EXPECT_THAT(Totals{tracker}.steps, ElementsAre("GameStart:1 x1 0s", "L1000:1 x1 0s"));
}

TEST_F(Delivery, ProgressIsDiscardedWhenTheTrackerDoesNotWantIt) {
    tracker.SetHandshake({{"gameSettings", {{"trackProgress", false}}}});
    Start();
    PlayLevel(0s, Won);
    world.Advance(1s);
    // No form may go out at all, and the stored step has to go as well, or it would be kept for a
    // later run.
    EXPECT_THAT(tracker.Received(ProgressPath), IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("gmPlayerProgress"));
}

TEST_F(Delivery, TimeAwayFromTheGameIsNotPlay) {
    Start();
    ZepGm::PlayerProgress()->StartProgress();
    world.Advance(10s);
    Application::SetFocus(false);
    world.Advance(100s);
    Application::SetMinimised(true);
    world.Advance(60s);
    Application::SetMinimised(false);
    Application::SetFocus(true);
    world.Advance(5s);
    ZepGm::PlayerProgress()->StopProgress(Won);
    Application::SetFocus(false);
    world.Advance(1s);

    const Totals totals{tracker};
    // The 10 s before the focus was lost and the 5 s after it came back make 15. The 100 s without
    // focus and the 60 s minimised count neither for the level nor for the session.
    EXPECT_THAT(totals.steps, Contains("L001:1 x1 15s"));
    EXPECT_EQ(totals.seconds, 15);
}

TEST_F(Delivery, KeysDeliveredDuringAConfirmationAreConfirmedNext) {
    Start();
    AdvanceUntilSent("updateSessionData");
    // Keys end in the time in whole seconds, so a frame of one second gives the next record a key
    // of its own.
    world.Step(1s);
    // This report is delivered just after the first one's confirmation has set out.
    ZepGmControllerBase::FocusStateChanged.Raise(false);
    world.Advance(1s);
    EXPECT_THAT(Totals{tracker}.keys, SizeIs(2));
    // Equal lists mean one confirmation for each key, in order of delivery: the second key is not
    // dropped when the first confirmation succeeds.
    EXPECT_EQ(tracker.Accepted("updateSessionDataSuccess", "keys"), Totals{tracker}.keys);
    EXPECT_EQ(Preferences::GetText("gmUpdatedSessionDataKeys"), "");
}

TEST_F(Delivery, RecordsLeftByALongTimeOfflineGoTenAForm) {
    ZephyrGM::Models::UpdateSession::SentSessionDataContainer left;
    // At ten to a form, 25 records need forms of 10, 10 and 5. The keys run from 42_1000 to
    // 42_1024, which shows the order in which they were sent.
    for (int index = 0; index < 25; ++index)
        left.SentImpressionDataList.push_back({fmt::format("42_{}", 1000 + index), 30, "{}"});
    Preferences::SetText("gmSentImpressionData", left.ToJson());
    Start();
    AdvanceUntilSent("updateSessionData");
    world.Advance(2s);

    const std::vector<std::string> forms = tracker.Accepted("updateSessionData", "sessionData");
    // A lower bound, as this run's own play may add a form after the stored ones.
    ASSERT_GE(forms.size(), 3u);
    for (const auto& [form, count] : {std::pair{0, 10u}, {1, 10u}, {2, 5u}})
        EXPECT_EQ(Json::parse(forms[form])["impressionDataList"].size(), count) << form;
    const std::vector<std::string> keys = Totals{tracker}.keys;
    ASSERT_GE(keys.size(), 25u);
    EXPECT_EQ(keys[0], "42_1000");
    EXPECT_EQ(keys[24], "42_1024");
    EXPECT_EQ(Preferences::GetText("gmSentImpressionData"), "{}");
    EXPECT_EQ(Preferences::GetText("gmUpdatedSessionDataKeys"), "");
}

TEST(SessionForms, CarryTenRecordsAtMostTheOldestFirst) {
    // Ten records just fill one form; with eleven, the last, 42_1010, has to lead a second form.
    for (const int left : {10, 11}) {
        const TemporaryFolder folder;
        ClientRig rig{folder.Path()};
        ZephyrGM::Models::UpdateSession::SentSessionDataContainer stored;
        std::vector<std::string> keys;
        for (int index = 0; index < left; ++index) {
            keys.push_back(fmt::format("42_{}", 1000 + index));
            stored.SentImpressionDataList.push_back({keys.back(), 30, "{}"});
        }
        Preferences::SetText("gmSentImpressionData", stored.ToJson());
        rig.Start();
        rig.AdvanceUntilSent("updateSessionData");
        rig.world.Advance(2s);

        // A record of this run's own play may follow them.
        std::vector<std::vector<std::string>> forms;
        for (const std::string& form : rig.tracker.Accepted("updateSessionData", "sessionData")) {
            forms.emplace_back();
            const Json records = Json::parse(form);
            for (const Json& record : records["impressionDataList"])
                forms.back().push_back(record["k"]);
        }
        const std::vector<std::string> firstTen(keys.begin(), keys.begin() + 10);
        ASSERT_GE(forms.size(), 1u) << left;
        EXPECT_EQ(forms[0], firstTen) << left;
        if (left == 11) {
            ASSERT_GE(forms.size(), 2u);
            EXPECT_EQ(forms[1].at(0), keys.back());
        }
        EXPECT_EQ(Preferences::GetText("gmSentImpressionData"), "{}");
    }
}

TEST_F(Delivery, TheIntervalGoesOnAfterARetryThatFindsNothingToSend) {
    tracker.Answer("updateSessionData", TestTracker::Outage);
    Start();
    // A session record falls due after 30 s, so by now the first one has been sent and refused.
    world.Advance(31s);
    tracker.Recover();
    tracker.Answer("updateSessionDataSuccess", TestTracker::Outage);
    // Delivers the refused record ahead of its retry.
    ZepGmControllerBase::FocusStateChanged.Raise(false);
    ZepGmControllerBase::FocusStateChanged.Raise(true);
    world.Advance(5s);
    tracker.Recover();
    world.Advance(40s);
    // The refused record and the one closed by the focus loss make two keys. The third has to come
    // from a later interval, so it would be missing if the idle retry had ended the reports.
    EXPECT_THAT(Totals{tracker}.keys, SizeIs(3));
    EXPECT_EQ(Preferences::GetText("gmUpdatedSessionDataKeys"), "");
}

TEST(StoredRubbish, IsLoggedAndCountsAsEmpty) {
    // The first text is nested too deeply, the second is not UTF-8, and the third is valid JSON
    // whose list elements have the wrong types.
    const std::vector<std::string> texts{Rubbish().back(), "\xff{",
                                         R"({"m_values":[1,{"stepCount":[]}],"impressionDataList":[null,"x"]})"};
    for (const std::string& text : texts) {
        // The temporary folder lives until the call returns, so each text gets both a process and
        // an empty store of its own.
        RunEarlier(TemporaryFolder{}, [&](ClientRig& rig) {
            for (const char* key : {"settings", "gmPlayerProgress", "gmNonFinalizedPlayerProgress",
                                    "gmRawImpressionData", "gmSentImpressionData", "gmInitialLaunchTime"})
                Preferences::SetText(key, text);
            Preferences::SetInt("gmProgressGameStart", 1);
            // The largest int, so adding even one second of play to it would overflow.
            Preferences::SetInt("gmSessionDuration", std::numeric_limits<int>::max());
            rig.setup.persistentProgress = true;
            rig.GoOffline();
            rig.Start();
            rig.PlayLevel(2s, Won);
            Application::SetFocus(false);
            rig.GoOnline();
            rig.world.Advance(2s);

            const Totals totals{rig.tracker};
            // Only the 2 s played in this run may show up; nothing from the stored texts may
            // become a step or a second record.
            EXPECT_THAT(totals.steps, ElementsAre("L001:1 x1 2s"));
            EXPECT_THAT(totals.keys, SizeIs(1));
            EXPECT_THAT(rig.WholeLog(), HasSubstr("Unreadable data"));
        });
    }
}

} // namespace
