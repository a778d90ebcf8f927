#pragma once

#include "engine/scene/Component.h"

namespace brumvale {

/// Reports, some time after the start, how often each material is used by the active renderers.
class MaterialCollector : public Component {
public:
    /// Writes the report to the log, and then to the file.
    void ListMaterialsInSceneWithDuplicates();
    void SaveMaterialsWithUsageToFile();

    void Start() override;
};

}  // namespace brumvale
