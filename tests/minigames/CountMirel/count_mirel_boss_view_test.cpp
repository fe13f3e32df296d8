#include "art/skeleton.hpp"
#include "art/widgets.hpp"
#include "crowd_track.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/screen.hpp"
#include "minigames/CountMirel/count_mirel_boss_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_finish_trigger_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"

using namespace Game;
using namespace Game::Minigames::CountMirel::Scripts::Behaviours;
using namespace Game::Minigames::CountMirel::Scripts::Controllers;

namespace {

/// About as many runners as the formation has places for: the widest crowd that can reach the boss.
constexpr int CrowdSize = 320;
/// At this distance a runner of the crowd stands a tenth of the screen tall.
constexpr float NearestHeadMetres = 12;
/// A runner that the boss kicks flies at the camera, but past it.
constexpr float NearestFlightMetres = 6;
/// Seconds after the finish by which the boss view has taken over from the running view.
constexpr auto SettleTime = 1.5s;
/// How long the crowd is watched as it cheers over the fallen boss; the level ends a second later.
constexpr auto CheerTime = 2s;
/// The pixels along the top of the screen that the in-game panel takes.
constexpr float PanelStrip = 160;
/// The screen that the fight is seen on, clear of the banner along the bottom and of the panel.
const Box2 Stage{{0, Art::Widgets::BannerHeight}, {Screen::Size.x, Screen::Size.y - PanelStrip}};

/// A crowd track as shipped, with a crowd as wide as they come, a little way before the finish.
class BossFight : public CrowdTrack {
public:
    explicit BossFight(const std::string& key) : CrowdTrack(key) {
        roster = Scene::Find<CountMirelFlockController>();
        const Ref<CountMirelPoolingController> pool = Scene::Find<CountMirelPoolingController>();
        while (static_cast<int>(roster->FlockList().size()) < CrowdSize)
            pool->GetCharacter();
        roster->SortFlock();
        world.Advance(1s);
        finishZ = Scene::Find<CountMirelFinishTriggerBehaviour>()->Object().Position().z;
        roster->Object().Parent()->SetPosition({0, 0, finishZ - 8});
        boss = Scene::Find<CountMirelBossBehaviour>();
    }

    Ref<CountMirelFlockController> roster;
    Ref<CountMirelBossBehaviour> boss;
    float finishZ = 0;
};

/// Every vertex of the object's mesh, in the world.
std::vector<Vec3> Outline(const SceneObject& object) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : object.Get<MeshRenderer>()->mesh->Geometry().vertices)
        points.push_back(object.ToWorld(vertex.position));
    return points;
}

/// Where the figure's joints are, from its hips to its hands and feet.
void AddJoints(const SceneObject& figure, std::vector<Vec3>& points) {
    for (const Ref<SceneObject>& child : figure.Children()) {
        if (child->Name().starts_with("mixamorig:"))
            points.push_back(child->Position());
        AddJoints(*child, points);
    }
}

/// What stays out of the stage, or comes nearer than a runner may; empty if all is well.
std::vector<std::string> Misframed(const BossFight& fight) {
    const Camera& camera = *Camera::Main();
    std::vector<std::string> faults;
    const auto show = [&](const std::string& what, const std::vector<Vec3>& points) {
        for (const Vec3& point : points) {
            const Vec3 pixel = camera.WorldToScreen(point);
            if (pixel.z <= 0 || !Stage.Contains(Vec2{pixel})) {
                faults.push_back(fmt::format("{} at {:.0f}, {:.0f}", what, pixel.x, pixel.y));
                return;
            }
        }
    };
    for (const Ref<SceneObject>& runner : fight.roster->FlockList()) {
        if (!runner->IsActive())
            continue;
        const Vec3 head = runner->FindChild("mixamorig:Head")->ToWorld(Art::HeadCenter);
        const float distance = glm::distance(head, camera.Object().Position());
        // One that has reached the boss, or has been kicked, is no longer in the crowd.
        if (!runner->Get<Collider>()->IsEnabled()) {
            if (distance < NearestFlightMetres)
                faults.push_back(fmt::format("a kicked runner's head {:.1f} m from the camera", distance));
            continue;
        }
        show("a runner", {runner->Position(), head});
        if (distance < NearestHeadMetres)
            faults.push_back(fmt::format("a runner's head {:.1f} m from the camera", distance));
    }
    if (const Ref<SceneObject> badge = Scene::FindNamed("Badge"); badge && badge->IsActive())
        show("the crowd's count", Outline(*badge->FindChild("Pill")));
    const SceneObject& robot = fight.boss->Object();
    if (const Ref<SceneObject> bubble = robot.FindChild("HealthBubble"); bubble->IsActive())
        show("the boss's count", Outline(*bubble->FindChild("Pill")));
    std::vector<Vec3> boss = Outline(*robot.FindChild("Head"));
    AddJoints(robot, boss);
    show("the boss", boss);
    // The first few tell the story.
    faults.resize(std::min<std::size_t>(faults.size(), 4));
    return faults;
}

TEST(CrowdBossView, ShowsTheWholeCrowdTheBossAndBothCountsUntilTheCrowdCheersOverTheFallenBoss) {
    for (const std::string key : {"CountMirel", "CountMirel2"}) {
        BossFight fight{key};
        SceneObject& crowd = *fight.roster->Object().Parent();
        fight.world.Press({540, 520});
        ASSERT_TRUE(fight.world.AdvanceUntil([&] { return crowd.Position().z > fight.finishZ; }, 3s)) << key;
        fight.world.Advance(SettleTime);
        // The faults of the first frame that has any.
        std::vector<std::string> faults;
        const auto watch = [&] {
            if (faults.empty())
                faults = Misframed(fight);
        };
        const bool hasFallen = fight.world.AdvanceUntil(
            [&] {
                watch();
                return fight.boss->Health() == 0;
            },
            10s);
        EXPECT_TRUE(hasFallen) << key;
        fight.world.AdvanceUntil(
            [&] {
                watch();
                return false;
            },
            CheerTime);
        fight.world.Release();
        EXPECT_THAT(faults, testing::IsEmpty()) << key;
    }
}

} // namespace
