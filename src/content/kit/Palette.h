/*
 * Names the colours as compile-time constants, each made from one hex value, so shapes and widgets
 * pick a colour by name and a changed value reaches all its uses.
 */
#pragma once

#include "engine/core/Color.h"

/// The colours of the toy diner. Shade them with `Darker` and `Lighter` rather than adding near twins.
namespace brumvale::palette {

inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kCream = Rgb(0xfff1dc);
inline constexpr Color kPeach = Rgb(0xffdcb8);
inline constexpr Color kBlush = Rgb(0xffb8d2);
inline constexpr Color kPink = Rgb(0xff74ad);
inline constexpr Color kBerry = Rgb(0xd6407f);
inline constexpr Color kRed = Rgb(0xf0484a);
inline constexpr Color kTerracotta = Rgb(0xd9764a);
inline constexpr Color kOrange = Rgb(0xff9433);
inline constexpr Color kGold = Rgb(0xffb829);
inline constexpr Color kYellow = Rgb(0xffdf52);
inline constexpr Color kLime = Rgb(0x9bdc5f);
inline constexpr Color kGreen = Rgb(0x47c45c);
inline constexpr Color kForest = Rgb(0x2b9654);
inline constexpr Color kMint = Rgb(0xb9f0e0);
inline constexpr Color kTeal = Rgb(0x2fc4bd);
inline constexpr Color kGlass = Rgb(0xbfe8ff);
inline constexpr Color kSky = Rgb(0x66c4ff);
// Ad buttons use this for both the face and the play sign, which therefore looks cut out of its
// white plate.
inline constexpr Color kBlue = Rgb(0x3f8cf2);
inline constexpr Color kNavy = Rgb(0x34457f);
inline constexpr Color kLilac = Rgb(0xcdb4ff);
inline constexpr Color kPurple = Rgb(0x9264e8);

// The greys run from dark to light, and blue is the strongest channel in each, which keeps them
// cool beside the browns below.
inline constexpr Color kInk = Rgb(0x35304d);
inline constexpr Color kSlate = Rgb(0x5d6482);
inline constexpr Color kSteel = Rgb(0xa9b4cc);
inline constexpr Color kSilver = Rgb(0xdde3f0);

// The browns run from the strongest red, 0xee, down to 0x6e.
inline constexpr Color kDough = Rgb(0xeeb066);
inline constexpr Color kCardboard = Rgb(0xe0b57f);
inline constexpr Color kWood = Rgb(0xc98a50);
inline constexpr Color kBark = Rgb(0x96603a);
inline constexpr Color kChocolate = Rgb(0x6e3f28);

}  // namespace brumvale::palette
