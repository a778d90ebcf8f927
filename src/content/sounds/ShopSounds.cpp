/*
 * Layers swept noise with short tones, many of them laid by loops. Each recipe runs on a new Synth
 * whose dice start from the same seed, so loops that tune or space themselves with Dice still give
 * the same clip every time.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Timbres.h"

// Machines, furniture and litter.

namespace brumvale::sounds {

const AudioClip& MainGateAnimation() {
    static const AudioClip clip = Effect("mainGateAnimation", 2.2f, [](Synth& s) {
        // A shutter rattles up, knocks home, and the shop bell rings.
        s.Noise(0, 1.3f, {{220, 620}, 2, 0.2f}, 0.6f);
        // Sixteen knocks climb from 240 + 230 * 0.05 = 251 Hz to 493 Hz at 1.1. The last is over
        // at 1.16, just before the thud.
        for (float at = 0.05f; at < 1.15f; at += 0.07f) s.Tone(at, 0.06f, kWood, 240 + 230 * at, 0.5f);
        s.Tone(1.18f, 0.25f, kThud, {150, 80}).Run(1.3f, 0.16f, 0.7f, kBell, {"E6", "C6"}, 0.7f).Room(0.2f);
    });
    return clip;
}

const AudioClip& TableChairMovement() {
    static const AudioClip clip = Effect("tableChairMovement", 0.5f, [](Synth& s) {
        s.Noise(0, 0.32f, {{280, 460}, 7, 0.04f});
        // A knock lasts 0.04 and the next starts after 0.028, so they run together; the one at
        // 0.31 stands apart and is louder.
        for (float at = 0.02f; at < 0.27f; at += 0.028f) s.Tone(at, 0.04f, kWood, 190 + 200 * at, 0.4f);
        s.Tone(0.31f, 0.1f, kWood, 230);
    });
    return clip;
}

const AudioClip& TrashCollect() {
    static const AudioClip clip = Effect("trashCollect", 0.3f, [](Synth& s) {
        for (float at = 0; at < 0.18f; at += 0.03f) s.Noise(at, 0.06f, {s.Dice(1400, 3400), 2, 0.003f, 35});
        s.Tone(0.1f, 0.1f, kBubble, {260, 520}, 0.5f);
    });
    return clip;
}

const AudioClip& TrashThrow() {
    static const AudioClip clip = Effect("trashThrow", 0.55f, [](Synth& s) {
        s.Noise(0, 0.2f, {{1800, 600}, 2, 0.07f}, 0.5f).Tone(0.17f, 0.22f, kThud, {190, 95});
        s.Tone(0.19f, 0.25f, kCoin, 410, 0.3f).Tone(0.32f, 0.12f, kWood, 300, 0.35f);
    });
    return clip;
}

const AudioClip& DonutMachinePress() {
    static const AudioClip clip = Effect("donutMachinePress", 0.45f, [](Synth& s) {
        s.Tone(0, 0.16f, kThud, {150, 100}).Noise(0.03f, 0.22f, {{900, 2200}, 2, 0.04f, 6}, 0.35f);
        s.Tone(0.24f, 0.14f, kBubble, {420, 210}, 0.8f);
    });
    return clip;
}

const AudioClip& DonutMachineFry() {
    static const AudioClip clip = Effect("donutMachineFry", 0.9f, [](Synth& s) {
        s.Tone(0, 0.1f, kBubble, {220, 480}).Noise(0.03f, 0.85f, {{3800, 3000}, 1.2f, 0.05f, 2}, 0.4f);
        // The step is drawn anew after each bubble, so their number hangs on the dice. Noise draws
        // once per sample from the same dice: a longer hiss above would move every bubble.
        for (float at = 0.1f; at < 0.7f; at += s.Dice(0.03f, 0.1f)) {
            const float pitch = s.Dice(700, 1500);
            s.Tone(at, 0.04f, kBubble, {pitch, pitch * 1.4f}, 0.2f);
        }
    });
    return clip;
}

const AudioClip& PizzaOven() {
    static const AudioClip clip = Effect("pizzaOven", 1.2f, [](Synth& s) {
        s.Noise(0, 0.7f, {{180, 480}, 1, 0.2f});
        // A decay of 90 leaves e^(-90 * 0.02) = 17% by the end of a crackle, hence the dry click.
        // None starts after 0.55, where the bell comes in.
        for (float at = 0.1f; at < 0.55f; at += s.Dice(0.05f, 0.13f)) s.Noise(at, 0.02f, {2400, 2, 0.002f, 90}, 0.5f);
        s.Tone(0.55f, 0.6f, kBell, Note("A6"), 0.8f);
    });
    return clip;
}

}  // namespace brumvale::sounds
