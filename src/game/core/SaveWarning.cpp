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
        if (std::exchange(warned, false)) Show("Progress is saved again");
        return;
    }
    if (warned && !Time::Reached(Time::RealNow(), nextNotice)) return;
    warned = true;
    nextNotice = Time::RealNow() + kRepeatEvery;
    Show(fmt::format("Progress cannot be saved: {}", *problem));
}

void SaveWarning::Show(std::string_view text) {
    if (notice) notice->Destroy();
    notice = ShortNotice::Show(look, text, kShownFor);
}

}  // namespace brumvale
