// Pointing at a thing, with the mouse or an aim box: the highlight, the text at the cursor, and picking a target.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"
#include "engine/window/screen.h"
#include "hud/inventory/inv_interface.h"
#include "hud/main_gui.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/level_feelings.h"
#include "menus/menu_gui.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// The index into the per-player arrays; none for an agent that no player controls.
std::optional<int> slotOf(Ref<Agent> agent) {
    // Players are numbered from 1, so player 3 gets index 2, and 0 means that no player controls
    // the agent.
    if (!agent || agent->isPlayer < 1 || agent->isPlayer > kMaxPlayers) {
        return std::nullopt;
    }
    return agent->isPlayer - 1;
}

bool isMenuInTheWay() {
    return gc->mainGUI->openedQuestSheet || gc->menuGUI->onMenu;
}

bool shows(Ref<Label> label, std::string_view name) {
    // An empty name is contained in any text, so without the middle test a nameless thing would
    // take every cursor text for its own.
    return label && !name.empty() && contains(label->text, name);
}

/// Whether `test` holds for the interaction range of some player at this machine.
template <class Test>
bool anyLocalHelper(Test test) {
    return gc->playerAgentList.any([&](Ref<Agent> player) {
        return player && player->localPlayer && player->interactionHelper && test(*player->interactionHelper);
    });
}

/// One player pointing at one sprite.
struct Hover {
    ObjectSprite& sprite;
    Ref<Agent> player;
    std::optional<int> slot;
    Ref<MainGUI> mainGUI;
    Ref<WorldSpaceGUI> worldSpaceGUI;
    Ref<InvInterface> panel;

    // Without a player the links of the sprite itself are used. Members are initialised in the
    // order of declaration, and the panel is read from mainGUI, so mainGUI has to be declared
    // before it.
    Hover(ObjectSprite& sprite, Ref<Agent> player)
        : sprite(sprite),
          player(player),
          slot(slotOf(player)),
          mainGUI(player ? player->mainGUI : sprite.mainGUI),
          worldSpaceGUI(player ? player->worldSpaceGUI : sprite.worldSpaceGUI),
          panel(player && mainGUI ? mainGUI->invInterface : sprite.invInterface) {}

    void setFlag(bool on) const {
        if (slot) {
            sprite.playerHighlight(*slot) = on;
        }
    }

    bool hasCursorText() const { return panel && panel->cursorTextString; }
    bool cursorShows(std::string_view name) const { return panel && shows(panel->cursorTextString, name); }

    /// A player's name stands on the second line, under the title.
    bool cursorNames(const Agent& agent) const {
        return panel &&
               shows(agent.isPlayer != 0 ? panel->cursorTextString2 : panel->cursorTextString, agent.agentRealName);
    }

    bool canPoint() const {
        // The pointer counts when the cursor is visible or when this player's aim is on the
        // sprite. As the panel is tested first, callers that got true may use it without testing
        // again.
        return hasCursorText() && (Cursor::visible || (slot && sprite.targetOver[*slot])) && !gc->cinematic &&
               !gc->levelFeelingsScript->giantBombsExploded;
    }

    /// An object's buttons, a chest's contents or the use-on view stand open for this player. Their title is the
    /// object's name, in the same place as the name at the cursor, so while one is open nothing else is named there.
    bool objectMenuOpen() const {
        return worldSpaceGUI && (worldSpaceGUI->openedObjectButtons || worldSpaceGUI->openedChest ||
                                 worldSpaceGUI->openedNPCChest || worldSpaceGUI->openedUseOn);
    }

    bool missesOwner() const {
        // Windows under the pointer matter only to a player on the keyboard. An open object menu
        // or a thing that cannot be pointed at counts for everyone.
        const bool overInterface =
            player && player->controllerType == "Keyboard" &&
            (mainGUI->overInterface || mainGUI->overNonClickableGUI || (worldSpaceGUI && worldSpaceGUI->overInterface));
        return overInterface || objectMenuOpen() || !sprite.playFieldObject->mouseable;
    }

    /// An object that is drawn in several pieces lights those up in place of itself.
    void highlightObject(const std::string& highlight) const {
        if (sprite.objectReal->extraSprites.empty()) {
            sprite.SetHighlight(highlight, player);
        }
        for (const Ref<ObjectSprite> piece : sprite.objectReal->extraSprites) {
            piece->SetHighlight(highlight, player);
        }
    }

    void dropNormalMode() const {
        // updateHover goes by this entry and would light the sprite again each frame if it stayed
        // "Normal". An object in pieces needs this most, since highlightObject changes the pieces'
        // entries and not its own.
        if (slot && sprite.curShader[*slot] == "Normal") {
            sprite.curShader[*slot] = "Off";
        }
    }
};

/// The name by which the cursor text is known to be about this object or item.
std::string_view nameAtCursor(const ObjectSprite& sprite) {
    if (sprite.isItem) {
        return sprite.item->invItem ? std::string_view(sprite.item->invItem->invItemRealName) : std::string_view();
    }
    return sprite.cursorObjectRealRealName;
}

/// A thing that a player is about to interact with stays lit when the pointer leaves it.
bool isInteractionTarget(const ObjectSprite& sprite) {
    // Any local player's target counts, not just that of the player whose pointer leaves. A nearby
    // item comes before an object, so the object counts only when no item is closest and it is the
    // one highlighted.
    return anyLocalHelper([&](const InteractionHelper& helper) {
        if (sprite.isItem) {
            return helper.closestItem == sprite.go;
        }
        return helper.closestObject == sprite.go && !helper.closestItem &&
               helper.highlightedObject == sprite.playFieldObject->go;
    });
}

void pointAtObject(const Hover& hover) {
    const Ref<ObjectReal> object = hover.sprite.objectReal;
    if (object->veskVisionInvisible || object->destroyed()) {
        return;
    }
    hover.highlightObject("Normal");
    // The second name, where there is one, takes the place of the first.
    const std::string name =
        object->objectRealRealName2.empty() ? object->objectRealRealName : object->objectRealRealName2;
    hover.panel->ShowCursorText(name, {.myPlayfieldObject = object});
    // Remembered as it was shown, so that leaving can still recognise the text if the object's own
    // name has changed since.
    hover.sprite.cursorObjectRealRealName = name;
}

void pointAtItem(const Hover& hover) {
    const Ref<Item> item = hover.sprite.item;
    if (!item->invItem || item->invItem->itemType == "NonItem" || item->veskVisionInvisible) {
        return;
    }
    hover.sprite.SetHighlight("Normal", hover.player);
    // The syringe text is added behind the name, so a search for the name alone still finds this
    // item's text.
    hover.panel->ShowCursorText(item->invItem->invItemRealName + hover.panel->AddSyringeText(item->invItem, true),
                                {.myPlayfieldObject = item});
}

std::optional<std::string> playerTitle(const ObjectSprite& sprite) {
    // Online the title is the player's ID, in local co-op the text kept for that player's number,
    // and otherwise the common one. An agent without a player number has none in co-op, and
    // nameAgent then shows nothing.
    if (gc->multiplayerMode) {
        return literalMarkup(sprite.agent->playerUniqueID());
    }
    if (!gc->localCoop()) {
        return sprite.playerText;
    }
    const std::optional<int> slot = slotOf(sprite.agent);
    if (!slot) {
        return std::nullopt;
    }
    return Array<std::string, kMaxPlayers>{sprite.player1Text, sprite.player2Text, sprite.player3Text,
                                           sprite.player4Text}[*slot];
}

void nameAgent(const Hover& hover) {
    const Ref<Agent> agent = hover.sprite.agent;
    const auto secondLine = [](const std::string& text) { return "\n(" + text + ")"; };
    // An agent that no player controls has its name on the first line and its relation to the
    // pointing player on the second, which is left out for the dead. For a player the real name
    // moves to the second line, which is why cursorNames looks there.
    if (agent->isPlayer == 0) {
        const std::string relation = agent->dead() ? "" : secondLine(agent->relationships->GetRel(hover.player));
        hover.panel->ShowCursorText(agent->agentRealName, {.myText2 = relation, .myPlayfieldObject = agent});
    } else if (const std::optional<std::string> title = playerTitle(hover.sprite)) {
        hover.panel->ShowCursorText(*title, {.myText2 = secondLine(agent->agentRealName), .myPlayfieldObject = agent});
    }
}

/// Asks whatever is being aimed. None when nothing is.
std::optional<bool> offerAsTarget(Ref<MainGUI> gui, Ref<PlayfieldObject> target, const std::string& combineType) {
    // No value means that nothing is being aimed, which differs from false, a refusal. Clicking
    // depends on this: it sounds a refusal, but does nothing at all when there is nothing to aim
    // with.
    if (!gui || !gui->showingTarget) {
        return std::nullopt;
    }
    // An aiming object is asked before an aiming item.
    if (gui->targetObject) {
        return gui->targetObject->TargetObject(target, combineType);
    }
    if (gui->targetItem && gui->targetItem->agent != gui->agent) {
        // Dropped or put away while it was being aimed: there is nothing left to aim with.
        gui->invInterface->HideTarget();
        return std::nullopt;
    }
    if (gui->targetItem) {
        return gui->targetItem->TargetObject(target, combineType);
    }
    return std::nullopt;
}

}  // namespace

void ObjectSprite::onMouseOver() {
    // Agents come in through MouseOverAgent instead, and a thing with an ObjectMouseBox does not
    // answer to its own pointer events here.
    if (!hasObjectMouseBox && !isAgent && !isMenuInTheWay()) {
        MouseOrTargetOver(gc->playerAgent);
    }
}

void ObjectSprite::onMouseExit() {
    if (!hasObjectMouseBox && !isAgent && !isMenuInTheWay()) {
        MouseOrTargetExit(gc->playerAgent);
    }
}

void ObjectSprite::onMouseDown() {
    // A click belongs to the player on the keyboard, who need not be gc->playerAgent.
    const Ref<Agent> player = gc->playerControl->keyboardPlayer;
    if (!player) {
        return;
    }
    if (const std::optional<bool> accepted = offerAsTarget(player->mainGUI, playFieldObject, "Combine")) {
        if (!*accepted) {
            gc->audioHandler->Play(player, "CantDo");
        }
        // Set whether the target was accepted or refused, since in both cases the click has been
        // used for aiming.
        player->mainGUI->preventClicks = true;
    }
}

void ObjectSprite::MouseDownAgent() {
    onMouseDown();
}

void ObjectSprite::MouseOrTargetOver(Ref<Agent> myAgent) {
    if (!gc->loadComplete || gc->menuGUI->onMenu) {
        return;
    }
    const Hover hover(*this, myAgent);
    // The flag is set before canPoint is asked, so it also stands during a cutscene, for example.
    // MouseOrTargetExit clears it without asking.
    hover.setFlag(true);
    if (!hover.canPoint()) {
        return;
    }
    CursorHighlight(hover.mainGUI, true);
    if (hover.missesOwner()) {
        // The pointer may still rest here when a menu opens over it. The highlight and the text go
        // only if the text names this thing, so that another thing's text is left alone.
        if (hover.cursorShows(nameAtCursor(*this))) {
            SetHighlight("Off", myAgent);
            hover.panel->HideCursorText();
        }
    } else if (isObject) {
        pointAtObject(hover);
    } else if (isItem) {
        pointAtItem(hover);
    }
}

void ObjectSprite::MouseOrTargetExit(Ref<Agent> myAgent) {
    // An open menu is not a reason to stop here as it is in MouseOrTargetOver:
    // LateUpdateObjectSprite calls this while a menu is open, to drop the hover.
    if (!gc->loadComplete) {
        return;
    }
    const Hover hover(*this, myAgent);
    hover.setFlag(false);
    CursorHighlight(hover.mainGUI, false);
    // If the text is about something else, that thing has taken over the cursor, and neither text
    // nor highlight is touched.
    if (!hover.cursorShows(nameAtCursor(*this))) {
        return;
    }
    if (!isInteractionTarget(*this)) {
        if (isObject) {
            hover.highlightObject("Off");
        } else {
            SetHighlight("Off", myAgent);
        }
        hover.dropNormalMode();
    }
    // The text goes even when the thing stays lit as an interaction target.
    hover.panel->HideCursorText();
}

void ObjectSprite::MouseOverAgent() {
    if (!isMenuInTheWay()) {
        MouseOverAgent(gc->playerAgent);
    }
}

void ObjectSprite::MouseOverAgent(Ref<Agent> myAgent) {
    if (!gc->loadComplete) {
        return;
    }
    // Without an agent the player on the keyboard is taken to be pointing, and if there is none
    // either, the next test ends the call.
    const Hover hover(*this, myAgent ? myAgent : gc->playerControl->keyboardPlayer);
    hover.setFlag(true);
    if (!hover.player || !hover.canPoint()) {
        return;
    }
    CursorHighlight(hover.mainGUI, true);
    // The cursor must not give away an agent that cannot be seen. Players are named even while
    // invisible.
    const bool unseen = agent->isPlayer == 0 && (agent->invisible || agent->veskVisionInvisible);
    if (hover.missesOwner() || unseen) {
        if (hover.cursorNames(*agent)) {
            hover.panel->HideCursorText();
        }
        return;
    }
    nameAgent(hover);
    SetHighlight("Normal", hover.player);
}

void ObjectSprite::MouseExitAgent() {
    if (!isMenuInTheWay()) {
        MouseExitAgent(gc->playerAgent);
    }
}

void ObjectSprite::MouseExitAgent(Ref<Agent> myAgent) {
    if (!gc->loadComplete) {
        return;
    }
    const Hover hover(*this, myAgent);
    hover.setFlag(false);
    CursorHighlight(hover.mainGUI, false);
    // Unlike MouseOrTargetExit, this drops the highlight whatever the cursor text says; the name
    // is checked only before the text is hidden.
    if (!isInteractionTarget(*this)) {
        SetHighlight("Off", myAgent);
        hover.dropNormalMode();
    }
    if (hover.cursorNames(*agent)) {
        hover.panel->HideCursorText();
    }
}

void ObjectSprite::CursorHighlight(Ref<MainGUI> myMainGUI, bool highlightOn) {
    if (!myMainGUI || !myMainGUI->invInterface) {
        return;
    }
    const Ref<InvInterface> panel = myMainGUI->invInterface;
    if (highlightOn) {
        // Being pointed at asks the aiming thing about this target and lights the cursor if it
        // agrees. A refusal, or nothing being aimed, leaves the cursor as it was.
        if (offerAsTarget(myMainGUI, playFieldObject, "").value_or(false)) {
            panel->cursorHighlight = true;
        }
    } else if (!panel->cursorHighlightTargetAnywhere) {
        panel->cursorHighlight = false;
    }
}

void ObjectSprite::SetHighlight(std::string newhighlight) {
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        SetHighlight(newhighlight, gc->player(number));
    }
}

void ObjectSprite::SetHighlight(std::string newhighlight, Ref<Agent> myAgent) {
    const std::optional<int> slot = slotOf(myAgent);
    // Clearing comes before the early return below, so it also works on a sprite that has not
    // awoken or may not be highlighted. Without an agent it clears every player's entry. Repeated
    // flashing keeps its modes.
    if (newhighlight == "Off" && !flashingRepeatedly) {
        for (int other = 0; other < kMaxPlayers; ++other) {
            if (!myAgent || other == slot) {
                playerHighlight(other) = false;
                curShader[other] = "Off";
            }
        }
    }
    if (!slot || !awoken || playFieldObject->noHighlighting()) {
        return;
    }
    const int player = *slot;
    if (newhighlight != "Off") {
        playerHighlight(player) = true;
    }
    // From here on the request counts as "Off", but the clearing above is already past. A hover
    // that begins during a flash therefore keeps the player's flag without showing the highlight.
    if ((isItem && !item->canHitOwner) || flashTime > 0) {
        newhighlight = "Off";
    }

    if (oneOf(newhighlight, {"Target", "BigHighlightOff"})) {
        // Remembered apart from curHighlight, so that a target's mark can come back after a hover
        // has covered it.
        bigHighlight[player] = newhighlight;
    } else if (newhighlight == "Normal") {
        SetRenderer("Normal", player);
        curHighlight[player] = "Normal";
    } else if (newhighlight == "Off" && curHighlight[player] != "Off") {
        // The hover is over, and the mark of a possible target shows again if there is one.
        curHighlight[player] = "Off";
        // If "Target" was remembered, leaving turns "Off" into "Target"; the steps below then set
        // useWithItem2 and show "UseWithItem2". With "BigHighlightOff" they show "Off".
        newhighlight = bigHighlight[player];
    }

    if (newhighlight == "Target") {
        useWithItem2[player] = true;
    }
    // A mark is shown only while this player's hover is off. During a hover it is merely
    // remembered, and the highlight stays.
    if (curHighlight[player] == "Off" && oneOf(newhighlight, {"Target", "BigHighlightOff"})) {
        SetRenderer(newhighlight == "Target" ? "UseWithItem2" : "Off", player);
    }
}

}  // namespace gorvanth
