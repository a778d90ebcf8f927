/*
 * Lets a bot play the shop with no window and turns what the play leaves behind into printed
 * figures. A measure mostly starts from a save in which everything is bought, plays on it through
 * a QuietRun, and then reads the summary, the scene or the built draw list. The scene, the clock
 * and the camera are reached through static access, so the play has to come first and its run
 * stays in scope while views are built from it.
 */
#include "Measures.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "ViewFile.h"
#include "content/shop/Floorplan.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Lists.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/floor/MoneyStockPile.h"
#include "host/render/Offscreen.h"
#include "playtest/Playtest.h"
#include "playtest/PreparedSave.h"

namespace brumvale {
namespace {

/// By then the piles' bills and the drive-thru's models are back.
constexpr double kSettledSeconds = 40;

/// A play-through whose own report is not wanted.
struct QuietRun {
    explicit QuietRun(const PlaytestOptions& options) : playtest(options, report) {}

    // Declared before `playtest`, which is constructed with it: members are built in this order
    // and destroyed in reverse, so the stream outlasts the play-through.
    std::ostringstream report;
    Playtest playtest;
};

// The engine lives only for the purchases and is gone, before its platform, when this returns, so
// it never runs beside the caller's play-through. The folder is handed back so that the call can
// stand inside the options.
std::filesystem::path CompleteSave(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Platform platform = MakePlatform(folder);
    const Engine engine(platform, {});
    BuyEverything();
    return folder;
}

/// Plays to the end of the run's time, or to `until` seconds of it, heaping up again every pile that the bot collects.
Summary PlayWithFullPiles(QuietRun& run, double until = std::numeric_limits<double>::infinity()) {
    Playtest& playtest = run.playtest;
    constexpr int kPlenty = 500;
    // The callback both refills the piles and says when this call of Run is to end. A run can be
    // played on by calling again with a later `until`, as MeasureWorstView does.
    return playtest.Run([&playtest, until] {
        for (MoneyStockPile* pile : playtest.Shop().piles) {
            // A pile is filled only when it holds exactly nothing; one with 1 left waits until
            // that is collected too.
            if (Time::Now() > kSettledSeconds && pile->TotalMoneyOnStockPile() == 0) pile->Credit(kPlenty);
        }
        // With the default of infinity this is never true, and only the run's own length ends the
        // play.
        return Time::RealNow() >= until;
    });
}

Summary PlayWithFullPiles(const PlaytestOptions& options) {
    QuietRun run(options);
    return PlayWithFullPiles(run);
}

double ResidentMb() {
    long pages = 0;
    // The first number is the total size and the second the resident size, both in pages; reading
    // twice into one variable keeps the second. If the file can't be opened, `pages` stays 0. With
    // pages of 4096 bytes, 25600 of them make 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Builds `list` with the playing camera above every unit of the floor in turn, and hands over each shot.
void ForEachView(DrawList& list, const std::function<void(const Shot&)>& built) {
    const CameraRig rig;
    const Quat rotation = Euler(rig.pitch, rig.yaw, 0);
    const floorplan::Plot& floor = floorplan::kWalkable;
    const int across = static_cast<int>(floor.Size().x);
    const int along = static_cast<int>(floor.Size().y);
    for (int i = 0; i < across * along; ++i) {
        // Walks the floor row by row: on a floor 10 units across, step 23 is column 3 of row 2.
        // The floor's y becomes the world's z below.
        const Vec2 place = floor.min + Vec2(i % across, i / across);
        // The camera stands back from the aimed point along its own line of sight, so that point
        // is in the middle of the picture.
        const Shot shot{Vec3(place.x, rig.aimHeight, place.y) - rotation * kForward * rig.distance, rotation,
                        rig.fieldOfView};
        Camera::Current().SetShot(shot);
        list.Build(glm::ivec2(1024));
        // The callback has to read `list` now, for the next step builds it again. The last shot
        // stays on the camera afterwards.
        built(shot);
    }
}

// Takes a copy, because nth_element reorders it, and needs at least one sample. An even count
// gives the upper of the two middle values: of 300 samples, the 151st smallest.
double Median(std::vector<float> samples) {
    const auto middle = samples.begin() + static_cast<long>(samples.size() / 2);
    std::ranges::nth_element(samples, middle);
    return *middle;
}

}  // namespace

void MeasureBusyShop(const std::filesystem::path& folder) {
    const Summary blind = PlayWithFullPiles({.data = CompleteSave(folder / "busy"), .minutes = 20});
    fmt::print("Update: median {:.3f} ms, 99th percentile {:.3f} ms, longest {:.1f} ms\n", blind.updateMsMedian,
               blind.updateMsP99, blind.updateMsMax);

    const Summary drawn =
        PlayWithFullPiles({.data = CompleteSave(folder / "brumvale"), .fps = 30, .minutes = 2, .render = true});
    // `drawing` is read without a test because this run was asked to render.
    fmt::print("Frame at 540x960 with shadows and UI: median {:.1f} ms\n", drawn.drawing->frameMsMedian);
}

void MeasureViews(const std::filesystem::path& folder) {
    QuietRun run({.data = CompleteSave(folder), .minutes = 5});
    PlayWithFullPiles(run);

    DrawList list(false);
    for (const Vec2& window : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        Camera::Current().SetViewportSize(window);
        // The two maxima are kept apart, so they may come from different views.
        int triangles = 0;
        int drawCalls = 0;
        ForEachView(list, [&](const Shot&) {
            triangles = std::max(triangles, list.Main().TriangleCount());
            drawCalls = std::max(drawCalls, Count(list.Main().Batches()));
        });
        fmt::print("Main pass in any view at {}x{}: at most {} triangles and {} draw calls\n", window.x, window.y,
                   triangles, drawCalls);
    }
}

void MeasureWorstView(const std::filesystem::path& folder, const std::filesystem::path& file,
                      const std::filesystem::path& pictures) {
    constexpr glm::ivec2 kWindow{540, 960};
    constexpr double kPlayedSeconds = 5 * 60;
    constexpr double kSettlingSeconds = MeshRenderer::kSecondsToSettle + 2;
    // Six minutes for five of play: openScreen plays on in this same run, and the extra minute is
    // what its settling time is taken from.
    QuietRun run({.data = CompleteSave(folder), .minutes = kPlayedSeconds / 60 + 1});
    PlayWithFullPiles(run, kPlayedSeconds);

    Camera::Current().SetViewportSize(kWindow);
    DrawList list(false);
    Shot worst;
    // Below any count, so that the first view is taken even if it has no triangles. On a tie the
    // earlier view stays.
    int most = -1;
    ForEachView(list, [&](const Shot& shot) {
        if (list.Main().TriangleCount() > most) std::tie(worst, most) = std::tuple(shot, list.Main().TriangleCount());
    });

    // As the game draws on a software renderer. A few seconds of play, drawn, lay the screens out for the window and
    // let the renderer see what stands still, as it would in the game.
    const auto openScreen = [&](const glm::ivec2& window) {
        auto screen = std::make_unique<Offscreen>(window.x, window.y, Quality::Low);
        for (const double until = Time::RealNow() + kSettlingSeconds; Time::RealNow() < until;) {
            // The next number after the present time is the earliest possible end, so Run stops as
            // soon as the clock has moved. The shot is set again after it, so that drawing is from
            // the worst view whatever the play did to the camera.
            PlayWithFullPiles(run, std::nextafter(Time::RealNow(), until));  // One frame.
            Camera::Current().SetShot(worst);
            screen->Draw();
        }
        return screen;
    };
    std::unique_ptr<Offscreen> screen = openScreen(kWindow);
    // The list still holds the last view of the walk over the floor. The camera is at the worst
    // view now, and WriteViewFile reads that camera as well as the list, so both must agree.
    list.Build(glm::ivec2(1024));
    WriteViewFile(file, list);

    constexpr int kWarmUp = 30;
    constexpr int kTimed = 300;
    constexpr int kStaged = 100;
    for (int frame = 0; frame < kWarmUp; ++frame) screen->Draw();
    std::vector<float> frameMs;
    FrameStats stats;
    for (int frame = 0; frame < kTimed; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Nothing is played between these draws, so the view is held still. The counts printed
        // below are those of the last timed frame.
        stats = screen->Draw();
        frameMs.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Stages are timed in frames of their own, after the whole-frame times have been taken without
    // it.
    screen->TimeStages(true);
    std::array<std::vector<float>, StageClock::kStageCount> stageMs;
    for (int frame = 0; frame < kStaged; ++frame) {
        const FrameStats staged = screen->Draw();
        for (int stage = 0; stage < StageClock::kStageCount; ++stage) stageMs[stage].push_back(staged.stageMs[stage]);
    }

    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    const nlohmann::ordered_json json{{"view_frame_ms_median", rounded(Median(frameMs))},
                                      {"list_ms_median", rounded(Median(stageMs[StageClock::kList]))},
                                      {"shadows_ms_median", rounded(Median(stageMs[StageClock::kShadows]))},
                                      {"surfaces_ms_median", rounded(Median(stageMs[StageClock::kSurfaces]))},
                                      {"filter_ms_median", rounded(Median(stageMs[StageClock::kFilter]))},
                                      {"ui_ms_median", rounded(Median(stageMs[StageClock::kUi]))},
                                      {"triangles", stats.triangles},
                                      {"draw_calls", stats.drawCalls},
                                      {"shadow_triangles", stats.shadowTriangles},
                                      {"shadow_draw_calls", stats.shadowDrawCalls}};
    fmt::print("{}\n", json.dump());
    if (pictures.empty()) return;

    // The same shot in the other window shapes, in which the camera takes in a little more or less.
    screen.reset();
    std::filesystem::create_directories(pictures);
    for (const glm::ivec2& window : {kWindow, glm::ivec2(1080, 2400), glm::ivec2(1280, 720)}) {
        screen = openScreen(window);
        screen->Save(pictures / fmt::format("worst-view-{}x{}.png", window.x, window.y));
        screen.reset();
    }
}

void MeasureBuilding(const std::filesystem::path& folder) {
    // Unlike the other measures, this one takes the folder without CompleteSave, since the buying
    // is what it times. The temporary run lasts until the summary has been returned.
    const Summary summary = QuietRun({.data = folder, .goal = PlaytestOptions::Goal::Complete}).playtest.Run();
    fmt::print("Building all {} areas and stations in {:.0f} game minutes: longest update {:.1f} ms\n", summary.built,
               summary.gameSeconds / 60, summary.updateMsMax);
}

void MeasureGrowth(const std::filesystem::path& folder) {
    constexpr int kHours = 4;
    QuietRun run({.data = CompleteSave(folder), .fps = 30, .minutes = kHours * 60});
    for (int minutes = 30; minutes <= kHours * 60; minutes += 30) {
        // Each call plays on from the last to a mark on the same clock: 1800 seconds, then 3600,
        // up to 14400, which is also the run's full length.
        run.playtest.Run([minutes] { return Time::RealNow() >= minutes * 60; });
        int objects = 0;
        Scene::Top().Visit([&objects](const Object&) { ++objects; });
        fmt::print("After {:3} game minutes: {} objects, {:.1f} MB resident without the renderer\n", minutes, objects,
                   ResidentMb());
    }
}

}  // namespace brumvale
