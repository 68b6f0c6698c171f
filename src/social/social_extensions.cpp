/*
 * Looks up localised texts, empties a node of its children, and opens the confirm window. The
 * short ShowConfirm forms fill in the title and button count and pass on to the longest one, which
 * packs everything into one data record for the window.
 */
#include "social/social_extensions.h"

#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/ui_component.h"
#include "social/ui_window_data.h"

namespace gorvanth {

std::string Extensions::ToLocalize(std::string_view localKey) {
    return CoreEntry::Config->LocalizeConfig->GetLocalString(localKey);
}

void Extensions::ClearChildren(Ref<Node> parent) {
    if (!parent) {
        return;
    }
    // Held as a list of its own, so that detaching children below does not alter what the loops
    // walk over.
    const List<Ref<Node>> children = parent->children();
    for (int index = children.size() - 1; index >= 0; --index) {
        destroyNow(children[index]);
    }
    for (const Ref<Node>& child : children) {
        child->setParent({});
    }
}

// One button, so there is no refusal to handle and onNo is passed empty.
void UIExtension::ShowConfirm(Ref<UIComponent> ui, std::string content, std::function<void()> onYes,
                              TextAlignment textAlignment) {
    ShowConfirm(ui, 1, Extensions::ToLocalize("#T_NOTICE"), std::move(content), std::move(onYes), {}, textAlignment,
                false);
}

void UIExtension::ShowConfirm(Ref<UIComponent> ui, std::string content, std::function<void()> onYes,
                              std::function<void()> onNo, TextAlignment textAlignment) {
    ShowConfirm(ui, 2, Extensions::ToLocalize("#T_NOTICE"), std::move(content), std::move(onYes), std::move(onNo),
                textAlignment, false);
}

// The count and the handlers are independent: a caller asking for two buttons supplies onNo itself
// if refusing should do something. The ui must be a live component, as it opens the window.
void UIExtension::ShowConfirm(Ref<UIComponent> ui, int buttonCount, std::string title, std::string content,
                              std::function<void()> onYes, std::function<void()> onNo, TextAlignment textAlignment,
                              bool isWindowCenter) {
    const Shared<UIConfirmWindowData> data = makeShared<UIConfirmWindowData>();
    data->Title = std::move(title);
    data->Content = std::move(content);
    data->OnYes = std::move(onYes);
    data->OnNo = std::move(onNo);
    data->ButtonCount = buttonCount;
    data->TextAlignment = textAlignment;
    data->IsWindowCenter = isWindowCenter;
    ui->OpenWindow(UIWindowId::UIConfirmWindow, data);
}

}  // namespace gorvanth
