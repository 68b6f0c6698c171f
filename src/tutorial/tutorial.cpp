// The tutorial's step machine: the events that the game reports, each acting in its own steps only, the per-frame
// watch of the steps that end where the player stands or by what it carries, and the re-showing of a lesson.
#include "tutorial/tutorial.h"

#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_handle.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

namespace {

/// Beyond this line, in two steps, the lasers' lesson puts the player and loose items back.
constexpr float kLaserLine = 63.26F;
/// How far the player walks, in x and y together, before the move lesson counts it as a move.
constexpr float kFirstMoveDistance = 2.56F;

bool inTutorialLevel() {
    return gc->levelType == "Tutorial";
}

// An agent that is gone holds nothing, so a step that waits for an item goes on waiting.
bool holds(const Ref<Agent>& agent, std::string_view itemName) {
    return agent && agent->inventory->HasItem(itemName);
}

// Needs a living agent. The watch may call it freely because onUpdate returns early while there is
// none.
Vec2 where(const Ref<Agent>& agent) {
    return agent->tr->position().xy();
}

/// The steps that end by where the player stands or what it carries, and the handler each calls.
struct WatchedStep {
    // Compared with tutorialPart by its text, so the spelling must match exactly; a name that
    // matches no step leaves its row idle without any message.
    const char* step;
    // Asked only while its own step is current and the player's agent exists, which is why the
    // conditions below read the agent's position without testing it first.
    bool (*reached)(const Tutorial& tutorial);
    void (Tutorial::*handler)();
};

// A step has at most one row here, since the search stops at the first match. The steps without a
// row end by a reported event instead. The chest and shop rows look at the inventory alone:
// carrying a Lockpick or a HackingTool is enough, wherever it came from.
const WatchedStep kWatchedSteps[] = {
    {.step = "FirstMove",
     .reached =
         [](const Tutorial& t) {
             // A start position of zero counts as not yet recorded, and the step cannot end until
             // it is set. From a start at (10, 10), standing at (12, 11) is about 2.24 away and
             // not enough, while (12, 12) is about 2.83 away and ends the step.
             return t.agentInitialPosition != Vec3() &&
                    distance(where(t.agent), t.agentInitialPosition.xy()) > kFirstMoveDistance;
         },
     .handler = &Tutorial::FirstMove},
    {.step = "RetrieveFromChest",
     .reached = [](const Tutorial& t) { return holds(t.agent, "Lockpick"); },
     .handler = &Tutorial::RetrieveFromChest},
    {.step = "PurchaseItem",
     .reached = [](const Tutorial& t) { return holds(t.agent, "HackingTool"); },
     .handler = &Tutorial::PurchaseItem},
    {.step = "UseItemInToolbar",
     .reached = [](const Tutorial& t) { return where(t.agent).x <= 41 && where(t.agent).y >= 50.5F; },
     .handler = &Tutorial::UseItemInToolbar},
    {.step = "Teleport",
     .reached = [](const Tutorial& t) { return where(t.agent).x >= 52 && where(t.agent).y <= 35; },
     .handler = &Tutorial::Teleported},
    {.step = "QuickTeleport",
     .reached =
         [](const Tutorial& t) { return where(t.agent).x >= 45 && where(t.agent).y >= 62 && holds(t.agent, "Key"); },
     .handler = &Tutorial::QuickTeleported},
};

/// The lesson that a re-show starts for each step: the one that entered it.
struct ReShow {
    const char* step;
    // A pointer to the method that makes the routine, not a routine itself, so that every re-show
    // gets a fresh one that runs from its beginning.
    Routine (Tutorial::*lesson)();
    RoutineName name;
    // Puts flags into the state the lesson should find, just before it is started. Left null, the
    // lesson starts with the flags as they stand.
    void (*before)(Tutorial& tutorial) = nullptr;
};

// Each row is shifted by one step: during "OpenDoor" the re-show runs TutorialRetrieveFromChest,
// the same lesson that ran when the chest step ended. A step inserted into the sequence therefore
// needs a row of its own and also a new lesson in the row of the step after it.
const ReShow kReShows[] = {
    {.step = "FirstMove", .lesson = &Tutorial::TutorialCinematic1, .name = "TutorialCinematic1"},
    {.step = "InteractDoor", .lesson = &Tutorial::TutorialFirstMove, .name = "TutorialFirstMove"},
    {.step = "RetrieveFromChest", .lesson = &Tutorial::TutorialInteractDoor, .name = "TutorialInteractDoor"},
    {.step = "OpenDoor", .lesson = &Tutorial::TutorialRetrieveFromChest, .name = "TutorialRetrieveFromChest"},
    {.step = "PurchaseItem", .lesson = &Tutorial::TutorialOpenDoor, .name = "TutorialOpenDoor"},
    {.step = "TargetSomething", .lesson = &Tutorial::TutorialPurchaseItem, .name = "TutorialPurchaseItem"},
    {.step = "OpenQuestSheet",
     .lesson = &Tutorial::TutorialTargetSomething,
     .name = "TutorialTargetSomething",
     .before = [](Tutorial& t) { t.showedOpenQuestSheetDialogue = false; }},
    {.step = "OpenObjectInfo",
     .lesson = &Tutorial::TutorialOpenQuestSheet,
     .name = "TutorialOpenQuestSheet",
     .before = [](Tutorial& t) { t.showedOpenObjectInfoDialogue = false; }},
    {.step = "UseItemInToolbar", .lesson = &Tutorial::TutorialOpenObjectInfo, .name = "TutorialOpenObjectInfo"},
    {.step = "OpenRedDoor", .lesson = &Tutorial::TutorialUseItemInToolbar, .name = "TutorialUseItemInToolbar"},
    {.step = "MeleeTarget", .lesson = &Tutorial::TutorialOpenRedDoor, .name = "TutorialOpenRedDoor"},
    {.step = "MeleeTargetWithWeapon", .lesson = &Tutorial::TutorialMeleeTarget, .name = "TutorialMeleeTarget"},
    {.step = "CycleWeapon",
     .lesson = &Tutorial::TutorialMeleeTargetWithWeapon,
     .name = "TutorialMeleeTargetWithWeapon"},
    {.step = "TranquilizeTarget", .lesson = &Tutorial::TutorialCycleWeapon, .name = "TutorialCycleWeapon"},
    {.step = "UseKeyOnDoor", .lesson = &Tutorial::TutorialTranquilizeTarget, .name = "TutorialTranquilizeTarget"},
    {.step = "LoseHealth", .lesson = &Tutorial::TutorialUseKeyOnDoor, .name = "TutorialUseKeyOnDoor"},
    {.step = "QuickHealth",
     .lesson = &Tutorial::TutorialLoseHealth,
     .name = "TutorialLoseHealth",
     .before = [](Tutorial& t) { t.steppedNearLaser = true; }},
    {.step = "ThrowItemAtTarget",
     .lesson = &Tutorial::TutorialQuickHealth,
     .name = "TutorialQuickHealth",
     .before = [](Tutorial& t) { t.steppedNearLaser = true; }},
    {.step = "UseSpecialAbility", .lesson = &Tutorial::TutorialThrowItemAtTarget, .name = "TutorialThrowItemAtTarget"},
    {.step = "OpenCharacterSheet", .lesson = &Tutorial::TutorialUseSpecialAbility, .name = "TutorialUseSpecialAbility"},
    {.step = "Teleport", .lesson = &Tutorial::TutorialOpenCharacterSheet, .name = "TutorialOpenCharacterSheet"},
    {.step = "QuickTeleport", .lesson = &Tutorial::TutorialTeleported, .name = "TutorialTeleported"},
    {.step = "CompleteMission", .lesson = &Tutorial::TutorialQuickTeleported, .name = "TutorialQuickTeleported"},
    {.step = "ExitTutorial", .lesson = &Tutorial::TutorialCompletedMission, .name = "TutorialCompletedMission"},
};

void showTouchButton(const Ref<TouchButton>& button) {
    if (button) {
        button->node()->setActive(true);
    }
}

}  // namespace

// Lessons run as routines of this component, whether an event, the watch or a re-show asks for
// them. The routine is moved in, so the caller's object is used up.
void Tutorial::run(Routine routine, RoutineName name) {
    start(std::move(routine), name);
}

// Life cycle

void Tutorial::onStart() {
    tutorialPeopleKilled = 0;
    // This first value has no row in the watch or re-show table, so both stay idle until
    // tutorialPart is set to a step they know.
    tutorialPart = "Move";
    run(WaitForPlayerAgent(), "WaitForPlayerAgent");
}

// Two waits, because the first player agent to appear may be the placeholder named
// "TempPlayerAgent", which must not be watched. The second wait also ends if the agent disappears;
// agent is then left empty and onUpdate has nothing to watch.
Routine Tutorial::WaitForPlayerAgent() {
    co_await until([] { return static_cast<bool>(gc->playerAgent); });
    co_await until([] { return !gc->playerAgent || gc->playerAgent->node()->name != "TempPlayerAgent"; });
    agent = gc->playerAgent;
}

void Tutorial::onDisable() {
    const Ref<UIHandle> touch = UIHandle::Instance;
    // Both buttons have to exist before either is shown; without a touch interface this part is
    // passed over.
    if (touch && touch->backpackTouchBtn && touch->skillpackTouchBtn) {
        showTouchButton(touch->backpackTouchBtn);
        showTouchButton(touch->skillpackTouchBtn);
    }
    // The panel of the controls belongs to the tutorial's scene, though it stands in the player's interface, which
    // outlives the floor: it goes with the tutorial, also when the tutorial is skipped before its button is pressed.
    if (TutorialPanel) {
        TutorialPanel->setActive(false);
    }
}

void Tutorial::onUpdate() {
    // The watches below read the agent without testing it, so they depend on this guard. It also
    // covers the frames before WaitForPlayerAgent has filled it in.
    if (!agent || !inTutorialLevel()) {
        return;
    }
    watchStep();
    watchLaserLine();
    watchRocks();
    keepGuideAwake();
}

// Looks at the current step's row alone and calls its handler in every frame in which the
// condition holds. The handler changes no step itself, so the calls end only when tutorialPart
// moves on or the condition stops being true.
void Tutorial::watchStep() {
    for (const WatchedStep& row : kWatchedSteps) {
        if (tutorialPart == row.step) {
            if (row.reached(*this)) {
                (this->*row.handler)();
            }
            return;
        }
    }
}

// Works in every step, not just in the lasers' lesson, and reports again each frame for as long as
// the player or an item is beyond the line.
void Tutorial::watchLaserLine() {
    if (where(agent).y > kLaserLine) {
        SteppedNearLaser();
    }
    // The size is read anew on each pass, so the index stays within the list even if handling an
    // item changes its length.
    for (int i = 0; i < gc->itemList.size(); ++i) {
        const Ref<Item> item = gc->itemList[i];
        if (item && item->tr->position().y > kLaserLine) {
            ItemNearLaser(item);
        }
    }
}

// Two flags turn the inventory into a single event. The first frame with a rock sets
// pickedUpRocks; the first later frame without one sets droppedRocks and starts the routine,
// however the rocks left the inventory. A player who never had a rock triggers nothing, and a
// second loss is ignored while droppedRocks stays set.
void Tutorial::watchRocks() {
    if (tutorialPart != "ThrowItemAtTarget") {
        return;
    }
    if (holds(agent, "Rock")) {
        pickedUpRocks = true;
    } else if (pickedUpRocks && !droppedRocks) {
        droppedRocks = true;
        run(TutorialDroppedRocks(), "TutorialDroppedRocks");
    }
}

/// The guide is always on camera, and keeps its after-frame work while its brain is off.
void Tutorial::keepGuideAwake() {
    if (!tutorialAgent) {
        return;
    }
    tutorialAgent->onCamera = true;
    if (!tutorialAgent->brain->active) {
        tutorialAgent->AgentLateUpdate();
    }
}

// Does not change tutorialPart itself. A step that has no row, such as the initial "Move", is left
// alone.
void Tutorial::StartCurrentPart() {
    for (const ReShow& row : kReShows) {
        if (tutorialPart == row.step) {
            if (row.before) {
                row.before(*this);
            }
            run((this->*row.lesson)(), row.name);
            return;
        }
    }
}

// Events

void Tutorial::InteractedDoor() {
    // One report serves two steps: the first door goes straight to its lesson, while the red door
    // takes the path that may play a scene first.
    if (tutorialPart == "InteractDoor") {
        run(TutorialInteractDoor(), "TutorialInteractDoor");
    } else if (tutorialPart == "OpenRedDoor") {
        OpenedRedDoor();
    }
}

void Tutorial::OpenedRedDoor() {
    if (tutorialPart != "OpenRedDoor") {
        return;
    }
    // The first opening leads to the scene and not to the lesson. The flag is only read here, and
    // once it is set an opening goes directly to the lesson.
    if (!didMeetBeatUpAgent) {
        MeetBeatUpAgentCinematic();
    } else {
        run(TutorialOpenRedDoor(), "TutorialOpenRedDoor");
    }
}

// Breaking a door counts as opening it, so a player who smashes through is not stuck in the step.
// During "RetrieveFromChest" the door's own step is already over, so the destruction is only
// recorded and no lesson starts.
void Tutorial::DestroyedDoor() {
    if (tutorialPart == "InteractDoor") {
        firstDoorDestroyed = true;
        run(TutorialInteractDoor(), "TutorialInteractDoor");
    } else if (tutorialPart == "RetrieveFromChest") {
        firstDoorDestroyed = true;
    } else if (tutorialPart == "OpenRedDoor") {
        OpenedRedDoor();
    }
}

void Tutorial::OpenedDoor() {
    if (tutorialPart != "OpenDoor") {
        return;
    }
    // Same choice as at the red door: the scene while its flag is unset, afterwards the lesson
    // alone.
    if (!didCombustionCinematic) {
        CombustionCinematic();
    } else {
        run(TutorialOpenDoor(), "TutorialOpenDoor");
    }
}

void Tutorial::TargetSomething() {
    if (tutorialPart == "TargetSomething") {
        run(TutorialTargetSomething(), "TutorialTargetSomething");
    }
}

void Tutorial::OpenedInterface(std::string interfaceType) {
    const MainGUI& gui = *gc->mainGUI;
    // The two sheets must also be marked as opened in player 1's interface, so a report with the
    // right type but no such mark does nothing. "ObjectInfo" has no such mark to meet and goes by
    // its type and step.
    if (gui.openedCharacterSheet && interfaceType == "CharacterSheet" && tutorialPart == "OpenCharacterSheet") {
        run(TutorialOpenCharacterSheet(), "TutorialOpenCharacterSheet");
    } else if (gui.openedQuestSheet && interfaceType == "QuestSheet" && tutorialPart == "OpenQuestSheet") {
        run(TutorialOpenQuestSheet(), "TutorialOpenQuestSheet");
    } else if (interfaceType == "ObjectInfo" && tutorialPart == "OpenObjectInfo") {
        run(TutorialOpenObjectInfo(), "TutorialOpenObjectInfo");
    }
}

// A second way to the lesson that OpenedInterface starts for "QuestSheet", here without asking the
// interface. Whichever report arrives after the step has moved on is ignored.
void Tutorial::OpenedQuestSheet() {
    if (tutorialPart == "OpenQuestSheet") {
        run(TutorialOpenQuestSheet(), "TutorialOpenQuestSheet");
    }
}

void Tutorial::MeleeTarget(Ref<Agent> myAgent) {
    const bool bouncer = myAgent && myAgent->agentName() == "Bouncer";
    if (tutorialPart == "MeleeTarget" && bouncer) {
        run(TutorialMeleeTarget(), "TutorialMeleeTarget");
        // Leaving here makes one blow count for one step only. Otherwise a hit with the bat could
        // also pass the test below if the lesson had already moved the step on.
        return;
    }
    // With no player agent the weapon stays empty, and the hit then cannot count as one made with
    // the bat.
    const Shared<InvItem> weapon = agent ? agent->inventory->equippedWeapon : Shared<InvItem>();
    if (tutorialPart == "MeleeTargetWithWeapon" && bouncer && weapon && weapon->invItemName == "BaseballBat") {
        run(TutorialMeleeTargetWithWeapon(), "TutorialMeleeTargetWithWeapon");
    }
}

void Tutorial::CycleWeapon() {
    // Asks whether the gun is carried, not whether it is the weapon now in hand.
    if (tutorialPart == "CycleWeapon" && holds(agent, "TranquilizerGun")) {
        run(TutorialCycleWeapon(), "TutorialCycleWeapon");
    }
}

// Does not look at the step: the death of the Shopkeeper or the Bouncer starts its routine at any
// point of the tutorial. Players and the ResistanceLeader are sorted out first, and any other
// agent's death has no effect.
void Tutorial::KillAgent(Ref<Agent> myAgent) {
    if (!myAgent || myAgent->isPlayer != 0 || myAgent->agentName() == "ResistanceLeader") {
        return;
    }
    if (myAgent->agentName() == "Shopkeeper") {
        run(TutorialKilledShopkeeper(), "TutorialKilledShopkeeper");
    } else if (myAgent->agentName() == "Bouncer") {
        run(TutorialKilledBouncer(), "TutorialKilledBouncer");
    }
}

// Goes by the target's name alone, so a Bouncer tranquilized in any step starts the lesson.
void Tutorial::TranquilizeTarget(Ref<Agent> myAgent) {
    if (myAgent && myAgent->agentName() == "Bouncer") {
        run(TutorialTranquilizeTarget(), "TutorialTranquilizeTarget");
    }
}

void Tutorial::UseKeyOnDoor() {
    if (tutorialPart == "UseKeyOnDoor") {
        run(TutorialUseKeyOnDoor(), "TutorialUseKeyOnDoor");
    }
}

// In its own step the damage starts the lesson, with steppedNearLaser set beforehand as the
// re-show does for the two steps that follow. In the last two steps it is only noted in
// lostHealthGenerator; elsewhere it is ignored.
void Tutorial::LoseHealth() {
    if (tutorialPart == "LoseHealth") {
        steppedNearLaser = true;
        run(TutorialLoseHealth(), "TutorialLoseHealth");
    } else if (oneOf(tutorialPart, {"CompleteMission", "ExitTutorial"})) {
        lostHealthGenerator = true;
    }
}

// Takes effect once, in whatever step it comes. The flag is set before the lesson starts, so a
// second report returns at once. A re-show is not held back by it, since StartCurrentPart starts
// the lesson directly.
void Tutorial::QuickHealth() {
    if (didQuickHealth) {
        return;
    }
    steppedNearLaser = true;
    didQuickHealth = true;
    enteringTutorialQuickHealth = true;
    run(TutorialQuickHealth(), "TutorialQuickHealth");
}

void Tutorial::ThrowItemAtTarget() {
    // A throw made while the tutorial still waits for the player to be hurt gets a routine of its
    // own instead of the throwing lesson.
    if (tutorialPart == "LoseHealth") {
        run(TutorialDidntTakeLaserDamage(), "TutorialDidntTakeLaserDamage");
    } else if (tutorialPart == "ThrowItemAtTarget") {
        run(TutorialThrowItemAtTarget(), "TutorialThrowItemAtTarget");
    }
}

void Tutorial::UsedSpecialAbility() {
    if (tutorialPart == "UseSpecialAbility") {
        run(TutorialUseSpecialAbility(), "TutorialUseSpecialAbility");
    }
}

void Tutorial::CompleteMission() {
    // Two steps are accepted, so a report that comes during "ExitTutorial" is still handled: by
    // the scene while didExitTutorialCinematic is unset, by the lesson after that.
    if (!oneOf(tutorialPart, {"CompleteMission", "ExitTutorial"})) {
        return;
    }
    if (!didExitTutorialCinematic) {
        ExitTutorialCinematic();
    } else {
        run(TutorialCompletedMission(), "TutorialCompletedMission");
    }
}

// This and the three reports after it help a player whose means for the current step are used up
// or blocked. Each is tied to the step that needs those means, and no flag limits it, so every
// report within that step starts its routine again.
void Tutorial::OutOfWallBypassers() {
    if (tutorialPart == "UseItemInToolbar") {
        run(TutorialOutOfWallBypassers(), "TutorialOutOfWallBypassers");
    }
}

void Tutorial::WallBypasserBlocked() {
    if (tutorialPart == "UseItemInToolbar") {
        run(TutorialWallBypasserBlocked(), "TutorialWallBypasserBlocked");
    }
}

void Tutorial::OutOfMelee() {
    if (tutorialPart == "MeleeTargetWithWeapon") {
        run(TutorialOutOfMelee(), "TutorialOutOfMelee");
    }
}

void Tutorial::OutOfMeds() {
    if (tutorialPart == "QuickHealth") {
        run(TutorialOutOfMeds(), "TutorialOutOfMeds");
    }
}

// Tied to no step and limited by no flag: each report starts the routine.
void Tutorial::BlewUpTV() {
    run(TutorialBlewUpTV(), "TutorialBlewUpTV");
}

// This and the two reactions below work in any step, for the ResistanceLeader only. Their
// "already" flags are read here but not set, so a repeat is ignored only once the flag has been
// set elsewhere.
void Tutorial::TranquilizedResistanceLeader(Ref<Agent> myAgent) {
    if (myAgent && myAgent->agentName() == "ResistanceLeader" && !tranquilizedResistanceLeaderAlready) {
        run(TutorialTranquilizedResistanceLeader(), "TutorialTranquilizedResistanceLeader");
    }
}

void Tutorial::RockedResistanceLeader(Ref<Agent> myAgent) {
    if (myAgent && myAgent->agentName() == "ResistanceLeader" && !rockedResistanceLeaderAlready) {
        run(TutorialRockedResistanceLeader(), "TutorialRockedResistanceLeader");
    }
}

void Tutorial::BananaPeeledResistanceLeader(Ref<Agent> myAgent) {
    if (myAgent && myAgent->agentName() == "ResistanceLeader" && !bananaPeeledResistanceLeaderAlready) {
        run(TutorialBananaPeeledResistanceLeader(), "TutorialBananaPeeledResistanceLeader");
    }
}

// No lesson waits for these.
void Tutorial::ShootTarget(Ref<Agent> /*myAgent*/) {}
void Tutorial::OutOfBullets() {}
void Tutorial::CombineItems() {}
void Tutorial::BreakOwned() {}

// From the watch

void Tutorial::FirstMove() {
    // watchStep has matched the step already. The handlers test it again because they can also be
    // called from outside the watch, where a call out of turn must not start a lesson.
    if (tutorialPart == "FirstMove") {
        run(TutorialFirstMove(), "TutorialFirstMove");
    }
}

void Tutorial::RetrieveFromChest() {
    if (tutorialPart == "RetrieveFromChest") {
        run(TutorialRetrieveFromChest(), "TutorialRetrieveFromChest");
    }
}

void Tutorial::PurchaseItem() {
    logError("TutorialPurchaseItem");
    if (tutorialPart == "PurchaseItem") {
        run(TutorialPurchaseItem(), "TutorialPurchaseItem");
    }
}

void Tutorial::UseItemInToolbar() {
    // Called once the player stands at x 41 or less and y 50.5 or more: (40, 51) counts, (40, 50)
    // does not. How the player got there is not asked.
    if (tutorialPart == "UseItemInToolbar") {
        run(TutorialUseItemInToolbar(), "TutorialUseItemInToolbar");
    }
}

void Tutorial::Teleported() {
    // The goal is the area with x of at least 52 and y of at most 35, edges included, so (52, 35)
    // already counts.
    if (tutorialPart == "Teleport") {
        run(TutorialTeleported(), "TutorialTeleported");
    }
}

void Tutorial::QuickTeleported() {
    // Place and item must hold together: at (45, 62) without a Key the step goes on, and it ends
    // in the first frame in which the player has one there.
    if (tutorialPart == "QuickTeleport") {
        run(TutorialQuickTeleported(), "TutorialQuickTeleported");
    }
}

}  // namespace gorvanth
