#pragma once

namespace brumvale {

/// The stars of everything in the scene's chain that the save holds as bought.
int StarsOfWhatIsBuilt();

}  // namespace brumvale
