#include "content/MainScene.h"

#include "content/screens/services/Services.h"

namespace brumvale {

void BuildMainScene(Object& root) {
    BuildServices(root);
}

}  // namespace brumvale
