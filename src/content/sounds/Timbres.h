/*
 * Defines each instrument as a list of partials, written as ratio, level and decay, followed by
 * attack, release and vibrato where they differ from the defaults. Tone reads them for every note,
 * so a change here alters each clip that uses the instrument.
 */
#pragma once

#include "content/sounds/Synth.h"

// The instruments that the effects and the music share.

namespace brumvale::sounds {

// Ratios that are not whole numbers give the metallic ring, and the higher partials die sooner, so
// a note starts bright and mellows.
inline const Timbre kBell{{{1, 1, 6}, {2, 0.3f, 9}, {3.01f, 0.12f, 14}, {4.2f, 0.05f, 24}}, 0.003f, 0.1f};
inline const Timbre kCoin{{{1, 1, 13}, {2.76f, 0.22f, 24}, {4.1f, 0.06f, 40}}, 0.002f};
inline const Timbre kMarimba{{{1, 1, 6}, {4, 0.22f, 28}, {9.2f, 0.03f, 70}}, 0.003f};
inline const Timbre kWood{{{1, 1, 55}, {2.4f, 0.35f, 90}}, 0.002f, 0.015f};
inline const Timbre kBubble{{{1, 1, 20}, {2, 0.12f, 35}}, 0.005f, 0.03f};
inline const Timbre kThud{{{1, 1, 18}, {2, 0.35f, 30}, {3, 0.1f, 45}}, 0.004f};
inline const Timbre kKeys{{{1, 1, 2.5f}, {2, 0.35f, 4}, {3, 0.1f, 7}}, 0.008f, 0.09f};
inline const Timbre kBass{{{1, 1, 2.5f}, {2, 0.55f, 4}, {3, 0.25f, 7}, {4, 0.1f, 10}}, 0.008f, 0.07f};
inline const Timbre kFlute{{{1, 1, 0.7f}, {2, 0.18f, 1}, {3, 0.06f, 2}}, 0.035f, 0.09f, 0.004f};
inline const Timbre kBrass{
    {{1, 1, 1}, {2, 0.65f, 1.5f}, {3, 0.4f, 2}, {4, 0.22f, 3}, {5, 0.1f, 4}}, 0.02f, 0.07f, 0.003f};
// With no decay the partials hold their level until the release.
inline const Timbre kHorn{{{1, 1, 0}, {2, 0.7f, 0}, {3, 0.6f, 0}, {4, 0.3f, 0}, {5, 0.18f, 0}}, 0.012f, 0.03f};
/// A wordless "aw".
inline const Timbre kVoice{
    {{1, 0.6f, 1}, {2, 0.7f, 1}, {3, 1, 2}, {4, 0.7f, 3}, {5, 0.3f, 3}, {7, 0.1f, 4}}, 0.06f, 0.12f, 0.02f};

}  // namespace brumvale::sounds
