// The four look rows of each player: hair style, facial hair, hair colour and skin colour, stepped through their
// lists and kept for that player and that character; and the pad's way into and out of the rows.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "effects/status_effects.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/character_figure.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"

namespace gorvanth {

namespace {

using CharacterFigure::picture;

// Pairs the name kept as a player's choice with the colour that is painted. Both tables are
// searched by exact name, so a new entry in the colour lists also needs a row here.
struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kHairColors[] = {
    {.name = "Brown", .color = AgentHitbox::brown},   {.name = "Black", .color = AgentHitbox::black},
    {.name = "Grey", .color = AgentHitbox::grey},     {.name = "White", .color = AgentHitbox::white},
    {.name = "Blonde", .color = AgentHitbox::blonde}, {.name = "Orange", .color = AgentHitbox::orange},
    {.name = "Pink", .color = AgentHitbox::pink},     {.name = "Red", .color = AgentHitbox::red},
    {.name = "Green", .color = AgentHitbox::green},   {.name = "Purple", .color = AgentHitbox::purple},
    {.name = "Blue", .color = AgentHitbox::blue},
};

constexpr NamedColor kSkinColors[] = {
    {.name = "SuperPaleSkin", .color = AgentHitbox::skinSuperPale},
    {.name = "PaleSkin", .color = AgentHitbox::skinPale},
    {.name = "WhiteSkin", .color = AgentHitbox::skinWhite},
    {.name = "PinkSkin", .color = AgentHitbox::skinPink},
    {.name = "GoldSkin", .color = AgentHitbox::skinGold},
    {.name = "MixedSkin", .color = AgentHitbox::skinMixed},
    {.name = "LightBlackSkin", .color = AgentHitbox::skinLightBlack},
    {.name = "BlackSkin", .color = AgentHitbox::skinBlack},
    {.name = "ZombieSkin1", .color = AgentHitbox::skinZombie1},
    {.name = "ZombieSkin2", .color = AgentHitbox::skinZombie2},
};

/// Pure red for a name outside the table, which no choice of the lists gives.
template <std::size_t N>
Color colorOf(const NamedColor (&table)[N], std::string_view name) {
    for (const NamedColor& entry : table) {
        if (entry.name == name) {
            return entry.color;
        }
    }
    return Color::bytes(255, 0, 0, 255);
}

/// Looks that a character may not change, by body part.
bool lookFixed(std::string_view character, std::string_view bodyPart) {
    if (oneOf(character, {"Gorilla", "RobotPlayer", "Alien"})) {
        return true;
    }
    // Only the hair style is fixed here; hair colour, facial hair and skin can still be changed.
    if (character == "DrugDealer") {
        return bodyPart == "HairType";
    }
    if (oneOf(character, {"Assassin", "Slavemaster"})) {
        // Everything on the head is fixed for these two, which leaves the skin colour as their one
        // free look.
        return oneOf(bodyPart, {"HairType", "HairColor", "FacialHairType"});
    }
    return false;
}

/// The next entry of a list in that direction; "Random" steps back too, and draws only from the first entry.
int stepped(const List<std::string>& choices, const std::string& current, std::string_view dir) {
    const int count = choices.size();
    const int index = choices.indexOf(current);
    if (dir == "Down") {
        return index < 0 || index == count - 1 ? 0 : index + 1;
    }
    if (dir == "Up" || dir == "Random") {
        if (index < 0) {
            return count - 1;
        }
        if (index >= 1) {
            return index - 1;
        }
        return dir == "Up" ? count - 1 : rng::range(0, count);
    }
    // Any other direction keeps the present index, which is -1 when the current value is not in
    // the list, so callers should pass one of the three known words.
    return index;
}

// Maps a character's special form to the one whose column it shares in the grid: with "Cop2"
// selected, the looks are stored and drawn in the column of "Cop". Names without a special form
// pass through unchanged.
std::string baseCharacter(const std::string& type) {
    if (type == "Cop2") {
        return "Cop";
    }
    if (type == "Guard2") {
        return "Guard";
    }
    if (type == "UpperCruster") {
        return "Hobo";
    }
    return type;
}

/// The character that a grid slot shows: its super-special form where the challenges give it one, which the large
/// preview dressed again after a change of looks must go on showing, rather than the base character of the column.
std::string shownIn(const Ref<Node>& figure, const std::string& column) {
    // The slot is looked for on the figure's parent node. With no parent, no InvSlot there or an
    // empty type, the column's own character is used.
    const Ref<InvSlot> slot = figure->parent() ? figure->parent()->get<InvSlot>() : Ref<InvSlot>();
    return slot && !slot->characterSelectType.empty() ? slot->characterSelectType : column;
}

// Turns a missing part into an exception that names the path, so the dressing methods can use the
// result without testing it.
Ref<Image> partOf(const Ref<Node>& figure, std::string_view path) {
    const Ref<Image> image = CharacterFigure::part(figure, path);
    if (!image) {
        throw std::runtime_error("A character's figure has no part " + std::string(path));
    }
    return image;
}

}  // namespace

// isPlayer counts from 1 and is clamped before it becomes an index, so a value of 0 is treated as
// the first player. The test uses the selected name itself, not the base character that changeLook
// later uses to find the column.
bool CharacterSelect::CanChangeBodyParts(Ref<Agent> curPlayer, std::string_view bodyPart) const {
    const int row = std::clamp(curPlayer->isPlayer, 1, kPlayers) - 1;
    return !lookFixed(curSelected[row], bodyPart);
}

void CharacterSelect::ChangeHairType(std::string dir, Ref<Agent> curPlayer) {
    changeLook("HairType", dir, curPlayer);
}

void CharacterSelect::ChangeHairColor(std::string dir, Ref<Agent> curPlayer) {
    changeLook("HairColor", dir, curPlayer);
}

void CharacterSelect::ChangeFacialHairType(std::string dir, Ref<Agent> curPlayer) {
    changeLook("FacialHairType", dir, curPlayer);
}

void CharacterSelect::ChangeSkinColor(std::string dir, Ref<Agent> curPlayer) {
    changeLook("SkinColor", dir, curPlayer);
}

// The forms without an agent act for gc->playerAgent.
void CharacterSelect::ChangeHairType(std::string dir) {
    ChangeHairType(std::move(dir), gc->playerAgent);
}

void CharacterSelect::ChangeHairColor(std::string dir) {
    ChangeHairColor(std::move(dir), gc->playerAgent);
}

void CharacterSelect::ChangeFacialHairType(std::string dir) {
    ChangeFacialHairType(std::move(dir), gc->playerAgent);
}

void CharacterSelect::ChangeSkinColor(std::string dir) {
    ChangeSkinColor(std::move(dir), gc->playerAgent);
}

// Taking an agent and no direction, this overload is the reset: it passes an empty direction,
// which changeLook understands for the skin colour only.
void CharacterSelect::ChangeSkinColor(Ref<Agent> curPlayer) {
    changeLook("SkinColor", "", curPlayer);
}

/// The frame that the four looks share: the refusals, the step through the list, and the large preview last. An
/// empty direction is the reset of the skin colour to its list's third entry.
void CharacterSelect::changeLook(std::string_view bodyPart, const std::string& dir, const Ref<Agent>& curPlayer) {
    const int p = std::clamp(curPlayer->isPlayer, 1, kPlayers) - 1;
    // An accepted choice freezes the looks as well, until it is withdrawn. Both refusals give the
    // same sound and change nothing.
    if (!CanChangeBodyParts(curPlayer, bodyPart) || choiceAccepted[p]) {
        gc->audioHandler->PlayMust(agent, "CantDo");
        return;
    }
    gc->audioHandler->PlayMust(agent, "MenuMove");
    // The column index is shared by slotAgentTypes, slotAgent and the tables of looks, so these
    // must keep the same order. A selection without a column ends here, after the sound has
    // already played.
    const int col = slotAgentTypes.indexOf(baseCharacter(curSelected[p]));
    if (col < 0) {
        return;
    }
    const Ref<Node> figure = slotAgent[col];
    const GameResources& gr = *gc->gameResources;
    if (bodyPart == "HairType") {
        // The step starts from what is stored for this player and this column, and the result is
        // written back to the same place. Each player thus keeps a separate look for each
        // character.
        hairType(p, col) = hairTypes[stepped(hairTypes, hairType(p, col), dir)];
        dressHairStyle(figure, hairType(p, col));
    } else if (bodyPart == "FacialHairType") {
        // beard refers to the stored entry itself, which has just been given the new value.
        const std::string& beard = facialHairType(p, col) =
            facialHairTypes[stepped(facialHairTypes, facialHairType(p, col), dir)];
        const Ref<Image> part = partOf(figure, "Head/FacialHair");
        // "None" has no picture to look up, so the part is only switched off and keeps its
        // previous sprite.
        part->node()->setActive(beard != "None");
        if (beard != "None") {
            part->sprite = picture(gr.facialHairDic, beard + "S");
        }
    } else if (bodyPart == "HairColor") {
        // dressHairColor does the storing as well as the painting, so nothing is written to the
        // tables here.
        const std::string chosen = hairColors[stepped(hairColors, hairColor(p, col), dir)];
        dressHairColor(figure, p, col, chosen);
    } else {
        // The zombie steps through a list of its own.
        const List<std::string>& choices = slotAgentTypes[col] == "Zombie" ? skinColorsZombie : skinColors;
        // The reset takes choices[2], so a list with fewer than three entries is left alone.
        if (dir.empty() && choices.size() < 3) {
            return;
        }
        const std::string chosen = dir.empty() ? choices[2] : choices[stepped(choices, skinColor(p, col), dir)];
        skinColor(p, col) = chosen;
        // The name and the resolved colour are stored side by side and must change together: the
        // name is what the next step starts from, the colour is what gets painted.
        skinColor32(p, col) = colorOf(kSkinColors, chosen);
        dressSkin(figure, slotAgentTypes[col], skinColor32(p, col));
    }
    // Reached only after a look has really been stored, since the returns above leave the preview
    // as it was.
    SetupSlotAgent(AgentDisplayCount, shownIn(figure, slotAgentTypes[col]), curPlayer);
}

// Sets the plain style first and then lets the headgear overrule it. The headgear is read from
// dummyAgent and not from the figure, so the result depends on what dummyAgent is wearing at that
// moment.
void CharacterSelect::dressHairStyle(const Ref<Node>& figure, const std::string& style) {
    const GameResources& gr = *gc->gameResources;
    const Ref<Image> hair = partOf(figure, "Head/Hair");
    hair->sprite = picture(gr.hairDic, style + "S");
    hair->node()->setActive(true);
    const Shared<InvItem>& hat = dummyAgent->inventory->defaultArmorHead;
    if (!hat) {
        return;
    }
    // A hat that allows no hair wins over the milder rule below and replaces the sprite whatever
    // the style is.
    if (hat->cantShowHairAtAll) {
        // Such a hat affects only the styles in the "CantShowUnderHeadPiece" list, which switch to
        // a second picture: a style named X goes from "XS" to "XS_U". Each listed style therefore
        // needs both pictures.
        hair->sprite = gr.gui[0];
    } else if (hat->cantShowHair && gc->randomSelection->staticListHolds("CantShowUnderHeadPiece", style)) {
        hair->sprite = picture(gr.hairDic, style + "S_U");
    }
}

// The choice is stored for the hair and the facial hair together, so one row drives both. The
// style must already be in hairType, because it decides below how the head is drawn.
void CharacterSelect::dressHairColor(const Ref<Node>& figure, int p, int col, const std::string& chosen) {
    const Color color = colorOf(kHairColors, chosen);
    hairColor(p, col) = chosen;
    facialHairColor(p, col) = chosen;
    hairColor32(p, col) = color;
    facialHairColor32(p, col) = color;
    const Ref<Image> hair = partOf(figure, "Head/Hair");
    const std::string& style = hairType(p, col);
    if (gc->randomSelection->staticListHolds("NotHairStyles", style)) {
        hair->color = AgentHitbox::white;
        // Headwear that stands in for hair is not tinted. With "Brown" chosen and the style
        // "Hoodie", the stored name stays "Brown" and the facial hair colour is brown, but
        // hairColor32 becomes white. Keeping the name lets the next colour step go on from
        // "Brown".
        hairColor32(p, col) = AgentHitbox::white;
        if (dummyAgent->agentName() == "Custom") {
            hair->color = color;
        }
        // These three leave the face visible; any other style in the "NotHairStyles" list covers
        // it, so head and eyes are switched off.
        const bool faceShown = oneOf(style, {"Hoodie", "AssassinMask", "SlavemasterMask"});
        partOf(figure, "Head/Head")->node()->setActive(faceShown);
        partOf(figure, "Head/Eyes")->node()->setActive(faceShown);
    } else {
        hair->color = color;
        // An earlier style may have switched the face off, so ordinary hair has to switch it on
        // again.
        partOf(figure, "Head/Head")->node()->setActive(true);
        partOf(figure, "Head/Eyes")->node()->setActive(true);
    }
    partOf(figure, "Head/FacialHair")->color = color;
}

// type chooses the exceptions for single characters, while the ordinary leg, shoe and eye colours
// come from dummyAgent's hitbox script. Nothing is stored here; the caller has already written the
// skin to the tables.
void CharacterSelect::dressSkin(const Ref<Node>& figure, const std::string& type, Color skin) {
    const GameResources& gr = *gc->gameResources;
    const AgentHitbox& body = *dummyAgent->agentHitboxScript;
    // Only these two show bare skin on the body; for the others white replaces any earlier tint.
    partOf(figure, "Body")->color = oneOf(type, {"Wrestler", "ShapeShifter"}) ? skin : Color::white();
    for (const std::string_view leg : {"Legs/Leg1", "Legs/Leg2"}) {
        partOf(figure, leg)->color = type == "ShapeShifter" ? skin : body.legsColor;
    }
    // Shoes are drawn only for a character with the roller skates trait, and their colour is set
    // only then.
    const bool skates = dummyAgent->statusEffects->hasTrait("RollerSkates");
    for (const std::string_view shoe : {"Legs/Leg1/Footwear1", "Legs/Leg2/Footwear2"}) {
        partOf(figure, shoe)->node()->setActive(skates);
        if (skates) {
            partOf(figure, shoe)->color = body.footwearColor;
        }
    }
    const Ref<Image> eyes = partOf(figure, "Head/Eyes");
    eyes->color =
        type == "ShapeShifter" ? Color{1, 0, 0, 1} : (type == "Zombie" ? Color{1, 0.92F, 0.016F, 1} : body.eyesColor);
    std::string eyesType = "Eyes";
    // A custom character's own eyes count only if they were recorded; otherwise it falls through
    // to the plain "Eyes".
    if (type == "Custom" && dummyAgent->customCharacterData && !dummyAgent->customCharacterData->eyesType.empty()) {
        eyesType = dummyAgent->customCharacterData->eyesType;
    } else if (type == "Cannibal") {
        eyesType = "EyesCannibal";
    } else if (type == "Zombie") {
        eyesType = "EyesZombie";
    }
    // The head follows the eyes and not the character, so a custom character with "EyesCannibal"
    // also gets the cannibal head.
    const bool cannibal = eyesType == "EyesCannibal";
    partOf(figure, "Head/Head")->sprite = picture(gr.headDic, cannibal ? "HeadCannibal" : "Head");
    eyes->sprite = picture(gr.eyesDic, eyesType + "S");
    partOf(figure, "Head/Head")->color = skin;
    partOf(figure, "Arms/Arm1")->color = skin;
    // With a special ability arm the second arm is not to take the skin colour, so it keeps the
    // one it has.
    if (!dummyAgent->hasSpecialAbilityArm2) {
        partOf(figure, "Arms/Arm2")->color = skin;
    }
}

void CharacterSelect::MoveToCosmeticChoices(int playerNum) {
    const Ref<Label>& stats = characterSelectStatsText[playerNum];
    // An empty statistics text keeps the player out of the rows, without a sound. A missing label
    // does not block the way.
    if (stats && stats->text.empty()) {
        return;
    }
    gc->audioHandler->PlayMust(agent, "ShowInterface");
    const Ref<Agent> player = playerNum >= 0 && playerNum < kPlayers ? gc->player(playerNum + 1) : Ref<Agent>();
    if (!player || !player->mainGUI) {
        return;
    }
    // Noted before the selection moves, because MoveBackFromCosmeticChoices returns the cursor to
    // exactly this place.
    lastSelected[playerNum] = player->mainGUI->curSelected;
    // The first visit lands on the hair style; later visits resume at the row that was left last.
    const Ref<Selectable> target =
        lastSelectableCosmetic[playerNum] ? lastSelectableCosmetic[playerNum] : selectableHairType[playerNum];
    player->mainGUI->FakeSelectNewSelection(target);
}

void CharacterSelect::MoveBackFromCosmeticChoices(int playerNum) {
    gc->audioHandler->PlayMust(agent, "HideInterface");
    const Ref<Agent> player = playerNum >= 0 && playerNum < kPlayers ? gc->player(playerNum + 1) : Ref<Agent>();
    if (!player || !player->mainGUI) {
        return;
    }
    // The counterpart of the note taken on the way in: the row is remembered before the cursor
    // leaves it.
    lastSelectableCosmetic[playerNum] = player->mainGUI->curSelected;
    player->mainGUI->FakeSelectNewSelection(lastSelected[playerNum]);
}

// Each row is set on every call, lit or unlit, so a row that the cursor has left goes dark without
// any record of the previous one. A player without a GUI or a selection has all four rows dark.
void CharacterSelect::lightLookRows() {
    for (int p = 0; p < kPlayers; ++p) {
        const Ref<Agent> player = gc->player(p + 1);
        const Ref<Selectable> cursor = player && player->mainGUI ? player->mainGUI->curSelected : Ref<Selectable>();
        for (const Ref<Selectable>& row :
             {selectableHairType[p], selectableHairColor[p], selectableFacialHairType[p], selectableSkinColor[p]}) {
            // The marker is a sibling of the selectable, found through their common parent. A
            // missing row gives no marker, so it can never match an empty cursor.
            if (const Ref<Node> lit = row ? row->node()->parent()->find("Cursor") : Ref<Node>()) {
                lit->setActive(cursor == row);
            }
        }
    }
}

}  // namespace gorvanth
