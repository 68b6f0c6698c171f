// Small helpers of the interface's selection and text: Tab moves the selection down, a record of the current
// selection for inspection, and a text whose font readies the printable ASCII characters at once.
#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class TabSelect : public Component {
public:
    void onUpdate() override;
};

/// Nothing reads it; it shows what is selected to someone looking at the scene.
class EventSystemSelectDisplay : public Component {
public:
    Ref<Node> currentSelected;

    void onUpdate() override;
};

class FontCacher : public Component {
public:
    Ref<Label> TextField;

    void onCreate() override;
};

}  // namespace gorvanth
