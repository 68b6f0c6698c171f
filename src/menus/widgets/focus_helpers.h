// Small helpers of the interface's selection and text: Tab moves the selection down, a record of the current
// selection for inspection, a text whose font readies the printable ASCII characters at once, and a menu row's field
// that gives the selection back once it is typed.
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

/// A field on a menu's row takes the interface's selection while it is typed into, but the menu keeps a selection of
/// its own on the row and never takes that back: once the typing ends the field lets it go, so that it no longer wears
/// the accent edge of a field that takes the keys.
void releaseSelectionWhenTyped(Ref<InputField> field);

}  // namespace gorvanth
