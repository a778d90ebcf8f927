/*
 * Stores the player's balances in one row, and land, stock piles and extra stars in rows found by
 * index. The setters and getters go through the Read and Write helpers, which fetch a whole row
 * and use a single column of it. Prepare has to come first: it creates the tables and makes sure
 * of the player row, without which the balance calls throw.
 */
#include "game/core/SQLiteDatabaseManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "game/core/GameManager.h"
#include "game/core/Saturate.h"
#include "game/core/SaveRecords.h"
#include "game/core/SoundManager.h"
#include "game/meta/CollectStars.h"
#include "game/meta/UIManager.h"

namespace brumvale {
namespace {

SaveFile& Save() {
    return SaveFile::Current();
}

UserInfo PlayerRow() {
    const auto row = Save().First<UserInfo>();
    if (!row) throw std::runtime_error("the save file has no player row");
    return *row;
}

// A negative column reads as 0 here, so code that must tell a lost value from a real zero looks at
// PlayerRow directly.
int Read(std::int32_t UserInfo::*column) {
    return std::max(0, PlayerRow().*column);
}

// The row is replaced whole, so it is read first to carry the other columns over unchanged.
void Write(std::int32_t UserInfo::*column, int value) {
    UserInfo row = PlayerRow();
    row.*column = value;
    Save().InsertOrReplace(row);
}

// The fallback stands in only for a missing row. A row that was created by writing another of its
// columns returns its stored 0 instead.
template <class Record>
int Read(int index, std::int32_t Record::*column, int fallback = 0) {
    const auto row = Save().Find<Record>(index);
    return row ? std::max(0, (*row).*column) : fallback;
}

// The first write to an index creates its row, with the remaining columns at their defaults.
template <class Record>
void Write(int index, std::int32_t Record::*column, int value) {
    Record row = Save().Find<Record>(index).value_or(Record{.Index = index});
    row.*column = value;
    Save().InsertOrReplace(row);
}

}  // namespace

std::filesystem::path SQLiteDatabaseManager::dbPath() {
    return Save().Path();
}

void SQLiteDatabaseManager::Prepare() {
    if (Save().Refusal()) throw std::runtime_error(*Save().Refusal());
    Save().CreateTable<UserInfo>();
    Save().CreateTable<LandInfo>();
    Save().CreateTable<StockPileAmount>();
    Save().CreateTable<ExtraStarInfo>();
    // An existing player row is left alone, so Prepare can run at every start without touching the
    // balances.
    if (Save().Count<UserInfo>() > 0) return;
    if (Save().Count<LandInfo>() > 0) {
        // The row is gone from a game that had begun: its stars and level are restored from what is built.
        constexpr std::int32_t kLost = -1;
        // At -1 both AreStarsLost and IsLevelLost answer true, while money, diamonds and skin
        // start at 0.
        Save().Insert(UserInfo{.StarsKey = kLost, .CurrentLevelKey = kLost});
        return;
    }
    Save().Insert(UserInfo{});
}

// Commit is reached only when `changes` returns; an exception leaves the batch uncommitted.
void SQLiteDatabaseManager::Atomically(const std::function<void()>& changes) {
    SaveFile::Batch batch(Save());
    changes();
    batch.Commit();
}

int SQLiteDatabaseManager::Money() {
    return Read(&UserInfo::MoneyKey);
}

int SQLiteDatabaseManager::Diamond() {
    return Read(&UserInfo::DiamondKey);
}

int SQLiteDatabaseManager::Stars() {
    return Read(&UserInfo::StarsKey);
}

int SQLiteDatabaseManager::CurrentLevel() {
    return Read(&UserInfo::CurrentLevelKey);
}

// Tests the raw column, since Stars() would already have turned -1 into 0.
bool SQLiteDatabaseManager::AreStarsLost() {
    return PlayerRow().StarsKey < 0;
}

bool SQLiteDatabaseManager::IsLevelLost() {
    return PlayerRow().CurrentLevelKey < 0;
}

int SQLiteDatabaseManager::PlayerSkin() {
    return Read(&UserInfo::SkinIndex);
}

// Called without an argument, it writes the current balance back and so just refreshes the HUD.
// With no UIManager the balance is still saved.
void SQLiteDatabaseManager::SetMoney(int money) {
    Write(&UserInfo::MoneyKey, money);
    if (UIManager::instance) UIManager::instance->UpdateMoney();
}

void SQLiteDatabaseManager::SetDiamond(int diamonds) {
    Write(&UserInfo::DiamondKey, diamonds);
    if (UIManager::instance) UIManager::instance->UpdateDiamond();
}

// Updating the HUD may raise the level, so it runs inside the batch: the new stars and whatever
// they set off are kept together or not at all.
void SQLiteDatabaseManager::SetStars(int stars) {
    Atomically([stars] {
        Write(&UserInfo::StarsKey, stars);
        if (UIManager::instance) UIManager::instance->UpdateStars();
    });
}

void SQLiteDatabaseManager::SetCurrentLevel(int level) {
    Write(&UserInfo::CurrentLevelKey, level);
}

void SQLiteDatabaseManager::SetPlayerSkin(int skin) {
    Write(&UserInfo::SkinIndex, skin);
}

// A balance of 2,147,483,000 plus 1,000 stops at 2,147,483,647 rather than wrapping to a negative,
// which would read back as 0.
void SQLiteDatabaseManager::AddMoney(int amount) {
    SetMoney(SaturatingAdd(Money(), amount));
    SoundManager::Play(&SoundClips::cashCollect);
}

void SQLiteDatabaseManager::AddDiamond(int amount) {
    SetDiamond(SaturatingAdd(Diamond(), amount));
}

void SQLiteDatabaseManager::AddStars(int amount) {
    if (GameManager::instance) GameManager::instance->collectStars->SendStars(amount);
    SetStars(SaturatingAdd(Stars(), amount));
}

// The balance is compared before anything is written, so a refusal changes nothing and plays no
// sound. A price equal to the balance is accepted and leaves 0.
bool SQLiteDatabaseManager::DeductMoney(int amount) {
    if (Money() < amount) {
        Log::Info("Not enough money!");
        return false;
    }
    SetMoney(Money() - amount);
    SoundManager::Play(&SoundClips::popUp);
    return true;
}

bool SQLiteDatabaseManager::DeductDiamond(int amount) {
    if (Diamond() < amount) {
        Log::Info("Not enough diamonds!");
        return false;
    }
    SetDiamond(Diamond() - amount);
    return true;
}

int SQLiteDatabaseManager::LoadLandRemainingPrice(int index, int defaultValue) {
    return Read(index, &LandInfo::PriceRemainingKey, defaultValue);
}

void SQLiteDatabaseManager::SaveLandRemainingPrice(int index, int price) {
    Write(index, &LandInfo::PriceRemainingKey, price);
}

// Only a stored 1 counts as purchased; a missing row or any other number does not.
bool SQLiteDatabaseManager::LoadIsPurchased(int index) {
    return Read(index, &LandInfo::IsPurchasedKey) == 1;
}

void SQLiteDatabaseManager::SaveIsPurchased(int index, bool isPurchased) {
    Write(index, &LandInfo::IsPurchasedKey, isPurchased);
}

bool SQLiteDatabaseManager::LoadExtraStar(int index) {
    return Read(index, &ExtraStarInfo::ExtraStarKey) == 1;
}

void SQLiteDatabaseManager::SaveExtraStar(int index, bool isPurchased) {
    Write(index, &ExtraStarInfo::ExtraStarKey, isPurchased);
}

int SQLiteDatabaseManager::GetStockPileAmount(int index) {
    return Read(index, &StockPileAmount::StockPileAmountKey);
}

void SQLiteDatabaseManager::SetStockPileAmount(int index, int amount) {
    Write(index, &StockPileAmount::StockPileAmountKey, amount);
}

}  // namespace brumvale
