/*
 * Synthesises the short sounds of the interface from tones and noise. Each function keeps its clip
 * in a local static, so the synthesis runs once, on the first call, and later calls return a
 * reference to the same clip, which stays valid until the program ends.
 */
#include <array>

#include "content/sounds/Sounds.h"
#include "content/sounds/Timbres.h"

// Buttons, the wheel and the skin room.

namespace brumvale::sounds {

const AudioClip& PopUp() {
    static const AudioClip clip = Effect("popUp", 0.12f, [](Synth& s) { s.Tone(0, 0.1f, kBubble, {340, 920}); });
    return clip;
}

// All three variants are made on the first call. Valid values are 0 to 2; `at` throws
// `std::out_of_range` for others.
const AudioClip& ButtonClick(int variant) {
    static const std::array clips{
        Effect("buttonClick1", 0.09f,
               [](Synth& s) {
                   s.Tone(0, 0.08f, kWood, {700, 560});
               }),
        Effect("buttonClick2", 0.09f,
               [](Synth& s) {
                   s.Tone(0, 0.08f, kWood, {830, 660});
               }),
        Effect("buttonClick3", 0.09f,
               [](Synth& s) {
                   s.Tone(0, 0.08f, kWood, {930, 780});
               }),
    };
    return clips.at(variant);
}

const AudioClip& WheelTick() {
    static const AudioClip clip = Effect("wheelTick", 0.05f, [](Synth& s) {
        s.Tone(0, 0.035f, kWood, 1450).Noise(0, 0.02f, {2600, 2, 0.001f, 120}, 0.6f);
    });
    return clip;
}

const AudioClip& ViewSkin() {
    static const AudioClip clip = Effect("viewSkin", 0.4f, [](Synth& s) {
        s.Noise(0, 0.22f, {{500, 2400}, 2, 0.08f}, 0.6f).Tone(0.13f, 0.25f, kMarimba, Note("D5"));
    });
    return clip;
}

const AudioClip& BuySkin() {
    static const AudioClip clip = Effect("buySkin", 1.2f, [](Synth& s) {
        s.Run(0, 0.06f, 0.25f, kCoin, {"E6", "A6"}, 0.6f);
        // Five notes 0.09 apart from 0.16 put the last at 0.52, just before the bell at 0.6.
        s.Run(0.16f, 0.09f, 0.6f, kKeys, {"F4", "A4", "C5", "E5", "G5"})
            .Tone(0.6f, 0.5f, kBell, Note("C6"))
            .Room(0.25f);
    });
    return clip;
}

}  // namespace brumvale::sounds
