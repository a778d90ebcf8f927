#pragma once

/// The sort orders of the screen canvases, back to front; world canvases are behind them all. Add a little to one to
/// stack within its band.
namespace brumvale::ui::order {

inline constexpr int kControls = 100;
inline constexpr int kHud = 200;
inline constexpr int kPanels = 300;
inline constexpr int kAdBreak = 400;
inline constexpr int kLevelComplete = 500;
inline constexpr int kNotices = 600;
inline constexpr int kLoading = 700;
/// The back key's question is answered even while loading.
inline constexpr int kExit = 750;
inline constexpr int kAdPlacard = 800;
inline constexpr int kConsole = 900;

}  // namespace brumvale::ui::order
