#pragma once

#include <string>

namespace brumvale {

/// "950", "1.5K", "2.0M". Amounts below `firstShortened` are written out.
std::string ShortMoneyText(int amount, int firstShortened);

/// "01:05", and never less than "00:00".
std::string CountdownText(float seconds);

}  // namespace brumvale
