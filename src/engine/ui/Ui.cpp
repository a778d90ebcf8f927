#include "engine/ui/Ui.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/timing/Time.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollView.h"

namespace brumvale {
namespace {

/// How far a press must travel, in screen units, before it is a scroll and no longer a tap.
constexpr float kDragThreshold = 24;
/// Kept clear over a billboard that rides on the figure, as a share of its height.
constexpr float kAirOverRiding = 1.5f;

/// Adds `member` to `list`, and lets go of those that are gone.
template <class T>
void Enrol(Handles<T>& list, T& member) {
    std::erase_if(list, [](const Handle<T>& known) { return !known; });
    list.emplace_back(member);
}

std::tuple<int, int, float> DrawOrder(const Canvas* canvas) {
    if (canvas->space == CanvasSpace::Screen) return {2, canvas->sortOrder, 0};
    const float depth = glm::dot(canvas->Owner().Position(), Camera::Current().Forward());
    return {canvas->space == CanvasSpace::Plane ? 0 : 1, canvas->sortOrder, -depth};
}

PointerTarget* TopmostIn(const Object& object, const Frame& frame, Vec2 point) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        const Object& child = object.Child(i);
        if (!BelongsToParentCanvas(child)) continue;
        if (PointerTarget* hit = TopmostIn(child, PlaceChild(frame, child), point)) return hit;
    }
    auto* target = object.Get<PointerTarget>();
    return target && target->IsEnabled() && frame.Covers(point, target->touchMargin) ? target : nullptr;
}

ScrollView* ScrollViewAround(const PointerTarget* target) {
    return target ? target->Owner().GetInParents<ScrollView>() : nullptr;
}

}  // namespace

void Ui::Register(Canvas& canvas) {
    Enrol(canvases_, canvas);
}

void Ui::Register(GivesWay& billboard) {
    Enrol(givingWay_, billboard);
}

void Ui::Register(CoversBillboards& cover) {
    Enrol(covers_, cover);
}

std::vector<Canvas*> Ui::ShownCanvases() const {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : canvases_) {
        if (canvas && canvas->IsShown()) shown.push_back(canvas);
    }
    std::ranges::stable_sort(shown, {}, DrawOrder);
    return shown;
}

PointerTarget* Ui::TargetAt(Vec2 point) const {
    const std::vector<Canvas*> shown = ShownCanvases();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        const Object& root = (*canvas)->Owner();
        const auto* raycaster = root.Get<Raycaster>();
        if (!raycaster || !raycaster->IsEnabled()) continue;
        if (PointerTarget* hit = TopmostIn(root, (*canvas)->RootFrame(), point)) return hit;
    }
    return nullptr;
}

const Region& Ui::KeptClear() {
    if (keptClearFrame_ != Time::Frame()) {
        keptClear_ = keepClear.OnScreen();
        keptClearFrame_ = Time::Frame();
    }
    return keptClear_;
}

const std::vector<Region>& Ui::Covered() {
    // Measured once a frame, for all who keep off it: some of it moves or grows and shrinks, and a billboard placed by
    // an older measure is seen under it.
    if (coveredFrame_ != Time::Frame() || coveredScreen_ != Input::ScreenSize()) MeasureCovered();
    return covered_;
}

void Ui::MeasureCovered() {
    covered_.clear();
    for (const auto& cover : covers_) {
        if (cover) covered_.push_back(cover->OnScreen());
    }
    std::erase_if(covered_, &Region::IsEmpty);
    coveredFrame_ = Time::Frame();
    coveredScreen_ = Input::ScreenSize();
}

void Ui::PlaceBillboards() {
    const Region& keepOut = KeptClear();
    // Measured anew: who asked earlier in the frame may have done so before a card came or grew in a late update.
    MeasureCovered();
    GivesWay::Surroundings around{.covered = covered_};
    // With air above it: a sign just over his own reads as a stack of them.
    for (const GivesWay* billboard : givingWay_) {
        if (!billboard || !billboard->IsLive()) continue;
        if (Region riding = billboard->Riding(); !riding.IsEmpty()) {
            riding.max.y += kAirOverRiding * riding.Size().y;
            around.taken.push_back(riding);
        }
    }
    std::vector<std::pair<GivesWay*, Region>> inWay;
    for (GivesWay* billboard : givingWay_) {
        if (!billboard || !billboard->IsLive()) continue;
        const Region box = billboard->Measure();
        if (Sidestep::IsInWay(box, keepOut)) {
            inWay.emplace_back(billboard, box);
        } else if (const Region placed = billboard->Place(box, keepOut, around); !placed.IsEmpty()) {
            around.taken.push_back(placed);
        }
    }
    // The nearest to the figure first: it has the most need of its side.
    std::ranges::stable_sort(inWay, {},
                             [&](const auto& way) { return glm::abs(way.second.Center().x - keepOut.Center().x); });
    for (const auto& [billboard, box] : inWay) around.taken.push_back(billboard->Place(box, keepOut, around));
}

void Ui::Update() {
    for (const PointerEvent& event : Input::Current().PointerEvents()) Guarded("UI", [&] { Route(event); });
    pointerRouted.Raise();
}

void Ui::Route(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            Press(event.point);
            break;
        case PointerEvent::Kind::Move:
            Drag(event.point);
            break;
        case PointerEvent::Kind::Up:
            // A fresh hit test, so that a button that was hidden or covered meanwhile does not fire.
            if (held_) Release(TargetAt(event.point) == held_);
            break;
        case PointerEvent::Kind::Wheel:
            if (ScrollView* view = ScrollViewAround(TargetAt(event.point))) view->ScrollByWheel(event.notches);
            break;
    }
}

void Ui::Press(Vec2 point) {
    Release(false);
    held_ = TargetAt(point);
    pressPoint_ = point;
    Input::Current().SetPressTakenByUi(held_);
    if (held_) held_->OnPress(point);
}

void Ui::Drag(Vec2 point) {
    if (!held_) return;
    const bool travelled = glm::distance(point, pressPoint_) > kDragThreshold * Canvas::ScreenScale();
    if (travelled && held_->PassesDragsOn()) {
        Release(false);
        Input::Current().SetPressTakenByUi(false);
        pressPassedOn.Raise(pressPoint_);
        return;
    }
    if (ScrollView* view = ScrollViewAround(held_); view && travelled && !held_->KeepsDrags()) {
        Release(false);
        held_ = view;
        view->OnPress(pressPoint_);
    }
    held_->OnDrag(point);
}

void Ui::Release(bool inside) {
    if (PointerTarget* target = std::exchange(held_, nullptr)) target->OnRelease(inside);
}

}  // namespace brumvale
