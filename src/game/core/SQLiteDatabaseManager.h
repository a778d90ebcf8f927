#pragma once

#include <filesystem>
#include <functional>

namespace brumvale {

/// The save store, over the `SaveFile`. Reads and writes are in memory; a frame's changes reach the file together at
/// its end, with the preferences, and a write that fails is kept and tried again rather than thrown.
/// A stored balance, level or count below zero reads as zero, and one beyond the 32-bit limit as the limit.
class SQLiteDatabaseManager {
public:
    static std::filesystem::path dbPath();

    /// Reads the tables, and adds the player's row if there is none; only a file that cannot be opened throws.
    static void Prepare();

    /// Keeps all of `changes` or none, when one of them throws halfway.
    static void Atomically(const std::function<void()>& changes);

    // The writers of money, diamonds and stars refresh the HUD; that of the stars may raise the level.
    static int Money();
    static int Diamond();
    static int Stars();
    static int CurrentLevel();
    /// The row holds stars or a level below 0, which no game reaches: they were damaged, edited or lost with the row.
    static bool AreStarsLost();
    static bool IsLevelLost();
    static int PlayerSkin();
    static void SetMoney(int money = Money());
    static void SetDiamond(int diamonds = Diamond());
    static void SetStars(int stars = Stars());
    static void SetCurrentLevel(int level);
    static void SetPlayerSkin(int skin);

    static void AddMoney(int amount);
    static void AddDiamond(int amount);
    static void AddStars(int amount);

    /// Refuses, and returns false, when the balance is short.
    static bool DeductMoney(int amount);
    static bool DeductDiamond(int amount);

    static int LoadLandRemainingPrice(int index, int defaultValue);
    static void SaveLandRemainingPrice(int index, int price);
    static bool LoadIsPurchased(int index);
    static void SaveIsPurchased(int index, bool isPurchased);
    static bool LoadExtraStar(int index);
    static void SaveExtraStar(int index, bool isPurchased);
    static int GetStockPileAmount(int index);
    static void SetStockPileAmount(int index, int amount);
};

}  // namespace brumvale
