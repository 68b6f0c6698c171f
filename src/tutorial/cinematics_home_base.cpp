// The home base's three scenes, and a skippable one for trying the mode out. Each entry keeps the order of every
// scene: who drives it and whether it may be skipped, the mode, the name, the routine, the HUD. The routines run on
// this component, so a skip stops them and the lines they type.
#include "agents/agent.h"
#include "agents/movement.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "tutorial/cinematics.h"
#include "tutorial/scene_script.h"
#include "weapons/melee.h"

namespace gorvanth {

namespace {

constexpr Vec2 kIntroPlayerMark{44.2F, 33.28F};
constexpr Vec2 kTestDoctorMark{15.85F, 5.03F};
constexpr int kIntroLeader = 1;
/// The leader's welcome to the home base, in its order.
constexpr const char* kIntroLines[] = {
    "HB_ResistanceLeader_Intro1",  "HB_ResistanceLeader_Intro2",  "HB_ResistanceLeader_Intro3",
    "HB_ResistanceLeader_Intro4",  "HB_ResistanceLeader_Intro5",  "HB_ResistanceLeader_Intro6",
    "HB_ResistanceLeader_Intro7",  "HB_ResistanceLeader_Intro8",  "HB_ResistanceLeader_Intro9",
    "HB_ResistanceLeader_Intro10", "HB_ResistanceLeader_Intro11", "HB_ResistanceLeader_Intro12",
    "HB_ResistanceLeader_Intro13", "HB_ResistanceLeader_Intro14", "HB_ResistanceLeader_Intro15",
    "HB_ResistanceLeader_Intro16", "HB_ResistanceLeader_Intro17",
};

/// The last agent of that name (and, when given, of that `extraVar`); a scene that lacks it says so.
Ref<Agent> castMember(std::string_view scene, std::string_view name, std::optional<int> extraVar = {}) {
    Ref<Agent> found;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->agentName() == name && (!extraVar || agent->extraVar == *extraVar)) {
            found = agent;
        }
    }
    if (!found) {
        logError("{}: no agent named {}{}", scene, name,
                 extraVar ? fmt::format(" with extraVar {}", *extraVar) : std::string());
    }
    return found;
}

/// The one who talks to an agent drives its scene; with nobody talking, the first player does.
Ref<Agent> talkerTo(const Ref<Agent>& agent) {
    return agent->interactingAgent ? agent->interactingAgent : gc->playerAgent;
}

}  // namespace

Routine Cinematics::Line(std::string key, Ref<Agent> speaker) {
    co_await speakLine(Ref<Cinematics>(this), speaker, dialogueText(key));
}

void Cinematics::EndScene(Ref<Agent> talkedTo) {
    gc->mainGUI->HideDialogueBox();
    EndCinematic();
    releaseWalk(gc->playerAgent);
    if (talkedTo) {
        talkedTo->StopInteraction();
    }
}

void Cinematics::AboutMeSoldier() {
    const Ref<Agent> mySoldier = castMember("AboutMeSoldier", "Soldier");
    if (!mySoldier) {
        return;
    }
    cinematicPlayer = talkerTo(mySoldier);
    canSkip = false;
    StartCinematic();
    currentCinematic = "AboutMeSoldier";
    start(AboutMeSoldier2(mySoldier), "AboutMeSoldier2");
    HideInterface();
}

Routine Cinematics::AboutMeSoldier2(Ref<Agent> mySoldier) {
    focusOn(mySoldier);
    gc->mainGUI->ShowDialogueBox();
    co_await Line("Slavemaster_WontJoinA", mySoldier);
    co_await Line("Slavemaster_WontJoinB", mySoldier);
    EndScene(mySoldier);
}

void Cinematics::ResistanceLeaderIntro() {
    const Ref<Agent> myLeader = castMember("ResistanceLeaderIntro", "ResistanceLeader", kIntroLeader);
    if (!myLeader) {
        return;
    }
    cinematicPlayer = gc->playerAgent;
    canSkip = false;
    StartCinematic();
    currentCinematic = "ResistanceLeaderIntro";
    start(ResistanceLeaderIntro2(myLeader), "ResistanceLeaderIntro2");
    HideInterface();
}

Routine Cinematics::ResistanceLeaderIntro2(Ref<Agent> myLeader) {
    walkTo(gc->playerAgent, kIntroPlayerMark);
    start(PlayerWalkDuringResistanceLeaderIntro(myLeader), "PlayerWalkDuringResistanceLeaderIntro");
    focusOn(myLeader);
    // The tutorial left its small box in place; the home base speaks in the standard one.
    chooseDialogueBox("Large");
    gc->mainGUI->ShowDialogueBox();
    for (const char* line : kIntroLines) {
        co_await Line(line, myLeader);
    }
    if (wentInBathroom) {
        co_await Line("Tut_ExitTutorial_5", myLeader);
        co_await Line("Tut_ExitTutorial_6", myLeader);
    }
    playedResistanceLeaderIntro = true;
    EndScene(myLeader);
}

Routine Cinematics::PlayerWalkDuringResistanceLeaderIntro(Ref<Agent> myLeader) {
    co_await faceAfterWalk(gc->playerAgent, myLeader, 0.3F);
}

void Cinematics::DoctorAfterTutorial(Ref<Agent> myAgent) {
    didDoctorAfterTutorial = true;
    if (!myAgent) {
        logError("DoctorAfterTutorial: no agent named Doctor");
        return;
    }
    cinematicPlayer = talkerTo(myAgent);
    canSkip = false;
    StartCinematic();
    currentCinematic = "DoctorAfterTutorial";
    start(DoctorAfterTutorial2(myAgent), "DoctorAfterTutorial2");
    HideInterface();
}

Routine Cinematics::DoctorAfterTutorial2(Ref<Agent> myAgent) {
    focusOn(myAgent);
    gc->mainGUI->ShowDialogueBox();
    co_await Line("HB_Doctor_Intro1", myAgent);
    EndScene(myAgent);
}

void Cinematics::TestCinematic() {
    const Ref<Agent> myDoctor = castMember("TestCinematic", "Doctor");
    const Ref<Agent> myScientist = castMember("TestCinematic", "Scientist");
    if (!myDoctor || !myScientist) {
        return;
    }
    // After a level change nobody drives a scene any more; the first player takes it.
    if (!cinematicPlayer) {
        cinematicPlayer = gc->playerAgent;
    }
    canSkip = true;
    StartCinematic();
    currentCinematic = "TestCinematic";
    start(TestCinematic1(myDoctor, myScientist), "TestCinematic1");
}

Routine Cinematics::TestCinematic1(Ref<Agent> myDoctor, Ref<Agent> myScientist) {
    focusOn(myDoctor);
    co_await seconds(3);
    gc->mainGUI->ShowDialogueBox();
    co_await Line("Slavemaster_WontJoinA", myDoctor);
    focusOn(myScientist);
    co_await Line("Slavemaster_WontJoinB", myScientist);
    gc->mainGUI->HideDialogueBox();
    focusOn(myDoctor);
    walkTo(myDoctor, kTestDoctorMark);
    co_await seconds(0.1F);
    co_await until([myDoctor] { return !myDoctor || !myDoctor->walking; });
    myDoctor->Say("Hello");
    co_await seconds(3);
    myDoctor->setTripped(true);
    myDoctor->Say("Good Morning!");
    co_await seconds(3);
    face(myDoctor, gc->playerAgent);
    co_await seconds(2);
    if (myDoctor->melee && gc->playerAgent) {
        myDoctor->melee->Attack(Ref<PlayfieldObject>(gc->playerAgent));
    }
    focusOn(gc->playerAgent);
    co_await seconds(2);
    EndCinematic();
}

}  // namespace gorvanth
