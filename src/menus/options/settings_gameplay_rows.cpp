// The rows of the gameplay panel that change play at once: what each press steps, and what each text writer shows
// and applies.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "core/timer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "hud/widgets/minimap.h"
#include "items/item.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"
#include "net/object_mult.h"
#include "platform/alien_fx.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Steps, stores, shows and applies the gameplay settings. A press changes a value in the
// controller or the session, copies it to the other where both keep one, and ends in a text writer
// that fills the row, mostly from the session. Several writers also act on the running game,
// moving cameras, clearing glow or opening the minimap, so the panel's opening and its reset apply
// those settings again through the same calls. Writers must therefore bear being called
// repeatedly, with no level loaded and with values that have not changed.
constexpr int kViews = 4;
// The split cameras stand at this z whatever the player's own depth is.
constexpr float kCameraDepth = -10;

void showRow(const MenuGUI& menu, std::string_view row, std::string text) {
    options::setRowText(menu.settingsGameplayContent, row, std::move(text));
}

// Takes the meaning as the player reads it. Settings stored as disabled flags have to be negated
// by the caller.
void showOnOff(const MenuGUI& menu, std::string_view row, bool on) {
    showRow(menu, row, options::onOffText(on));
}

/// Puts a split-screen camera over its player.
void cameraOver(Ref<Node> camera, Ref<Agent> player) {
    // With either one missing the camera stays where it is, so callers need not check who has
    // joined.
    if (camera && player) {
        const Vec3 at = player->node()->position();
        // Only x and y follow the player: one standing at (12, 7, 0) puts the camera at (12, 7,
        // -10).
        camera->setPosition({at.x, at.y, kCameraDepth});
    }
}

// The title is ruled out as well as the three shared modes, so true means that a lone player is in
// a game.
bool singlePlayerGame(const MenuGUI& menu) {
    return !menu.titleScreen && !gc->coopMode && !gc->fourPlayerMode && !gc->multiplayerMode;
}

/// Glow off: no object or item marks itself as usable any more.
void removeGlow() {
    if (gc->playerAgent) {
        gc->playerAgent->checkUseWithItemsAgain = true;
    }
    // The object list is walked only after loading has finished; the item list further down has no
    // such condition.
    if (gc->loadComplete) {
        for (const Ref<ObjectReal> object : gc->objectRealList) {
            // Entries can be null, lack a sprite or be destroyed already, and each of these would
            // break the lines below.
            if (!object || !object->objectSprite || object->destroyed()) {
                continue;
            }
            const Ref<ObjectSprite> sprite = object->objectSprite;
            for (int view = 0; view < kViews; ++view) {
                sprite->useWithItem[view] = false;
                sprite->useWithItemB[view] = false;
            }
            // A second loop, so that the flags of all four views are down before the first
            // renderer refresh. In a single loop a refresh for view 0 would run while view 3 was
            // still marked usable.
            for (int view = 0; view < kViews; ++view) {
                // Only the two usable-item shaders are switched off; a view showing another shader
                // keeps it and is not refreshed.
                if (oneOf(sprite->curShader[view], {"UseWithItem", "UseWithItemB"})) {
                    sprite->curShader[view] = "Off";
                    sprite->RefreshRenderer();
                }
            }
        }
    }
    for (const Ref<Item> item : gc->itemList) {
        if (!item || !item->objectSprite) {
            continue;
        }
        for (int view = 0; view < kViews; ++view) {
            item->objectSprite->useWithItemB[view] = false;
        }
        // Items have the flag cleared in every view but the shader in the first view alone, and
        // without asking which shader it was.
        item->objectSprite->curShader[0] = "Off";
        item->objectSprite->RefreshRenderer();
    }
}

// Marks items as usable again in all four views, passing over those that cannot be picked up. It
// leaves objects, shaders and renderers alone, so it is not the exact reverse of removeGlow.
void restoreGlow() {
    for (const Ref<Item> item : gc->itemList) {
        if (!item || !item->objectSprite || item->cantPickUp()) {
            continue;
        }
        for (int view = 0; view < kViews; ++view) {
            item->objectSprite->useWithItemB[view] = true;
        }
    }
}

void showMinimap(bool shown) {
    // The setting can be changed with no level loaded; then it is merely stored and there is no
    // map to switch.
    if (!gc->loadComplete || !gc->mainGUI) {
        return;
    }
    // Local co-op refuses showing but not hiding, so a map that is open can still be put away.
    if (shown && gc->localCoop()) {
        return;
    }
    gc->mainGUI->openedMinimap = shown;
    if (gc->minimap) {
        gc->minimap->node()->setActive(shown);
    }
    if (shown) {
        // The animation is started on the main GUI and not on the map's node, which has just been
        // switched on or off.
        gc->mainGUI->start(gc->mainGUI->ShowInterfaceAnim("Minimap"));
    } else {
        gc->mainGUI->start(gc->mainGUI->HideInterfaceAnim("Minimap"));
    }
}

void hideNPCIdentifiers() {
    for (const Ref<Agent> agent : gc->agentList) {
        // One marker that cannot be hidden leaves the others to go on with.
        guarded("Error hiding an identifier: ", agent, [&] {
            // Picks agents that are no player's and no object's, and whose marker is showing now.
            // Players' markers belong to the other identifier setting.
            if (agent->isPlayer == 0 && !agent->objectAgent && agent->playerIdentifier &&
                agent->playerIdentifier->activeSelf()) {
                // The relation noted for the marker goes back to neutral together with hiding it,
                // so that no old relation is left behind on a hidden marker.
                agent->identifierRel = relStatus::Neutral;
                agent->playerIdentifier->setActive(false);
            }
        });
    }
}

/// During a run outside the home base the inventory keeps its order.
bool refusesAutoSortChange(MenuGUI& menu) {
    // With a run started on a level of type Normal this refuses; in the home base, or before a
    // run, it lets the change through.
    if (gc->sessionDataBig->startedGame && gc->levelType != "HomeBase") {
        menu.notificationType = "CantChangeAutoSort";
        menu.OpenNotification();
        return true;
    }
    return false;
}

}  // namespace

// Screen shake: High, Off, Low

void MenuGUI::PressedIncreaseScreenShake() {
    options::playMenuSound("MenuMove");
    // Two flags hold three values: disabled is Off, halved is Low, neither is High. Stepping on
    // goes High, Off, Low and back to High, and each branch leaves at most one flag set.
    if (gc->screenShakeDisabled) {
        gc->screenShakeDisabled = false;
        gc->screenShakeHalved = true;
    } else if (gc->screenShakeHalved) {
        gc->screenShakeHalved = false;
    } else {
        gc->screenShakeDisabled = true;
    }
    // Copied before the text is written, because SetScreenShakeText reads the session and would
    // otherwise show the previous value.
    gc->sessionDataBig->screenShakeDisabled = gc->screenShakeDisabled;
    gc->sessionDataBig->screenShakeHalved = gc->screenShakeHalved;
    SetScreenShakeText();
}

void MenuGUI::PressedDecreaseScreenShake() {
    options::playMenuSound("MenuMove");
    // The same ring walked backwards: High, Low, Off and back to High. Stepping on once and back
    // once returns to the starting value.
    if (gc->screenShakeDisabled) {
        gc->screenShakeDisabled = false;
    } else if (gc->screenShakeHalved) {
        gc->screenShakeHalved = false;
        gc->screenShakeDisabled = true;
    } else {
        gc->screenShakeHalved = true;
    }
    gc->sessionDataBig->screenShakeDisabled = gc->screenShakeDisabled;
    gc->sessionDataBig->screenShakeHalved = gc->screenShakeHalved;
    SetScreenShakeText();
}

void MenuGUI::SetScreenShakeText() {
    const SessionDataBig& session = *gc->sessionDataBig;
    // Disabled is asked first, so it wins if both flags should ever be set.
    const char* key = session.screenShakeDisabled ? "Off" : session.screenShakeHalved ? "Low" : "High";
    showRow(*this, "ScreenShakeButton", options::interfaceText(key));
}

// Flags of the controller, copied into the session

void MenuGUI::PressedIncreaseBloodType() {
    options::playMenuSound("MenuMove");
    gc->bloodEnabled = !gc->bloodEnabled;
    // Play reads one copy and the panel the other, so each press has to keep the two equal.
    gc->sessionDataBig->bloodEnabled = gc->bloodEnabled;
    SetBloodTypeText();
}

void MenuGUI::PressedDecreaseBloodType() {
    PressedIncreaseBloodType();
}

void MenuGUI::SetBloodTypeText() {
    showOnOff(*this, "BloodButton", gc->sessionDataBig->bloodEnabled);
}

void MenuGUI::PressedIncreaseFreezeFrame() {
    options::playMenuSound("MenuMove");
    gc->freezeFramesDisabled = !gc->freezeFramesDisabled;
    gc->sessionDataBig->freezeFramesDisabled = gc->freezeFramesDisabled;
    SetFreezeFrameText();
}

void MenuGUI::PressedDecreaseFreezeFrames() {
    PressedIncreaseFreezeFrame();
}

void MenuGUI::SetFreezeFrameText() {
    // Negated, because the session stores the disabled state: true there reads Off in the row.
    showOnOff(*this, "FreezeFrameButton", !gc->sessionDataBig->freezeFramesDisabled);
}

void MenuGUI::PressedIncreaseDamageNumbers() {
    options::playMenuSound("MenuMove");
    gc->damageNumbersDisabled = !gc->damageNumbersDisabled;
    gc->sessionDataBig->damageNumbersDisabled = gc->damageNumbersDisabled;
    SetDamageNumbersText();
}

void MenuGUI::PressedDecreaseDamageNumbers() {
    PressedIncreaseDamageNumbers();
}

void MenuGUI::SetDamageNumbersText() {
    showOnOff(*this, "DamageNumbersButton", !gc->sessionDataBig->damageNumbersDisabled);
}

void MenuGUI::PressedIncreaseObjectGlow() {
    options::playMenuSound("MenuMove");
    gc->objectGlowDisabled = !gc->objectGlowDisabled;
    gc->sessionDataBig->objectGlowDisabled = gc->objectGlowDisabled;
    logInfo(fmt::format("Current Glow: {}", gc->sessionDataBig->objectGlowDisabled));
    SetObjectGlowText();
}

void MenuGUI::PressedDecreaseObjectGlow() {
    PressedIncreaseObjectGlow();
}

// Applies the setting as well as showing it. Since the panel's opening and its reset call this
// too, the marks are cleared or set again each time, not just after a press.
void MenuGUI::SetObjectGlowText() {
    const bool disabled = gc->sessionDataBig->objectGlowDisabled;
    showOnOff(*this, "ObjectGlowButton", !disabled);
    if (disabled) {
        removeGlow();
    } else {
        restoreGlow();
    }
}

// The lighting keyboard

void MenuGUI::PressedIncreaseAlienFX() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->alienFXEnabled = !gc->sessionDataBig->alienFXEnabled;
    // The lighting is set up only on the step from off to on, and only where the component exists.
    // Turning it off just clears the flag here.
    if (gc->sessionDataBig->alienFXEnabled && gc->alienFX) {
        gc->alienFX->InitializeAlienFX();
    }
    SetAlienFXText();
}

void MenuGUI::PressedDecreaseAlienFX() {
    PressedIncreaseAlienFX();
}

void MenuGUI::SetAlienFXText() {
    showOnOff(*this, "AlienFXButton", gc->sessionDataBig->alienFXEnabled);
}

// The end-of-level timer, which a host also tells the server

void MenuGUI::PressedIncreaseEndLevelTimer() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->endLevelTimer = !gc->sessionDataBig->endLevelTimer;
    SetEndLevelTimerText();
}

void MenuGUI::SetEndLevelTimerText() {
    const bool on = gc->sessionDataBig->endLevelTimer;
    showOnOff(*this, "EndLevelTimerButton", on);
    // Only a host with a networked player tells the server. As this sits in the writer, opening
    // the panel or resetting it also sends the current value, changed or not.
    if (gc->multiplayerMode && gc->isHostPlayer() && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->CmdTellServerEndLevelTimer(on);
    }
}

// Split-screen cameras

void MenuGUI::PressedIncrease2PlayerCamera() {
    options::playMenuSound("MenuMove");
    std::string& mode = gc->sessionDataBig->splitScreenMode;
    // The ring is FullAndSplit, Full, Split and back to FullAndSplit. A mode outside it matches no
    // branch and stays as it is.
    if (mode == "FullAndSplit") {
        mode = "Full";
    } else if (mode == "Full") {
        mode = "Split";
    } else if (mode == "Split") {
        mode = "FullAndSplit";
    }
    // Each press lifts the hold on camera switching, so that the new mode is free to take effect.
    gc->noCameraSwitch = false;
    Set2PlayerCameraText();
}

void MenuGUI::PressedDecrease2PlayerCamera() {
    options::playMenuSound("MenuMove");
    std::string& mode = gc->sessionDataBig->splitScreenMode;
    // The same three modes in reverse, so Split comes right after FullAndSplit.
    if (mode == "FullAndSplit") {
        mode = "Split";
    } else if (mode == "Split") {
        mode = "Full";
    } else if (mode == "Full") {
        mode = "FullAndSplit";
    }
    gc->noCameraSwitch = false;
    Set2PlayerCameraText();
}

void MenuGUI::Set2PlayerCameraText() {
    const std::string& mode = gc->sessionDataBig->splitScreenMode;
    // An unknown mode leaves the row's text and the cameras untouched.
    if (!oneOf(mode, {"FullAndSplit", "Full", "Split"})) {
        return;
    }
    showRow(*this, "CoopCameraButton", options::interfaceText(mode));
    // Split gives each player a camera of their own, so both are moved over their players at once.
    // In the other modes, or outside co-op, nothing is moved here.
    if (mode == "Split" && gc->coopMode) {
        cameraOver(gc->cameraContainerS1, gc->playerAgent);
        cameraOver(gc->cameraContainerS2, gc->playerAgent2);
    }
}

void MenuGUI::PressedIncrease4PlayerCamera() {
    options::playMenuSound("MenuMove");
    std::string& mode = gc->sessionDataBig->splitScreenModeFourPlayer;
    // There is no combined mode for four players, so two values alternate and stepping back can
    // share this method.
    if (mode == "Full") {
        mode = "Split";
    } else if (mode == "Split") {
        mode = "Full";
    }
    gc->noCameraSwitch = false;
    Set4PlayerCameraText();
}

void MenuGUI::PressedDecrease4PlayerCamera() {
    PressedIncrease4PlayerCamera();
}

void MenuGUI::Set4PlayerCameraText() {
    const std::string& mode = gc->sessionDataBig->splitScreenModeFourPlayer;
    if (!oneOf(mode, {"Full", "Split"})) {
        return;
    }
    showRow(*this, "FourPlayerCameraButton", options::interfaceText(mode));
    if (mode == "Split" && gc->fourPlayerMode) {
        cameraOver(gc->cameraContainerS1, gc->playerAgent);
        cameraOver(gc->cameraContainerS2, gc->playerAgent2);
        cameraOver(gc->cameraContainerS3, gc->playerAgent3);
        // With three players the fourth camera has nobody to follow and is left alone.
        if (!gc->sessionDataBig->threePlayer) {
            cameraOver(gc->cameraContainerS4, gc->playerAgent4);
        }
    }
}

// The minimap and aiming

void MenuGUI::PressedIncreaseMinimap() {
    options::playMenuSound("MenuMove");
    std::string& setting = gc->sessionDataBig->minimapSetting;
    // Anything but AlwaysOn becomes AlwaysOn, so a stored value that is neither of the two is
    // mended by the first press.
    setting = setting == "AlwaysOn" ? "Off" : "AlwaysOn";
    SetMinimapText();
}

void MenuGUI::PressedDecreaseMinimap() {
    PressedIncreaseMinimap();
}

// Shows the setting and also opens or hides the map itself; an unknown value does neither.
void MenuGUI::SetMinimapText() {
    const std::string& setting = gc->sessionDataBig->minimapSetting;
    if (setting == "AlwaysOn") {
        showOnOff(*this, "MinimapButton", true);
        showMinimap(true);
    } else if (setting == "Off") {
        showOnOff(*this, "MinimapButton", false);
        showMinimap(false);
    }
}

void MenuGUI::PressedIncreaseAutoAim() {
    options::playMenuSound("MenuMove");
    std::string& aim = gc->sessionDataBig->autoAim;
    // Kept as a word and not as a flag. Any word but On turns to On, so the press always ends on a
    // value that SetAutoAimText can show.
    aim = aim == "On" ? "Off" : "On";
    SetAutoAimText();
}

void MenuGUI::SetAutoAimText() {
    const std::string& aim = gc->sessionDataBig->autoAim;
    if (oneOf(aim, {"On", "Off"})) {
        showOnOff(*this, "AutoAimButton", aim == "On");
    }
}

// The inventory

void MenuGUI::PressedIncreaseAutoSortInventory() {
    options::playMenuSound("MenuMove");
    // Comes after the sound here, so a refused press still plays it.
    if (refusesAutoSortChange(*this)) {
        return;
    }
    gc->autoSortInventory = !gc->autoSortInventory;
    gc->sessionDataBig->autoSortInventory = gc->autoSortInventory;
    SetAutoSortInventoryText();
}

void MenuGUI::PressedDecreaseAutoSortInventory() {
    // Comes before the sound here, so a refused step back does not play the menu's move sound.
    if (refusesAutoSortChange(*this)) {
        return;
    }
    options::playMenuSound("MenuMove");
    gc->autoSortInventory = !gc->autoSortInventory;
    gc->sessionDataBig->autoSortInventory = gc->autoSortInventory;
    SetAutoSortInventoryText();
}

void MenuGUI::SetAutoSortInventoryText() {
    // Reads the controller's flag, not the session's, so callers must set the controller before
    // calling this.
    showOnOff(*this, "AutoSortInventoryButton", gc->autoSortInventory);
    // The slots share one static flag, and this is where the setting reaches them. Without this
    // line the row would change while the slots went on as before.
    InvSlot::autoSort = gc->autoSortInventory;
}

void MenuGUI::PressedIncreaseAutoEquipWeapons() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->autoEquipWeapons = !gc->sessionDataBig->autoEquipWeapons;
    SetAutoEquipWeaponsText();
}

void MenuGUI::SetAutoEquipWeaponsText() {
    showOnOff(*this, "AutoEquipWeaponsButton", gc->sessionDataBig->autoEquipWeapons);
}

// Players against players

void MenuGUI::PressedIncreasePvp() {
    options::playMenuSound("MenuMove");
    SessionDataBig& session = *gc->sessionDataBig;
    session.pvp = !session.pvp;
    SetPvpText();
    // A client in a network game keeps its own choice in the session and in the texts, but does
    // not change the rule in force, which is the host's to set.
    if (gc->multiplayerMode && !gc->isHostPlayer()) {
        return;
    }
    gc->pvp = session.pvp;
    // Reached by the host alone in a network game, so the change is announced once and not by
    // every player.
    if (gc->multiplayerMode && gc->playerAgent && gc->playerAgent->objectMult) {
        gc->playerAgent->objectMult->SendChatAnnouncement("ChangedPVPMode", session.pvp ? "On" : "Off", "");
    }
}

// Writes the same setting in up to three places: two labels outside the rows and the row itself.
// Each is checked separately, so that this also works while one of them does not exist.
void MenuGUI::SetPvpText() {
    const bool on = gc->sessionDataBig->pvp;
    if (mulPvpText1) {
        mulPvpText1->text = options::interfaceText(on ? "MulPVPOn1" : "MulPVPOff1");
    }
    if (mulPvpText2) {
        mulPvpText2->text = options::interfaceText(on ? "MulPVPOn2" : "MulPVPOff2");
    }
    if (settingsGameplayContent) {
        showOnOff(*this, "PvpButton", on);
    }
}

// Slow motion

void MenuGUI::PressedIncreaseSlowMotionMenus() {
    options::playMenuSound("MenuMove");
    // The session is the only place written here, so there is no controller copy to keep in step.
    gc->sessionDataBig->slowMotionMenus = !gc->sessionDataBig->slowMotionMenus;
    SetSlowMotionMenusText();
}

void MenuGUI::SetSlowMotionMenusText() {
    showOnOff(*this, "SlowMotionMenus1PButton", gc->sessionDataBig->slowMotionMenus);
}

void MenuGUI::PressedIncreaseSlowMotionCinematic() {
    options::playMenuSound("MenuMove");
    gc->sessionDataBig->slowMotionCinematic = !gc->sessionDataBig->slowMotionCinematic;
    SetSlowMotionCinematicText();
}

void MenuGUI::SetSlowMotionCinematicText() {
    // The row's name has to match the one in the panel's table letter for letter, as rows are
    // found by name.
    showOnOff(*this, "SlowMotionCinematic1PButton", gc->sessionDataBig->slowMotionCinematic);
}

// Identifiers over agents

void MenuGUI::PressedIncreaseShowPlayerIdentifier() {
    options::playMenuSound("MenuMove");
    SessionDataBig& session = *gc->sessionDataBig;
    session.showPlayerIdentifier = !session.showPlayerIdentifier;
    const Ref<Agent> player = gc->playerAgent;
    // A lone player's marker changes at once. In shared games and on the title the press only
    // stores the choice.
    if (singlePlayerGame(*this) && player && player->playerIdentifier) {
        player->playerIdentifier->setActive(session.showPlayerIdentifier);
        // The sprite is set on showing only, since a hidden marker needs none; the marker must be
        // active or not before this, as decided by the line above.
        if (session.showPlayerIdentifier) {
            if (const Ref<SpriteRenderer> sprite = player->playerIdentifier->get<SpriteRenderer>()) {
                sprite->setSprite("Agents", "PlayerIdentifier1");
            }
        }
    }
    SetShowPlayerIdentifierText();
}

void MenuGUI::SetShowPlayerIdentifierText() {
    showOnOff(*this, "ShowPlayerIdentifierButton", gc->sessionDataBig->showPlayerIdentifier);
}

void MenuGUI::PressedIncreaseShowNPCIdentifier() {
    options::playMenuSound("MenuMove");
    SessionDataBig& session = *gc->sessionDataBig;
    session.noShowNPCIdentifier = !session.noShowNPCIdentifier;
    // Turning the markers off hides those on show at once. Turning them on again just clears the
    // flag here, and no marker is switched on.
    if (session.noShowNPCIdentifier) {
        hideNPCIdentifiers();
    }
    SetShowNPCIdentifierText();
}

void MenuGUI::SetShowNPCIdentifierText() {
    // Negated, because the session stores the wish not to show them.
    showOnOff(*this, "ShowNPCIdentifierButton", !gc->sessionDataBig->noShowNPCIdentifier);
}

// The level clock and the chat filter

void MenuGUI::PressedIncreaseTimerOn() {
    options::playMenuSound("MenuMove");
    SessionDataBig& session = *gc->sessionDataBig;
    if (session.timerOn) {
        session.timerOn = false;
        // Turning the clock off empties its text straight away, so that the last time written does
        // not stay on screen. Turning it on writes nothing to the clock here. The label may be
        // missing, so it is checked first.
        if (gc->levelType == "Normal" && !titleScreen && gc->timer && gc->timer->myText) {
            gc->timer->myText->text.clear();
        }
    } else {
        session.timerOn = true;
    }
    SetTimerOnText();
}

void MenuGUI::SetTimerOnText() {
    showOnOff(*this, "TimerOnButton", gc->sessionDataBig->timerOn);
}

void MenuGUI::PressedIncreaseProfanityFilter() {
    options::playMenuSound("MenuMove");
    // Just the stored flag changes; text that is already on screen is not gone over again here.
    gc->sessionDataBig->profanityFilter = !gc->sessionDataBig->profanityFilter;
    SetProfanityFilterText();
}

void MenuGUI::SetProfanityFilterText() {
    showOnOff(*this, "ProfanityFilterButton", gc->sessionDataBig->profanityFilter);
}

}  // namespace gorvanth
