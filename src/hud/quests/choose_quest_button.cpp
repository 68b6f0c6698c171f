#include "hud/quests/choose_quest_button.h"

#include "core/game_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"

namespace gorvanth {

void ChooseQuestButton::onCreate() {
    const List<Ref<Node>> children = node()->children();
    myText = children.empty() ? Ref<Label>() : children[0]->get<Label>();
    go = node();
    quests = gc->quests;
    myImage = get<Image>();
    button = get<Button>();
}

void ChooseQuestButton::PressedChoose() {
    // Nothing: the mission is taken on through the sheet's slots.
}

}  // namespace gorvanth
