// The small figure of a person a mission is about, drawn on a quest slot from the person's looks.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_slot.h"
#include "hud/quests/quest_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "net/object_mult_agent.h"
#include "quests/quest.h"

namespace gorvanth {

namespace {

/// Sprites are a hundredth of a unit to the pixel of the portrait.
constexpr float kPortraitScale = 100;
// Index in the gui sprites of the picture that replaces hair under headgear that hides it
// completely.
constexpr int kBlankGuiSprite = 0;

// Gives an empty reference when the path finds no node, so callers test the result before drawing
// on it.
Ref<Image> imageAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> found = root->find(path);
    return found ? found->get<Image>() : Ref<Image>();
}

void tint(const Ref<Image>& image, Color color) {
    if (image) {
        image->color = color;
    }
}

// Reads the size from the image's current sprite, so it must follow the sprite's assignment:
// bounds 0.64 wide give a rect 64 wide. Without a sprite the old size stays.
void fitToSprite(const Ref<Image>& image) {
    if (image && image->sprite) {
        if (const Ref<RectNode> rect = image->node()->get<RectNode>()) {
            rect->setSize(image->sprite->bounds().size() * kPortraitScale);
        }
    }
}

/// Whom portrait n shows: the first target, or for the second the one the mission leads to.
Ref<Agent> portraitAgent(const Quest& quest, int n) {
    const auto agentOf = [](const Ref<PlayfieldObject>& thing) { return thing ? thing.as<Agent>() : Ref<Agent>(); };
    if (n == 0) {
        return agentOf(quest.questTarget1);
    }
    if (oneOf(quest.questType, {"Deliver", "Escort"})) {
        return quest.questEnder;
    }
    // For these kinds both portraits show the same person, since n = 0 also gives questTarget1.
    if (oneOf(quest.questType, {"GiveStatusEffect", "KillAndRetrieve", "MayorQuest"})) {
        return agentOf(quest.questTarget1);
    }
    return agentOf(quest.questTarget2);
}

// Worn head armour wins over the agent's default one. This may replace the hair sprite, so it has
// to run after the hair has been set; hairListed tells whether the hair type is on the list of
// those that don't fit under headgear.
void drawHeadPiece(const Ref<Node>& figure, const Agent& agent, bool hairListed) {
    const GameResources& res = *gc->gameResources;
    const Ref<Image> piece = imageAt(figure, "Head/HeadPiece");
    Shared<InvItem> armor;
    if (agent.inventory && agent.inventory->equippedArmorHead) {
        armor = agent.inventory->equippedArmorHead;
    } else if (agent.inventory) {
        armor = agent.inventory->defaultArmorHead;
    }
    // With no headgear the piece is hidden, as an earlier mission's person may have left it
    // showing, and the hair and the order of the parts stay untouched.
    if (!armor || armor->invItemName.empty()) {
        if (piece) {
            piece->node()->setActive(false);
        }
        return;
    }
    if (piece) {
        piece->node()->setActive(true);
        piece->sprite = res.headPiecesDic.getOr(armor->invItemName + "S");
        fitToSprite(piece);
    }
    const Ref<Node> head = figure->find("Head");
    const List<std::string_view> order =
        armor->behindHair ? List<std::string_view>{"Head", "Eyes", "HeadPiece", "Hair", "FacialHair"}
                          : List<std::string_view>{"Head", "Eyes", "Hair", "FacialHair", "HeadPiece"};
    // Moving each part to the end in turn leaves the siblings in the listed order, whatever it was
    // before.
    for (const std::string_view part : order) {
        if (const Ref<Node> child = head ? head->find(part) : Ref<Node>()) {
            child->setAsLastSibling();
        }
    }
    const Ref<Image> hair = imageAt(figure, "Head/Hair");
    if (!hair) {
        return;
    }
    if (armor->cantShowHairAtAll) {
        hair->sprite = res.gui[kBlankGuiSprite];
    } else if (hairListed && armor->cantShowHair) {
        // Needs both the listed hair type and the armour's flag. A hair type "Curly" looks up
        // "CurlyS_U"; if there is none, the full hair stays.
        hair->sprite = res.hairDic.getOr(agent.agentHitboxScript->hairType + "S_U", hair->sprite);
    }
}

}  // namespace

// Builds portrait n, 0 or 1, once: while setSlotAgent[n] is true, further calls return at once, so
// it must be cleared before another person can be drawn.
void QuestSlot::SetupSlotAgent(int n) {
    if (setSlotAgent[n] || !quest) {
        return;
    }
    const Ref<Agent> who = portraitAgent(*quest, n);
    const Ref<InvSlot> itemSlot = n == 0 ? questInstructionItem1 : questInstructionItem2;
    if (itemSlot) {
        // The item slot gets its person before the checks on the figure, so it is set even when no
        // portrait can be drawn.
        itemSlot->slotAgent = who;
        itemSlot->slotObject = {};
        itemSlot->slotObjectType = "Agent";
    }
    const Ref<Node> figure = slotAgent[n];
    if (!figure) {
        return;
    }
    figure->setActive(true);
    const GameResources& res = *gc->gameResources;
    const Ref<Image> body = imageAt(figure, "Body");
    const bool swimming = who && who->objectMultAgent && who->objectMultAgent->defaultSwimming();
    // The key is the agent's name plus "S", so "Thief" looks up "ThiefS"; a default swimmer uses
    // one fixed body instead.
    const Sprite* bodySprite =
        who ? res.bodyDic.getOr(swimming ? std::string("ShapeShifterS") : who->agentName() + "S") : nullptr;
    if (!who || !who->agentHitboxScript || !bodySprite || !body) {
        // Nobody to draw: the portrait stays hidden and is tried again on the next update.
        figure->setActive(false);
        return;
    }
    body->sprite = bodySprite;
    fitToSprite(body);
    const AgentHitbox& looks = *who->agentHitboxScript;
    // White leaves the body sprite's own colours unchanged.
    body->color = who->shirtless ? looks.skinColor : Color::white();
    tint(imageAt(figure, "Head/Head"), looks.skinColor);
    if (const Ref<Image> hair = imageAt(figure, "Head/Hair")) {
        hair->sprite = res.hairDic.getOr(looks.hairType + "S");
        hair->color = looks.hairColor;
        fitToSprite(hair);
    }
    if (const Ref<Image> beard = imageAt(figure, "Head/FacialHair")) {
        const bool beardless = looks.facialHairType.empty() || looks.facialHairType == "None";
        beard->node()->setActive(!beardless);
        // A beard sprite that isn't found leaves the previous one in place.
        if (!beardless) {
            beard->sprite = res.facialHairDic.getOr(looks.facialHairType + "S", beard->sprite);
            fitToSprite(beard);
        }
        beard->color = looks.facialHairColor;
    }
    tint(imageAt(figure, "Head/Eyes"), looks.eyesColor);
    for (const std::string_view arm : {"Arms/Arm1", "Arms/Arm2"}) {
        tint(imageAt(figure, arm), looks.skinColor);
    }
    for (const std::string_view leg : {"Legs/Leg1", "Legs/Leg2"}) {
        tint(imageAt(figure, leg), who->pantsless ? looks.skinColor : looks.legsColor);
    }
    const bool hairListed = gc->randomSelection->staticListHolds("CantShowUnderHeadPiece", looks.hairType);
    if (const Ref<Image> hair = imageAt(figure, "Head/Hair")) {
        hair->node()->setActive(true);
    }
    drawHeadPiece(figure, *who, hairListed);
    // Set only after the whole figure is drawn, as the early returns rely on it staying false for
    // another try.
    setSlotAgent[n] = true;
}

}  // namespace gorvanth
