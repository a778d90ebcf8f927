#pragma once

#include <vector>

#include "content/shop/Area.h"
#include "content/shop/AreaId.h"
#include "engine/storage/TuningFile.h"

namespace brumvale {

class AudioSource;
class GameManager;
class PanelLine;
class SoundManager;

class Tutorial;
class UIManager;

/// What every builder of a zone or a screen is handed. It lives only while the scene is being built: a listener must
/// capture handles, never this.
struct Shop {
    /// Active from the first frame. Nothing here may read the save store.
    Object& root;
    /// The play area, which wakes once the save file is ready.
    Object& world;
    /// The HUD and the panels; part of the play area.
    Object& screens;
    GameManager& game;
    UIManager& hud;
    /// Every panel that may open by itself joins it.
    PanelLine& panels;
    Tutorial& tutorial;
    SoundManager& sound;
    TuningFile tuning;
    std::vector<Area> areas;

    const Area& operator[](AreaId id) const { return areas.at(static_cast<std::size_t>(id)); }

    /// A source that follows the sound switch.
    AudioSource& AddAudioSource(Object& object, float volume = 1, float range = 0) const;
};

/// Reads a file of assets/tuning: `ReadTuning("staff")`.
TuningFile ReadTuning(std::string_view name);

}  // namespace brumvale
