#pragma once

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Frame.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Fonts.h"

namespace brumvale {

/// Plans the one texture that all letters and pictures share. Each is rendered the first time it is asked for.
/// Pictures are kept at the power of two that suits their size on screen, so plain linear filtering does for them.
class Atlas {
public:
    static constexpr int kSize = 2048;

    /// Pixels that the texture has yet to be given.
    struct Patch {
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    struct Letter {
        Region texels;
        Region ems;  ///< From the pen's place on the baseline.
    };

    explicit Atlas(Fonts& fonts) : fonts_(fonts) {}

    const Letter& LetterOf(char32_t code);
    /// The texels of an emoji or model sprite that is shown `pixels` high.
    Region PictureOf(const Sprite& sprite, float pixels);

    std::vector<Patch> TakePatches() { return std::exchange(patches_, {}); }

    /// Whether something found no room, and was given an empty area.
    bool IsFull() const { return full_; }
    void Clear();

private:
    using PictureKey = std::tuple<char32_t, MeshPtr, float, int>;

    Bitmap Render(const Sprite& sprite, int pixels);
    Region Add(const Bitmap& bitmap);

    Fonts& fonts_;
    std::unordered_map<char32_t, Letter> letters_;
    std::map<PictureKey, Region> pictures_;
    std::vector<Patch> patches_;
    std::map<int, glm::ivec2> shelves_;  ///< The next free corner on the open shelf of each height.
    int top_ = 0;
    bool full_ = false;
};

}  // namespace brumvale
