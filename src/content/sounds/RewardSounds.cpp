/*
 * Builds short jingles from runs of named notes, some with a noise sweep or a thud beneath. A gap
 * of 0 in Run makes a chord, a larger one an arpeggio. Finish brings the whole clip to one
 * loudness, so levels here set only the balance between a clip's parts. Whatever rings past the
 * given length is cut under a fade of 0.02 seconds.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Timbres.h"

// Money, stars and fanfares. They are in C major, like the music they ring over.

namespace brumvale::sounds {

const AudioClip& CashCollect() {
    static const AudioClip clip = Effect("cashCollect", 0.5f, [](Synth& s) {
        // The last note starts at 0.02 + 2 * 0.065 = 0.15 and rings to 0.5, the very end, so most
        // of its reflections are cut off.
        s.Noise(0, 0.07f, {{1800, 3200}, 1.5f}, 0.3f).Run(0.02f, 0.065f, 0.35f, kCoin, {"G5", "C6", "G6"}).Room(0.15f);
    });
    return clip;
}

const AudioClip& DonutSell() {
    static const AudioClip clip = Effect("donutSell", 0.35f, [](Synth& s) {
        s.Run(0, 0.07f, 0.25f, kMarimba, {"E5", "A5"});
    });
    return clip;
}

const AudioClip& CounterUpgrade() {
    static const AudioClip clip = Effect("counterUpgrade", 1.1f, [](Synth& s) {
        s.Tone(0, 0.3f, kFlute, {260, 1040}, 0.4f);
        s.Run(0.1f, 0.06f, 0.4f, kMarimba, {"C5", "E5", "G5", "A5"});
        s.Run(0.36f, 0, 0.65f, kBell, {"C6", "E6"}, 0.7f).Room(0.2f);
    });
    return clip;
}

const AudioClip& StarSpwan() {
    static const AudioClip clip = Effect("starSpwan", 0.7f, [](Synth& s) {
        s.Noise(0, 0.4f, {{700, 3500}, 3, 0.15f}, 0.3f);
        s.Run(0, 0.045f, 0.3f, kBell, {"G5", "A5", "C6", "D6", "E6", "G6"}, 0.6f).Room(0.25f);
    });
    return clip;
}

const AudioClip& StarCollect() {
    static const AudioClip clip = Effect("starCollect", 0.65f, [](Synth& s) {
        s.Run(0, 0.05f, 0.55f, kBell, {"E6", "C7"}).Tone(0, 0.2f, kMarimba, Note("C5"), 0.6f).Room(0.2f);
    });
    return clip;
}

const AudioClip& LevelComplete() {
    static const AudioClip clip = Effect("levelComplete", 2.2f, [](Synth& s) {
        s.Run(0, 0.13f, 0.14f, kBrass, {"G4", "C5", "E5"});
        // The three notes before are 0.13 apart, so this chord at 3 * 0.13 = 0.39 falls on the
        // next beat. Chord notes are turned down because they add up.
        s.Run(0.39f, 0, 0.26f, kBrass, {"F4", "C5", "A5"}, 0.6f).Run(0.68f, 0, 0.13f, kBrass, {"G4", "D5", "G5"}, 0.6f);
        s.Run(0.84f, 0, 1, kBrass, {"C4", "G4", "E5", "C6"}, 0.55f).Tone(0.84f, 1, kBass, Note("C3"));
        s.Run(0.9f, 0.08f, 0.6f, kBell, {"C6", "E6", "G6", "C7"}, 0.4f).Room(0.22f);
    });
    return clip;
}

const AudioClip& AreaBuilt() {
    static const AudioClip clip = Effect("areaBuilt", 1, [](Synth& s) {
        s.Tone(0, 0.25f, kThud, {170, 70}).Noise(0, 0.3f, {{1200, 400}, 1, 0.01f, 9}, 0.5f);
        s.Tone(0.05f, 0.14f, kBubble, {300, 800}, 0.7f);
        s.Run(0.16f, 0.085f, 0.55f, kMarimba, {"G4", "C5", "E5", "C6"}, 0.8f).Room(0.2f);
    });
    return clip;
}

const AudioClip& PizzaSectionUnlock() {
    static const AudioClip clip = Effect("pizzaSectionUnlock", 2.4f, [](Synth& s) {
        // A bar of tarantella on a mandolin.
        s.Run(0, 0.11f, 0.16f, kKeys, {"E5", "A5", "A5", "E5", "A5", "A5", "G5", "A5", "B5"});
        // One bass note to three of the melody: 0.33 = 3 * 0.11.
        s.Run(0, 0.33f, 0.28f, kBass, {"A2", "E3", "G2"}, 0.8f).Tone(0.99f, 1.1f, kBass, Note("C3"), 0.8f);
        // Eleven strums die away under the held bass, from 0.3 * (2.2 - 0.99) = 0.36 to 0.3 * (2.2
        // - 1.74) = 0.14. The loop has to end before 2.2, where the level reaches 0.
        for (float at = 0.99f; at < 1.8f; at += 0.075f)
            s.Run(at, 0.012f, 0.2f, kKeys, {"E5", "G5", "C6"}, 0.3f * (2.2f - at));
        s.Room(0.2f);
    });
    return clip;
}

}  // namespace brumvale::sounds
