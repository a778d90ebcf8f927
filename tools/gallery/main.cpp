// Draws contact sheets of every model and pose, from the angle the game is played at.

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

#include "Sheets.h"
#include "content/kit/Palette.h"
#include "content/kit/Show.h"
#include "engine/Engine.h"
#include "engine/camera/CameraRig.h"
#include "host/app/MakePlatform.h"
#include "host/render/Offscreen.h"

namespace brumvale {
namespace {

constexpr int kWidth = 1800, kHeight = 1300;
constexpr float kFieldOfView = 24;
/// Room for what is tall or stands at the edge.
constexpr float kMargin = 1.32f;
/// Far enough into every clip to show what it does.
constexpr int kFrames = 32;
constexpr float kFrame = 1.0f / 50;

void Arrange(Object& root, const Sheet& sheet) {
    CameraRig rig{.fieldOfView = kFieldOfView, .damping = 0, .blendTime = 0};
    const int count = std::ssize(sheet.exhibits), rows = (count + sheet.columns - 1) / sheet.columns;
    // Rows lie further apart on the ground than they look.
    const float foreshortening = std::sin(glm::radians(rig.pitch));
    for (int i = 0; i < count; ++i) {
        const int row = i / sheet.columns;
        const Vec3 cell{i % sheet.columns - (sheet.columns - 1) / 2.0f, 0, ((rows - 1) / 2.0f - row) / foreshortening};
        sheet.exhibits[i](root.AddChild("Stand", Yaw(rig.yaw) * cell * sheet.spacing));
    }
    const float viewHeight = kMargin * sheet.spacing * std::max<float>(rows, 1.0f * sheet.columns * kHeight / kWidth);
    rig.distance = viewHeight / 2 / std::tan(glm::radians(kFieldOfView / 2));
    AddCamera(root, "Camera", {}, rig);
    Show(root, Bake(Model().Quad(palette::kMint, Vec2(4 * viewHeight))), {}, 0, materials::kGround);
}

void DrawSheets(const std::filesystem::path& folder) {
    const auto data = folder / "data";
    std::filesystem::create_directories(data);
    Platform platform = MakePlatform(data);
    Engine engine(platform, {.printLog = true});
    Offscreen screen(kWidth, kHeight);
    for (const auto& sheets : {ModelSheets(), PeopleSheets()}) {
        for (const Sheet& sheet : sheets) {
            Scene::Current().Load([&](Object& root) { Arrange(root, sheet); });
            for (int i = 0; i < kFrames; ++i) engine.Tick(kFrame);
            const auto file = folder / (sheet.name + ".png");
            fmt::print("{}: {} triangles\n", file.string(), screen.Save(file).triangles);
        }
    }
}

}  // namespace
}  // namespace brumvale

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: brumvale-gallery OUT_DIR\n");
        return 2;
    }
    try {
        brumvale::DrawSheets(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
