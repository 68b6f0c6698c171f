/*
 * Turns accepted presses into a button's signal or a toggle's new state. Switching a toggle on
 * switches off the others in its group, so state changes must go through setOn.
 */
#include "engine/ui/widgets/button.h"

#include "engine/ui/image.h"

namespace gorvanth::engine {

void Button::onPointerClick(const PointerEvent& event) {
    if (accepts(event)) {
        onClick();
    }
}

void Toggle::setOn(bool on, Notify notify) {
    const bool changes = on != on_;
    on_ = on;
    if (checkmark) {
        checkmark->setEnabled(on);
    }
    if (on && group_) {
        for (const Ref<Toggle> other : group_->toggles_) {
            if (other && other != this) {
                other->setOn(false, notify);
            }
        }
    }
    if (changes && notify == Notify::Yes) {
        // Comes last, so that a listener finds the rest of the group already off.
        onValueChanged(on);
    }
}

void Toggle::joinGroup(Ref<ToggleGroup> group) {
    if (group_) {
        group_->toggles_.remove(Ref<Toggle>(this));
    }
    group_ = group;
    if (group) {
        group->toggles_.add(this);
        // A toggle that joins while on switches the others off, without announcing it.
        setOn(on_, Notify::No);
    }
}

void Toggle::onPointerClick(const PointerEvent& event) {
    if (accepts(event) && !(on_ && group_ && !group_->allowsNone)) {
        setOn(!on_);
    }
}

Ref<Toggle> ToggleGroup::current() const {
    return toggles_.find([](Ref<Toggle> toggle) { return toggle && toggle->isOn(); });
}

}  // namespace gorvanth::engine
