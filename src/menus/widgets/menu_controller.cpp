/*
 * Gathers the selectables directly under the node and links them to each other for explicit
 * navigation. Starting runs the whole build: collect, link, then move the event system's selection
 * if asked. The steps share one list, so it must be filled before linking, and a changed set of
 * children needs another build.
 */
#include "menus/widgets/menu_controller.h"

#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/selectable.h"

namespace gorvanth {

void MenuController::onStart() {
    BuildNavigation();
}

void MenuController::BuildNavigation() {
    FindMenuElements();
    CreateNavigation();
    if (!startingPoint || menuElements.empty()) {
        return;
    }
    // The event system's selection is the engine's one selection.
    const Ref<Selectable> first = menuElements.find([](Ref<Selectable> element) { return element->isInteractable(); });
    // With no interactable element, the first one is selected all the same.
    UiEvents::select((first ? first : menuElements.first())->node());
}

void MenuController::FindMenuElements() {
    menuElements = {};
    for (const Ref<Node> child : node()->children()) {
        if (const Ref<Selectable> element = child->get<Selectable>()) {
            menuElements.add(element);
        }
    }
}

void MenuController::CreateNavigation() {
    const int count = menuElements.size();
    for (int index = 0; index < count; ++index) {
        Selectable& element = *menuElements[index];
        Ref<Selectable> next = index + 1 < count ? menuElements[index + 1] : Ref<Selectable>();
        Ref<Selectable> previous = index > 0 ? menuElements[index - 1] : Ref<Selectable>();
        // With three elements, index 0 gets previous (0 + 3 - 1) % 3 = 2 and index 2 gets next 3 %
        // 3 = 0; adding count keeps the operand from going negative. A lone element links to
        // itself.
        if (circular) {
            next = menuElements[(index + 1) % count];
            previous = menuElements[(index + count - 1) % count];
        }
        element.navigation = Navigation::Explicit;
        // Both directions of the third mode still move up and down only; a mode of no known kind links nothing.
        const bool vertical =
            navigationMode == NavigationMode::Vertical || navigationMode == NavigationMode::HorizontalAndVertical;
        const bool horizontal = navigationMode == NavigationMode::Horizontal;
        // Unused directions are written as null, so links from an earlier build or mode do not
        // linger.
        element.selectOnUp = vertical ? previous : Ref<Selectable>();
        element.selectOnDown = vertical ? next : Ref<Selectable>();
        element.selectOnLeft = horizontal ? previous : Ref<Selectable>();
        element.selectOnRight = horizontal ? next : Ref<Selectable>();
    }
}

}  // namespace gorvanth
