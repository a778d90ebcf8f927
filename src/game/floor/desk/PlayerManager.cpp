/*
 * Turns a held pointer into a ground point and walks the clerk there, then lets the carried papers
 * trail him and looks a short way ahead for furniture. What the look hits decides the work: a
 * paper table gives up one paper a frame, a work desk takes the whole load. These steps share the
 * papers list, whose first entry is the carry anchor, so Start has to fill it before CarriedPapers
 * means anything. The trigger callbacks set a desk to work, collect dollars and correct the
 * animation on the way out.
 */
#include "game/floor/desk/PlayerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Raycast.h"
#include "engine/timing/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/AnimParams.h"
#include "game/floor/desk/Dollars.h"
#include "game/floor/desk/workDesk.h"

namespace brumvale {
namespace {

/// A finger nearer than this does not turn him.
constexpr float kTurnDistance = 1;
constexpr float kReach = 1;
/// Keeps his look off the very floor.
constexpr float kLookHeight = 0.1f;

constexpr int kMostPapers = 20;
/// A table keeps this many children: its model and one paper.
constexpr int kKeptByTable = 2;
constexpr float kMostPaperYaw = 180;
constexpr float kCarriedStep = 0.17f;
constexpr float kTrailRate = 15;

constexpr float kDeskStep = 0.29f;
constexpr float kThrowHeight = 2;
constexpr float kThrowSeconds = 0.2f;
constexpr float kThrowStagger = 0.02f;

}  // namespace

void PlayerManager::Start() {
    PlayerManagerInstance = this;
    PlrAnim = Owner().Get<Animator>();
    controller = Owner().Get<CharacterController>();
    // Heading for his own place means that a first press whose ray misses the ground does not send
    // him to the origin.
    direction = Owner().Position();
    papers = {paperPlace};
}

void PlayerManager::Update() {
    if (!Input::PressTakenByUi()) {
        if (Input::PointerPressed()) StartRunning();
        if (Input::PointerHeld()) Walk();
    }
    // Checked outside the UI test, so that a run also ends when the finger lifts over the UI.
    if (Input::PointerReleased()) StopRunning();
    TrailPapers();
    LookAhead();
}

void PlayerManager::OnDisable() {
    // Update will not see the release once he is disabled, so the run has to end here. The
    // animator is unset if this comes before Start.
    if (PlrAnim) StopRunning();
}

void PlayerManager::Walk() {
    const Vec3 position = Owner().Position();
    const Ray ray = Camera::Current().ScreenRay(Input::PointerPosition());
    const float drop = position.y - ray.origin.y;
    // Meets the ray with the level plane at his height. The product is positive only if that plane
    // lies ahead, which also rules out dividing by zero; otherwise the last target stands. From 10
    // above with a direction.y of -0.5, the drop is -10 and the point lies 20 along the ray.
    if (drop * ray.direction.y > 0) direction = ray.At(drop / ray.direction.y);

    controller->Move(MoveTowards(position, Flat(direction), playerSpeed * Time::Delta()) - position);
    const Vec3 way = direction - Owner().Position();
    if (glm::length(way) > kTurnDistance) Owner().SetRotation(LookRotation(way));
}

void PlayerManager::StartRunning() const {
    if (CarriedPapers() > 0) PlrAnim->SetBool(AnimParams::Carry, false);
    PlrAnim->SetBool(CarriedPapers() > 0 ? AnimParams::RunWithPapers : AnimParams::Run, true);
}

void PlayerManager::StopRunning() const {
    PlrAnim->SetBool(AnimParams::Run, false);
    PlrAnim->SetBool(AnimParams::Carry, CarriedPapers() > 0);
    PlrAnim->SetBool(AnimParams::RunWithPapers, false);
}

void PlayerManager::TrailPapers() const {
    // Goes from the bottom up, because each paper follows the one below it as already moved this
    // frame. At 60 frames a second a paper closes a quarter of its gap in x and y per frame, while
    // z is matched at once.
    for (std::size_t i = 1; i < papers.size(); ++i) {
        const Vec3 seat = papers[i - 1]->Position() + kUp * kCarriedStep;
        const Vec3 trailing = Lerp(papers[i]->Position(), seat, kTrailRate * Time::Delta());
        papers[i]->SetPosition({trailing.x, trailing.y, seat.z});
    }
}

void PlayerManager::LookAhead() {
    const Ray look{Owner().Position() + kUp * kLookHeight, Owner().Forward()};
    const auto hit = Raycast(look, kReach, MaskOf(kFurnitureLayer));
    if (!hit) return;
    if (hit->object->HasTag(Tags::PaperTable)) TakePaper(*hit->object);
    if (hit->object->HasTag(Tags::WorkDesk) && CarriedPapers() > 0) Deliver(*hit->object->Get<workDesk>());
}

void PlayerManager::TakePaper(const Object& table) {
    if (table.ChildCount() <= kKeptByTable || CarriedPapers() >= kMostPapers) return;
    // Child 0 is the model and PaperPrinter inserts new papers at index 1, so this is the top one.
    // Unparenting it below lowers ChildCount, which is what ends the taking.
    Object& paper = table.Child(1);
    paper.SetRotation(Yaw(Random::Range(0.0f, kMostPaperYaw)));
    paper.SetParent(nullptr);
    papers.emplace_back(paper);
    PlrAnim->SetBool(AnimParams::Carry, true);
    PlrAnim->SetBool(AnimParams::Run, false);
}

void PlayerManager::Deliver(workDesk& desk) {
    Object& top = desk.Owner();
    float YAxis = (top.ChildCount() > 0 ? top.Child(top.ChildCount() - 1) : top).Position().y;
    // Throws the top paper first. The pop comes after the body, so back() stays the thrown paper
    // throughout, and the loop ends with the anchor still in the list.
    for (; CarriedPapers() > 0; papers.pop_back()) {
        Tween::Jump(*papers.back(), Flat(top.Position()) + kUp * YAxis, kThrowHeight, kThrowSeconds)
            .Delay(delay)
            .Eased(Ease::Flash);
        papers.back()->SetParent(&top);
        YAxis += kDeskStep;
        // Three papers on a fresh visit leave at 0, 0.02 and 0.04 seconds.
        delay += kThrowStagger;
    }
    desk.ShowEmptySign(false);
    PlrAnim->SetBool(AnimParams::RunWithPapers, false);
}

void PlayerManager::OnTriggerEnter(Object& other) {
    if (other.HasTag(Tags::WorkDesk)) other.Get<workDesk>()->Work();
    Dollars::Collect(other, *MoneyCounter);
}

void PlayerManager::OnTriggerExit(Object& other) {
    if (other.HasTag(Tags::PaperTable)) StartRunning();
    if (!other.HasTag(Tags::WorkDesk)) return;
    PlrAnim->SetBool(AnimParams::RunWithPapers, false);
    PlrAnim->SetBool(AnimParams::Run, true);
    // Deliver only ever adds to the delay, so the next visit needs it back at zero.
    delay = 0;
}

}  // namespace brumvale
