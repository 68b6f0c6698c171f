// Dressing a character's figure on the screen: the small figure in a grid slot, from looks drawn for it and kept for
// each of the four players, or from the looks that the last run kept; and a player's large preview, from that
// player's looks of the character. The hidden dummy agent is set up as the character first, so that its body, head
// piece, ability and traits say how the figure looks.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/character_figure.h"
#include "menus/characters/character_select.h"
#include "menus/characters/character_select_scroll_view.h"
#include "menus/characters/save_character_data.h"
#include "progression/unlocks.h"

namespace gorvanth {

namespace {

using CharacterFigure::fitTo;
using CharacterFigure::picture;
using SpriteTable = Map<std::string, const Sprite*>;

constexpr Vec2 kHandSize{16, 16};
constexpr Vec2 kBigAbilityHandSize{64, 64};

/// Masks and whole heads, which are drawn in place of hair.
bool notHair(std::string_view hairType) {
    return gc->randomSelection->staticListHolds("NotHairStyles", hairType);
}

/// A mask or creature head hides the face, except a hood and the two masks that leave the eyes free.
bool hidesFace(std::string_view hairType) {
    return notHair(hairType) && !oneOf(hairType, {"Hoodie", "AssassinMask", "SlavemasterMask"});
}

bool superSpecialsOn() {
    return gc->challenges->contains("SuperSpecialCharacters");
}

Ref<Image> partOf(const Ref<Node>& figure, std::string_view path) {
    const Ref<Image> image = CharacterFigure::part(figure, path);
    if (!image) {
        throw std::runtime_error("A character's figure has no part " + std::string(path));
    }
    return image;
}

void show(const Ref<Image>& part, bool shown) {
    part->node()->setActive(shown);
}

Ref<InvSlot> gridSlotOf(const Ref<Node>& preview) {
    const Ref<Node> holder = preview ? preview->parent() : Ref<Node>();
    return holder ? holder->get<InvSlot>() : Ref<InvSlot>();
}

/// What a character's hat does to the hair under it.
struct HeadPiece {
    Shared<InvItem> item;  ///< empty without one
    bool drawnBehindHair = false;
};

/// One call's work: which figure, whose looks, and the dummy agent dressed as the character.
struct Dresser {
    CharacterSelect& select;
    Ref<Node> figure;
    Agent& dummy;
    AgentHitbox& body;
    const GameResources& gr = *gc->gameResources;
    bool custom = false;
    Shared<SaveCharacterData> record;
    /// The skin that player 1 picked shows only on player 1's figures.
    bool showsSkin = true;

    std::string name() const { return dummy.agentName(); }

    /// Step 2: the dummy agent becomes the character of a grid slot, or of the record of a custom one.
    void setUpDummy(int slot, const std::string& type) {
        dummy.FullCleanUp();
        if (slot >= select.slotAgentTypes.size()) {
            takeRecord(gc->sessionDataBig->customCharacterSlotsDetails[slot - select.slotAgentTypes.size()]);
        } else {
            dummy.setAgentName(type);
        }
        dummy.SetupAgentStats("");
    }

    void takeRecord(Shared<SaveCharacterData> saved) {
        record = saved ? saved : makeShared<SaveCharacterData>();
        custom = true;
        dummy.setAgentName("Custom");
        dummy.bigQuest = "";
        dummy.customCharacterData = record;
        body.GetColorFromString(record->bodyColorName, "Body");
        body.GetColorFromString(record->hairColorName, "Hair");
        body.GetColorFromString(record->skinColorName, "Skin");
        body.GetColorFromString(record->legsColorName, "Legs");
        body.GetColorFromString(record->eyesColorName, "Eyes");
        body.hairType = record->hairType;
        body.facialHairType = record->facialHair;
        if (!record->startingHeadPiece.empty()) {
            dummy.inventory->AddStartingHeadPiece(record->startingHeadPiece);
        }
    }

    const Sprite* baseBodySprite() const {
        if (custom) {
            const bool grey = record->bodyType.find("G_") != std::string::npos;
            return picture(grey ? gr.bodyGDic : gr.bodyDic, record->bodyType + "S");
        }
        return picture(gr.bodyDic, name() + "S");
    }

    /// A skin's torso, which the skins' art names after the clothes: "Cloth" and the skin.
    const Sprite* skinTorso(const std::string& skin) const {
        if (gr.bodyDic.contains(skin + "S")) {
            return picture(gr.bodyDic, skin + "S");
        }
        const Sprite* clothes = Sprites::collection("Bodies")->find("Cloth" + skin + "S");
        return clothes ? clothes : picture(gr.bodyDic, skin + "S");
    }

    /// The torso shows the character's skin when it wears one, sized as the plain torso. The dummy keeps the skin last
    /// picked as it is dressed as another character, who must not wear it.
    void dressBody() {
        const Ref<Image> torso = partOf(figure, "Body");
        const Sprite* base = baseBodySprite();
        const std::string& skin = dummy.agentSkinName();
        const bool ownSkin = !custom && !skin.empty() && CharacterSelectScrollView::SkinKeyOf(name()) == skin;
        torso->sprite = ownSkin && showsSkin ? skinTorso(skin) : base;
        fitTo(torso, base);
    }

    /// Steps 4.10: the eyes, and the head that goes with them.
    void dressEyes() {
        const Ref<Image> eyes = partOf(figure, "Head/Eyes");
        const std::string who = name();
        eyes->color =
            who == "ShapeShifter" ? Color{1, 0, 0, 1} : (who == "Zombie" ? Color{1, 0.92F, 0.016F, 1} : body.eyesColor);
        std::string type = "Eyes";
        if (custom && !record->eyesType.empty()) {
            type = record->eyesType;
        } else if (who == "Cannibal") {
            type = "EyesCannibal";
        } else if (who == "Zombie") {
            type = "EyesZombie";
        }
        const bool cannibal = type == "EyesCannibal";
        partOf(figure, "Head/Head")->sprite = picture(gr.headDic, cannibal ? "HeadCannibal" : "Head");
        eyes->sprite = picture(gr.eyesDic, type + "S");
    }

    /// Step 4.8: the second hand may hold the character's special ability.
    void dressArms(Color skin) {
        partOf(figure, "Arms/Arm1")->color = skin;
        const Ref<Image> hand = partOf(figure, "Arms/Arm2");
        const Shared<InvItem>& ability = dummy.inventory->equippedSpecialAbility;
        if (dummy.hasSpecialAbilityArm2 && ability) {
            hand->color = Color::white();
            const bool large = oneOf(ability->invItemName, {"WaterCannon", "LaserGun"});
            hand->node()->get<RectNode>()->setSize(large ? kBigAbilityHandSize : kHandSize);
            hand->sprite = picture(gr.itemDic, ability->invItemName + "Melee");
        } else {
            // The plain hand is the agent's own, which the item pictures lack.
            hand->color = skin;
            hand->node()->get<RectNode>()->setSize(kHandSize);
            hand->sprite = Sprites::get("Agents", "Arm");
        }
    }

    void dressFootwear() {
        const bool skates = dummy.statusEffects->hasTrait("RollerSkates");
        for (const std::string_view path : {"Legs/Leg1/Footwear1", "Legs/Leg2/Footwear2"}) {
            const Ref<Image> shoe = partOf(figure, path);
            show(shoe, skates);
            if (skates) {
                shoe->color = body.footwearColor;
            }
        }
    }

    HeadPiece defaultHeadPiece() const {
        const InvDatabase& inventory = *dummy.inventory;
        if (inventory.equippedArmorHead || !inventory.defaultArmorHead ||
            inventory.defaultArmorHead->invItemName.empty()) {
            return {};
        }
        return {.item = inventory.defaultArmorHead, .drawnBehindHair = inventory.defaultArmorHead->behindHair};
    }

    /// Head, eyes, then the hair over the hat or the hat over the hair.
    void orderHead(bool hatOverHair) {
        for (const std::string_view part : {"Head", "Eyes"}) {
            CharacterFigure::raise(figure, part);
        }
        const auto order = hatOverHair ? std::initializer_list<std::string_view>{"Hair", "FacialHair", "HeadPiece"}
                                       : std::initializer_list<std::string_view>{"HeadPiece", "Hair", "FacialHair"};
        for (const std::string_view part : order) {
            CharacterFigure::raise(figure, part);
        }
    }

    /// The hair that shows under a hat: none, its short form, or as it is.
    void hairUnderHat(const HeadPiece& hat, const std::string& hairType) {
        const Ref<Image> hair = partOf(figure, "Head/Hair");
        if (hat.item->cantShowHairAtAll) {
            hair->sprite = gr.gui[0];
        } else if (gc->randomSelection->staticListHolds("CantShowUnderHeadPiece", hairType) && hat.item->cantShowHair) {
            hair->sprite = picture(gr.hairDic, hairType + "S_U");
        }
    }

    void dressHairSprite(const std::string& hairType) {
        const Ref<Image> hair = partOf(figure, "Head/Hair");
        hair->sprite =
            picture(gr.hairDic, name() == "Slavemaster" ? std::string("SlavemasterMaskSpecialS") : hairType + "S");
        fitTo(hair, picture(gr.hairDic, hairType + "S"));
    }

    /// Steps 4.1 to 4.11 for a grid slot, with freshly drawn looks. Gives the hair tints c and c2 for the storing.
    std::pair<Color, Color> dressDrawn(int slot) {
        const std::string who = name();
        dressBody();
        if (!custom) {
            body.chooseSkinColor(who);
        }
        const Ref<Image> torso = partOf(figure, "Body");
        torso->color =
            custom ? body.bodyColor : (oneOf(who, {"Wrestler", "ShapeShifter"}) ? body.skinColor : Color::white());
        partOf(figure, "Head/Head")->color = body.skinColor;
        const std::string hairType = custom ? body.hairType : body.chooseHairType(who);
        const Color c = custom ? body.hairColor : body.chooseHairColor(who, true);
        const bool mask = notHair(hairType);
        const Color c2 = mask && !custom ? AgentHitbox::white : c;
        show(partOf(figure, "Head/Head"), !hidesFace(hairType));
        show(partOf(figure, "Head/Eyes"), !hidesFace(hairType));
        dressHairSprite(hairType);
        partOf(figure, "Head/Hair")->color = c2;
        const std::string beard = custom ? body.facialHairType : body.chooseFacialHairType(who);
        const Ref<Image> facialHair = partOf(figure, "Head/FacialHair");
        const bool beardless = beard.empty() || beard == "None";
        show(facialHair, !beardless);
        if (!beardless) {
            facialHair->sprite = picture(gr.facialHairDic, beard + "S");
        }
        facialHair->color = body.hairColor;
        dressArms(body.skinColor);
        for (const std::string_view leg : {"Legs/Leg1", "Legs/Leg2"}) {
            partOf(figure, leg)->color = who == "ShapeShifter" ? body.skinColor : body.legsColor;
        }
        dressFootwear();
        dressEyes();
        dressHeadPiece(slot, body.hairType, mask && hidesFace(hairType));
        return {c, c2};
    }

    /// Step 4.11 for a grid slot: shows the character's own hat and records how it sits.
    void dressHeadPiece(int slot, const std::string& hairType, bool wholeHead) {
        show(partOf(figure, "Head/Hair"), true);
        const Ref<Image> piece = partOf(figure, "Head/HeadPiece");
        show(piece, false);
        const HeadPiece hat = defaultHeadPiece();
        if (!hat.item) {
            return;
        }
        show(piece, true);
        piece->sprite = picture(gr.headPiecesDic, hat.item->invItemName + "S");
        const bool hatOverHair = wholeHead || !hat.drawnBehindHair;
        orderHead(hatOverHair);
        if (!hatOverHair) {
            select.armorBehindHair[slot] = true;
        }
        hairUnderHat(hat, hairType);
        select.cantShowHair[slot] = true;
    }

    /// Step 5: the looks of row 0, then newly drawn ones for the other three players.
    void storeLooks(int slot, Color c, Color c2) {
        const std::string who = name();
        const bool whiteTint = notHair(body.hairType) && !custom;
        storeRow(0, slot, c, c2);
        for (int player = 1; player < CharacterSelect::kPlayers; ++player) {
            body.hasSetup = false;
            body.SetupFeatures();
            if (!whiteTint) {
                c = custom ? body.hairColor : body.chooseHairColor(who, true);
                c2 = c;
            }
            if (custom) {
                c2 = body.hairColor;
            } else {
                body.chooseHairColor(who, false);
            }
            storeRow(player, slot, c, c2);
        }
    }

    void storeRow(int player, int slot, Color c, Color c2) {
        select.hairType(player, slot) = body.hairType;
        select.facialHairType(player, slot) = body.facialHairType;
        select.skinColor(player, slot) = body.skinColorName;
        select.hairColor(player, slot) = body.hairColorName;
        select.facialHairColor(player, slot) = body.facialHairColorName;
        select.skinColor32(player, slot) = body.skinColor;
        select.hairColor32(player, slot) = c2;
        select.facialHairColor32(player, slot) = c;
    }

    /// Step 6: a figure dressed from a player's kept looks of the character in column `col`. A large preview takes
    /// its torso, legs and hat from the grid's figure `source`; the grid's own restore takes them from the dummy.
    void dressKept(int player, int col, const Ref<Node>& source) {
        const std::string who = name();
        const Color skin = select.skinColor32(player, col);
        if (source) {
            partOf(figure, "Body")->sprite = partOf(source, "Body")->sprite;
            fitTo(partOf(figure, "Body"), baseBodySprite());
        } else {
            dressBody();
        }
        const bool skinBody = oneOf(who, {"Wrestler", "ShapeShifter"});
        partOf(figure, "Body")->color = custom ? body.bodyColor : (skinBody ? skin : Color::white());
        partOf(figure, "Head/Head")->color = custom ? body.skinColor : skin;
        const std::string hairType = custom ? body.hairType : select.hairType(player, col);
        dressHairSprite(hairType);
        const bool mask = notHair(hairType);
        Color hairTint = mask ? AgentHitbox::white : Color::white();
        if (!(mask && !custom)) {
            hairTint = custom ? body.hairColor : select.hairColor32(player, col);
        }
        partOf(figure, "Head/Hair")->color = hairTint;
        show(partOf(figure, "Head/Head"), !hidesFace(hairType));
        show(partOf(figure, "Head/Eyes"), !hidesFace(hairType));
        const std::string beard = custom ? body.facialHairType : select.facialHairType(player, col);
        const Ref<Image> facialHair = partOf(figure, "Head/FacialHair");
        show(facialHair, beard != "None");
        facialHair->sprite = picture(gr.facialHairDic, beard + "S");
        facialHair->color = custom ? body.hairColor : select.facialHairColor32(player, col);
        dressArms(custom ? body.skinColor : skin);
        for (const std::string_view leg : {"Legs/Leg1", "Legs/Leg2"}) {
            Color tint = body.legsColor;
            if (who == "ShapeShifter") {
                tint = skin;
            } else if (source) {
                tint = partOf(source, leg)->color;
            }
            partOf(figure, leg)->color = tint;
        }
        dressFootwear();
        dressEyes();
        dressKeptHeadPiece(col, hairType, mask && hidesFace(hairType), source);
    }

    void dressKeptHeadPiece(int col, const std::string& hairType, bool wholeHead, const Ref<Node>& source) {
        const Ref<Image> piece = partOf(figure, "Head/HeadPiece");
        const HeadPiece hat = defaultHeadPiece();
        if (source) {
            const Ref<Image> shown = partOf(source, "Head/HeadPiece");
            show(piece, shown->node()->activeSelf());
            piece->sprite = shown->sprite;
        } else {
            show(piece, static_cast<bool>(hat.item));
            if (hat.item) {
                piece->sprite = picture(gr.headPiecesDic, hat.item->invItemName + "S");
            }
        }
        orderHead(wholeHead || !select.armorBehindHair[col]);
        if (hat.item) {
            hairUnderHat(hat, hairType);
        }
    }
};

/// Step 3: the form that a slot of this character shows while the challenges are as they are.
std::string displayType(std::string type) {
    static constexpr std::pair<std::string_view, std::string_view> kVariants[] = {
        {"Cop", "Cop2"}, {"Guard", "Guard2"}, {"Hobo", "UpperCruster"}};
    for (const auto& [base, variant] : kVariants) {
        if (type == variant) {
            type = base;
        }
    }
    for (const auto& [base, variant] : kVariants) {
        if (type == base && superSpecialsOn() && gc->unlocks->isBigQuestCompleted(base)) {
            return std::string(variant);
        }
    }
    return type;
}

/// The base character of a variant, as the grid's columns count them.
std::string lookUpType(const CharacterSelect& select, const std::string& type) {
    static constexpr std::pair<std::string_view, std::string_view> kVariants[] = {
        {"Cop2", "Cop"}, {"Guard2", "Guard"}, {"UpperCruster", "Hobo"}};
    for (const auto& [variant, base] : kVariants) {
        if (type == variant && superSpecialsOn() && gc->unlocks->isBigQuestCompleted(base) &&
            !select.slotAgentTypes.contains(type)) {
            return std::string(base);
        }
    }
    return type;
}

int rowOf(const Ref<Agent>& player) {
    return std::clamp(player->isPlayer, 1, CharacterSelect::kPlayers) - 1;
}

}  // namespace

void CharacterSelect::SetupSlotAgent(int n, std::string mySlotAgentType, Ref<Agent> curPlayer) {
    const bool big = n == AgentDisplayCount;
    const bool set = !big && setSlotAgent[n];
    const bool keptLooks =
        gc->sessionDataBig->CShairType.contains(0, 0) && !gc->sessionDataBig->CShairType(0, 0).empty();
    const bool customSlot = !big && n >= slotAgentTypes.size();
    if (!big && !set && !resettingSlotAgent && keptLooks) {
        restoreGridSlot(n, mySlotAgentType, curPlayer);
    } else if (!big && (!set || customSlot || resettingSlotAgent)) {
        dressGridSlot(n, mySlotAgentType);
    } else if (big && !mySlotAgentType.empty()) {
        dressLargePreview(mySlotAgentType, curPlayer);
    } else if (big) {
        clearLargePreview(curPlayer);
    }
    HideHighlightImages();
    copyTextsForPhone();
}

void CharacterSelect::dressGridSlot(int n, const std::string& type) {
    Dresser dresser{
        .select = *this, .figure = slotAgent[n], .dummy = *dummyAgent, .body = *dummyAgent->agentHitboxScript};
    setSlotAgent[n] = true;
    dresser.setUpDummy(n, type);
    slotAgent[n]->setActive(true);
    if (const Ref<InvSlot> gridSlot = gridSlotOf(slotAgent[n])) {
        gridSlot->characterSelectType = displayType(type);
    }
    const auto [c, c2] = dresser.dressDrawn(n);
    dresser.storeLooks(n, c, c2);
}

void CharacterSelect::restoreGridSlot(int n, const std::string& type, const Ref<Agent>& curPlayer) {
    Dresser dresser{
        .select = *this, .figure = slotAgent[n], .dummy = *dummyAgent, .body = *dummyAgent->agentHitboxScript};
    setSlotAgent[n] = true;
    dresser.setUpDummy(n, type);
    slotAgent[n]->setActive(true);
    if (const Ref<InvSlot> gridSlot = gridSlotOf(slotAgent[n])) {
        gridSlot->characterSelectType = displayType(type);
    }
    dresser.dressKept(rowOf(curPlayer), n, {});
}

void CharacterSelect::dressLargePreview(const std::string& type, const Ref<Agent>& curPlayer) {
    const int p = rowOf(curPlayer);
    const Ref<Node> figure = slotAgent[AgentDisplayCount + p];
    Dresser dresser{.select = *this,
                    .figure = figure,
                    .dummy = *dummyAgent,
                    .body = *dummyAgent->agentHitboxScript,
                    .showsSkin = p == 0};
    dummyAgent->FullCleanUp();
    int col = -1;
    for (int slot = slotAgentTypes.size(); slot < AgentDisplayCount; ++slot) {
        const Ref<InvSlot> gridSlot = gridSlotOf(slotAgent[slot]);
        if (gridSlot && gridSlot->characterSelectType == type) {
            dresser.takeRecord(gc->sessionDataBig->customCharacterSlotsDetails[slot - slotAgentTypes.size()]);
            col = slot;
        }
    }
    if (col < 0) {
        dummyAgent->setAgentName(type);
    }
    dummyAgent->SetupAgentStats("");
    for (const std::string_view path : CharacterFigure::kParts) {
        show(partOf(figure, path), true);
    }
    curSelected[p] = type;
    if (col < 0) {
        col = slotAgentTypes.indexOf(lookUpType(*this, type));
        if (col < 0) {
            throw std::runtime_error("No slot shows the character " + type);
        }
        curSelectedNum[p] = col;
    }
    MakeSelectablesInteractable(p, !dresser.custom);
    slotAgent[col]->setActive(true);
    const Ref<InvSlot> gridSlot = gridSlotOf(slotAgent[col]);
    if (gridSlot) {
        gridSlot->characterSelectType = displayType(lookUpType(*this, type));
    }
    dresser.dressKept(p, col, slotAgent[col]);
    resetDummyForTexts();
    writeTexts(p);
    recordSelection(p, gridSlot, curPlayer, dresser.custom);
}

void CharacterSelect::resetDummyForTexts() {
    AgentHitbox& body = *dummyAgent->agentHitboxScript;
    body.canHaveFacialHair = false;
    InvDatabase& inventory = *dummyAgent->inventory;
    inventory.DestroyAllItems();
    inventory.startingHeadPiece = "";
    inventory.equippedSpecialAbility = {};
    inventory.defaultArmorHead = {};
    dummyAgent->statusEffects->TraitList.clear();
    dummyAgent->SetupAgentStats("");
}

void CharacterSelect::recordSelection(int p, const Ref<InvSlot>& gridSlot, const Ref<Agent>& curPlayer, bool custom) {
    selectedInvSlot[p] = gridSlot;
    const bool pointer = curPlayer->controllerType == "Keyboard" || curPlayer->controllerType.empty();
    const Ref<InvInterface> screen = curPlayer->mainGUI ? curPlayer->mainGUI->invInterface : Ref<InvInterface>();
    if (pointer && screen && screen->selectionBoxMainTr && gridSlot) {
        screen->selectionBoxMainTr->setPosition(gridSlot->node()->position());
    }
    if (custom && gridSlot) {
        curSelectedNum[p] = gridSlot->slotNumber;
    }
}

void CharacterSelect::clearLargePreview(const Ref<Agent>& curPlayer) {
    // Under the pointer the preview keeps the last character; the keys' cursor on an empty slot shows none, as a
    // pad's does.
    const bool keys = curPlayer->mainGUI && curPlayer->mainGUI->keysSteerCharacterSelect;
    if (curPlayer->controllerType == "Keyboard" && !removingCustomCharacter && !keys) {
        return;
    }
    const int p = rowOf(curPlayer);
    const Ref<Node> figure = slotAgent[AgentDisplayCount + p];
    for (const std::string_view path : CharacterFigure::kParts) {
        show(partOf(figure, path), false);
    }
    clearTexts(p);
    selectedInvSlot[p] = {};
    MakeSelectablesInteractable(p, false);
    // With nobody shown there are no looks to draw and no skin to page to: the phone's buttons for them would bring
    // the last character back into the preview, or page through its skins over it.
    if (p == 0 && mobileRandomButton) {
        mobileRandomButton->setActive(false);
    }
    if (p == 0 && mobileScrollView) {
        mobileScrollView->InitSkin("");
    }
}

}  // namespace gorvanth
