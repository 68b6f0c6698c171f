// The tutorial's scenes between its lessons: the leader's combustion and the second leader's arrival, the shopkeeper's
// death, the beaten-up bouncer, and the closing scene. Every scene runs on this component and none can be skipped.
#include "agents/agent.h"
#include "agents/movement.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/audio/audio_source.h"
#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"
#include "level/spawner_main.h"
#include "platform/ro_zarudire.h"
#include "tutorial/cinematics.h"
#include "tutorial/scene_script.h"
#include "tutorial/tutorial.h"

namespace gorvanth {

namespace {

// Level with the player's mark below and 50 - 48.4 = 1.6 to its left, so the two stand side by
// side once the player has walked over.
constexpr Vec2 kSecondLeaderArrival{48.4F, 40.5F};
constexpr Vec2 kPlayerCombustionMark{50, 40.5F};
// Negative because ChangeHealth takes a signed change: this removes 200 health.
constexpr float kCombustionDamage = -200;
constexpr float kFacingDown = 270;

/// The closing scene's word on how many the player killed; other counts say nothing.
const std::pair<int, const char*> kKillLines[] = {
    {1, "Tut_ExitTutorial_3A"},
    {2, "Tut_ExitTutorial_3B"},
    {3, "Tut_ExitTutorial_3C"},
    {4, "Tut_ExitTutorial_3D"},
};

/// The lines of the bouncer's scene, and whom the camera looks at before each. The scene leaves out the table's
/// "Tut_BeatUpAgent_7" to "Tut_BeatUpAgent_9".
struct BouncerLine {
    const char* key;
    // False means whoever tutorialAgent holds at that moment, which is the second leader if the
    // combustion has taken place.
    bool bouncerSpeaks;
    bool focusFirst;
};

const BouncerLine kBouncerLines[] = {
    {.key = "Tut_BeatUpAgent_1", .bouncerSpeaks = false, .focusFirst = false},
    {.key = "Tut_BeatUpAgent_2", .bouncerSpeaks = true, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_3", .bouncerSpeaks = false, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_4", .bouncerSpeaks = true, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_5", .bouncerSpeaks = true, .focusFirst = false},
    {.key = "Tut_BeatUpAgent_6", .bouncerSpeaks = false, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_10", .bouncerSpeaks = true, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_11", .bouncerSpeaks = false, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_12", .bouncerSpeaks = true, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_13", .bouncerSpeaks = false, .focusFirst = true},
    {.key = "Tut_BeatUpAgent_14", .bouncerSpeaks = false, .focusFirst = false},
    {.key = "Tut_BeatUpAgent_15", .bouncerSpeaks = true, .focusFirst = true},
};

Ref<Agent> player() {
    return gc->playerAgent;
}

/// The leader's moment of silence: dots, or on the Chinese edition a few sounds of embarrassment, which the desktop
/// says in words of its own.
std::string momentOfSilence() {
    if (!gc->chineseVersion) {
        return "............";
    }
    return gc->phoneVersion ? "呃……嗯……唉……" : dialogueText("Tut_Combustion_Silence");
}

}  // namespace

// Has to come before the scene's routine is run. The four scene routines below each close what
// this opens with EndScene, which also gives the player's walk back.
void Tutorial::openScene(std::string name) {
    Cinematics& cinematics = *gc->cinematics;
    cinematics.cinematicPlayer = player();
    cinematics.canSkip = false;
    cinematics.StartCinematic();
    cinematics.currentCinematic = std::move(name);
}

void Tutorial::CombustionCinematic() {
    openScene("Combustion");
    run(CombustionCinematic2(), "CombustionCinematic2");
    gc->cinematics->HideInterface();
}

// Uses the scene name "Combustion" and finally sets didCombustionCinematic, just as the combustion
// scene does, so code that tests either cannot tell the two apart.
void Tutorial::KilledShopkeeperCinematic() {
    openScene("Combustion");
    run(KilledShopkeeperCinematic2(), "KilledShopkeeperCinematic2");
    gc->cinematics->HideInterface();
}

void Tutorial::MeetBeatUpAgentCinematic() {
    openScene("BeatUpAgent");
    run(MeetBeatUpAgentCinematic2(), "MeetBeatUpAgentCinematic2");
    gc->cinematics->HideInterface();
    // Set as the scene starts, not when it ends; didMeetBeatUpAgent is what tells that the
    // dialogue is over.
    tutorialPart = "MeleeTarget";
}

void Tutorial::ExitTutorialCinematic() {
    openScene("ExitTutorial");
    run(ExitTutorialCinematic2(), "ExitTutorialCinematic2");
    gc->cinematics->HideInterface();
    tutorialPart = "ExitTutorial";
}

// Takes the key by value, because a coroutine keeps its own copy of such a parameter across
// suspensions, while a reference could outlive its string.
Routine Tutorial::Line(std::string key, Ref<Agent> speaker) {
    co_await speakLine(Ref<Tutorial>(this), speaker, dialogueText(key));
}

// Reads tutorialAgent at each call, so after the swap in CombustionCinematic2 the same call speaks
// for the second leader.
Routine Tutorial::GuideLine(std::string key) {
    co_await Line(std::move(key), tutorialAgent);
}

// Sets none of the flags that mark a scene as done: each routine sets its own after this call,
// when the player is free again.
void Tutorial::EndScene() {
    gc->mainGUI->HideDialogueBox();
    gc->cinematics->EndCinematic();
    releaseWalk(player());
    if (tutorialAgent) {
        tutorialAgent->StopInteraction();
    }
}

Routine Tutorial::CombustionCinematic2() {
    const Ref<Agent> first = player();
    // A copy, because tutorialAgent is given to the second leader halfway through, while the first
    // still has to be the one hurt.
    const Ref<Agent> burning = tutorialAgent;
    focusOn(burning);
    gc->mainGUI->HideDialogueBox();
    if (burning) {
        burning->movement->RotateToAngleTransform(kFacingDown);
        burning->aboutToCombust = true;
    }
    face(first, burning);
    co_await seconds(0.2F);
    face(first, burning);
    SetDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    co_await GuideLine("Tut_Combustion_1");
    co_await GuideLine("Tut_Combustion_2");
    gc->mainGUI->HideDialogueBox();
    co_await seconds(0.2F);
    if (burning) {
        // The damage is dealt while aboutToCombust is still set; the mark is cleared only
        // afterwards.
        burning->statusEffects->ChangeHealth(kCombustionDamage);
        gc->ScreenShake(0.5F, 40, burning->tr->position().xy(), {});
        burning->aboutToCombust = false;
    }
    // From here on the lines and the facing loop belong to the second leader. If the map had only
    // one, the field becomes empty and the steps guarded by "arriving" are skipped.
    tutorialAgent = tutorialAgent2;
    const Ref<Agent> arriving = tutorialAgent;
    if (gc->musicPlayer) {
        gc->musicPlayer->pause();
    }
    if (arriving) {
        arriving->setInteractable(false);
        arriving->preventStatusEffects = true;
        // Hidden before being moved, so the jump to the arrival point is not seen; the leader
        // reappears there 2.5 seconds later with the spawn effect.
        arriving->statusEffects->Disappear();
        arriving->tr->setPositionXY(kSecondLeaderArrival);
        face(arriving, first);
    }
    co_await seconds(2.5F);
    if (arriving) {
        arriving->statusEffects->Reappear();
        gc->spawnerMain->SpawnParticleEffect("Spawn", arriving->tr->position(), 0);
        gc->audioHandler->Play(arriving, "SpawnOnClients");
    }
    face(first, arriving);
    co_await seconds(0.5F);
    focusOn(arriving);
    faceEachOther(arriving, first);
    gc->mainGUI->ShowDialogueBox();
    co_await GuideLine("Tut_Combustion_3");
    co_await GuideLine(gc->sessionDataBig->bloodEnabled ? "Tut_Combustion_4B" : "Tut_Combustion_4A");
    co_await GuideLine("Tut_Combustion_5");
    // Not awaited, so the player walks to the mark while the line is being shown. The wait below
    // then holds the scene until the box reports it finished, or goes on at once if there is no
    // box.
    startLine(Ref<Tutorial>(this), tutorialAgent, dialogueText("Tut_Combustion_6"));
    walkTo(first, kPlayerCombustionMark);
    run(PlayerWalkDuringCombustion(), "PlayerWalkDuringCombustion");
    co_await until([] { return !gc->dialogueBox || gc->dialogueBox->finished; });
    // Goes to speakLine directly because momentOfSilence returns finished text; Line would look
    // that text up as a key.
    co_await speakLine(Ref<Tutorial>(this), tutorialAgent, momentOfSilence());
    co_await GuideLine("Tut_Combustion_7");
    if (gc->musicPlayer) {
        gc->musicPlayer->unpause();
    }
    gc->audioHandler->MusicFadeIn();
    co_await GuideLine("Tut_Combustion_8");
    EndScene();
    didCombustionCinematic = true;
    run(TutorialOpenDoor(), "TutorialOpenDoor");
}

Routine Tutorial::PlayerWalkDuringCombustion() {
    co_await faceAfterWalk(player(), tutorialAgent, 0.3F);
}

Routine Tutorial::KilledShopkeeperCinematic2() {
    gc->mainGUI->HideDialogueBox();
    co_await seconds(0.2F);
    faceEachOther(tutorialAgent, player());
    focusOn(tutorialAgent);
    SetDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    co_await GuideLine("Tut_KilledShopkeeper_1");
    co_await GuideLine("Tut_KilledShopkeeper_2");
    EndScene();
    // Sets the same flag as the combustion scene but opens no door: it puts the small box back and
    // lets StartCurrentPart bring up the interrupted lesson.
    didCombustionCinematic = true;
    SetDialogueBox("Small");
    StartCurrentPart();
}

Routine Tutorial::MeetBeatUpAgentCinematic2() {
    gc->mainGUI->HideDialogueBox();
    co_await seconds(0.2F);
    focusOn(tutorialAgent);
    faceEachOther(tutorialAgent, player());
    face(beatUpAgent, player());
    SetDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    for (const BouncerLine& line : kBouncerLines) {
        const Ref<Agent> speaker = line.bouncerSpeaks ? beatUpAgent : tutorialAgent;
        if (line.focusFirst) {
            focusOn(speaker);
        }
        // Until this line both face the player; here leader and bouncer turn to each other. The
        // string_view makes this a comparison of text, since comparing the bare pointers would
        // test addresses.
        if (std::string_view(line.key) == "Tut_BeatUpAgent_4") {
            faceEachOther(tutorialAgent, beatUpAgent);
        }
        co_await Line(line.key, speaker);
    }
    EndScene();
    didMeetBeatUpAgent = true;
    run(TutorialOpenRedDoor(), "TutorialOpenRedDoor");
}

Routine Tutorial::ExitTutorialCinematic2() {
    gc->mainGUI->HideDialogueBox();
    focusOn(tutorialAgent);
    co_await seconds(0.2F);
    faceEachOther(tutorialAgent, player());
    SetDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    ROZarudire::LogCustomEvent_Tutorialfinish();
    // Chooses only the first remark; "Tut_ExitTutorial_1C" follows in both cases.
    if (lostHealthGenerator) {
        gc->audioHandler->Play(tutorialAgent, "AgentLaugh");
        co_await GuideLine("Tut_ExitTutorial_1A");
    } else {
        co_await GuideLine("Tut_ExitTutorial_1B");
    }
    co_await GuideLine("Tut_ExitTutorial_1C");
    // The counts in the table differ, so at most one line is spoken: 2 kills give
    // "Tut_ExitTutorial_3B", while 0 or 5 go straight on.
    for (const auto& [count, key] : kKillLines) {
        if (tutorialPeopleKilled == count) {
            co_await GuideLine(key);
        }
    }
    co_await GuideLine("Tut_ExitTutorial_2");
    if (spawnedBaconCheeseburger) {
        gc->sessionDataBig->tutorialSeeDoctor = true;
        co_await GuideLine("Tut_ExitTutorial_4");
    }
    EndScene();
    didExitTutorialCinematic = true;
    // Comes last, once the dialogue is closed and the scene is marked as done.
    CompleteMission();
}

}  // namespace gorvanth
