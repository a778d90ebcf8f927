/*
 * Reads prizes from tuning and provides the pictures that go with them. ReadPrize checks a single
 * entry and ReadPrizes the length of a whole list, while the effect functions fill a PrizePanel's
 * two bursts.
 */
#include "content/screens/meta/Prizes.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/meta/prizes/PrizePanel.h"

namespace brumvale {
namespace {

using namespace ui;

/// Pictures that are thrown up, tumble and fall out of view.
Object& AddBurst(Object& screen, std::string_view emoji) {
    constexpr int kPieces = 30;
    Object& burst = AddElement(screen, Stretch(), "Burst");
    Clip clip = Clip::Once(PrizePanel::kEffectSeconds);
    // The fixed seed gives the same scatter each time a burst is built.
    RandomSequence scatter(1);
    for (int i = 0; i < kPieces; ++i) {
        const std::string joint = fmt::format("Piece {}", i);
        const float size = scatter.Range(80.0f, 140.0f);
        // Every fourth piece is a sparkle, which makes 8 of the 30. The name must match the joint
        // used in the clip below, or the piece would not move.
        AddIcon(burst, Sized(size, size), i % 4 ? emoji : "✨").Owner().SetName(joint);

        const float start = scatter.Range(0.01f, 0.5f);
        // With the latest start and the longest flight, a piece is done 2.9 seconds in.
        const float end = start + scatter.Range(1.7f, 2.4f);
        const float across = scatter.Range(-700.0f, 700.0f);
        const Vec3 peak(across * 0.6f, scatter.Range(250.0f, 850.0f), 0);
        clip.Move(joint, {{start, {}}, {start + 0.55f, peak}, {end, {across, -1400, 0}}})
            .Rotate(joint, {{start, {}}, {end, {0, 0, scatter.Range(-400.0f, 400.0f)}}}, Clip::Curve::Linear)
            .Scale(joint, {{start, {}}, {start + 0.2f, Vec3(1)}, {end - 0.2f, Vec3(1)}, {end, {}}},
                   Clip::Curve::Linear);
    }
    burst.Add<Animator>(std::move(clip));
    burst.SetActive(false);
    return burst;
}

}  // namespace

Prize ReadPrize(const TuningFile& tuning) {
    const auto amount = [&](std::string_view key) { return tuning.Has(key) ? tuning.Int(key, 1) : 0; };
    const Prize prize{amount("money"), amount("diamonds"), tuning.Has("skateboard") && tuning.Bool("skateboard")};
    // True when both kinds of prize are given or when neither is, so an entry must hold either an
    // amount or the skateboard, not both.
    if (prize.skateboard == (prize.ShownAmount() > 0))
        tuning.Reject("money", "money or diamonds, or else the skateboard");
    return prize;
}

std::vector<Prize> ReadPrizes(const TuningFile& tuning, std::string_view key, int count) {
    std::vector<Prize> prizes;
    for (const TuningFile& entry : tuning.Tables(key)) prizes.push_back(ReadPrize(entry));
    // Callers index the list by step, so a wrong length is rejected here.
    if (Count(prizes) != count) tuning.Reject(key, fmt::format("{} prizes", count));
    return prizes;
}

std::string_view EmojiOf(const Prize& prize) {
    if (prize.skateboard) return "🛹";
    return prize.IsCash() ? "💵" : "💎";
}

void AddPrizeEffects(PrizePanel& panel, Object& screen) {
    panel.cashEffect = AddBurst(screen, "💵");
    panel.DiamondEffect = AddBurst(screen, "💎");
}

void AddPrizeEffectsBehind(PrizePanel& panel, Object& card) {
    AddPrizeEffects(panel, *card.Parent());
    // Taking over the card's index pushes the card one place forward. The index is read afresh for
    // each burst: with the card at 1, the bills go to 1, the card moves to 2, the diamonds go to 2
    // and the card ends at 3, in front of both.
    for (Object* burst : {panel.cashEffect.Get(), panel.DiamondEffect.Get()})
        burst->SetSiblingIndex(card.SiblingIndex());
}

}  // namespace brumvale
