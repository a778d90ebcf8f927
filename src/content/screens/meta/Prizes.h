#pragma once

#include <vector>

#include "content/screens/meta/Common.h"

namespace brumvale {

class PrizePanel;

Prize ReadPrize(const TuningFile& tuning);
/// A list of exactly `count` prizes.
std::vector<Prize> ReadPrizes(const TuningFile& tuning, std::string_view key, int count);

std::string_view EmojiOf(const Prize& prize);

/// Gives `panel` its bursts of bills and of diamonds, in the middle of `screen`.
void AddPrizeEffects(PrizePanel& panel, Object& screen);
/// The same, thrown up from behind `card` so that what the card says stays readable while they fly.
void AddPrizeEffectsBehind(PrizePanel& panel, Object& card);

}  // namespace brumvale
