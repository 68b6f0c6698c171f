// Gives a label its text from the name tables, each time the label is shown.
#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class TextLocalizationHelper : public Component {
public:
    Ref<Label> textComponent;     // a plain label: the one of the same node, unless another is set
    Ref<Label> textProComponent;  // a label with markup: the one of the same node, unless another is set
    std::string textName;
    std::string textType = "Interface";

    void onCreate() override;
    void onEnable() override;
};

/// Marks a screen's text for the language menus; it holds and does nothing.
class openlangue : public Component {};

}  // namespace gorvanth
