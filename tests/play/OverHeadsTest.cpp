#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "engine/camera/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/timing/Time.h"
#include "engine/ui/CoversBillboards.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/customers/WalkingCustomer.h"
#include "game/expansion/stations/WorldToScreenCanvas.h"
#include "game/floor/PlayerController.h"
#include "game/meta/guidance/ArrowMovement.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace brumvale {
namespace {

/// The player's head, as the eye finds it: a ball around the top of his figure.
constexpr float kHeadHeight = 2.0f;
constexpr float kHeadRadius = 0.45f;
/// Close enough to the player for a bubble of someone else's to be in the way.
constexpr float kNearby = 3;
/// The middle of a guide arrow's look, above its origin.
constexpr float kArrowMiddle = 0.9f;
/// Frames in which an arrow may still be seen on the player's head while it shrinks away.
constexpr int kShrinkingFrames = 8;

/// The person that a billboard floats over, or null for a thing.
const Object* HeadUnder(const Object& billboard) {
    for (const Object* above = billboard.Parent(); above; above = above->Parent()) {
        if (above->Get<WalkingCustomer>() || above->Get<PlayerController>()) return above;
    }
    return nullptr;
}

Region HeadOnScreen(const Object& player) {
    const Camera& camera = Camera::Current();
    const Vec3 head = player.Position() + kUp * kHeadHeight;
    const Vec2 middle = camera.WorldToScreen(head);
    const float radius = glm::abs(camera.WorldToScreen(head + camera.Rotation() * kRight * kHeadRadius).x - middle.x);
    return {middle - radius, middle + radius};
}

Region Screen() {
    return {Vec2(0), Input::ScreenSize()};
}

bool Overlap(const Region& a, const Region& b) {
    return !a.IsEmpty() && !b.IsEmpty() && !a.Within(b).IsEmpty();
}

/// Looks at every frame of a busy stretch of play for what floats over heads, and for what stands on the player's.
class OverHeadsWatch {
public:
    void Look() {
        Object& player = GameManager::instance->playerController->Owner();
        const Region head = HeadOnScreen(player);
        std::map<const Object*, int> bubbles;
        for (const Canvas* canvas : Ui::Current().ShownCanvases()) {
            if (canvas->space != CanvasSpace::Billboard) continue;
            const Object& billboard = canvas->Owner();
            const Object* person = HeadUnder(billboard);
            if (person) ++bubbles[person];
            if (person == &player) {
                if (&billboard != GameManager::instance->playerController->maxObject.Get())
                    Fault(billboard.Name() + " over the player");
                continue;
            }
            if (person && Distance(*person, player) < kNearby) ++bubblesNearby;
            const Region bounds = ScreenBoundsOf(*canvas);
            // Off the screen, as while the camera looks at something else, neither is seen.
            if (Overlap(bounds.Within(Screen()), head)) Fault(billboard.Name() + " on the player's head");
            if (canvas->sideways != 0) ++framesAside;
            LookWhole(billboard.Name(), bounds);
        }
        for (const auto& [person, count] : bubbles) {
            if (count > 1) Fault(std::to_string(count) + " bubbles over " + person->Name());
        }
        // Built with the scene, and never after it.
        if (arrows.empty()) {
            arrows = Scene::Top().GetAll<ArrowMovement>();
            stations = Scene::Top().GetAll<WorldToScreenCanvas>();
            covers = Scene::Top().GetAll<CoversBillboards>();
        }
        for (const ArrowMovement* arrow : arrows) {
            const Object& look = arrow->Owner();
            int& frames = arrowFrames[arrow];
            const bool seen = look.IsActive() && look.Get<Drawable>()->IsLive();
            frames = seen && head.Contains(Vec2(Camera::Current().WorldToScreen(look.Position() + kUp * kArrowMiddle)))
                         ? frames + 1
                         : 0;
            if (frames > kShrinkingFrames) Fault("an arrow on the player's head");
        }
        for (const WorldToScreenCanvas* station : stations) {
            const Object* button = station->instantiatedButton;
            // Out of view its parts are hidden, and it only waits where its station would be.
            const bool shown =
                button && button->IsActive() &&
                std::ranges::any_of(button->Children(), [](const auto& part) { return part->IsActive(); });
            if (shown && Overlap(button->Get<Rect>()->ScreenBounds(), head))
                Fault("a station's button on the player's head");
        }
    }

    /// A billboard is seen whole: inside the screen, and clear of the HUD's buttons and balances.
    void LookWhole(const std::string& name, const Region& bounds) {
        const Region screen = Screen();
        if (Overlap(bounds, screen) && bounds.Within(screen) != bounds) Fault(name + " cut at the screen's edge");
        if (std::ranges::any_of(covers,
                                [&](const CoversBillboards* cover) { return Overlap(bounds, cover->OnScreen()); }))
            Fault(name + " under the HUD");
    }

    void Fault(const std::string& what) {
        auto& [first, frames] = faults[what];
        if (frames++ == 0) first = CountdownText(static_cast<float>(Time::RealNow()));
    }

    struct Seen {
        std::string first;
        int frames = 0;
    };
    std::map<std::string, Seen> faults;
    int bubblesNearby = 0;
    int framesAside = 0;
    std::vector<ArrowMovement*> arrows;
    std::vector<WorldToScreenCanvas*> stations;
    std::vector<CoversBillboards*> covers;
    std::map<const ArrowMovement*, int> arrowFrames;
};

TEST(LongOverHeads, NoHeadShowsTwoBubblesAndNoneIsOnThePlayerOrCut) {
    const TempFolder data;
    std::ostringstream report;
    OverHeadsWatch watch;
    Playtest play({.data = data.Path(), .seed = 1, .fps = 30, .minutes = 20}, report);
    const Summary summary = play.Run([&] {
        Camera::Current().SetViewportSize({540, 960});
        if (GameManager::instance && !play.Shop().IsLoading()) watch.Look();
        return false;
    });

    EXPECT_TRUE(summary.Passed()) << report.str();
    EXPECT_GT(watch.bubblesNearby, 1000) << "the player spends time by others' bubbles";
    EXPECT_GT(watch.framesAside, 0) << "bubbles step aside from the player";
    for (const auto& [what, seen] : watch.faults)
        ADD_FAILURE() << what << ", first at " << seen.first << ", in " << seen.frames << " frames";
}

}  // namespace
}  // namespace brumvale
