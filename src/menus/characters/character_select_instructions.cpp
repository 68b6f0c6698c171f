// The four lines of hints in each player's instruction box, with the button pictures beside them: the keys for player 1
// on a keyboard, else the pad's buttons for what the player can do at this moment.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/selectable.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "input/player_control.h"
#include "menus/characters/character_select.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr Vec2 kLineSize{623.9F, 71};
constexpr float kLineX = 143.7F;
constexpr float kPictureStep = 40;
constexpr float kPictureRowStep = 30;

std::string text(std::string_view key) {
    return gc->nameDB->GetName(key, "Interface");
}

/// A key's name in yellow, then what it does.
std::string keyHint(std::string_view key) {
    // A hint needs two entries in the name table: keyHint("CharacterSelectInstr2") takes the
    // yellow part from "CharacterSelectInstr2" and the words after it from
    // "CharacterSelectInstr2_2".
    return "<color=yellow>" + text(key) + "</color> " + text(std::string(key) + "_2");
}

// Only x and y change; the node keeps its own z, so its depth stays as it was. A missing label is
// skipped.
void moveTo(const Ref<Label>& line, float x, float y) {
    if (line) {
        line->node()->setLocalPosition({x, y, line->node()->localPosition().z});
    }
}

void moveTo(const Ref<Image>& picture, Vec2 at) {
    if (picture) {
        picture->node()->setLocalPosition({at.x, at.y, picture->node()->localPosition().z});
    }
}

void showPicture(const Ref<Image>& picture, bool shown) {
    if (picture) {
        picture->node()->setActive(shown);
    }
}

/// The lines and pictures of one player's box.
struct Box {
    Array<Ref<Label>, 4> lines;
    Array<Ref<Image>, 4> pictures;

    // Texts go to lines by position. The list may hold at most four, and a shorter one would leave
    // the remaining lines with their old words, so callers pass "" to blank a line.
    void write(std::initializer_list<std::string> texts) {
        int line = 0;
        for (const std::string& written : texts) {
            if (lines[line]) {
                lines[line]->text = written;
            }
            // Counted even where a label is missing, so that the later texts still land on their
            // own lines.
            ++line;
        }
    }

    /// Without a button's picture the place stays empty, where a bare image would draw a plain square.
    void picture(int index, const Sprite* sprite) {
        if (pictures[index]) {
            pictures[index]->sprite = sprite;
            pictures[index]->color = sprite ? Color::white() : Color::clear();
        }
    }

    // The anchor from which each layout places the other three pictures. No layout moves picture 0
    // itself, so the instructions can be rewritten any number of times without the pictures
    // drifting. Without a first picture the anchor is the zero vector.
    Vec2 firstPicture() const { return pictures[0] ? pictures[0]->node()->localPosition().xy() : Vec2(); }
};

/// The pad's buttons by what they do; the Switch swaps its two extra buttons.
struct Buttons {
    const Sprite* accept;
    const Sprite* back;
    const Sprite* extra;
    const Sprite* extra2;
};

Buttons padButtons() {
    const PlayerControl& control = *gc->playerControl;
    // On the Switch "extra" is the Y button and "extra2" the X button; elsewhere it is the other
    // way round. The layouts name buttons by role only, so this is the one place that knows the
    // difference.
    if (gc->switchVersion) {
        return {control.buttonA, control.buttonB, control.buttonY, control.buttonX};
    }
    return {control.buttonA, control.buttonB, control.buttonX, control.buttonY};
}

// One line of text with the four pictures in a row to the right of the anchor, at offsets 0, 40,
// 80 and 120.
void writeAccepted(Box& box, const Buttons& buttons) {
    box.write({text("CharacterSelectInstr4"), "", "", ""});
    moveTo(box.lines[0], 90, 27.25F);
    const Vec2 first = box.firstPicture();
    const Sprite* order[] = {buttons.accept, buttons.extra, buttons.extra2, buttons.back};
    for (int index = 0; index < 4; ++index) {
        box.picture(index, order[index]);
        if (index > 0) {
            moveTo(box.pictures[index], first + Vec2(kPictureStep * static_cast<float>(index), 0));
        }
    }
    // writeBrowsing may have left these two inactive, and Box::picture sets only sprite and
    // colour, so they have to be switched on separately.
    showPicture(box.pictures[2], true);
    showPicture(box.pictures[3], true);
}

// Only the first and third lines carry text. Pictures 0 to 2 stand in a row at offsets 0, 40 and
// 80, and picture 3 drops 68 below the anchor. The back button therefore takes place 2 and extra2
// place 3, the reverse of the other layouts.
void writeLooks(Box& box, const Buttons& buttons) {
    box.write({text("CharacterSelectInstr5"), "", text("CharacterSelectInstr12"), ""});
    moveTo(box.lines[0], 90, 27.25F);
    moveTo(box.lines[2], kLineX, -10.75F);
    const Vec2 first = box.firstPicture();
    box.picture(0, buttons.accept);
    box.picture(2, buttons.back);
    box.picture(1, buttons.extra);
    box.picture(3, buttons.extra2);
    moveTo(box.pictures[1], first + Vec2(kPictureStep, 0));
    moveTo(box.pictures[2], first + Vec2(2 * kPictureStep, 0));
    moveTo(box.pictures[3], first + Vec2(0, -68));
    showPicture(box.pictures[3], true);
}

// There is no way back in the home base while a character has to be chosen, nor in multiplayer
// between loadCompleteEarly and loadComplete. With alphasMode on, any other level type still
// offers back, as long as that loading phase is not running.
bool backHidden() {
    const bool mustChoose = gc->alphasMode || gc->sessionDataBig->mustSelectCharacter;
    const bool multiplayerLoading = gc->multiplayerMode && gc->loadCompleteEarly && !gc->loadComplete;
    return (mustChoose && gc->levelType == "HomeBase") || multiplayerLoading;
}

// The four general hints are written first, and the cases below then overwrite what differs.
// builtIn is the number of built-in characters, so slot numbers from builtIn upwards are custom
// characters.
void writeBrowsing(Box& box, const Buttons& buttons, const Ref<InvSlot>& slot, int builtIn) {
    box.write({text("CharacterSelectInstr6"), text("CharacterSelectInstr7"), text("CharacterSelectInstr10"),
               text("CharacterSelectInstr8")});
    showPicture(box.pictures[2], true);
    showPicture(box.pictures[3], true);
    const float ys[] = {57.25F, 0, -2.75F, 0};
    for (int line = 0; line < 4; ++line) {
        if (const Ref<Label>& label = box.lines[line]) {
            moveTo(label, kLineX, line % 2 == 0 ? ys[line] : label->node()->localPosition().y);
            label->rectNode()->setSize(kLineSize);
        }
    }
    const Vec2 first = box.firstPicture();
    const Sprite* order[] = {buttons.accept, buttons.extra, buttons.extra2, buttons.back};
    for (int index = 0; index < 4; ++index) {
        box.picture(index, order[index]);
        if (index > 0) {
            // Here the pictures are stacked downwards, 30 apart, so the last one stands 90 below
            // the anchor.
            moveTo(box.pictures[index], first - Vec2(0, kPictureRowStep * static_cast<float>(index)));
        }
    }
    if (backHidden()) {
        box.write({text("CharacterSelectInstr6"), text("CharacterSelectInstr7"), text("CharacterSelectInstr10"), ""});
        showPicture(box.pictures[3], false);
    }
    // The caller sends a cursor that rests on something other than a slot to writeLooks, so a
    // missing slot here means that there is no cursor, and the general hints stand.
    if (!slot) {
        return;
    }
    const bool empty = slot->characterSelectType.empty();
    if (slot->slotNumber >= builtIn) {
        if (empty) {
            box.lines[0]->text = text("CreateCharacter");
            box.lines[1]->text = text("CreateCharacter");
        } else {
            box.lines[1]->text = text("EditCharacter");
        }
    } else if (empty) {
        // An empty built-in slot has nothing to accept. The third and fourth hints move up to the
        // first two lines, and their buttons move with them so that each still stands beside its
        // own text.
        box.write({text("CharacterSelectInstr10"), text("CharacterSelectInstr8"), "", ""});
        box.picture(0, buttons.extra2);
        box.picture(1, buttons.back);
        showPicture(box.pictures[2], false);
        showPicture(box.pictures[3], false);
    }
}

}  // namespace

void CharacterSelect::SetInstructionText(int playerNum) {
    Box box{.lines = {instructionText1[playerNum], instructionText2[playerNum], instructionText3[playerNum],
                      instructionText4[playerNum]},
            .pictures = {instructionTextImage1[playerNum], instructionTextImage2[playerNum],
                         instructionTextImage3[playerNum], instructionTextImage4[playerNum]}};
    const Ref<Agent> player = gc->player(playerNum + 1);
    // playerNum counts from 0 while gc->player counts from 1. The keyboard text is written before
    // the check for an open menu, so it does not depend on that check, and only the first player
    // can get it.
    if (playerNum == 0 && player && player->controllerType == "Keyboard") {
        if (choiceAccepted[0]) {
            box.write({keyHint("CharacterSelectInstr1"), "", "", ""});
        } else {
            box.write({keyHint("CharacterSelectInstr2"), keyHint("CharacterSelectInstr3"),
                       keyHint("CharacterSelectInstr9"), keyHint("CharacterSelectInstr11")});
        }
        for (const Ref<Image>& picture : box.pictures) {
            showPicture(picture, false);
        }
        return;
    }
    const MainGUI& first = *gc->mainGUI;
    // The flags of the main GUI decide for all players. settingInitialInstructionText lets the
    // text be prepared before the menu counts as opened, but an open character creation stops it
    // in either case.
    if ((!first.openedCharacterSelect && !settingInitialInstructionText) || first.openedCharacterCreation) {
        return;
    }
    const Buttons buttons = padButtons();
    const Ref<Selectable> cursor = player && player->mainGUI ? player->mainGUI->curSelected : Ref<Selectable>();
    const Ref<InvSlot> slot = cursor ? cursor->get<InvSlot>() : Ref<InvSlot>();
    // The order matters: an accepted choice wins wherever the cursor is. After that, a cursor
    // without an InvSlot is taken to be on the look rows, and everything else, including no
    // cursor, is browsing.
    if (choiceAccepted[playerNum]) {
        writeAccepted(box, buttons);
    } else if (cursor && !slot) {
        writeLooks(box, buttons);
    } else {
        writeBrowsing(box, buttons, slot, slotAgentTypes.size());
    }
}

}  // namespace gorvanth
