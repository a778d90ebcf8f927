#include "content/models/people/Look.h"

#include <map>

#include "content/kit/Palette.h"
#include "content/models/people/Headwear.h"
#include "content/models/people/Outfits.h"

namespace brumvale::models {
using namespace palette;
using namespace headwear;
using namespace outfits;
namespace {

constexpr Color kFair = Rgb(0xffd9bc), kWarm = Rgb(0xf7c095), kTan = Rgb(0xdc9c6a), kDeep = Rgb(0xa86c48);
constexpr Color kBlack = Rgb(0x3b3048), kBrown = Rgb(0x7c4a2b), kGinger = Rgb(0xe0662e), kBlond = Rgb(0xf7c64a);

/// The uniform, on a person of his own: the shirt and apron are the same, and the face, the hair and the build are not.
/// The camera mostly sees the staff from behind and above, where the cap is most of what shows, so each wears a cap of
/// his own colour.
struct Hand {
    Color skin;
    Color hair;
    std::vector<Look::Wear> besidesNape;
    float stature;
    float girth;
    Color own;
};

Look Employee(const Hand& hand) {
    Look look{hand.skin, kOrange, kInk, kWhite, {{Nape, hand.hair}}, {{Apron, kWhite}}, hand.stature, hand.girth};
    for (const Look::Wear& wear : hand.besidesNape) look.onHead.push_back(wear);
    look.onHead.push_back({Cap, hand.own});
    return look;
}

std::map<Role, std::vector<Look>> Cast() {
    std::map<Role, std::vector<Look>> cast;
    cast[Role::Chef] = {
        {kFair, kWhite, kNavy, kRed, {{Nape, kBrown}, {Toque, kRed}}, {{Scarf, kRed}, {Buttons, kInk}}},
        {kWarm, kWhite, kBerry, kWhite, {{Pigtails, kBrown}, {DonutHat, kPink}}, {{Apron, kPink}}},
        {kTan,
         kInk,
         kInk,
         kGold,
         {{Nape, kBlack}, {Toque, kGold}, {Moustache, kBlack}},
         {{Scarf, kGold}, {Buttons, kGold}}},
        {kFair, kBlue, kBark, kChocolate, {{Nape, kBlond}, {Stetson, kWood}}, {{Scarf, kRed}, {Star, kGold}}},
        {kDeep, kTeal, kNavy, kRed, {{Nape, kBlack}, {Toque, kTeal}}, {{Cape, kBlue}, {Star, kYellow}}},
    };
    cast[Role::Customer] = {
        {kFair, kBlue, kNavy, kWhite, {{Fringe, kBrown}}, {{Stripes, kWhite}}},
        {kWarm, kPink, kWarm, kBerry, {{Pigtails, kGinger}}, {{Skirt, kPink}}},
        {kDeep, kYellow, kBlue, kWhite, {{Curls, kBlack}}, {{Star, kRed}}},
        {kFair, kGreen, kSlate, kWhite, {{Quiff, kBlond}}, {{Backpack, kRed}}},
        {kFair, kLilac, kWhite, kPurple, {{Bun, kSilver}, {Glasses, kBerry}}, {{Skirt, kPurple}}},
        {kTan, kRed, kNavy, kWhite, {{Nape, kBlack}, {Beanie, kTeal}}, {{Hood, kRed.Darker(0.15)}}},
        {kTan, kTeal, kTan, kWhite, {{Bob, kBlack}, {Bow, kPink}}, {{Skirt, kTeal}}},
        {kWarm, kWhite, kBlue, kRed, {{Ponytail, kBlond}}, {{Stripes, kRed}}},
    };
    // Told apart from above and at a glance, side by side: tall and lean, short and stout, and a tail or plaits.
    cast[Role::Employee] = {
        Employee({kFair, kBrown, {{Tufts, kBrown}}, 1, 1, kOrange}),
        Employee({kDeep, kBlack, {{Beard, kBlack}}, 1.07f, 1.12f, kTeal}),
        Employee({kWarm, kBlond, {{Tail, kBlond}}, 0.93f, 0.94f, kBerry}),
        Employee({kTan, kBlack, {{Moustache, kBlack}, {Tufts, kBlack}}, 0.96f, 1.2f, kBlue}),
        Employee({kFair, kGinger, {{Plaits, kGinger}}, 1.04f, 0.9f, kLime}),
    };
    cast[Role::Cashier] = {
        {kWarm, kWhite, kInk, kWhite, {{Cropped, kBrown}, {PaperHat, kTeal}}, {{Apron, kTeal}, {BowTie, kPink}}}};
    cast[Role::Vip] = {
        {kWarm, kGold, kWhite, kGold, {{Cropped, kBlack}, {Crown, kGold}, {Shades, kInk}}, {{Cape, kRed}}}};
    cast[Role::Vlogger] = {{kFair, kPurple, kInk, kLime, {{Fringe, kPink}, {Headphones, kLime}}, {{Star, kYellow}}}};
    cast[Role::Rider] = {{kTan, kForest, kInk, kInk, {{Helmet, kGreen}}, {{DeliveryBox, kGreen}}}};
    cast[Role::Businessman] = {
        {kFair, kNavy, kNavy, kInk, {{Nape, kSilver}, {TopHat, kRed}, {Moustache, kWhite}}, {{Tie, kRed}}}};
    cast[Role::Clerk] = {{kWarm, kSky, kSlate, kChocolate, {{Quiff, kBrown}, {Glasses, kInk}}, {{Tie, kNavy}}}};
    cast[Role::DeskWorker] = {
        {kTan, kBerry, kTan, kInk, {{Bun, kBrown}, {Glasses, kTeal}}, {{Skirt, kSlate}, {BowTie, kWhite}}}};
    return cast;
}

}  // namespace

const Look& LookOf(Role role, int variant) {
    static const auto cast = Cast();
    const auto& looks = cast.at(role);
    return looks[variant % looks.size()];
}

}  // namespace brumvale::models
