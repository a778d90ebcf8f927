#include "content/MainScene.h"

namespace brumvale {

void BuildMainScene(Object& root) {
    root.AddChild("Everything");
}

}  // namespace brumvale
