/*
 * Builds sprite descriptions as plain values: each modifier copies the sprite and changes the
 * copy, so calls can be chained and the source stays as it was.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/Utf8.h"

namespace brumvale {

Sprite Sprite::Emoji(std::string_view emoji) {
    // Only the first code point is kept.
    return {.kind = Kind::Emoji, .emoji = DecodeUtf8(emoji)[0]};
}

Sprite Sprite::Outlined(float thickness) const {
    Sprite outlined = *this;
    outlined.rim = thickness;
    return outlined;
}

Sprite Sprite::Blurred(float width) const {
    Sprite blurred = *this;
    blurred.blur = width;
    return blurred;
}

Sprite Sprite::Shaded(Color topTint, Color bottomTint) const {
    Sprite shaded = *this;
    shaded.top = topTint;
    shaded.bottom = bottomTint;
    return shaded;
}

}  // namespace brumvale
