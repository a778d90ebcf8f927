#pragma once

#include <filesystem>

namespace brumvale {

class DrawList;

/// Writes what `list` draws from the current camera as a view file, which any engine can draw to compare itself with
/// ours: plain triangles in world space, the camera and the sun. docs/performance.md describes the format. Throws when
/// the file cannot be written.
void WriteViewFile(const std::filesystem::path& file, const DrawList& list);

}  // namespace brumvale
