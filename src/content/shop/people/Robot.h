#pragma once

namespace brumvale {

class CleaningBotTaskManager;
class Object;
struct Shop;

/// The cleaning robot, inactive, and its dock, which goes under `pads`.
CleaningBotTaskManager& BuildRobot(const Shop& shop, Object& pads, float speed);

}  // namespace brumvale
