// The lessons. Each enters the next step at once, so that a second event of the same kind finds the step moved on,
// then after a short wait opens the box, shows its line in the guide's voice and sets the step again; some send the
// guide on or give what the lesson needs, once.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/buff_display.h"
#include "effects/status_effects.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "items/inv_database.h"
#include "level/spawner_main.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "tutorial/scene_script.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

// All three waits are in seconds. The long one stands between a change of step and the lesson's
// line, and the short one does the same for the lessons that follow the opening of a sheet.
constexpr float kLessonWait = 0.5F;
constexpr float kShortLessonWait = 0.15F;
// Used twice for each give, once before the test for a finished line and once after it, so an item
// appears at least 0.4 seconds after its line was started.
constexpr float kBeforeGiving = 0.2F;

std::string text(std::string_view key) {
    return dialogueText(key);
}

std::string itemName(std::string_view item) {
    return gc->nameDB->GetName(item, "Item");
}

/// The items whose names the phone's texts hold as a bracketed key.
struct ItemPlaceholder {
    const char* item;
    const char* placeholder;
};

// An item without a row here passes through withItem unreplaced, and its bracketed key would then
// show in the line. A phone text that names a new item needs a row of its own.
const ItemPlaceholder kItemPlaceholders[] = {
    {.item = "HackingTool", .placeholder = "[HackingTool]"},
    {.item = "TranquilizerGun", .placeholder = "[TranquilizerGun]"},
    {.item = "WallBypasser", .placeholder = "[WallBypasser]"},
};

/// A phone text with the name of the item in place of its bracketed key.
std::string withItem(std::string_view key, std::string_view item) {
    // For "Tut_M_PurchaseItemA" and "HackingTool", the first row matches and "[HackingTool]" in
    // the text becomes the name that nameDB holds for the tool. Other bracketed keys in the same
    // text would stay, since the rows of other items are passed over.
    std::string line = text(key);
    for (const ItemPlaceholder& row : kItemPlaceholders) {
        if (item == row.item) {
            line = replaceAll(line, row.placeholder, itemName(item));
        }
    }
    return line;
}

/// The purchase lesson's texts: the phone's, and the two halves around the tool's name.
struct PurchaseTexts {
    const char* phone;
    const char* first;
    const char* second;
};

constexpr PurchaseTexts kPurchaseFromTheShop{
    .phone = "Tut_M_PurchaseItemA", .first = "Tut_PurchaseItemA_1", .second = "Tut_PurchaseItemA_2"};
constexpr PurchaseTexts kPurchaseFromTheDead{
    .phone = "Tut_M_PurchaseItemB", .first = "Tut_PurchaseItemB_1", .second = "Tut_PurchaseItemB_2"};

// gc->cinematics is dereferenced without a test, so it must exist before a lesson asks for the
// name of a control.
const Cinematics& controls() {
    return *gc->cinematics;
}

bool switchBuild() {
    return gc->consoleVersion && gc->switchVersion;
}

Routine wait(float time) {
    co_await seconds(time);
}

}  // namespace

// The shape of a lesson

bool Tutorial::keyboardPlayer() const {
    // Without a player agent this is false, and byControls then falls back to the pad's line.
    return agent && agent->controllerType == "Keyboard";
}

// The phone build is tested first, so the kind of controller does not matter there. Callers build
// all three lines before the call, whichever one is returned, so each text key they name is looked
// up on every platform.
std::string Tutorial::byControls(std::string phone, std::string keyboard, std::string pad) const {
    if (gc->phoneVersion) {
        return phone;
    }
    return keyboardPlayer() ? keyboard : pad;
}

// Leaves both the step and the size of the box alone. A lesson that may follow a cut scene has to
// choose the small box before calling this.
void Tutorial::showLesson(std::string line) {
    gc->mainGUI->ShowDialogueBox();
    startLine(Ref<Tutorial>(this), tutorialAgent, std::move(line));
}

// The caller takes its one-shot flag before awaiting this, because the routine is suspended for as
// long as the line is being typed and a second run could start meanwhile.
Routine Tutorial::GiveAfterLine(std::string itemName, int numItems) {
    // Gives the new line time to start, so that a writingText that is not yet set is not taken for
    // a line already finished.
    co_await seconds(kBeforeGiving);
    // A missing dialogue box counts as finished, otherwise the routine would wait forever and the
    // item would not appear.
    co_await until([] { return !gc->dialogueBox || !gc->dialogueBox->writingText; });
    co_await seconds(kBeforeGiving);
    SpawnTutorialItem(std::move(itemName), numItems);
}

void Tutorial::walkGuideTo(Vec2 point) {
    walkTo(tutorialAgent, point);
}

// The lessons, in the order of the steps

Routine Tutorial::TutorialFirstMove() {
    tutorialPart = "InteractDoor";
    // One frame instead of the half second used by most lessons, so the first instruction follows
    // the player's move almost at once.
    co_await nextFrame();
    const std::string door = text("Tut_InteractDoor") + " " + controls().interactText;
    showLesson(byControls(text("Tut_M_InteractDoor"), door, door));
    tutorialPart = "InteractDoor";
}

Routine Tutorial::TutorialInteractDoor() {
    tutorialPart = "RetrieveFromChest";
    co_await seconds(kLessonWait);
    // The first half depends on how the door was passed: destroyed gives the B text, otherwise the
    // A text. The second half is common to both and is left out on the phone.
    const std::string first = text(firstDoorDestroyed ? "Tut_RetrieveItemB_1" : "Tut_RetrieveItemA_1");
    const std::string full = first + "  " + text("Tut_RetrieveItem_2");
    showLesson(byControls(first, full, full));
    tutorialPart = "RetrieveFromChest";
    // The walk is started but not awaited, so the routine may end while the guide is still on the
    // way.
    walkGuideTo({55.5F, 38.6F});
}

Routine Tutorial::TutorialRetrieveFromChest() {
    tutorialPart = "OpenDoor";
    co_await seconds(kLessonWait);
    showLesson(text("Tut_OpenDoor"));
    tutorialPart = "OpenDoor";
    walkGuideTo({55.5F, 40.5F});
}

Routine Tutorial::TutorialOpenDoor() {
    tutorialPart = "PurchaseItem";
    co_await seconds(kLessonWait);
    // A cut scene may have left the large box in place.
    SetDialogueBox("Small");
    // With the shopkeeper dead, the tool is to be picked up from what is left of him.
    const PurchaseTexts& texts = killedShopkeeper ? kPurchaseFromTheDead : kPurchaseFromTheShop;
    // With killedShopkeeper set, this becomes "Tut_PurchaseItemB_1", the tool's name and
    // "Tut_PurchaseItemB_2", while the phone takes "Tut_M_PurchaseItemB" with the name filled in.
    const std::string keys = text(texts.first) + " " + itemName("HackingTool") + " " + text(texts.second);
    showLesson(byControls(withItem(texts.phone, "HackingTool"), keys, keys));
    // Taken before the give sequence's waits, so that a lesson shown again meanwhile gives no second purse.
    if (spawnedMoney) {
        tutorialPart = "PurchaseItem";
        co_return;
    }
    spawnedMoney = true;
    co_await GiveAfterLine("Money", 50);
    tutorialPart = "PurchaseItem";
}

Routine Tutorial::TutorialPurchaseItem() {
    logError("TutorialPurchaseItem");
    tutorialPart = "TargetSomething";
    co_await seconds(kLessonWait);
    const Cinematics& keys = controls();
    const std::string tool = itemName("HackingTool");
    const std::string first = text("Tut_TargetSomething_1") + " " + keys.inventoryText + ".  ";
    const std::string keyboard =
        first + text("Tut_TargetSomethingK_2") + " " + tool + " " + text("Tut_TargetSomethingK_3");
    // The pad's line names the interact control twice, before the tool's name and at the end. The
    // Switch build differs in the fourth piece alone.
    const std::string pad = first + text("Tut_TargetSomethingJ_2") + " " + keys.interactText + " " +
                            text("Tut_TargetSomethingJ_3") + " " + tool + ".  " +
                            text(switchBuild() ? "Tut_TargetSomethingJ_4_NS" : "Tut_TargetSomethingJ_4") + " " +
                            keys.interactText;
    showLesson(byControls(withItem("Tut_M_TargetSomething", "HackingTool"), keyboard, pad));
    tutorialPart = "TargetSomething";
}

Routine Tutorial::TutorialTargetSomething() {
    tutorialPart = "OpenQuestSheet";
    co_await seconds(kLessonWait);
    // Until the player walks through, the guide says that the doors are open, where the last lesson's line, which
    // still asked for them, would stand.
    if (agent && agent->tr->position().x > 45) {
        showLesson(dialogueText("Tut_DoorsOpened"));
    }
    // There is no time limit on this wait. A player at x = 50 sees the line about the doors and
    // the routine stays here until x has fallen to 45; a player already at 44 goes straight on to
    // the quest sheet. Losing the agent also ends the wait.
    co_await until([this] { return !agent || agent->tr->position().x <= 45; });
    // Shown once: a later run of this routine still waits and places the guide, but does not
    // repeat the line.
    if (!showedOpenQuestSheetDialogue) {
        showedOpenQuestSheetDialogue = true;
        const std::string sheet = text("Tut_OpenQuestSheet") + " " + controls().questSheetText;
        showLesson(byControls(text("Tut_M_OpenQuestSheet"), sheet, sheet));
    }
    tutorialPart = "OpenQuestSheet";
    // The guide waits for the player at the next lesson's place.
    constexpr Vec2 kQuestSheetSpot{32.4F, 53};
    // Only x is compared, and exactly. A guide already standing at 32.4 is left alone, so a
    // repeated run does not play the effects and the sound again.
    if (tutorialAgent && tutorialAgent->tr->position().x != kQuestSheetSpot.x) {
        const Vec3 from = tutorialAgent->tr->position();
        gc->spawnerMain->SpawnParticleEffect("Spawn", from, 0);
        // The old position was saved first, so one effect marks where the guide vanishes and the
        // other where it appears. Its z is kept.
        tutorialAgent->tr->setPosition({kQuestSheetSpot, from.z});
        gc->spawnerMain->SpawnParticleEffect("Spawn", tutorialAgent->tr->position(), 0);
        gc->audioHandler->Play(tutorialAgent, "SpawnOnClients");
    }
}

Routine Tutorial::TutorialOpenQuestSheet() {
    tutorialPart = "OpenObjectInfo";
    co_await seconds(kShortLessonWait);
    // The same kind of wait as in the lesson before, with the limit further on: the player must
    // have come to x = 38.5 or less.
    co_await until([this] { return !agent || agent->tr->position().x <= 38.5F; });
    if (!showedOpenObjectInfoDialogue) {
        showedOpenObjectInfoDialogue = true;
        const std::string info = text("Tut_OpenObjectInfo") + " " + controls().extraInfoText;
        showLesson(byControls(text("Tut_M_OpenObjectInfo"), info, info));
    }
    tutorialPart = "OpenObjectInfo";
}

Routine Tutorial::TutorialOpenObjectInfo() {
    tutorialPart = "UseItemInToolbar";
    co_await seconds(kLessonWait);
    const std::string first = text("Tut_UseItemInToolbar_1") + " " + itemName("WallBypasser") + ".  ";
    // Xbox and PS4 builds have texts of their own. Everything else, a Switch build or a pad on a
    // computer included, gets the last one.
    const char* padKey = gc->consoleVersion && gc->xboxVersion  ? "Tut_UseItemInToolbarJ_2"
                         : gc->consoleVersion && gc->ps4Version ? "Tut_UseItemInToolbarJDirectional_3"
                                                                : "Tut_UseItemInToolbarJDirectional_2";
    showLesson(byControls(withItem("Tut_M_UseItemInToolbar", "WallBypasser"), first + text("Tut_UseItemInToolbarK_2"),
                          first + text(padKey)));
    co_await seconds(kBeforeGiving);
    co_await until([] { return !gc->dialogueBox || !gc->dialogueBox->writingText; });
    co_await seconds(kBeforeGiving);
    // The flag is tested after the waits here, yet the test, the setting and the spawn run without
    // a suspension between them, so two overlapping runs still give one item.
    if (!spawnedWallBypasserInitial) {
        spawnedWallBypasserInitial = true;
        SpawnTutorialItem("WallBypasser", 1);
    }
    tutorialPart = "UseItemInToolbar";
}

Routine Tutorial::TutorialUseItemInToolbar() {
    tutorialPart = "OpenRedDoor";
    co_await seconds(kLessonWait);
    // The step may have moved on during the half second. The routine then ends without showing an
    // outdated line, setting the step back or sending the guide on.
    if (tutorialPart != "OpenRedDoor") {
        co_return;
    }
    showLesson(text("Tut_OpenRedDoor"));
    tutorialPart = "OpenRedDoor";
    walkGuideTo({32.1F, 55.9F});
}

Routine Tutorial::TutorialOpenRedDoor() {
    tutorialPart = "MeleeTarget";
    co_await seconds(kLessonWait);
    SetDialogueBox("Small");
    showLesson(byControls(text("Tut_M_MeleeTarget"), text("Tut_MeleeTargetK"),
                          text("Tut_MeleeTargetJ") + " " + controls().attackText));
    tutorialPart = "MeleeTarget";
}

Routine Tutorial::TutorialMeleeTarget() {
    tutorialPart = "MeleeTargetWithWeapon";
    co_await seconds(kLessonWait);
    showLesson(byControls(text("Tut_M_MeleeTargetWithWeapon"), text("Tut_MeleeTargetWithWeapon"),
                          text("Tut_MeleeTargetWithWeapon")));
    if (!gaveBaseballBat) {
        gaveBaseballBat = true;
        SpawnTutorialItem("BaseballBat", 100);
    }
    tutorialPart = "MeleeTargetWithWeapon";
    // Keeps the answer of beatUpAgent half a second behind the lesson's own line and the bat.
    co_await seconds(kLessonWait);
    if (beatUpAgent) {
        beatUpAgent->Say(text("Tut_BeatUpAgentLine_1"));
    }
}

Routine Tutorial::TutorialMeleeTargetWithWeapon() {
    tutorialPart = "CycleWeapon";
    co_await seconds(kLessonWait);
    const Cinematics& keys = controls();
    showLesson(byControls(withItem("Tut_M_CycleWeapon", "TranquilizerGun"), text("Tut_CycleWeaponK"),
                          text("Tut_CycleWeaponJ") + " " + keys.cycleWeapon1Text + ", " + keys.cycleWeapon2Text));
    if (!gaveTranquilizerGun) {
        gaveTranquilizerGun = true;
        SpawnTutorialItem("TranquilizerGun", 10);
    }
    tutorialPart = "CycleWeapon";
    if (beatUpAgent) {
        beatUpAgent->Say(text("Tut_BeatUpAgentLine_2"));
        // Set after the tranquilizer gun has been spawned, so the flight does not begin before the
        // player has been given the means for the coming lesson.
        beatUpAgent->mustFlee = true;
    }
}

Routine Tutorial::TutorialCycleWeapon() {
    tutorialPart = "TranquilizeTarget";
    co_await seconds(kLessonWait);
    // The phone has no line of its own here: its player is told by the kind of controller held.
    showLesson(keyboardPlayer() ? text("Tut_TranquilizeTargetK")
                                : text(switchBuild() ? "Tut_TranquilizeTargetJ_NS" : "Tut_TranquilizeTargetJ"));
    tutorialPart = "TranquilizeTarget";
}

Routine Tutorial::TutorialTranquilizeTarget() {
    tutorialPart = "UseKeyOnDoor";
    co_await seconds(kLessonWait);
    // Read after the wait, so it reflects the state at the moment the line is chosen. A missing
    // beatUpAgent counts as not knocked out and leads to the B text, which the phone shows above
    // its usual line and the others in place of the A half.
    const bool knockedOut = beatUpAgent && beatUpAgent->KnockedOut();
    const std::string phone =
        knockedOut ? text("Tut_M_UseKeyOnDoorA") : text("Tut_UseKeyOnDoorB_1") + "\n" + text("Tut_M_UseKeyOnDoorA");
    const std::string keys =
        text(knockedOut ? "Tut_UseKeyOnDoorA_1" : "Tut_UseKeyOnDoorB_1") + "  " + text("Tut_UseKeyOnDoor_2");
    showLesson(byControls(phone, keys, keys));
    tutorialPart = "UseKeyOnDoor";
    if (beatUpAgent) {
        beatUpAgent->SayDialogue("BeatUpAgentFinished");
    }
    walkGuideTo({41.7F, 61.6F});
}

Routine Tutorial::TutorialUseKeyOnDoor() {
    tutorialPart = "LoseHealth";
    co_await seconds(kLessonWait);
    showLesson(text("Tut_LoseHealth"));
    tutorialPart = "LoseHealth";
    walkGuideTo({43.4F, 62.9F});
}

Routine Tutorial::TutorialLoseHealth() {
    tutorialPart = "QuickHealth";
    co_await seconds(kLessonWait);
    // Without the permit there is no line, laugh or food, but the step set above stays
    // "QuickHealth".
    if (!steppedNearLaser) {
        co_return;
    }
    // The permit is used up before the routine can suspend again, so a second run returns at the
    // test above unless something sets it anew.
    steppedNearLaser = false;
    gc->mainGUI->ShowDialogueBox();
    gc->audioHandler->Play(tutorialAgent, "AgentLaugh");
    const std::string eat = text("Tut_UseQuickHealth") + " " + controls().useHealthText;
    showLesson(byControls(text("Tut_M_UseQuickHealth"), eat, eat));
    // Written before the food's waits. The player can move the step on while the line is still
    // being typed, and nothing after the give writes it back.
    tutorialPart = "QuickHealth";
    if (!spawnedBaconCheeseburger) {
        spawnedBaconCheeseburger = true;
        // SpawnTutorialItem puts this at (48, 62) and the rocks of the next lesson beside it at
        // (47, 62), wherever the player stands.
        co_await GiveAfterLine("BaconCheeseburger", 1);
    }
}

Routine Tutorial::TutorialQuickHealth() {
    tutorialPart = "ThrowItemAtTarget";
    co_await seconds(kLessonWait);
    gc->mainGUI->ShowDialogueBox();
    // Either flag lets the line appear, and both are cleared together so that one occasion shows
    // it once. With neither set, the box still opens and the rocks are still given.
    if (steppedNearLaser || enteringTutorialQuickHealth) {
        steppedNearLaser = false;
        enteringTutorialQuickHealth = false;
        showLesson(text("Tut_ThrowItemAtTarget"));
    }
    if (!spawnedRock) {
        spawnedRock = true;
        co_await GiveAfterLine("Rock", 10);
    }
    tutorialPart = "ThrowItemAtTarget";
}

Routine Tutorial::TutorialThrowItemAtTarget() {
    tutorialPart = "UseSpecialAbility";
    co_await seconds(kLessonWait);
    showLesson(byControls(text("Tut_M_UseSpecialAbility"), text("Tut_UseSpecialAbilityK"),
                          text("Tut_UseSpecialAbilityJ") + " " + controls().specialAbilityText));
    co_await until([] { return !gc->dialogueBox || !gc->dialogueBox->writingText; });
    // The agent may have gone during the waits. Testing it together with the flag leaves the flag
    // clear in that case, so a later run can still give the ability.
    if (!gaveSpecialAbility && agent) {
        gaveSpecialAbility = true;
        agent->statusEffects->GiveSpecialAbility("TutorialAbility");
        co_await wait(kBeforeGiving);
        // The agent is tested again because the routine was suspended since the last test, and a
        // player without a buff display is passed over.
        if (agent && agent->inventory->buffDisplay) {
            agent->inventory->buffDisplay->AddSpecialAbility();
        }
    }
    tutorialPart = "UseSpecialAbility";
}

Routine Tutorial::TutorialUseSpecialAbility() {
    tutorialPart = "OpenCharacterSheet";
    co_await seconds(kLessonWait);
    gc->audioHandler->Play(tutorialAgent, "AgentLaugh");
    const std::string sheet = text("Tut_OpenCharacterSheet") + " " + controls().characterSheetText;
    showLesson(byControls(text("Tut_M_OpenCharacterSheet"), sheet, sheet));
    tutorialPart = "OpenCharacterSheet";
}

Routine Tutorial::TutorialOpenCharacterSheet() {
    tutorialPart = "Teleport";
    co_await seconds(kShortLessonWait);
    const Cinematics& keys = controls();
    // Both key lines start by naming the quest sheet's control; the pad's goes on to name the
    // interact control as well.
    const std::string first = text("Tut_Teleport_1") + " " + keys.questSheetText + ".  ";
    showLesson(byControls(text("Tut_M_Teleport"), first + text("Tut_TeleportK_2"),
                          first + text("Tut_TeleportJ_2") + " " + keys.interactText + "."));
    if (!gaveKey) {
        gaveKey = true;
        // SpawnTutorialItem treats "Key" specially: it fills in the chunk, sector and contents
        // that tie the key to its door, and lays it at a fixed place instead of near the player.
        SpawnTutorialItem("Key", 1);
    }
    tutorialPart = "Teleport";
}

Routine Tutorial::TutorialTeleported() {
    tutorialPart = "QuickTeleport";
    co_await seconds(kLessonWait);
    // Starts with a space because it is joined directly to the keyboard's or the pad's first half.
    const std::string rest = " " + controls().quickTeleportText + ". " + text("Tut_QuickTeleport_2");
    showLesson(byControls(text("Tut_M_QuickTeleport"), text("Tut_QuickTeleportK_1") + rest,
                          text("Tut_QuickTeleportJ_1") + rest));
    tutorialPart = "QuickTeleport";
}

Routine Tutorial::TutorialQuickTeleported() {
    tutorialPart = "CompleteMission";
    co_await seconds(kLessonWait);
    showLesson(text("Tut_CompleteMission"));
    tutorialPart = "CompleteMission";
    walkGuideTo({43.4F, 70.4F});
}

Routine Tutorial::TutorialCompletedMission() {
    tutorialPart = "ExitTutorial";
    co_await seconds(kLessonWait);
    // Chosen again for the same reason as in the purchase lesson, before the line is started.
    SetDialogueBox("Small");
    showLesson(text("Tut_ExitTutorial_7"));
    tutorialPart = "ExitTutorial";
}

}  // namespace gorvanth
