// The panels that show a message rather than a sheet: the dialogue box, the big image, the big message and the seed
// entry; closing everything at once; and the GUI's side of the pause menu.
#include "agents/agent.h"
#include "agents/interactions/interaction_helper.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "core/session_data_big.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/input_field.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_notification.h"
#include "hud/quests/quest_sheet.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/world_space_gui.h"
#include "level/load_level.h"
#include "level/set_seed.h"
#include "menus/menu_gui.h"
#include "menus/screens/big_image.h"
#include "menus/screens/big_message.h"
#include "menus/screens/pro_tip.h"
#include "net/object_mult.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

/// The width of a player's interaction box while nothing widens it.
constexpr float kInteractionBoxWidth = 0.98F;
/// Widening the box for a moment makes it find again what it already touches.
constexpr float kInteractionBoxWide = 1.7F;
// This is the scale the dialogue box is given when it is shut at once, without its closing
// animation.
constexpr Vec3 kDialogueBoxShut{0.75F, 0.75F, 1};

// A null panel, or one without a Canvas, is silently left alone. Pointer hits are switched on only
// if player 1 uses the keyboard or on phones; otherwise the canvas keeps whatever raycast setting
// it already had.
void enablePanel(const Ref<Node>& panel) {
    const Ref<Canvas> canvas = panel ? panel->get<Canvas>() : Ref<Canvas>();
    if (!canvas) {
        return;
    }
    canvas->setEnabled(true);
    if ((gc->playerAgent && gc->playerAgent->controllerType == "Keyboard") || gc->phoneVersion) {
        canvas->raycasts = true;
    }
}

bool showInterfacePlayedRecently() {
    return gc->audioHandler->soundsPlayingRecently.contains("ShowInterface");
}

/// Every GUI in use: player 1's, then the others that the play mode has.
List<Ref<MainGUI>> guisInUse() {
    // Slots without a GUI are skipped, so the list can be shorter than the number of local player
    // slots and an index in it is not a player number.
    List<Ref<MainGUI>> guis;
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            guis.add(gui);
        }
    }
    return guis;
}

// Takes the caller's field by reference so that it ends up null. A later hide then finds no opener
// and does not stop the same interaction again.
void stopAndForget(Ref<PlayfieldObject>& opener) {
    if (!opener) {
        return;
    }
    guarded("Error stopping an interaction: ", opener, [&] { opener->StopInteraction(); });
    opener = {};
}

}  // namespace

// Closes whichever panels are flagged as open, each through its own hide method so that its sound,
// opener and toolbar are dealt with too. The dialogue box is not among them. Show methods call
// this before they set their own opened flag, because afterwards it would close the panel they are
// opening.
void MainGUI::HideEverything() {
    if (gc->phoneVersion) {
        engine::UiEvents::select({});
    }
    if (openedInventory) {
        HideInventory();
    }
    if (openedCharacterSheet) {
        HideCharacterSheet();
    }
    if (openedQuestSheet) {
        HideQuestSheet();
        gc->mainGUI->questSheetScript->UpdateQuestTexts();
    }
    if (openedBigImage) {
        gc->mainGUI->questSheetScript->UpdateQuestTexts();
        HideBigImage();
    }
    // Passing true discards what was typed and keeps the stored seed, since the panel is being
    // cleared away rather than confirmed.
    if (openedSetSeed) {
        HideSetSeed(true);
    }
    if (openedBigMessage) {
        HideBigMessage();
    }
    if (openedCharacterSelect) {
        HideCharacterSelect();
    }
    if (openedScrollingMenu) {
        HideScrollingMenu();
    }
    if (openedScrollingMenuPersonal) {
        HideScrollingMenuPersonal();
    }
    if (openedCharacterCreation) {
        HideCharacterCreation();
    }
    showingInterface = false;
}

// Opens the one dialogue box that all local players share. If it is already open nothing happens,
// so its current text is not cleared.
void MainGUI::ShowDialogueBox() {
    if (openedDialogueBox) {
        return;
    }
    PlayShowSound();
    // In the tutorial the other panels stay open and no instruction text is set up; the box only
    // has its old text cleared.
    const bool tutorial = gc->levelType == "Tutorial";
    if (!tutorial) {
        HideEverything();
    }
    enablePanel(dialogueBox);
    if (const Ref<gorvanth::DialogueBox> box = gc->mainGUI->dialogueBoxScript) {
        box->ClearText();
        if (!tutorial) {
            box->SetupInstructionText();
        }
    }
    openedDialogueBox = true;
    // The flag is copied to every GUI in use because the box is shared, so the check at the top
    // also holds when another player's GUI asks for it.
    for (const Ref<MainGUI> gui : guisInUse()) {
        gui->openedDialogueBox = true;
    }
    curSelectedChild = 0;
    // Runs to kMaxPlayers rather than the slots in use, so any further GUI that exists also starts
    // from its first entry.
    for (int number = 2; number <= kMaxPlayers; ++number) {
        if (const Ref<MainGUI> gui = gc->mainGUIOf(number)) {
            gui->curSelectedChild = 0;
        }
    }
    start(ShowInterfaceAnim("DialogueBox"));
    HideExtraInfoAndMinimap();
}

void MainGUI::HideDialogueBox() {
    // During a restart or a level change the box closes without sound or animation.
    const bool changing = gc->loadLevel->restartingGame || gc->levelTransitioning;
    if (openedDialogueBox && !showInterfacePlayedRecently() && !changing) {
        gc->audioHandler->Play(agent, "HideInterface");
    }
    // Only the GUI on the node named "MainGUI" closes the shared box. On any other, the call ends
    // here with the opened flags unchanged.
    if (node()->name != "MainGUI") {
        return;
    }
    for (const Ref<MainGUI> gui : guisInUse()) {
        gui->openedDialogueBox = false;
    }
    // While this flag is still set, a repeated call clears the opened flags but does not close the
    // box or start the animation a second time.
    if (justClosedDialogueBox) {
        return;
    }
    justClosedDialogueBox = true;
    if (dialogueBoxScript) {
        dialogueBoxScript->CloseDialogueBox();
    }
    if (!changing) {
        start(HideInterfaceAnim("DialogueBox"));
    } else if (dialogueBox) {
        dialogueBox->getOrAdd<CanvasGroup>()->alpha = 0;
        dialogueBox->setLocalScale(kDialogueBoxShut);
    }
}

void MainGUI::ShowBigImage(std::string textName, std::string imageName, std::string /*special*/,
                           Ref<PlayfieldObject> otherObject) {
    PlayShowSound();
    HideEverything();
    if (otherObject && otherObject->playfieldObjectAgent && otherObject->playfieldObjectAgent->isPlayer > 0) {
        otherObject->playfieldObjectAgent->worldSpaceGUI->HideEverything();
    }
    ShowMessagePanel(bigImage, bigImageScript->myText, bigImageScript->myImage, textName, imageName);
    bigImageScript->PlaceTextBesidePicture();
    // Stored only after HideEverything, which may close an earlier big image and so stop and clear
    // its opener. Set any sooner, the new opener would be the one stopped.
    bigImageScript->otherObject = otherObject;
    openedBigImage = true;
    start(ShowInterfaceAnim("BigImage"));
}

void MainGUI::ShowBigMessage(std::string textName, std::string imageName, std::string /*special*/,
                             Ref<PlayfieldObject> otherObject) {
    PlayShowSound();
    HideEverything();
    agent->worldSpaceGUI->HideEverything();
    ShowMessagePanel(bigMessage, bigMessageScript->myText, bigMessageScript->myImage, textName, imageName);
    bigMessageScript->otherObject = otherObject;
    openedBigMessage = true;
    start(ShowInterfaceAnim("BigMessage"));
}

// Shared by the big image and the big message. The text is shown exactly as passed in, and an
// empty image name hides the picture. In four-player mode the toolbar makes room for the panel,
// and the matching hide method brings it back.
void MainGUI::ShowMessagePanel(Ref<Node> panel, Ref<Label> text, Ref<Image> image, const std::string& textName,
                               const std::string& imageName) {
    enablePanel(panel);
    if (text) {
        text->text = textName;
    }
    if (image) {
        image->node()->setActive(!imageName.empty());
        if (imageName.empty()) {
            image->sprite = gc->gameResources->gui[0];
        }
    }
    if (gc->fourPlayerMode) {
        HideToolbarAndOtherInfo();
    }
}

// The sound and the toolbar depend on whether the panel was open, so the opened flag must be
// cleared after both have read it.
void MainGUI::HideBigImage() {
    PlayHideSound(openedBigImage);
    stopAndForget(bigImageScript->otherObject);
    if (gc->fourPlayerMode && openedBigImage) {
        ShowToolbarAndOtherInfo();
    }
    openedBigImage = false;
    HideWithAnim(justClosedBigImage, "BigImage");
}

void MainGUI::HideBigMessage() {
    PlayHideSound(openedBigMessage);
    stopAndForget(bigMessageScript->otherObject);
    if (gc->fourPlayerMode && openedBigMessage) {
        ShowToolbarAndOtherInfo();
    }
    openedBigMessage = false;
    HideWithAnim(justClosedBigMessage, "BigMessage");
    // The notification belongs to the main GUI, so its flag is cleared there whichever player's
    // message closes.
    if (gc->mainGUI->questNotification) {
        gc->mainGUI->questNotification->showingBigQuestCompleteMessage = false;
    }
}

void MainGUI::ShowSetSeed(Ref<PlayfieldObject> otherObject) {
    PlayShowSound();
    HideEverything();
    agent->worldSpaceGUI->HideObjectButtons();
    setSeedScript->otherObject = otherObject;
    enablePanel(setSeed);
    if (gc->fourPlayerMode) {
        HideToolbarAndOtherInfo();
    }
    openedSetSeed = true;
    setSeedScript->setSeedText(gc->sessionDataBig->userSetSeed);
    setSeedScript->SelectInputField();
    setSeedScript->start(setSeedScript->SetSeedCoroutine(), "SetSeedCoroutine");
    start(ShowInterfaceAnim("SetSeed"));
}

// With cleanUp false the typed text becomes the seed; with true the stored one stays. For example,
// if "abc" is stored and "AbC" is typed, lower-casing gives "abc", the two match, and nothing is
// stored or announced.
void MainGUI::HideSetSeed(bool cleanUp) {
    if (!setSeed || !setSeedScript) {
        return;
    }
    if (gc->phoneVersion) {
        engine::UiEvents::select({});
    }
    std::string seed = gc->sessionDataBig->userSetSeed;
    if (!cleanUp) {
        seed = setSeedScript->SeedText();
        if (!gc->chineseVersion) {
            seed = toLower(seed);
        }
    }
    if (seed != gc->sessionDataBig->userSetSeed) {
        StoreSeed(seed);
    }
    gc->SetDailyRunText();
    if (setSeedScript->otherObject) {
        setSeedScript->otherObject->StopInteraction();
    }
    PlayHideSound(openedSetSeed);
    stopAndForget(setSeedScript->otherObject);
    if (gc->fourPlayerMode && openedSetSeed) {
        ShowToolbarAndOtherInfo();
    }
    openedSetSeed = false;
    HideWithAnim(justClosedSetSeed, "SetSeed");
}

// The seed is always stored, but only a multiplayer host announces it in chat. An empty seed
// counts as removing it.
void MainGUI::StoreSeed(std::string seed) {
    gc->sessionDataBig->userSetSeed = seed;
    if (!gc->multiplayerMode || !gc->isHostPlayer()) {
        return;
    }
    if (seed.empty()) {
        setSeedScript->setSeedText("");
        agent->objectMult->SendChatAnnouncement("RemovedSeed", "", "");
    } else {
        agent->objectMult->SendChatAnnouncement("AddedSeed", seed, "");
    }
}

void MainGUI::ShowMainMenu() {
    if (gc->proTip && gc->proTip->protipOnScreen) {
        return;
    }
    HideExtraInfoAndMinimap();
    menuGUI->OpenMainMenu();
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
}

void MainGUI::HideMainMenu() {
    menuGUI->CloseMainMenu();
}

// The flag is up for one frame. When closing, onMenu drops only after that frame, so code that
// checks it still sees the menu as open until then.
Routine MainGUI::JustOpenedClosedMenuYield(bool isOpen) {
    justOpenedClosedMenuMult = true;
    co_await nextFrame();
    justOpenedClosedMenuMult = false;
    if (!isOpen) {
        menuGUI->onMenu = false;
    }
}

// Keeps onMenu true for a further 0.1 seconds after closing starts, and leaves it alone on the
// title screen. Afterwards it refreshes the interaction box of each local player.
Routine MainGUI::ClosingMenu() {
    closingMenu = true;
    co_await seconds(0.1F);
    if (!menuGUI->titleScreen) {
        menuGUI->onMenu = false;
    }
    closingMenu = false;
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (!player || !player->localPlayer || !player->interactionHelper) {
            continue;
        }
        InteractionHelper& helper = *player->interactionHelper;
        const Ref<BoxCollider> box = helper.boxCollider2D;
        // A box of any other width has been resized elsewhere and is skipped. One at 1.2, for
        // instance, would otherwise be cut down to 0.98 by the second setSize.
        if (!helper.node()->activeInHierarchy() || !box || box->size().x != kInteractionBoxWidth) {
            continue;
        }
        box->setSize({kInteractionBoxWide, kInteractionBoxWide});
        box->setSize({kInteractionBoxWidth, kInteractionBoxWidth});
        helper.RefreshMe();
    }
}

}  // namespace gorvanth
