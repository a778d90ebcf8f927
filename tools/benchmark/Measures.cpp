#include "Measures.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "content/shop/Floorplan.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Lists.h"
#include "engine/graphics/DrawList.h"
#include "game/floor/MoneyStockPile.h"
#include "playtest/Playtest.h"
#include "playtest/PreparedSave.h"

namespace brumvale {
namespace {

/// By then the piles' bills and the drive-thru's models are back.
constexpr double kSettledSeconds = 40;

/// A play-through whose own report is not wanted.
struct QuietRun {
    explicit QuietRun(const PlaytestOptions& options) : playtest(options, report) {}

    std::ostringstream report;
    Playtest playtest;
};

std::filesystem::path CompleteSave(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Platform platform = MakePlatform(folder);
    const Engine engine(platform, {});
    BuyEverything();
    return folder;
}

/// Plays to the end of the run's time, heaping up again every pile that the bot collects.
Summary PlayWithFullPiles(QuietRun& run) {
    Playtest& playtest = run.playtest;
    constexpr int kPlenty = 500;
    return playtest.Run([&playtest] {
        for (MoneyStockPile* pile : playtest.Shop().piles) {
            if (Time::Now() > kSettledSeconds && pile->TotalMoneyOnStockPile() == 0) pile->Credit(kPlenty);
        }
        return false;
    });
}

Summary PlayWithFullPiles(const PlaytestOptions& options) {
    QuietRun run(options);
    return PlayWithFullPiles(run);
}

double ResidentMb() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

void MeasureBusyShop(const std::filesystem::path& folder) {
    const Summary blind = PlayWithFullPiles({.data = CompleteSave(folder / "busy"), .minutes = 20});
    fmt::print("Update: median {:.3f} ms, 99th percentile {:.3f} ms, longest {:.1f} ms\n", blind.updateMsMedian,
               blind.updateMsP99, blind.updateMsMax);

    const Summary drawn =
        PlayWithFullPiles({.data = CompleteSave(folder / "brumvale"), .fps = 30, .minutes = 2, .render = true});
    fmt::print("Frame at 540x960 with shadows and UI: median {:.1f} ms\n", drawn.drawing->frameMsMedian);
}

void MeasureViews(const std::filesystem::path& folder) {
    QuietRun run({.data = CompleteSave(folder), .minutes = 5});
    PlayWithFullPiles(run);

    const CameraRig rig;
    const Quat rotation = Euler(rig.pitch, rig.yaw, 0);
    const floorplan::Plot& floor = floorplan::kWalkable;
    DrawList list;
    for (const Vec2& window : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        Camera::Current().SetViewportSize(window);
        int triangles = 0;
        int drawCalls = 0;
        for (int i = 0, across = static_cast<int>(floor.Size().x), along = static_cast<int>(floor.Size().y);
             i < across * along; ++i) {
            const Vec2 place = floor.min + Vec2(i % across, i / across);
            Camera::Current().SetShot({Vec3(place.x, rig.aimHeight, place.y) - rotation * kForward * rig.distance,
                                       rotation, rig.fieldOfView});
            list.Build(Vec2(1024));
            triangles = std::max(triangles, list.Main().TriangleCount());
            drawCalls = std::max(drawCalls, Count(list.Main().Batches()));
        }
        fmt::print("Main pass in any view at {}x{}: at most {} triangles and {} draw calls\n", window.x, window.y,
                   triangles, drawCalls);
    }
}

void MeasureBuilding(const std::filesystem::path& folder) {
    const Summary summary = QuietRun({.data = folder, .goal = PlaytestOptions::Goal::Complete}).playtest.Run();
    fmt::print("Building all {} areas and stations in {:.0f} game minutes: longest update {:.1f} ms\n", summary.built,
               summary.gameSeconds / 60, summary.updateMsMax);
}

void MeasureGrowth(const std::filesystem::path& folder) {
    constexpr int kHours = 4;
    QuietRun run({.data = CompleteSave(folder), .fps = 30, .minutes = kHours * 60});
    for (int minutes = 30; minutes <= kHours * 60; minutes += 30) {
        run.playtest.Run([minutes] { return Time::RealNow() >= minutes * 60; });
        int objects = 0;
        Scene::Top().Visit([&objects](const Object&) { ++objects; });
        fmt::print("After {:3} game minutes: {} objects, {:.1f} MB resident without the renderer\n", minutes, objects,
                   ResidentMb());
    }
}

}  // namespace brumvale
