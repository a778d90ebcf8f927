/*
 * Fills three sheets of figures: every look from the front, the same looks from behind, and a set
 * of poses. An exhibit is a callback that puts a figure on its stand and then adds an Animator to
 * that stand. Looks gives them all one controller, while Poses takes the controller, its
 * parameters and the prop from a table.
 */
#include "Sheets.h"
#include "content/animations/Controllers.h"
#include "content/kit/Show.h"
#include "content/models/Items.h"
#include "content/models/People.h"
#include "content/models/Tables.h"
#include "content/models/Vehicles.h"
#include "engine/animation/Animator.h"

namespace brumvale {
using namespace models;
namespace {

// In degrees: ten more than a half turn, so the figures face the camera slightly askew.
constexpr float kTowardsCamera = 190;
/// What the shop's diners carry for their clips, and the vlogger besides.
constexpr Carried kDiner{.phoneAndScowl = true};
constexpr Carried kFilming{.phoneAndScowl = true, .selfieStick = true};

/// A person in one pose: the parameters that are set, the layer that is weighted, and what they use.
struct Pose {
    Role role;
    SharedController controller;
    // Names and whole numbers, set on the animator one by one; left empty, the controller stays in
    // its starting state.
    std::vector<AnimatorController::Condition> parameters;
    // The layer whose weight is set to 1; at 0 that is the first layer.
    int layer = 0;
    Model prop;
    // Raises the figure alone and not its prop, so that a rider stands on top of the board.
    float lift = 0;
    Carried carried;
};

// `yaw` turns each figure on its stand, so one function serves the front and the back.
Sheet Looks(std::string name, float yaw) {
    Sheet sheet{std::move(name), 6, 2.4f};
    // This helper runs at once and may refer to the locals, but the exhibit inside it runs later
    // and copies the role, the variant, the yaw and what is carried.
    const auto add = [&](Role role, int variants, Carried carried = {}) {
        for (int variant = 0; variant < variants; ++variant) {
            sheet.exhibits.push_back([=](Object& stand) {
                AddFigure(stand, role, variant, carried).root.SetLocalRotation(Yaw(yaw));
                stand.Add<Animator>(animations::Actor());
            });
        }
    };
    add(Role::Chef, kChefSkins);
    add(Role::Customer, kCustomerLooks, kDiner);
    add(Role::Employee, kEmployeeLooks);
    add(Role::Cashier, 1);
    add(Role::Vip, 1, kDiner);
    add(Role::Vlogger, 1, kFilming);
    for (const Role role : {Role::Rider, Role::Businessman, Role::Clerk, Role::DeskWorker}) add(role, 1);
    return sheet;
}

Sheet Poses() {
    const auto player = animations::Player(), customer = animations::Customer(), employee = animations::Employee();
    const Model chair = Chair(TableSet::Small, -1);
    // Starts from a copy, so that `chair` stays usable alone below. The table is moved forward by
    // the last seat's x, which puts it that far in front of the sitter.
    const Model table = Model(chair).Add(Table(TableSet::Small, -1), kForward * Seats(TableSet::Small).back().at.x);
    // Stacked upwards from the place where carried things are held, each donut one donut's height
    // above the last.
    const Model donuts = Model().Add(Donut(0), kCarryAnchor).Repeat(3, kUp * kDonutHeight);
    // Fields go by position, so the zeros and empty braces only fill the way to a later one: `{},
    // 2, {}, 0, kDiner` sets no parameter, weights layer 2, shows no prop, lifts nothing and
    // carries what diners do.
    const std::vector<Pose> poses{
        {Role::Chef, player, {{"State", 1}}},
        {Role::Chef, player, {{"State", 2}}},
        {Role::Chef, player, {{"State", 2}, {"Holding", 1}}, 1, donuts},
        {Role::Chef, player, {{"DobackFlip", 1}}},
        {Role::Chef, player, {{"Skateboard", 1}}, 0, Model().Add(Skateboard(), {}, -70), kDeckHeight},
        {Role::Chef, player, {{"HoverBoard", 1}}, 0, Hoverboard(), kDeckHeight},
        {Role::Chef, player, {{"WakeUp", 1}}, 4},
        {Role::Customer, customer, {{"State", 3}}, 0, table, 0, kDiner},
        {Role::Customer, customer, {{"State", 6}}, 0, table, 0, kDiner},
        {Role::Customer, customer, {{"State", 7}}, 4, chair, 0, kDiner},
        {Role::Customer, customer, {{"State", 4}}, 0, {}, 0, kDiner},
        {Role::Customer, customer, {{"State", 5}}, 0, {}, 0, kDiner},
        {Role::Customer, customer, {}, 2, {}, 0, kDiner},
        {Role::Customer, customer, {}, 3, {}, 0, kDiner},
        {Role::Vlogger, customer, {{"Velogger", 1}}, 0, {}, 0, kFilming},
        {Role::Employee, employee, {{"State", 15}}},
        {Role::Employee, employee, {{"Slap", 1}}, 2},
        {Role::Cashier, animations::Cashier()},
        {Role::DeskWorker, animations::DeskWorker(), {{"work", 1}}, 0, chair},
        {Role::Clerk, animations::Clerk(), {{"carry", 1}}, 0, Model().Add(Paper(), kCarryAnchor)},
        {Role::Businessman, animations::Actor(animations::Gesture::Wave)},
    };

    Sheet sheet{"poses", 6, 2.8f};
    for (const Pose& pose : poses) {
        // The pose is copied, since the table is gone by the time the exhibit is built.
        sheet.exhibits.push_back([pose](Object& stand) {
            // The whole stand turns, unlike in Looks, so that the prop turns together with the
            // figure.
            stand.SetLocalRotation(Yaw(kTowardsCamera));
            AddFigure(stand, pose.role, 0, pose.carried).root.SetLocalPosition(kUp * pose.lift);
            Show(stand, Bake(pose.prop));
            auto& animator = stand.Add<Animator>(pose.controller);
            for (const auto& [parameter, value] : pose.parameters) animator.SetInteger(parameter, value);
            animator.SetLayerWeight(pose.layer, 1);
        });
    }
    return sheet;
}

}  // namespace

std::vector<Sheet> PeopleSheets() {
    return {Looks("people", kTowardsCamera), Looks("people-behind", 0), Poses()};
}

}  // namespace brumvale
