/*
 * Small helpers shared by the meta-game screens: they tie a button or an event to an area of the
 * shop, or attach a looping animation to an element and hand the same element back so that calls
 * can be nested.
 */
#include "content/screens/meta/Common.h"

#include "content/animations/Keys.h"
#include "engine/animation/Animator.h"
#include "game/core/ActivityEvents.h"

namespace brumvale {

using namespace ui;

StyledButton& AddHudButton(const Area& area, Object& column, std::string name, std::string_view emoji) {
    StyledButton& button = Named(std::move(name), Hud::AddButton(column, emoji));
    button.Owner().Add<PopIn>(0.2f);
    area.Reveals(button.Owner());
    return button;
}

Event<>& WhenStanding(const Area& area) {
    return area.surface.Add<ActivityEvents>().onShown;
}

Object& Pulsing(Object& element) {
    element.Add<Animator>(Clip::Looping(1.2f).Scale("", animations::Swing(1.2f, Vec3(1), Vec3(1.06f))));
    return element;
}

Object& Turning(Object& element) {
    // One whole turn per loop, so the end of a loop meets its start without a jump.
    element.Add<Animator>(Clip::Looping(16).Spin("", {0, 0, -360}));
    return element;
}

Image& AddShowpiece(Object& parent, const Box& box, std::string_view emoji) {
    // The rays are added before the picture so that they lie behind it. They are 1.9 times its
    // size: a 250 wide picture gets rays 475 wide.
    Turning(AddRays(parent, {box.position, box.size * 1.9f, box.anchors}));
    Image& picture = AddIcon(parent, box, emoji);
    picture.Owner().Add<Animator>(Clip::Looping(2).Rotate("", animations::Swing(2, {0, 0, -6}, {0, 0, 6})));
    return picture;
}

}  // namespace brumvale
