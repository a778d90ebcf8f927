#pragma once

#include "engine/audio/AudioClip.h"

namespace brumvale::sounds {

/// How loud a clip sounds, in LUFS: the loudest 400 ms of it, weighted as the ear hears, as an EBU R 128 meter's
/// momentary loudness has it. A shorter clip counts as padded with silence to 400 ms, and so does a loop's end.
double LoudestMoment(const AudioClip::Samples& samples);

}  // namespace brumvale::sounds
