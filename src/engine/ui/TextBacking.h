#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace brumvale {

/// Shows a backing, such as a card, behind a line that comes and goes, only while the line says something: so that it
/// reads over whatever the world shows behind it, and leaves no empty card when it is silent. The line stays active
/// all along, for whoever writes it.
class TextBacking : public Component {
public:
    TextBacking(Text& line, Object& backing) : line_(line), backing_(backing) {}

    void LateUpdate() override {
        if (line_ && backing_) backing_->SetActive(!line_->GetText().empty());
    }

private:
    Handle<Text> line_;
    Handle<Object> backing_;
};

}  // namespace brumvale
