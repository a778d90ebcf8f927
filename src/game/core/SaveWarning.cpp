#include "game/core/SaveWarning.h"

#include <fmt/format.h>

#include "engine/storage/SaveFile.h"
#include "engine/timing/Time.h"
#include "game/services/ShortNotice.h"

namespace brumvale {
namespace {

constexpr float kShownFor = 4;
/// Often enough to be seen, not so often that the notice never leaves the screen.
constexpr double kRepeatEvery = 30;

}  // namespace

void SaveWarning::Update() {
    const auto& problem = SaveFile::Current().Problem();
    if (!problem) {
        if (std::exchange(warned, false)) ShortNotice::Show(look, "Progress is saved again", kShownFor);
        return;
    }
    if (warned && !Time::Reached(Time::RealNow(), nextNotice)) return;
    warned = true;
    nextNotice = Time::RealNow() + kRepeatEvery;
    ShortNotice::Show(look, fmt::format("Progress cannot be saved: {}", *problem), kShownFor);
}

}  // namespace brumvale
