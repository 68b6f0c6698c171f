// The tutorial's opening: the cast set up as the level starts, the introduction on a black screen closed by the
// title, and the first dialogue, after which the player is taught to walk. It runs on this component and cannot be
// skipped.
#include "agents/agent.h"
#include "agents/ai/pathfinding_ai.h"
#include "agents/body/agent_hitbox.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/random_selection.h"
#include "core/scene_lookup.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_text.h"
#include "hud/widgets/dialogue_box.h"
#include "input/touch/touch_controls.h"
#include "input/touch/ui_handle.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/building/build_steps.h"
#include "level/spawner_main.h"
#include "menus/menu_gui.h"
#include "menus/screens/logo_menu.h"
#include "platform/ro_zarudire.h"
#include "tutorial/cinematics.h"
#include "tutorial/scene_script.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

/// The story so far, told on the black screen without a speaker.
constexpr const char* kIntroLines[] = {"Intro_1", "Intro_2", "Intro_3", "Intro_4",  "Intro_5", "Intro_6",
                                       "Intro_7", "Intro_8", "Intro_9", "Intro_10", "Intro_11"};
// Given to the dialogue box's canvas together with overrideSorting, while the fader and the
// curtains have their own override switched off, so that the introduction can be read on the black
// screen.
constexpr int kBoxOverBlack = 8;
// Only the presence of this preference is tested, so the 0 stored by FirstDialogue2 already counts
// as seen. The spelling is part of the saved data: with another one, players who have seen the
// control help would be taken for new ones.
constexpr const char* kFirstRunKey = "FristTutorial1";
/// Real seconds for which the control help ignores the keys and buttons that put it away, after it shows or after a
/// press that it ignored.
constexpr float kPanelSettleTime = 2;

// Both marks share x 56.4 and lie 37.5 - 36.2 = 1.3 apart in y, so leader and player end up one
// straight above the other for the first dialogue.
constexpr Vec2 kLeaderFirstMark{56.4F, 37.5F};
constexpr Vec2 kPlayerFirstMark{56.4F, 36.2F};

/// How each leader looks, whatever the map gave them.
struct LeaderLooks {
    // A pointer to member, because the table is built before any agent is known; dressLeaders
    // applies it to its own Tutorial once StartCinematics has filled the two fields.
    Ref<Agent> Tutorial::* leader;
    const char* hairType;
    const char* facialHairType;
    // Used for the facial hair as well, so a leader's beard or moustache matches the hair.
    const char* hairColor;
    const char* skinColor;
};

// The first entry goes to the leader with the greater x, whom StartCinematics puts into
// tutorialAgent; the second goes to the one who takes over after the combustion.
const LeaderLooks kLeaderLooks[] = {
    {.leader = &Tutorial::tutorialAgent,
     .hairType = "Sidewinder",
     .facialHairType = "Beard",
     .hairColor = "Orange",
     .skinColor = "PaleSkin"},
    {.leader = &Tutorial::tutorialAgent2,
     .hairType = "Curtains",
     .facialHairType = "MustacheRedneck",
     .hairColor = "Brown",
     .skinColor = "WhiteSkin"},
};

// Read from the controller at each call, so a routine that resumes after a wait gets the agent
// that is current then. It can be null, and a caller that dereferences it has to test it first.
Ref<Agent> player() {
    return gc->playerAgent;
}

/// The last non-player agent of that name; a map that lacks it says so, and the scenes go on without it.
Ref<Agent> castMember(std::string_view name) {
    Ref<Agent> found;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->agentName() == name && agent->isPlayer == 0) {
            found = agent;
        }
    }
    if (!found) {
        logError("The tutorial has no agent named {}", name);
    }
    return found;
}

// Without a count the item keeps the initCount it has after SetupDetails, as the bouncer's HardHat
// does; the shopkeeper's HackingTool is given as exactly 1.
void giveFromCatalogue(const Ref<Agent>& agent, std::string itemName, std::optional<int> count = {}) {
    const Shared<InvItem> item = makeShared<InvItem>();
    // The name has to be in place before SetupDetails, and initCount is read only after it; in
    // another order the item would be set up nameless or get a count from before the setup.
    item->invItemName = std::move(itemName);
    item->SetupDetails(false);
    item->invItemCount = count.value_or(item->initCount);
    agent->inventory->AddItem(item);
}

/// The bouncer's key opens the tutorial's door; it is not set up from the catalogue.
void giveTutorialKey(const Ref<Agent>& agent) {
    // Chunks, sectors and contents are parallel lists with one entry apiece here: entry 0 reads
    // chunk 0, sector 0, "ResistanceBase". The first two repeat specificChunk and specificSector,
    // so a change of place has to be made in both forms.
    const Shared<InvItem> key = makeShared<InvItem>();
    key->invItemName = "Key";
    key->invItemCount = 1;
    key->specificChunk = 0;
    key->specificSector = 0;
    key->invInterface = gc->mainGUI->invInterface;
    key->chunks.add(0);
    key->sectors.add(0);
    key->contents.add("ResistanceBase");
    agent->inventory->AddItem(key);
}

// A null node, or one without a Canvas, is passed over. BlackScreenDialogue and
// BlackScreenDialogue2 switch the override off for fader and curtains, and LogoFinished2 switches
// both on again.
void setCanvasOverride(const Ref<Node>& node, bool overriding) {
    if (const Ref<Canvas> canvas = node ? node->get<Canvas>() : Ref<Canvas>()) {
        canvas->overrideSorting = overriding;
    }
}

// Hiding works for everyone, while showing reaches the cursor only if the player's controllerType
// is "Keyboard". With another controller showCursor(true) leaves the cursor as it is, yet
// hideCursor still becomes false.
void showCursor(bool shown) {
    if (!shown || (player() && player()->controllerType == "Keyboard")) {
        gc->SetCursorVisible(shown);
    }
    gc->hideCursor = !shown;
}

void showQuestText(bool shown) {
    if (QuestText::instance) {
        QuestText::instance->node()->setActive(shown);
    }
}

}  // namespace

// Finds both leaders, then starts two routines side by side: the endless one that keeps the leader
// turned to the player, and the one that leads into the black screen. The leaders must be known
// first, since TutorialCinematic1 dresses them.
void Tutorial::StartCinematics() {
    if (const Ref<UIHandle> touch = UIHandle::Instance; touch && touch->Aim) {
        touch->Aim->setActive(false);
    }
    gc->cinematics->currentCinematic = "Tutorial";
    for (const Ref<Agent> each : gc->agentList) {
        if (!each || each->agentName() != "ResistanceLeader") {
            continue;
        }
        // The leader with the greater x becomes tutorialAgent, whatever the order of the list.
        // With leaders at x 10 and 30, meeting 10 first makes it the leader until 30 pushes it to
        // second place; meeting 30 first sends 10 straight there. On equal x the first one met
        // stays. The fields have to be empty beforehand, or an old leader joins the comparison.
        if (!tutorialAgent) {
            tutorialAgent = each;
        } else if (each->tr->position().x > tutorialAgent->tr->position().x) {
            tutorialAgent2 = tutorialAgent;
            tutorialAgent = each;
        } else {
            tutorialAgent2 = each;
        }
    }
    if (!tutorialAgent) {
        logError("The tutorial has no agent named ResistanceLeader");
    } else if (!tutorialAgent2) {
        logError("The tutorial has only one agent named ResistanceLeader");
    }
    run(ResistanceLeaderFacePlayer(), "ResistanceLeaderFacePlayer");
    run(TutorialCinematic1(), "TutorialCinematic1");
}

// Opens a scene that BlackScreenDialogue2 does not close: the EndScene in FirstDialogue2 is what
// ends the opening. The touch buttons and quest text hidden here also stay away until that routine
// shows them again.
void Tutorial::BlackScreenDialogue() {
    showTouchButtons(false);
    openScene("BlackScreenDialogue");
    setCanvasOverride(gc->mainGUI->fader, false);
    run(BlackScreenDialogue2(), "BlackScreenDialogue2");
    showQuestText(false);
}

// Picks up where BlackScreenDialogue2 stops: that routine ends once the logo's animation is
// started, so the opening goes no further until this is called. On other level types the call does
// nothing.
void Tutorial::LogoFinished() {
    if (gc->levelType != "Tutorial") {
        return;
    }
    if (const Ref<Node> logo = gc->mainGUI->node()->find("AnimatedLogo")) {
        logo->setActive(false);
    }
    run(LogoFinished2(), "LogoFinished2");
}

void Tutorial::FirstDialogue() {
    gc->cinematics->currentCinematic = "FirstDialogue";
    gc->cinematics->cinematicPlayer = player();
    gc->cinematics->canSkip = false;
    gc->cinematics->StartCinematic();
    if (const Ref<UIHandle> touch = UIHandle::Instance; touch && touch->pauseButtonRT) {
        touch->pauseButtonRT->node()->setActive(false);
    }
    showTouchButtons(false);
    ROZarudire::LogCustomEvent_TutorialStart();
    // The preference is written near the end of FirstDialogue2, so a player who leaves during the
    // dialogue counts as new again next time. For new players SetNewControl gets false and then
    // true, and the order decides which value comes last.
    if (prefs::has(kFirstRunKey)) {
        logInfo("已看过教程");
    } else {
        logInfo("未看过教程，初始化操作");
        SetNewControl(false);
        SetNewControl(true);
    }
    run(FirstDialogue2(), "FirstDialogue2");
    // Set while the dialogue is still to come, as FirstDialogue2 begins with a wait of one second.
    // "FirstMove" therefore does not mean that the player can walk yet.
    tutorialPart = "FirstMove";
}

// Changes only the alpha and leaves the nodes active, unlike showTouchButtons, which switches
// nodes on and off. LogoFinished2 sets 0 and FirstDialogue2 sets 1.
void Tutorial::setTouchGroupsAlpha(float alpha) {
    const Ref<UIHandle> touch = UIHandle::Instance;
    if (!touch) {
        return;
    }
    for (const Ref<CanvasGroup>& group : {touch->backpackGroup, touch->skillpackGroup, touch->pauseGroup,
                                          touch->AutoAimingCanvas, touch->newControlModeCanvas}) {
        if (group) {
            group->alpha = alpha;
        }
    }
}

void Tutorial::showTouchButtons(bool shown) {
    const Ref<UIHandle> touch = UIHandle::Instance;
    if (!touch) {
        return;
    }
    for (const Ref<TouchButton>& button : {touch->backpackTouchBtn, touch->skillpackTouchBtn}) {
        if (button) {
            button->node()->setActive(shown);
        }
    }
}

// Keeps the bouncer and the shopkeeper in fields for the later scenes. Either may be missing from
// the map, in which case the items and the hatred meant for that agent are left out.
void Tutorial::setUpCast() {
    beatUpAgent = castMember("Bouncer");
    if (beatUpAgent) {
        giveFromCatalogue(beatUpAgent, "HardHat");
        giveTutorialKey(beatUpAgent);
        if (player()) {
            beatUpAgent->relationships->SetRelHate(player(), 5);
        }
    }
    shopkeeperAgent = castMember("Shopkeeper");
    if (shopkeeperAgent) {
        giveFromCatalogue(shopkeeperAgent, "HackingTool", 1);
    }
}

// Picks random hair but keeps the skin the body already has. The result is copied to index 1 of
// the session's arrays, so the copy has to come after the last choice or the session would hold
// the earlier look.
void Tutorial::dressPlayer() {
    const Ref<Agent> first = player();
    if (!first) {
        return;
    }
    AgentHitbox& body = *first->agentHitboxScript;
    body.hairType = gc->randomSelection->RandomSelect("ShortStyles", "HairTypes");
    body.hairColorName = gc->randomSelection->RandomSelect("NormalColorsNoGrey", "HairTypes");
    // Looked up from the name chosen just before; name and colour have to change together, since
    // both are stored in the session.
    body.hairColor = body.GetColorFromString(body.hairColorName, "Hair");
    showFacialHair(body, false);
    body.facialHairType = "None";
    SessionData& run = *gc->sessionData;
    run.hairType[1] = body.hairType;
    run.hairColorName[1] = body.hairColorName;
    run.hairColor[1] = body.hairColor;
    run.skinColorName[1] = body.skinColorName;
    run.skinColor[1] = body.skinColor;
    body.MustRefresh();
    body.UpdateAnim();
}

void Tutorial::dressLeaders() {
    for (const LeaderLooks& looks : kLeaderLooks) {
        const Ref<Agent> leader = this->*looks.leader;
        if (!leader) {
            continue;
        }
        AgentHitbox& body = *leader->agentHitboxScript;
        showFacialHair(body, true);
        body.hairType = looks.hairType;
        body.facialHairType = looks.facialHairType;
        body.hairColorName = looks.hairColor;
        body.facialHairColorName = looks.hairColor;
        body.skinColorName = looks.skinColor;
        body.hairColor = body.GetColorFromString(body.hairColorName, "Hair");
        body.skinColor = body.GetColorFromString(body.skinColorName, "Skin");
        // Copied rather than looked up again, so it must follow the hair colour's lookup; before
        // that it would still be the colour the map gave.
        body.facialHairColor = body.hairColor;
        body.MustRefresh();
        body.UpdateAnim();
    }
}

// Cast and looks are finished before the first wait, so the introduction starts with everyone
// already equipped and dressed.
Routine Tutorial::TutorialCinematic1() {
    if (gc->versionText2) {
        gc->versionText2->node()->setActive(false);
    }
    showCursor(false);
    setUpCast();
    dressPlayer();
    dressLeaders();
    co_await seconds(0.5F);
    BlackScreenDialogue();
}

// Never ends by itself. It reads tutorialAgent afresh ten times a second, so after the combustion
// it turns the second leader without being restarted. During a cinematic it holds back, because
// the scenes direct the facing themselves.
Routine Tutorial::ResistanceLeaderFacePlayer() {
    while (true) {
        co_await seconds(0.1F);
        const Ref<Agent> leader = tutorialAgent;
        if (leader && !leader->walking && !leader->dead() && !gc->cinematic && player()) {
            leader->movement->RotateToObject(player()->tr);
        }
    }
}

Routine Tutorial::BlackScreenDialogue2() {
    if (const Ref<LogoMenu> logo = gc->menuGUI ? gc->menuGUI->logoMenu : Ref<LogoMenu>()) {
        logo->HideBlack();
    }
    setCanvasOverride(gc->mainGUI->curtains, false);
    focusOn(player());
    showCursor(true);
    gc->mainGUI->ShowDialogueBox();
    if (const Ref<DialogueBox> box = gc->dialogueBox) {
        if (box->canvas) {
            box->canvas->overrideSorting = true;
            box->canvas->sortingOrder = kBoxOverBlack;
        }
        box->SetupInstructionText();
    }
    // Each line is awaited before the next starts, and the empty speaker makes it narration.
    for (const char* line : kIntroLines) {
        co_await Line(line, {});
    }
    gc->mainGUI->HideDialogueBox();
    showCursor(false);
    gc->audioHandler->PlayMust(player(), "Intro_Whoosh");
    co_await seconds(1.1F);
    if (!gc->debugMode && gc->musicPlayer) {
        // Falls back to the clip already loaded if the track is missing from the dictionary. In
        // debug mode the clip is not replaced, though MusicPlay is still called.
        gc->musicPlayer->clip =
            gc->sessionDataBig->musicTrackDic.getOr("Track_A_Tutorial_Start", gc->musicPlayer->clip);
    }
    gc->audioHandler->MusicPlay();
    gc->audioHandler->PlayMust(player(), "Intro_Hit");
    if (const Ref<Node> logo = gc->mainGUI->node()->find("AnimatedLogo")) {
        logo->setActive(true);
        if (const Ref<Animator> clips = logo->get<Animator>()) {
            clips->play("AnimatedLogo", 0);
        }
    }
}

// The waits add up to one second before FirstDialogue, and FirstDialogue2 waits one more: the
// player vanishes at 0.5 s and reappears with the spawn effect about 2 s after the logo is done.
Routine Tutorial::LogoFinished2() {
    setTouchGroupsAlpha(0);
    co_await seconds(0.5F);
    tutorialPart = "LogoFinished";
    gc->cinematics->HideInterface();
    if (player()) {
        player()->statusEffects->Disappear();
    }
    setCanvasOverride(gc->mainGUI->fader, true);
    co_await seconds(0.2F);
    gc->SetVersionText();
    co_await seconds(0.3F);
    FirstDialogue();
    setCanvasOverride(gc->mainGUI->curtains, true);
}

// The phone text comes before the check for a keyboard. With W, S, A and D bound, the keyboard
// text lists "W, S, A, D !" between its two halves, in the order up, down, left, right. The "_NS"
// text needs both consoleVersion and switchVersion.
std::string Tutorial::moveInstruction() const {
    if (gc->phoneVersion) {
        return dialogueText("Tut_M_MoveAround");
    }
    const Cinematics& keys = *gc->cinematics;
    if (keyboardPlayer()) {
        return dialogueText("Tut_MoveAroundK_1") + " " + keys.upText + ", " + keys.downText + ", " + keys.leftText +
               ", " + keys.rightText + " ! " + dialogueText("Tut_MoveAround_2");
    }
    const bool switchBuild = gc->consoleVersion && gc->switchVersion;
    return dialogueText(switchBuild ? "Tut_MoveAroundJ_1_NS" : "Tut_MoveAroundJ_1") + "  " +
           dialogueText("Tut_MoveAround_2");
}

Routine Tutorial::FirstDialogue2() {
    co_await seconds(1);
    setTouchGroupsAlpha(1);
    const Ref<Agent> first = player();
    if (first) {
        gc->spawnerMain->SpawnParticleEffect("Spawn", first->tr->position(), 0);
        gc->audioHandler->Play(first, "SpawnOnClients");
        first->statusEffects->Reappear();
    }
    co_await seconds(1);
    if (tutorialAgent) {
        tutorialAgent->setInteractable(false);
    }
    walkTo(tutorialAgent, kLeaderFirstMark);
    if (first) {
        first->pathfindingAI->DoMustChangeDirection();
    }
    walkTo(first, kPlayerFirstMark);
    // Gives both walks time to get going; the wait on the leader's walking flag below would be
    // over at once if it were tested before the walk had begun.
    co_await seconds(0.5F);
    // Runs beside this routine, so the player turns to the leader on arriving, whichever of the
    // two walks ends first.
    run(FirstDialogue2AgentWalkAfter(), "FirstDialogue2AgentWalkAfter");
    co_await until([this] { return !tutorialAgent || !tutorialAgent->walking; });
    face(tutorialAgent, player());
    co_await seconds(0.5F);
    focusOn(tutorialAgent);
    faceEachOther(tutorialAgent, player());
    showCursor(true);
    gc->mainGUI->ShowDialogueBox();
    co_await GuideLine("Tut_FirstDialogue_1");
    co_await GuideLine("Tut_FirstDialogue_2");
    co_await GuideLine("Tut_FirstDialogue_3");
    EndScene();
    co_await seconds(0.5F);
    SetDialogueBox("Small");
    gc->mainGUI->ShowDialogueBox();
    // Started but not awaited: the instruction stays on screen while the routine goes on, and
    // EndScene has already released the player to try it.
    startLine(Ref<Tutorial>(this), tutorialAgent, moveInstruction());
    // Taken after the scripted walk to the mark, so that walk does not count as movement away from
    // this position.
    if (player()) {
        agentInitialPosition = player()->tr->position();
    }
    if (!TutorialPanel) {
        TutorialPanel = findInScene("TutorialPanel");
    }
    if (!prefs::has(kFirstRunKey)) {
        if (TutorialPanel) {
            TutorialPanel->setActive(true);
            tutorialPanelSettledFrom = Time::realTime();
        }
        // Written even if the panel was not found, so the first run is used up either way.
        prefs::setInt(kFirstRunKey, 0);
    }
    showQuestText(true);
    showTouchButtons(true);
    if (const Ref<UIHandle> touch = UIHandle::Instance; touch && touch->pauseButtonRT) {
        touch->pauseButtonRT->node()->setActive(true);
    }
}

// A refused press starts the wait again. With the panel shown at 10 s, a press at 11 is refused,
// one at 12.5 is refused too (1.5 s after the last), and one at 14.5 is taken. Ask once for each
// actual press: asking on every frame would push the time on forever.
bool Tutorial::TutorialPanelTakesPress() {
    if (Time::realTime() - tutorialPanelSettledFrom >= kPanelSettleTime) {
        return true;
    }
    tutorialPanelSettledFrom = Time::realTime();
    return false;
}

Routine Tutorial::FirstDialogue2AgentWalkAfter() {
    co_await faceAfterWalk(player(), tutorialAgent, 0);
}

}  // namespace gorvanth
