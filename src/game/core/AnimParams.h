#pragma once

#include <string_view>

#include "engine/physics/ThirdPersonController.h"

/// The animator parameters that the rules set and the clips read. An animator warns when one is set that none of its
/// clips reads.
namespace brumvale::AnimParams {

/// Which base clip plays: what each value means is up to the animator, but 0 is idle, 1 walks and 2 runs.
inline constexpr std::string_view State = ThirdPersonController::kStateParameter;
inline constexpr std::string_view Holding = "Holding";
inline constexpr std::string_view Slap = "Slap";
inline constexpr std::string_view WakeUp = "WakeUp";
inline constexpr std::string_view DobackFlip = "DobackFlip";
inline constexpr std::string_view Skateboard = "Skateboard";
inline constexpr std::string_view HoverBoard = "HoverBoard";
/// A trigger.
inline constexpr std::string_view Examine = "Examine";
/// A trigger.
inline constexpr std::string_view CollectCash = "CollectCash";
inline constexpr std::string_view Velogger = "Velogger";
inline constexpr std::string_view UsingWashroom = "UsingWashroom";
// The back office's clerk and desk workers.
inline constexpr std::string_view Run = "run";
inline constexpr std::string_view Carry = "carry";
inline constexpr std::string_view RunWithPapers = "RunWithPapers";
inline constexpr std::string_view Work = "work";
/// The delivery rewards' motorcycle: the step it stands at.
inline constexpr std::string_view StepNum = "StepNum";

}  // namespace brumvale::AnimParams
