/*
 * Copies a prefab, sets its text and attaches the component whose delayed `Remove` destroys the
 * copy.
 */
#include "game/services/ShortNotice.h"

#include "engine/ui/Text.h"

namespace brumvale {

Object& ShortNotice::Show(const Prefab& look, std::string_view text, float seconds) {
    Object& copy = look.Instantiate();
    copy.GetAll<Text>().at(0)->SetText(text);
    copy.Add<ShortNotice>().Invoke(&ShortNotice::Remove, seconds);
    return copy;
}

}  // namespace brumvale
