/*
 * Checks the order in which components are called as objects are activated, disabled and
 * destroyed, and what becomes of poses and objects on reparenting and reloading. Witness
 * components append "object.callback" to one shared list, which the tests mostly compare whole, so
 * that a missing, extra or misplaced call shows. The lifecycle tests build their tree under an
 * inactive parent, and the callbacks begin when a test activates it.
 */
#include "engine/scene/Prefab.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using SceneTest = EngineFixture;
using Calls = std::vector<std::string>;

/// Writes down its callbacks, and runs `then` in the one named `when`.
class Witness : public Component {
public:
    explicit Witness(Calls& into) : calls(into) {}

    std::string when;
    std::function<void()> then;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& callback) {
        // Noted before `then` runs, so the calls that `then` sets off come later in the list, and
        // a callback that throws is noted too.
        calls.push_back(Owner().Name() + "." + callback);
        if (callback == when) then();
    }

    Calls& calls;
};

class LifecycleTest : public EngineFixture {
protected:
    LifecycleTest() { parent.SetActive(false); }
    ~LifecycleTest() override {
        // The witnesses refer to `calls`, which is destroyed before the base fixture. Loading an
        // empty scene here lets go of them while the list still exists.
        Scene::Current().Load([](Object&) {});
    }

    Calls calls;
    Object& parent = Spawn("a");
    Object& child = parent.AddChild("b");
};

TEST_F(LifecycleTest, EveryAwakeOfASubtreeRunsInsideTheActivationAndBeforeAnyStart) {
    parent.Add<Witness>(calls);
    child.Add<Witness>(calls);
    parent.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"));

    calls.clear();
    // Activating what is already active calls nothing again; both Starts then come before either
    // Update.
    parent.SetActive(true);
    Step();
    EXPECT_THAT(calls, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, ADisabledComponentStartsWhenFirstEnabled) {
    auto& witness = parent.Add<Witness>(calls);
    witness.SetEnabled(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(calls, ElementsAre("a.Awake"));

    witness.SetEnabled(true);
    Step();
    EXPECT_THAT(calls, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(LifecycleTest, ACallbackMayChangeTheTree) {
    auto& witness = parent.Add<Witness>(calls);
    child.Add<Witness>(calls);
    witness.when = "Awake";
    // Switched off before its turn, b gets no call at all, while the new c is woken and enabled at
    // once, ahead of a's own OnEnable.
    witness.then = [&] {
        child.SetActive(false);
        parent.AddChild("c").Add<Witness>(calls);
    };
    parent.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("a.Awake", "c.Awake", "c.OnEnable", "a.OnEnable"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesChildrenAndHandlesAlong) {
    const Handle<Witness> witness = child.Add<Witness>(calls);
    const Handle<Object> link = child;
    parent.SetActive(true);
    Step();
    calls.clear();

    parent.Destroy();
    EXPECT_TRUE(link);
    Step();
    // The old handles must stay empty even when a new object takes the place of the old one.
    Spawn("takes the freed slot");

    EXPECT_THAT(calls, ElementsAre("b.Update", "b.OnDisable", "b.OnDestroy"));
    EXPECT_FALSE(link);
    EXPECT_FALSE(witness);
    EXPECT_THROW(link->Name(), std::logic_error);
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnCallback) {
    auto& thrower = parent.Add<Witness>(calls);
    child.Add<Witness>(calls);
    thrower.when = "Update";
    thrower.then = [] { throw std::runtime_error("burnt"); };
    expectedExceptions = 1;
    parent.SetActive(true);
    Step();
    // b is updated after a, so its entry shows that the exception did not end the frame.
    EXPECT_EQ(calls.back(), "b.Update");
    EXPECT_THAT(logged, ElementsAre("a: burnt"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& table = Spawn("Table", {4, 0, 0});
    table.SetLocalRotation(Yaw(90));
    table.SetLocalScale(2);
    Object& donut = Spawn("Donut", {6, 1, 0});

    donut.SetParent(&table);
    // The offset in the world is (2, 1, 0). Turned back by 90 degrees it is (0, 1, 2), and the
    // table's scale of 2 halves that to (0, 0.5, 1).
    EXPECT_LT(glm::distance(donut.LocalPosition(), {0, 0.5f, 1}), 1e-5);
    EXPECT_NEAR(donut.Scale().x, 1, 1e-5);
    EXPECT_EQ(AngleBetween(donut.Rotation(), kNoRotation), 0);

    table.SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(donut.Position(), {2, 1, 0}), 1e-5);
    EXPECT_THROW(table.SetParent(&donut), std::logic_error);
}

TEST_F(SceneTest, AReloadRebuildsTheSceneAndKeepsAppWideObjects) {
    Handles<Object> built;
    Scene::Current().Load([&](Object& root) { built.emplace_back(root.AddChild("Shop")); });
    const Handle<Object> kept = Spawn("Sound");
    Scene::KeepAcrossLoads(*kept);

    Scene::Reload();
    Step();

    // The builder runs for Load and again for Reload, so there are two shops, of which the first
    // is gone.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_FALSE(built[0]);
    EXPECT_TRUE(built[1]->IsActive());
    EXPECT_TRUE(kept->IsActive());
}

}  // namespace
}  // namespace brumvale
