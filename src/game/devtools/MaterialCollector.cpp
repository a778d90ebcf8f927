/*
 * Lists the materials that the live mesh renderers and particle systems of the top scene use, with
 * a count for each. Start schedules the report, which goes to the log first and then to a text
 * file in the app folder. ReportLines runs anew for each of the two outputs, so the file can also
 * be written on its own.
 */
#include "game/devtools/MaterialCollector.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Outside.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace brumvale {
namespace {

constexpr float kReportDelay = 15;

/// One entry for each active renderer.
std::vector<const Material*> MaterialsInUse() {
    std::vector<const Material*> used;
    for (const Component* component : Scene::Top().GetAll<Component>()) {
        if (!component->IsLive()) continue;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component)) used.push_back(&mesh->GetMaterial());
        if (const auto* dust = dynamic_cast<const ParticleSystem*>(component)) used.push_back(&dust->GetMaterial());
    }
    return used;
}

std::vector<std::string> ReportLines() {
    const auto used = MaterialsInUse();
    std::vector<const Material*> distinct;
    // Keeps the order in which the materials are first met. They are compared by pointer, so two
    // materials with the same name stay separate. A use list of A, B, A gives a header with 2,
    // then A used 2 times and B used 1 time.
    for (const Material* material : used) AddIfAbsent(distinct, material);

    std::vector lines{fmt::format("Found {0} unique materials in the scene:", distinct.size())};
    for (const Material* material : distinct) {
        lines.push_back(
            fmt::format("Material: {0}, Used {1} times.", material->name, std::ranges::count(used, material)));
    }
    return lines;
}

}  // namespace

void MaterialCollector::Start() {
    Invoke(&MaterialCollector::ListMaterialsInSceneWithDuplicates, kReportDelay);
}

void MaterialCollector::ListMaterialsInSceneWithDuplicates() {
    for (const std::string& line : ReportLines()) Log::Info("{}", line);
    SaveMaterialsWithUsageToFile();
}

void MaterialCollector::SaveMaterialsWithUsageToFile() {
    const std::filesystem::path& folder = Outside().device.appFolder;
    // An empty folder would make the path relative, a file wherever the game was started from.
    if (folder.empty()) {
        Log::Error("There is no folder to save the materials usage in");
        return;
    }
    const auto path = folder / "MaterialsUsageInScene.txt";
    std::ofstream file(path);
    for (const std::string& line : ReportLines()) file << line << '\n';
    // Closing flushes what the stream still buffers, so the check below catches a failure of that
    // last write as well as a failed open.
    file.close();
    if (file) {
        Log::Info("Materials usage saved to {}", path.string());
    } else {
        Log::Error("Cannot write {}", path.string());
    }
}

}  // namespace brumvale
