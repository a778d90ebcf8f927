#pragma once

#include <filesystem>

namespace brumvale {

// Each measure plays on a save of its own in `folder`, and prints what it finds.

/// The bot in the busiest shop there can be: once without drawing, once with. It leaves that
/// shop in `folder`/brumvale, where the real program finds it through XDG_DATA_HOME.
void MeasureBusyShop(const std::filesystem::path& folder);
/// What the main pass holds from every place in that shop.
void MeasureViews(const std::filesystem::path& folder);
/// Finds the view at 540x960 with the most triangles in the main pass, writes it to `file` as a view file, and prints
/// a JSON line of how long the whole frame of it takes held still, and each of its stages. Given a folder of
/// `pictures`, it leaves that view in it at each of the window shapes that the game is tried in.
void MeasureWorstView(const std::filesystem::path& folder, const std::filesystem::path& file,
                      const std::filesystem::path& pictures);
/// The longest update of a whole play-through, in which every area is built.
void MeasureBuilding(const std::filesystem::path& folder);
/// Objects and memory over four hours of game time.
void MeasureGrowth(const std::filesystem::path& folder);

}  // namespace brumvale
