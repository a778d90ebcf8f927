/*
 * Holds the player's score and the bots' names and scores, and moves them to and from preferences.
 * A bot is known by its slot, which ties its name, its score and its two keys together. Resetting
 * and renaming store their results at once, whereas AdvanceBots and SetTopPlayerValues change
 * memory only and rely on the caller to call Store.
 */
#include "game/meta/race/RaceField.h"

#include <fmt/core.h>
#include <numeric>

#include "engine/core/Lists.h"
#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/core/Saturate.h"

namespace brumvale {
namespace {

constexpr std::string_view kPlayerScoreKey = "PlayerScore";
constexpr std::string_view kUnknownName = "Unknown";
constexpr int kLargestGain = 10;
/// How far the best and the second best bot are kept ahead.
constexpr int kLeads[] = {20, 10};

constexpr std::string_view namePool[] = {
    "Ahmed",   "Aisha",   "Ali",     "Fatima", "Zara",  "John",      "Emma",  "William", "Olivia",
    "Michael", "Arjun",   "Lakshmi", "Vikram", "Priya", "Raj",       "Abdul", "Noor",    "Hassan",
    "Samira",  "Ibrahim", "Ethan",   "Sophia", "James", "Charlotte", "Liam",  "Karan",   "Ritu",
    "Manish",  "Ananya",  "Suresh",  "Omar",   "Sara",  "Yusuf",     "Leila", "Khadija", "Lucas",
    "Amelia",  "Henry",   "Mia",     "Benjam", "Ravi",  "Pooja",     "Sunil", "Neha",    "Kabir"};

// Slot 0 is kept under "Score_0". The keys must stay the same between launches, or saved scores
// are no longer found.
std::string ScoreKey(int slot) {
    return fmt::format("Score_{0}", slot);
}

std::string NameKey(int slot) {
    return fmt::format("Name_{0}", slot);
}

}  // namespace

void RaceField::Load() {
    // A negative stored score counts as 0, here and for the bots.
    playerScore = std::max(0, Prefs().GetInt(kPlayerScoreKey));
    for (int slot = 0; slot < kBots; ++slot) {
        scores[slot] = std::max(0, Prefs().GetInt(ScoreKey(slot)));
        names[slot] = Prefs().GetString(NameKey(slot), std::string(kUnknownName));
        // The player is recognised by name alone, so a bot with that name would be highlighted and
        // could win as the player.
        if (names[slot] == RaceEntry::kPlayerName) names[slot] = kUnknownName;
    }
}

void RaceField::Store() const {
    StoreScores();
    StoreNames();
}

void RaceField::StorePlayerScore() const {
    Prefs().SetInt(kPlayerScoreKey, playerScore);
}

void RaceField::StoreScores() const {
    StorePlayerScore();
    for (int slot = 0; slot < kBots; ++slot) Prefs().SetInt(ScoreKey(slot), scores[slot]);
}

void RaceField::StoreNames() const {
    for (int slot = 0; slot < kBots; ++slot) Prefs().SetString(NameKey(slot), names[slot]);
}

void RaceField::ResetScores() {
    playerScore = 0;
    scores.fill(0);
    StoreScores();
}

void RaceField::AssignNewNames() {
    RandomSequence draws(Outside().clock->Now().time_since_epoch().count());
    // Each name is drawn independently, so two bots may share one.
    for (std::string& name : names) name = namePool[draws.Range(0, Count(namePool) - 1)];
    StoreNames();
}

void RaceField::AdvanceBots() {
    // Each bot draws its own gain, so their order can change from one interval to the next.
    for (int& score : scores) score = SaturatingAdd(score, Random::Range(0, kLargestGain));
}

void RaceField::SetTopPlayerValues() {
    std::array<int, kBots> slots;
    std::iota(slots.begin(), slots.end(), 0);
    // Sorts slot numbers instead of the scores, so that every score stays with its name.
    std::ranges::stable_sort(slots, std::greater{}, [this](int slot) { return scores[slot]; });
    for (int place = 0; place < Count(kLeads); ++place) {
        int& score = scores[slots[place]];
        // Scores are only ever raised. With the player on 50 and the two best bots on 65 and 58,
        // they become 70 and 60; a bot already on 90 would keep it.
        score = std::max(score, SaturatingAdd(playerScore, kLeads[place]));
    }
}

std::vector<RaceEntry> RaceField::Entries() const {
    std::vector<RaceEntry> entries;
    for (int slot = 0; slot < kBots; ++slot) entries.push_back({names[slot], scores[slot]});
    // Added last, so that the stable sort in Ranked puts the player below a bot with an equal
    // score: the player must be strictly ahead to win.
    entries.push_back({std::string(RaceEntry::kPlayerName), playerScore});
    return entries;
}

}  // namespace brumvale
