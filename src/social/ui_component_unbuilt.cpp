/*
 * Gives five window calls of the manager NOT_BUILT in place of a body, with false and an empty
 * value for the queries.
 */
#include "social/ui_component.h"

namespace gorvanth {

void UIComponent::OpenWindow(UIWindowId uiWindowId) NOT_BUILT()

void UIComponent::OpenWindow(UIWindowId uiWindowId, Shared<Record> data) NOT_BUILT()

void UIComponent::CloseWindow(UIWindowId uiWindowId) NOT_BUILT()

bool UIComponent::GetWindowVisible(UIWindowId uiWindowId) const NOT_BUILT(false)

Ref<Component> UIComponent::GetWindow(UIWindowId uiWindowId) const NOT_BUILT({})

}  // namespace gorvanth
