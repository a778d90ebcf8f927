#pragma once

#include "content/kit/Model.h"

/// The kitchen's machines, centred on their origin with the front to -z. `model` is -1 for the default and 0 to 2 for
/// the upgrades. The moving parts are in animations/Works.h and fit every model.
namespace brumvale::models {

/// Width, height of the worktop, depth.
inline const Vec3 kMachineSize{3.4f, 1.05f, 1.7f};
/// The bottom of the stack of finished donuts or pizzas.
inline const Vec3 kMachineOutput{1.1f, 1.1f, -0.1f};
/// Where a new donut or pizza appears before it hops onto the stack.
inline const Vec3 kMachineSpout{0.4f, 1.15f, -0.1f};
/// Above the bowl or the chimney.
inline const Vec3 kMachineSteam{-0.95f, 2.9f, 0.2f};

Model DonutMachine(int model);
/// The level-2 set, and the plinth it stands on. Both have their origin on the floor.
Model GrandDonutMachine(int model);
Model MachinePlinth();
Model PizzaOven(int model);

/// With the moving parts at rest and some produce, for the panels.
Model DonutMachinePicture(int model);
Model GrandDonutMachinePicture(int model);
Model PizzaOvenPicture(int model);

// The moving parts, each about its own pivot.
inline const Vec3 kPressPivot{0.2f, 1.55f, -0.1f};
inline const Vec3 kWhiskPivot{-0.95f, 2.3f, 0.1f};
inline const Vec3 kOvenMouth{-0.85f, 1.06f, -0.76f};
Model Press();
Model Whisk();
Model DoughRing();
Model Flames();

}  // namespace brumvale::models
