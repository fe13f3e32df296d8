/*
 * Checks the life of scene objects: the order of their hooks, destruction, lookup, and the pose
 * they keep when they change parent. Recorders write each hook to one global list, which the tests
 * compare with the expected order or empty between steps. The last test needs no world, as it
 * covers only the conversion between Euler angles and quaternions.
 */
#include "engine/scene/behaviour.hpp"
#include "engine/scene/scene.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> calls;

struct RecorderValues {
    std::string _name;
    // While this is empty, the recorder destroys nothing.
    Ref<SceneObject> _destroysOnUpdate;
};

class Recorder : public Behaviour, public Wired<RecorderValues> {
    void Record(const char* hook) { calls.push_back(_name + " " + hook); }
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnLateUpdate() override { Record("late"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnUpdate() override {
        if (_destroysOnUpdate)
            _destroysOnUpdate->Destroy();
        // Reads the name even after the recorder has destroyed its own tree, so a component has to
        // stay usable until its hook returns.
        Record("update");
    }
};

class Thrower : public Behaviour {
    void OnUpdate() override { throw std::runtime_error("broken"); }
};

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Scenes : public WorldTest {
protected:
    // The list is global and would otherwise carry calls from one test into the next.
    Scenes() { calls.clear(); }
};

TEST_F(Scenes, RunHooksInOrderOnceTheWholeTreeIsBuilt) {
    SceneObject& root = Scene::Instantiate([](SceneObject& object) {
        object.Add<Recorder>(RecorderValues{"a"});
        object.AddChild("child").Add<Recorder>(RecorderValues{"b"});
        object.AddChild("disabled").Add<Recorder>(RecorderValues{"c"}).SetEnabled(false);
        object.AddChild("inactive").SetActive(false).Add<Recorder>(RecorderValues{"d"});
        EXPECT_TRUE(calls.empty());
    });
    // Being disabled holds back only the enabling of c, while d is not even created because its
    // object is inactive. That is why c is destroyed below without a disable, and d leaves no
    // trace at all.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "c create", "a enable", "b enable"));

    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    root.SetActive(false).SetActive(true);
    // Start is not repeated when a component is enabled again.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

    root.Destroy();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy", "c destroy"));
}

TEST_F(Scenes, LetAComponentDestroyItsOwnTreeInMidUpdate) {
    const Ref<SceneObject> root = Scene::Instantiate([](SceneObject& object) {
        object.Add<Recorder>(RecorderValues{"a", object});
        object.AddChild("child").Add<Recorder>(RecorderValues{"b"});
    });
    const Ref<Recorder> child = root->Child(0).Get<Recorder>();
    world.Step();

    EXPECT_THAT(calls, testing::Contains("a update"));
    EXPECT_THAT(calls, testing::Not(testing::Contains("b update")));
    EXPECT_FALSE(root);
    // The child went with its parent, and using a handle to it throws.
    EXPECT_THROW(child->SetEnabled(true), std::logic_error);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Scenes, NeverLetAnOldHandleSeeANewObject) {
    const Ref<SceneObject> old = Scene::Create("old");
    old->Destroy();
    world.Step();
    const Ref<SceneObject> fresh = Scene::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_NE(old, fresh);
}

TEST_F(Scenes, GoOnWithTheFrameAfterAHookThrows) {
    Scene::Create("thrower").Add<Thrower>();
    Scene::Create("next").Add<Recorder>(RecorderValues{"a"});
    world.ExpectExceptions(1);
    // The thrower is created first, so its exception comes before the recorder's update in the
    // same frame.
    world.Step();
    EXPECT_THAT(calls, testing::Contains("a update"));
}

TEST_F(Scenes, FindInCreationOrderWhateverTheHierarchy) {
    const Ref<Recorder> first = Scene::Create("first").Add<Recorder>();
    const Ref<Recorder> second = Scene::Create("second").SetTag("Tagged").Add<Recorder>();
    const Ref<Recorder> hidden = Scene::Create("hidden").SetActive(false).Add<Recorder>();
    // A walk down the hierarchy would now meet second before first.
    first->Object().SetParent(second->Object());

    EXPECT_THAT(Scene::FindAll<Recorder>(), ElementsAre(first, second));
    EXPECT_THAT(Scene::FindAll<Recorder>(Inactive::Include), ElementsAre(first, second, hidden));
    EXPECT_EQ(Scene::FindTagged("Tagged").Get(), &second->Object());
    EXPECT_FALSE(Scene::FindNamed("hidden"));

    // The removed component is no longer found, even before the world steps.
    first->Remove();
    EXPECT_EQ(Scene::Find<Recorder>(), second);
}

TEST_F(Scenes, KeepTheWorldPoseOfAnObjectThatChangesParent) {
    SceneObject& parent = Scene::Create("parent").SetPosition({1, 2, 3}).SetEuler({0, 90, 0}).SetLocalScale(2);
    SceneObject& child = parent.AddChild("child", {.at = {0, 0, 1}});
    // The scale makes (0, 0, 1) into (0, 0, 2), the quarter turn about y makes that (2, 0, 0), and
    // the parent's position (1, 2, 3) is added.
    EXPECT_THAT(child.Position(), IsNear(Vec3{3, 2, 3}));

    child.SetParent({});
    // Without a parent, local values equal world values, so the pose that the child had under its
    // parent now shows up here in full.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3{3, 2, 3}));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3{2}));

    child.SetParent(parent);
    parent.Translate({0, 1, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3{3, 3, 3}));
    // An object can't go under its own descendant, which would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST(EulerAngles, TurnAboutZThenXThenYAndReadBack) {
    const Vec3 angles{20, 130, 300};
    const Quat byAxis = AngleAxis(130, Axis::Up) * AngleAxis(20, Axis::Right) * AngleAxis(300, Axis::Forward);
    EXPECT_THAT(Euler(angles) * Vec3(1, 2, 3), IsNear(byAxis * Vec3(1, 2, 3)));
    EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(angles));
    // At a pitch of 90 degrees, yaw and roll turn about the same line, so many pairs of them
    // describe this rotation. The reading has to put the whole turn into yaw and leave roll at
    // zero.
    EXPECT_THAT(EulerAngles(Euler({90, 40, 0})), IsWithin(0.01f, Vec3{90, 40, 0}));
    EXPECT_LT((Euler({30, 0, 0}) * Axis::Forward).y, 0) << "a positive pitch looks down";
}

} // namespace
