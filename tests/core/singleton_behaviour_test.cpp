/*
 * Checks when a singleton behaviour awakes and which copy stays. The fixture zeroes a static
 * counter that the controller's awakening raises, and the tests compare it after building scenes
 * and asking for the instance.
 */
#include "core/singleton_behaviour.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace Sample {

class Controller : public ZephyrUtils::SingletonBehaviour<Controller> {
public:
    static inline int awakenings = 0;

private:
    void OnAwake() override { ++awakenings; }
};

class EarlyReader : public Behaviour {
    void OnCreate() override {
        // The reader is added before either controller, so this finds one only if creation calls
        // wait until the whole scene is built. Asking must awake the controller early, without a
        // second awakening later.
        Controller::Instance();
        EXPECT_EQ(Controller::awakenings, 1);
    }
};

class Singletons : public WorldTest {
protected:
    Singletons() { Controller::awakenings = 0; }
};

TEST_F(Singletons, AwakeOnceEvenWhenReadEarlyAndDestroyADuplicate) {
    SceneObject& root = Scene::Instantiate([](SceneObject& scene) {
        scene.Add<EarlyReader>();
        scene.AddChild("first").Add<Controller>();
        scene.AddChild("second").Add<Controller>();
    });
    EXPECT_EQ(Controller::awakenings, 1);
    EXPECT_EQ(Controller::Instance()->Object().Name(), "first");
    // The duplicate's whole object goes, not just its behaviour.
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(Singletons, AreMissedWhenDestroyedAndFoundAgainWhenReplaced) {
    Scene::Create("old").Add<Controller>().Object().Destroy();
    EXPECT_FALSE(Controller::Instance());
    EXPECT_THAT(world.Logged(Log::Channel::Error),
                testing::ElementsAre("An instance of Sample.Controller is needed in the scene, but there is none."));
    Scene::Create("new").Add<Controller>();
    // One awakening each for the destroyed controller and its replacement.
    EXPECT_EQ(Controller::awakenings, 2);
}

} // namespace Sample
