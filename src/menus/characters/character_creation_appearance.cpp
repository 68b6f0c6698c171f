// The ten looks of a custom character: stepping and randomizing them, and dressing the two preview figures and the
// dummy agent in them.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/random_selection.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/inventory/inv_slot.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_figure.h"

namespace gorvanth {

namespace {

/// Hair styles that replace the whole head but still show the head and eyes under them.
constexpr std::string_view kShowsHeadUnder[] = {"Hoodie", "AssassinMask", "SlavemasterMask"};
// SlavemasterMask and AssassinMask also stand in the list above, so they keep the head and eyes
// visible and still hide facial hair. Hoodie is missing here and so allows it.
constexpr std::string_view kNoFacialHair[] = {"RobotHead",    "RobotPlayerHead", "ButlerBotHead",   "AlienHead",
                                              "WerewolfHead", "GorillaHead",     "SlavemasterMask", "AssassinMask"};
// This list is separate from the facial hair one: RobotHead bars facial hair but can take a head
// piece, while CopBotHead does the reverse.
constexpr std::string_view kNoHeadPiece[] = {"RobotPlayerHead", "ButlerBotHead", "CopBotHead"};

// The array is taken by reference so that its length is deduced. The match is exact, so a name
// that differs in case or by a suffix is not found.
template <std::size_t N>
bool among(std::string_view name, const std::string_view (&names)[N]) {
    return std::ranges::find(names, name) != std::end(names);
}

void playMust(std::string clip) {
    gc->audioHandler->PlayMust(gc->playerAgent, std::move(clip));
}

/// A look that its table lacks draws blank, and says so once.
const Sprite* spriteOf(const Map<std::string, const Sprite*>& table, const std::string& key) {
    return CharacterFigure::picture(table, key);
}

/// The images of one figure, by their paths below it; a part that the figure lacks is left out.
struct Figure {
    // May be null, because either preview can be absent. ShowSlotAgent and dressHeadPiece skip
    // such a figure before they draw.
    Ref<Node> root;

    Ref<Image> image(std::string_view path) const { return CharacterFigure::part(root, path); }
    void show(std::string_view path, bool shown) const {
        // Looks for a node and not for an image, so it can also switch a part that carries no
        // picture.
        if (const Ref<Node> part = root ? root->find(path) : Ref<Node>()) {
            part->setActive(shown);
        }
    }
    void tint(std::string_view path, Color color) const {
        if (const Ref<Image> part = image(path)) {
            part->color = color;
        }
    }
    void draw(std::string_view path, const Sprite* sprite) const {
        // A null sprite is assigned like any other, so it replaces the picture left from the
        // previous look.
        if (const Ref<Image> part = image(path)) {
            part->sprite = sprite;
        }
    }
    /// Also sizes the image to its sprite.
    void drawSized(std::string_view path, const Sprite* sprite) const {
        draw(path, sprite);
        CharacterFigure::fitTo(image(path), sprite);
    }
    /// Draws the head's part over the others.
    void toFront(std::string_view part) const { CharacterFigure::raise(root, part); }
};

}  // namespace

// Each row points at the members that hold the chosen name and its position, so writing through a
// row changes the character itself. The rows are built anew on each call and must not outlive this
// object. The names in the first column are the ones that IncreaseAppearance and
// DecreaseAppearance accept.
List<CharacterCreation::AppearanceRow> CharacterCreation::appearanceRows() {
    return {
        {"BodyType", &bodyTypes, &bodyType, &IntbodyType, bodyTypeText},
        {"BodyColor", &bodyColors, &bodyColor, &IntbodyColor, bodyColorText},
        {"HairType", &hairTypes, &hairType, &InthairType, hairTypeText},
        {"HairColor", &hairColors, &hairColor, &InthairColor, hairColorText},
        {"FacialHair", &facialHairTypes, &facialHair, &IntfacialHair, facialHairText},
        {"SkinColor", &skinColors, &skinColor, &IntskinColor, skinColorText},
        {"LegsColor", &legsColors, &legsColor, &IntlegsColor, legsColorText},
        {"EyesType", &eyesTypes, &eyesType, &InteyesType, eyesTypeText},
        {"EyesColor", &eyesColors, &eyesColor, &InteyesColor, eyesColorText},
        {"StartingHeadPiece", &startingHeadPieces, &startingHeadPiece, &IntstartingHeadPiece, startingHeadPieceText},
    };
}

// With no override the current hair style decides. An override asks about another style without
// choosing it, and an empty string still counts as an override.
bool CharacterCreation::CanHaveFacialHair(std::optional<std::string> OverrideType) const {
    return !among(OverrideType ? *OverrideType : hairType, kNoFacialHair);
}

// Takes its override in the same way as CanHaveFacialHair. Both stepAppearance and dressHeadPiece
// ask here, so a style added to the list stops the stepping and the drawing together.
bool CharacterCreation::CanHaveStartingHeadpiece(std::optional<std::string> overrideHairtype) const {
    return !among(overrideHairtype ? *overrideHairtype : hairType, kNoHeadPiece);
}

namespace {

/// The next or previous entry, around the ends; a value that is not listed counts as standing past the end.
int steppedPosition(const List<std::string>& choices, const std::string& value, int step) {
    const int length = choices.size();
    const int found = choices.indexOf(value);
    // With five entries, a step forward from 4 gives 5 and wraps to 0, and a step back from 0
    // gives -1 and wraps to 4. An unlisted value starts at 5, so forward leads to 0 and back to 4.
    // An empty list would give -1 or 0, neither a valid index, so the caller must rule it out.
    const int position = found < 0 ? length : found;
    const int next = position + step;
    if (step > 0) {
        return next > length - 1 ? 0 : next;
    }
    return next < 0 ? length - 1 : next;
}

}  // namespace

void CharacterCreation::IncreaseAppearance(std::string statName) {
    stepAppearance(statName, 1);
}

void CharacterCreation::DecreaseAppearance(std::string statName) {
    stepAppearance(statName, -1);
}

void CharacterCreation::stepAppearance(const std::string& statName, int step) {
    // The current hair style can bar these two looks. A refused step plays its own sound and
    // leaves the value, the label and the figures as they were.
    if ((statName == "StartingHeadPiece" && !CanHaveStartingHeadpiece()) ||
        (statName == "FacialHair" && !CanHaveFacialHair())) {
        playMust("CantDo");
        return;
    }
    playMust("MenuMove");
    for (const AppearanceRow& row : appearanceRows()) {
        // The emptiness test keeps steppedPosition from returning an index into nothing. A name
        // that matches no row changes nothing, though the move sound and the redraw still happen.
        if (row.name == statName && !row.choices->empty()) {
            const int next = steppedPosition(*row.choices, *row.value, step);
            *row.value = (*row.choices)[next];
            *row.position = next;
            // The label shows the position counted from 0, not the name of the look. The value and
            // position are set even where a row has no label.
            if (row.text) {
                row.text->text = std::to_string(next);
            }
        }
    }
    ShowSlotAgent();
}

// Draws a position for each row first and applies them afterwards in the same order, so drawn[i]
// belongs to rows[i]. Facial hair and head piece are drawn even when the new hair style bars them:
// their values are stored, and ShowSlotAgent leaves them off the figures.
void CharacterCreation::RandomizeAppearance() {
    playMust("MenuMove");
    const List<AppearanceRow> rows = appearanceRows();
    List<int> drawn;
    for (const AppearanceRow& row : rows) {
        const int position = rng::range(0, row.choices->size());
        drawn.add(position);
    }
    for (int i = 0; i < rows.size(); i++) {
        *rows[i].value = (*rows[i].choices)[drawn[i]];
        *rows[i].position = drawn[i];
        if (rows[i].text) {
            rows[i].text->text = std::to_string(drawn[i]);
        }
    }
    ShowSlotAgent();
}

void CharacterCreation::ResetBottomSlotAgent() {}

/// Resolves a colour name for a part of the dummy agent's body, which remembers it as that part's tint.
Color CharacterCreation::lookColor(const std::string& colorName, const std::string& bodyPart) {
    // Null when the dummy agent or its hitbox is absent. The colour is then resolved by name
    // alone, so the previews can still be tinted, but nothing remembers it.
    AgentHitbox* body = dummyAgent && dummyAgent->agentHitboxScript ? &*dummyAgent->agentHitboxScript : nullptr;
    return body ? body->GetColorFromString(colorName, bodyPart) : AgentHitbox::ColorFromName(colorName);
}

// Strips the dummy agent of the previous look. This has to come before dressHeadPiece, which draws
// whatever defaultArmorHead holds and would otherwise show the old piece again after the hair
// style has changed to one that bars it.
void CharacterCreation::prepareDummyAgent() {
    if (!dummyAgent) {
        return;
    }
    if (dummyAgent->agentHitboxScript) {
        dummyAgent->agentHitboxScript->canHaveFacialHair = false;
    }
    if (InvDatabase* inventory = dummyAgent->inventory ? &*dummyAgent->inventory : nullptr) {
        inventory->DestroyAllItems();
        inventory->startingHeadPiece.clear();
        inventory->equippedSpecialAbility = {};
        inventory->defaultArmorHead = {};
        inventory->equippedArmor = {};
        inventory->equippedArmorHead = {};
    }
    dummyAgent->setAgentName("Custom");
}

// Redraws both previews from the stored looks. The order matters: the dummy agent is emptied
// first, the colours are resolved through it, the figures are painted, and the head piece goes on
// last because it may replace the hair picture drawn before it.
void CharacterCreation::ShowSlotAgent() {
    const GameResources& gr = *gc->gameResources;
    prepareDummyAgent();
    const Figure figures[] = {{slotAgent}, {detailsSlotAgent}};
    for (const Figure& figure : figures) {
        if (!figure.root) {
            continue;
        }
        figure.root->setActive(true);
        if (const Ref<Node> parent = figure.root->parent()) {
            if (const Ref<InvSlot> slot = parent->get<InvSlot>()) {
                slot->characterSelectType = "Custom";
            }
        }
    }
    // A body name containing "G_" is looked up in the other table. The trailing S belongs to the
    // key, so a type "G_X" is looked up as "G_XS" in bodyGDic.
    const bool greyBody = bodyType.find("G_") != std::string::npos;
    const Sprite* body = spriteOf(greyBody ? gr.bodyGDic : gr.bodyDic, bodyType + "S");
    // Colours are resolved once, outside the loops, because lookColor also records them on the
    // dummy agent. Both figures then share the same result.
    const Color skin = lookColor(skinColor, "Skin");
    const Color clothes = lookColor(bodyColor, "Body");
    for (const Figure& figure : figures) {
        figure.drawSized("Body", body);
        figure.tint("Body", clothes);
        figure.tint("Head/Head", skin);
    }
    const Color hair = lookColor(hairColor, "Hair");
    // Facial hair has no colour row of its own and takes the hair colour, so the dummy agent is
    // given it here by name and by value.
    if (dummyAgent && dummyAgent->agentHitboxScript) {
        dummyAgent->agentHitboxScript->facialHairColorName = hairColor;
        dummyAgent->agentHitboxScript->facialHairColor = hair;
    }
    // True when the style stands in for the head, so the separate head and eyes must be hidden.
    // The three exceptions stay false even if the selection list holds them.
    const bool wholeHead =
        gc->randomSelection->staticListHolds("NotHairStyles", hairType) && !among(hairType, kShowsHeadUnder);
    const Sprite* hairSprite = spriteOf(gr.hairDic, hairType + "S");
    // Only the drawing falls back to "None". The chosen facial hair stays stored and reappears
    // once the hair style allows it again.
    const std::string shownFacialHair = CanHaveFacialHair() ? facialHair : "None";
    // An empty name and "None" both mean no facial hair. Skipping the lookup for them avoids
    // reporting a missing picture where none is wanted.
    const bool noFacialHair = shownFacialHair.empty() || shownFacialHair == "None";
    const Sprite* facialHairSprite = noFacialHair ? nullptr : spriteOf(gr.facialHairDic, shownFacialHair + "S");
    const Color legs = lookColor(legsColor, "Legs");
    const Color eyes = lookColor(eyesColor, "Eyes");
    // The eye type also selects the head picture: "EyesCannibal" brings its own head, and other
    // types share the plain one.
    const Sprite* head = spriteOf(gr.headDic, eyesType == "EyesCannibal" ? "HeadCannibal" : "Head");
    const Sprite* eyesSprite = spriteOf(gr.eyesDic, eyesType + "S");
    for (const Figure& figure : figures) {
        figure.show("Head/Head", !wholeHead);
        figure.show("Head/Eyes", !wholeHead);
        figure.drawSized("Head/Hair", hairSprite);
        figure.tint("Head/Hair", hair);
        figure.show("Head/FacialHair", !noFacialHair);
        // The old picture may stay on the image, since the part has just been switched off.
        if (!noFacialHair) {
            figure.draw("Head/FacialHair", facialHairSprite);
        }
        figure.tint("Head/FacialHair", hair);
        figure.tint("Arms/Arm1", skin);
        figure.tint("Arms/Arm2", skin);
        figure.tint("Legs/Leg1", legs);
        figure.tint("Legs/Leg2", legs);
        figure.tint("Head/Eyes", eyes);
        figure.draw("Head/Head", head);
        figure.draw("Head/Eyes", eyesSprite);
        // Sets the state for a look without a head piece. dressHeadPiece can return early, so a
        // piece shown by the previous redraw has to be hidden here.
        figure.show("Head/Hair", true);
        figure.show("Head/HeadPiece", false);
    }
    dressHeadPiece(figures[0].root, figures[1].root, wholeHead);
    // The result of the second lookColor call is dropped. It is made for its side effect, so that
    // the tint on record for the hair after SetupFeatures is the chosen one.
    if (dummyAgent && dummyAgent->agentHitboxScript) {
        dummyAgent->agentHitboxScript->SetupFeatures();
        lookColor(hairColor, "Hair");
    }
}

/// The head piece comes from the dummy agent's inventory, which says whether it is drawn behind the hair and how
/// much of the hair it hides.
void CharacterCreation::dressHeadPiece(Ref<Node> first, Ref<Node> second, bool wholeHead) {
    if (!dummyAgent || !dummyAgent->inventory) {
        return;
    }
    InvDatabase& inventory = *dummyAgent->inventory;
    // The inventory was emptied by prepareDummyAgent, so when nothing is added here the next test
    // finds no piece and returns.
    if (CanHaveStartingHeadpiece() && !startingHeadPiece.empty()) {
        inventory.AddStartingHeadPiece(startingHeadPiece);
    }
    if (inventory.equippedArmorHead || !inventory.defaultArmorHead) {
        return;
    }
    // Refers into the dummy agent's inventory, which must not be emptied while the piece is still
    // being drawn.
    const InvItem& piece = *inventory.defaultArmorHead;
    const GameResources& gr = *gc->gameResources;
    const Sprite* pieceSprite = spriteOf(gr.headPiecesDic, piece.invItemName + "S");
    const bool underHeadPiece = gc->randomSelection->staticListHolds("CantShowUnderHeadPiece", hairType);
    // A style that replaces the whole head is drawn in the hair image, which would cover a piece
    // placed behind it. Such a style therefore forces the piece to the front, whatever the item
    // says.
    const bool inFront = !piece.behindHair || wholeHead;
    // Parts are raised one after another, so the last name ends up on top. Here that is the head
    // piece; in the other order hair and facial hair are raised after it and cover it.
    const std::string_view inFrontOrder[] = {"Head", "Eyes", "Hair", "FacialHair", "HeadPiece"};
    const std::string_view behindHairOrder[] = {"Head", "Eyes", "HeadPiece", "Hair", "FacialHair"};
    for (const Figure figure : {Figure{first}, Figure{second}}) {
        if (!figure.root) {
            continue;
        }
        figure.show("Head/HeadPiece", true);
        figure.draw("Head/HeadPiece", pieceSprite);
        for (const std::string_view part : inFront ? inFrontOrder : behindHairOrder) {
            figure.toFront(part);
        }
        // This flag hides the hair for any style and is tested first. The "S_U" picture needs both
        // the style's entry in the list and the item's flag; for Hoodie the key would be
        // "HoodieS_U". Only the sprite changes, so the image keeps the size fitted to the normal
        // hair.
        if (piece.cantShowHairAtAll) {
            figure.draw("Head/Hair", gr.gui[0]);
        } else if (underHeadPiece && piece.cantShowHair) {
            figure.draw("Head/Hair", spriteOf(gr.hairDic, hairType + "S_U"));
        }
    }
}

}  // namespace gorvanth
