/*
 * Keeps every clip in a function-local static, built on the first call, so the references stay
 * valid until the program ends. A recipe lays tones and noises on a Synth at given seconds; where
 * it wants an echo it calls Room last, because Room repeats only what is already there. Recipes
 * capture nothing, since `Recipe` is a plain function pointer.
 */
#include <array>

#include "content/sounds/Sounds.h"
#include "content/sounds/Timbres.h"

// Customers, their phones and their cars.

namespace brumvale::sounds {

const AudioClip& PhoneRing() {
    static const AudioClip clip = Effect("phoneRing", 1.5f, [](Synth& s) {
        // The second burst's last note starts at 0.6 + 7 * 0.055 = 0.985 and ends at 1.065, which
        // leaves space for the reflections before 1.5.
        for (const float at : {0.0f, 0.6f}) {
            s.Run(at, 0.055f, 0.08f, kKeys, {"E6", "C6", "E6", "C6", "E6", "C6", "E6", "C6"});
        }
        s.Room(0.12f);
    });
    return clip;
}

const AudioClip& SlapSound() {
    static const AudioClip clip = Effect("slapSound", 0.3f, [](Synth& s) {
        s.Noise(0, 0.07f, {{600, 1800}, 1.5f, 0.04f}, 0.2f);
        s.Noise(0.05f, 0.14f, {{2400, 1200}, 1, 0.002f, 38}, 2).Tone(0.05f, 0.12f, kThud, {300, 130}, 0.7f).Room(0.12f);
    });
    return clip;
}

const AudioClip& WakeUp() {
    static const AudioClip clip = Effect("wakeUp", 0.7f, [](Synth& s) {
        s.Tone(0, 0.24f, kFlute, {380, 1250}, 0.7f).Run(0.22f, 0.1f, 0.35f, kBell, {"A5", "D6"});
    });
    return clip;
}

const AudioClip& AngryCrowd() {
    static const AudioClip clip = Effect("angryCrowd", 2.4f, [](Synth& s) {
        for (float at = 0; at < 1.7f; at += 0.075f) {
            // Drawn in statements of their own, because C++ leaves the order of arguments open and
            // the dice would fall differently.
            const float pitch = s.Dice(120, 290);
            const float seconds = s.Dice(0.25f, 0.6f);
            s.Tone(at, seconds, kVoice, {pitch, pitch * 0.76f}, s.Dice(0.4f, 1));
        }
        s.Noise(0, 2.3f, {{520, 380}, 2, 0.3f}, 0.9f).Room(0.3f);
    });
    return clip;
}

const AudioClip& CarHorn(int variant) {
    static const std::array clips{
        Effect("carHorn1", 0.6f,
               [](Synth& s) {
                   for (const float at : {0.0f, 0.2f}) s.Run(at, 0, 0.14f, kHorn, {"G4", "B4"});
               }),
        Effect("carHorn2", 0.6f,
               [](Synth& s) {
                   s.Run(0, 0, 0.45f, kHorn, {"D4", "F4"});
               }),
        Effect("carHorn3", 0.6f,
               [](Synth& s) {
                   s.Run(0, 0, 0.1f, kHorn, {"A4", "C5"}).Run(0.16f, 0, 0.32f, kHorn, {"A4", "C5"});
               }),
    };
    // `at` throws for a variant outside 0 to 2, negative ones included.
    return clips.at(variant);
}

const AudioClip& ShopAmbience() {
    // Each band of noise lasts 3 seconds, half fading in and half fading out, and a new one starts
    // every 1.5, so neighbours cross over. The one at 10.5 runs to 13.5 and comes round under the
    // first, which hides the seam.
    static const AudioClip clip = Looped("shopAmbience", 12, [](Synth& s) {
        // Talk at far tables, over the hum of the room, and now and then a cup.
        for (float at = 0; at < 12; at += 1.5f) s.Noise(at, 3, {s.Dice(260, 420), 1, 1.5f}, 0.7f);
        for (float at = 0; at < 12; at += s.Dice(0.05f, 0.16f)) {
            const float pitch = s.Dice(110, 240);
            const float bend = s.Dice(0.88f, 1.1f);
            s.Tone(at, 0.24f, kVoice, {pitch, pitch * bend}, s.Dice(0.05f, 0.2f));
        }
        for (const float at : {1.3f, 4.1f, 4.25f, 7.7f, 10.2f}) s.Tone(at, 0.3f, kCoin, s.Dice(1900, 2700), 0.2f);
        s.Room(0.6f);
    });
    return clip;
}

}  // namespace brumvale::sounds
