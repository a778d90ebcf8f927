/*
 * Writes the shop's music as data, chords and strings of notes, and renders it into one looping
 * clip. `Compose` walks the four strains bar by bar, carrying a running start time; for each bar
 * `PlayBacking` adds bass, chords and drums and `PlayTune` reads the melody. `TimeOf` gives both
 * the same swung timing, so tune and backing stay together.
 */
#include <array>
#include <sstream>

#include "content/sounds/Sounds.h"
#include "content/sounds/Timbres.h"

// The shop's tune: 32 bars of light swing in C major, in the form A A B A.

namespace brumvale::sounds {
namespace {

// 112 beats a minute: a beat lasts about 0.536 s, a bar 2.14 s, and the 32 bars about 68.6 s.
constexpr float kBeat = 60.0f / 112;
constexpr float kBar = 4 * kBeat;
/// Where in its beat the second eighth falls.
constexpr float kSwing = 0.6f;
constexpr int kEighths = 8;

// Root and fifth go to the bass; the three notes of the voicing sound together above it.
struct Chord {
    std::string_view root, fifth;
    std::array<std::string_view, 3> voicing;
};

constexpr Chord kC{"C3", "G2", {"E4", "G4", "B4"}};
constexpr Chord kC6{"C3", "G2", {"E4", "G4", "A4"}};
constexpr Chord kC7{"C3", "G2", {"E4", "G4", "Bb4"}};
constexpr Chord kDm{"D3", "A2", {"C4", "F4", "A4"}};
constexpr Chord kD7{"D3", "A2", {"C4", "F#4", "A4"}};
constexpr Chord kEm{"E2", "B2", {"D4", "G4", "B4"}};
constexpr Chord kF{"F2", "C3", {"C4", "E4", "A4"}};
constexpr Chord kFm{"F2", "C3", {"C4", "D4", "Ab4"}};
constexpr Chord kG7{"G2", "D3", {"D4", "F4", "B4"}};
constexpr Chord kAm{"A2", "E2", {"C4", "E4", "G4"}};
constexpr Chord kA7{"A2", "E2", {"C#4", "G4", "A4"}};

/// The tune is written in eighths: "-" holds the note before, "." is a rest.
struct Bar {
    // Needs eight words parted by spaces, one for each eighth. With fewer, the remaining steps
    // stay empty and would be looked up as notes.
    Chord chord;
    const char* tune;
};

using Strain = std::array<Bar, 8>;

constexpr Strain kVerse{{{kC, "E5 - G5 E5 . C5 D5 E5"},
                         {kAm, "A5 - - G5 E5 - . ."},
                         {kDm, "F5 - A5 F5 . D5 E5 F5"},
                         {kG7, "G5 - - F5 D5 - . ."},
                         {kEm, "E5 - G5 B5 . G5 A5 B5"},
                         {kA7, "A5 - G5 E5 C#5 - E5 ."},
                         {kDm, "F5 E5 D5 A5 - - F5 ."},
                         {kG7, "D5 - - . G4 A4 B4 D5"}}};

constexpr Strain kBridge{{{kF, "A5 - - - C6 - A5 -"},
                          {kFm, "Ab5 - - - F5 - G5 Ab5"},
                          {kEm, "G5 - - - B5 - G5 -"},
                          {kAm, "E5 - - - . C5 D5 E5"},
                          {kD7, "F#5 - - A5 - - F#5 -"},
                          {kD7, "D5 - E5 - F#5 - A5 -"},
                          {kDm, "C6 - - A5 - - F5 -"},
                          {kG7, "G5 - - - - - . ."}}};

/// The verse again, brought home.
Strain Closed(const Bar& lastBar) {
    // Works on a copy, so `kVerse` keeps its own ending. The seventh and eighth bars are replaced.
    Strain strain = kVerse;
    strain[6] = {kG7, "F5 E5 D5 G5 - - B4 D5"};
    strain[7] = lastBar;
    return strain;
}

// Even eighths fall on the beat, odd ones 0.6 into it: eighth 3 is at 1.6 beats. Eighth 8 is valid
// too and gives 4 beats, the bar's end, which `PlayTune` needs for a note held to the last.
float TimeOf(int eighth) {
    const int beat = eighth / 2;
    return kBeat * (static_cast<float>(beat) + (eighth % 2 == 1 ? kSwing : 0));
}

void PlayTune(Synth& s, float at, const char* tune, const Timbre& lead, float level) {
    std::array<std::string, kEighths> steps;
    std::istringstream words(tune);
    for (std::string& step : steps) words >> step;
    for (int i = 0; i < kEighths; ++i) {
        if (steps[i] == "-" || steps[i] == ".") continue;
        // Counts the holds that follow. In "E5 - G5" the first note ends at eighth 2, so it lasts
        // one beat plus the release. Holds do not cross the bar line: a "-" at the start of a bar
        // is silent.
        int end = i + 1;
        while (end < kEighths && steps[end] == "-") ++end;
        s.Tone(at + TimeOf(i), TimeOf(end) - TimeOf(i) + lead.release, lead, Note(steps[i]), level);
    }
}

// Bass falls on beats one and three, with a short pick-up on the last eighth. The chords answer on
// beat two and on the swung eighth after three.
void PlayBacking(Synth& s, float at, const Chord& chord) {
    s.Tone(at, 1.4f * kBeat, kBass, Note(chord.root), 0.6f);
    s.Tone(at + TimeOf(4), kBeat, kBass, Note(chord.fifth), 0.5f);
    s.Tone(at + TimeOf(7), 0.35f * kBeat, kBass, Note(chord.root), 0.35f);
    for (const std::string_view note : chord.voicing) {
        s.Tone(at + TimeOf(2), 0.5f * kBeat, kKeys, Note(note), 0.16f);
        s.Tone(at + TimeOf(5), 1.1f * kBeat, kKeys, Note(note), 0.14f);
    }
    // Thuds mark beats one and three, noise beats two and four, and a fainter tick runs through
    // all eighths, softer off the beat.
    for (const int eighth : {0, 4}) s.Tone(at + TimeOf(eighth), 0.14f, kThud, {110, 50}, 0.3f);
    for (const int eighth : {2, 6}) s.Noise(at + TimeOf(eighth), 0.14f, {1900, 1, 0.004f, 25}, 0.16f);
    for (int eighth = 0; eighth < kEighths; ++eighth) {
        s.Noise(at + TimeOf(eighth), 0.06f, {5200, 2, 0.008f, 40}, eighth % 2 == 0 ? 0.07f : 0.045f);
    }
}

void Compose(Synth& s) {
    float at = 0;
    // `at` is captured by reference and moves on by a bar each time, so the strains follow one
    // another without a gap.
    const auto play = [&](const Strain& strain, const Timbre& lead, float level, bool withBells) {
        for (const Bar& bar : strain) {
            PlayBacking(s, at, bar.chord);
            PlayTune(s, at, bar.tune, lead, level);
            if (withBells) PlayTune(s, at, bar.tune, kBell, level / 2);
            at += kBar;
        }
    };
    play(kVerse, kMarimba, 0.55f, false);
    play(Closed({kC7, "C5 - - . C5 E5 G5 Bb5"}), kMarimba, 0.4f, true);
    play(kBridge, kFlute, 0.27f, false);
    // The last bar holds its note for half the bar and then rests, which leaves room before the
    // loop starts over.
    play(Closed({kC6, "C5 - - - . . . ."}), kKeys, 0.3f, true);
    s.Room(0.16f);
}

}  // namespace

const AudioClip& Music() {
    // The length must match what `Compose` plays: four strains of eight bars.
    static const AudioClip clip = Looped("music", 32 * kBar, Compose);
    return clip;
}

}  // namespace brumvale::sounds
