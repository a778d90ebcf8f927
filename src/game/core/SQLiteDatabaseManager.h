#pragma once

#include <filesystem>
#include <functional>

namespace brumvale {

/// The save store. Every change is in the file when the call returns, and every failure throws.
/// A stored balance, level or count below zero reads as zero.
class SQLiteDatabaseManager {
public:
    static std::filesystem::path dbPath();

    /// Creates whatever is missing of the tables and the player's row.
    static void Prepare();

    /// Saves all of `changes` or none, so that a game killed halfway neither loses a payment nor makes it twice.
    static void Atomically(const std::function<void()>& changes);

    // The writers of money, diamonds and stars refresh the HUD; that of the stars may raise the level.
    static int Money();
    static int Diamond();
    static int Stars();
    static int CurrentLevel();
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
