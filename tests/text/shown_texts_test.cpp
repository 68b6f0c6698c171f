// What a player reads on the screens of a floor: no failed lookup and no placeholder left unfilled.
#include <regex>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "hud/main_gui.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// An inactive node hides everything below it, so the walk stops there. A disabled label only loses
// its own text; its children are still visited.
void collectShownTexts(const Ref<Node>& node, List<std::string>& texts) {
    if (!node->activeInHierarchy()) {
        return;
    }
    if (const Ref<Label> label = node->get<Label>(); label && label->enabled()) {
        texts.add(label->text);
    }
    for (const Ref<Node>& child : node->children()) {
        collectShownTexts(child, texts);
    }
}

List<std::string> shownTexts() {
    List<std::string> texts;
    for (const Ref<Node>& root : rootNodes()) {
        collectShownTexts(root, texts);
    }
    return texts;
}

/// The texts that are shown and look unfinished.
List<std::string> unfinished(const List<std::string>& texts) {
    // Matches one bracketed word that starts with a letter, such as [Num] or [agent1], but not [3]
    // or [two words]. It is static because building a regex is costly and each panel is searched.
    static const std::regex placeholder(R"(\[[A-Za-z][A-Za-z0-9]*\])");
    List<std::string> unfinished;
    for (const std::string& text : texts) {
        if (text.find("E_") != std::string::npos || std::regex_search(text, placeholder)) {
            unfinished.add(text);
        }
    }
    return unfinished;
}

class ShownTextsTest : public GameTest {};

TEST_F(ShownTextsTest, ThePanelsOfAFloorShowNoFailedLookupNorPlaceholder) {
    const Ref<Agent> player = startInArena("Soldier");
    const Ref<Agent> shopkeeper = spawnAgent("Shopkeeper", at(1));
    const Ref<Agent> cop = spawnAgent("Cop", at(-1));
    runFrames(2);
    MainGUI& gui = *player->mainGUI;
    struct Panel {
        const char* name;
        std::function<void()> show;
        std::function<void()> hide;
    };
    // The first entry opens nothing, so the floor's own texts are checked before a panel is added
    // to them.
    const Panel panels[] = {
        {"the floor", [] {}, [] {}},
        {"inventory", [&] { gui.ShowInventory({}); }, [&] { gui.HideInventory(); }},
        {"character sheet", [&] { gui.ShowCharacterSheet(); }, [&] { gui.HideCharacterSheet(); }},
        {"quest sheet", [&] { gui.ShowQuestSheet({}); }, [&] { gui.HideQuestSheet(); }},
        {"main menu", [&] { gui.ShowMainMenu(); }, [&] { gui.HideMainMenu(); }},
        {"a shopkeeper's buttons", [&] { shopkeeper->Interact(player); }, [&] { shopkeeper->StopInteraction(); }},
        {"a cop's buttons", [&] { cop->Interact(player); }, [&] { cop->StopInteraction(); }},
    };
    for (const Panel& panel : panels) {
        panel.show();
        // Gives the panel time to open and fill its labels before they are read.
        runFrames(3);
        const List<std::string> texts = shownTexts();
        // With hardly any labels found, the check below would pass without having looked at much.
        ASSERT_GT(texts.size(), 5) << panel.name;
        EXPECT_TRUE(unfinished(texts).empty()) << panel.name << ": " << join(unfinished(texts), " | ");
        // The walk takes in every root node, so a panel left open would have its texts counted
        // under the next panel's name.
        panel.hide();
        runFrames(3);
    }
}

}  // namespace
}  // namespace gorvanth
