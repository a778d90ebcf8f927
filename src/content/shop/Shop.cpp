/*
 * Creates audio sources already listed with the sound manager, and opens tuning files by bare
 * name.
 */
#include "content/shop/Shop.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Outside.h"
#include "game/core/SoundManager.h"

namespace brumvale {

AudioSource& Shop::AddAudioSource(Object& object, float volume, float range) const {
    auto& source = object.Add<AudioSource>();
    source.volume = volume;
    source.range = range;
    sound.extraAudioSources.emplace_back(source);
    return source;
}

TuningFile ReadTuning(std::string_view name) {
    // The caller leaves off folder and extension: "staff" opens tuning/staff.toml under the
    // device's assets folder.
    return TuningFile(Outside().device.assetsFolder / "tuning" / (std::string(name) + ".toml"));
}

}  // namespace brumvale
