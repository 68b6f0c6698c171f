// The jukebox: a paid play that draws people, the hacked play that drives them off, and its silencing.
#include "world/objects/machines/jukebox.h"

#include "agents/agent.h"
#include "agents/ai/danger.h"
#include "agents/ai/noise.h"
#include "agents/body/state_indicator.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Jukebox> kJukebox("Jukebox", {.animator = true});

constexpr int kDamageThreshold = 15;
constexpr float kNoiseInterval = 1;  // seconds
constexpr float kDistractionVolume = 3;

void setJukeboxVars(Jukebox& jukebox) {
    jukebox.setInteractable(true);
    jukebox.shiftTowardWalls = true;
    jukebox.faceAwayFromWalls = true;
    jukebox.fourDirection = true;
    jukebox.shiftAmountN = 0.36f;
    jukebox.setDamageThreshold(kDamageThreshold);
    jukebox.pickUppable = true;
    jukebox.customShadow = true;
    jukebox.electronic = true;
    jukebox.canChargeRobot = true;
    jukebox.canExplosiveStimulate = true;
    jukebox.setHackable(true);
}

/// The residents of the jukebox's room who hear the bad music: no owners, prisoners or players.
bool complains(const Agent& agent, const Jukebox& jukebox) {
    // An agent with no starting chunk in common with the jukebox never complains, even if it
    // happens to stand in the room during the play.
    return agent.startingChunk() == jukebox.startingChunk() && agent.ownerID == 0 && agent.prisoner == 0 &&
           agent.isPlayer == 0;
}

}  // namespace

void Jukebox::onCreate() {
    ObjectReal::onCreate();
    setJukeboxVars(*this);
}

void Jukebox::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setJukeboxVars(*this);
}

void Jukebox::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // The replicated flag is written only if it is set, so resetting a silent jukebox leaves
    // shared state alone.
    if (jukeboxPlaying()) {
        setJukeboxPlaying(false);
    }
    jukeboxDanger = {};
    // Ends a PlayTimer or MakeNoises still waiting from before the reset. A leftover timer would
    // otherwise cut short a play started later.
    stopAllRoutines();
}

void Jukebox::onStart() {
    ObjectReal::onStart();
    // A client whose jukebox starts while a play is already running gets the music and notes from
    // the replicated flag, without relying on the "PlayMusicClient" message sent when the play
    // began. The host needs none of this, as JukeboxPlay starts both there.
    if (!gc->serverPlayer && jukeboxPlaying()) {
        gc->audioHandler->Play(this, "Jukebox");
        gc->spawnerMain->SpawnStateIndicator(this, "MusicNotes");
    }
}

// Use

void Jukebox::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (!isBroken()) {
        ShowObjectButtons();
    }
}

void Jukebox::InteractFar(Ref<Agent> agent) {
    // A running play is refused before the base call, so no hack begins and the agent gets only
    // the line and the sound.
    if (jukeboxPlaying()) {
        agent->SayDialogue("JukeboxAlreadyPlaying");
        gc->audioHandler->Play(agent, "CantDo");
        return;
    }
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void Jukebox::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // From afar only the hack and, where allowed, the explosion are offered. The paid play is left
    // to an agent standing at the jukebox.
    if (machines::usingFar(*this)) {
        machines::addButton(*this, "HackJukebox");
        machines::addHackExplode(*this);
        return;
    }
    machines::addButton(*this, "JukeboxPlay", "", kPlayPrice);
}

void Jukebox::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    const Ref<Agent> user = interactingAgent;
    if (buttonText == "JukeboxPlay" && user) {
        // Tested before moneySuccess, so the payment step isn't reached while a play is already
        // running.
        if (jukeboxPlaying()) {
            user->SayDialogue("JukeboxAlreadyPlaying");
            gc->audioHandler->Play(user, "CantDo");
        } else if (moneySuccess(kPlayPrice)) {
            JukeboxPlay(false);
        }
    } else if (buttonText == "HackJukebox") {
        JukeboxPlay(true);
    }
    // Reads the field again instead of the copy in user, because the handling above may already
    // have ended the interaction.
    if (interactingAgent) {
        StopInteraction();
    }
}

void Jukebox::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Jukebox::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                           Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // When noMoreObjectActions is set by this point, the jukebox's own actions are skipped for
    // this one call. The flag is cleared at the end either way, so the next action is handled
    // again.
    if (!noMoreObjectActions) {
        if (myAction == "JukeboxPlay") {
            JukeboxPlay(false);
        } else if (myAction == "JukeboxHack") {
            JukeboxPlay(true);
        } else if (myAction == "PlayMusicClient") {
            PlayMusicClient();
        } else if (myAction == "StopMusicClient") {
            StopMusicClient();
        }
    }
    noMoreObjectActions = false;
}

void Jukebox::HackJukebox() {
    JukeboxPlay(true);
    StopInteraction();
}

// A play

void Jukebox::JukeboxPlay(bool isHacked) {
    // A client changes nothing itself. It sends "JukeboxHack" or "JukeboxPlay" to the host, where
    // ObjectAction calls this method again with the same choice, and the host then runs the play
    // for everyone.
    if (!gc->serverPlayer) {
        machines::askHost(*this, interactingAgent, isHacked ? "JukeboxHack" : "JukeboxPlay");
        return;
    }
    gc->audioHandler->Play(this, "Jukebox");
    gc->spawnerMain->SpawnStateIndicator(this, "MusicNotes");
    machines::tellClients(*this, "PlayMusicClient");
    // Must be set before MakeNoises starts, because that loop runs only while the flag is true and
    // would otherwise end at once.
    setJukeboxPlaying(true);
    start(PlayTimer(), "PlayTimer");
    if (!isHacked) {
        start(MakeNoises(), "MakeNoises");
        return;
    }
    // Only a hacked play gets this far. The danger is spawned at the jukebox and then moved to the
    // position of the chunk's node, with curPosition set to the same point so that the two agree.
    jukeboxDanger = gc->spawnerMain->SpawnDanger(this, "BadMusic2", "ChunkSize");
    if (jukeboxDanger && startingChunkReal) {
        const Vec3 at = startingChunkReal->node()->position();
        jukeboxDanger->node()->setPosition(at);
        jukeboxDanger->curPosition = at.xy();
    }
    for (int index = 0; index < gc->agentList.size(); ++index) {
        const Ref<Agent> agent = gc->agentList[index];
        if (agent && complains(*agent, *this)) {
            const int line = rng::range(1, 5);
            agent->SayDialogue("HateMusic_" + std::to_string(line), {.importantText = true});
        }
    }
}

Routine Jukebox::PlayTimer() {
    co_await seconds(kPlayTime);
    // If the jukebox broke during the wait, MakeNonFunctional has already stopped the music and
    // cleared the danger and the flag, so the timer has nothing left to do.
    if (!functional() || destroyed()) {
        co_return;
    }
    if (stateIndicator) {
        stateIndicator->StateIndicatorOff();
    }
    if (jukeboxDanger) {
        jukeboxDanger->DestroyMe(false);
        jukeboxDanger = {};
    }
    gc->audioHandler->Stop(this, "Jukebox");
    machines::tellClients(*this, "StopMusicClient");
    // Clearing the flag also ends MakeNoises, which tests it each frame, and lets InteractFar and
    // PressedButton accept a new play.
    setJukeboxPlaying(false);
}

Routine Jukebox::MakeNoises() {
    // Starting from a full interval puts the first noise about a second into the play. The
    // countdown restarts at 1 without carrying over the overshoot: with frames of 0.3 seconds it
    // goes 0.7, 0.4, 0.1, -0.2, so a noise comes every fourth frame, or every 1.2 seconds.
    float untilNoise = kNoiseInterval;
    while (jukeboxPlaying()) {
        untilNoise -= Time::deltaTime();
        if (untilNoise <= 0) {
            if (const Ref<Noise> noise = gc->spawnerMain->SpawnNoise(tr->position(), kDistractionVolume, this, "")) {
                noise->distraction = true;
            }
            untilNoise = kNoiseInterval;
        }
        co_await nextFrame();
    }
}

void Jukebox::PlayMusicClient() {
    // The host already started the sound in JukeboxPlay, so this guard keeps it from playing twice
    // there.
    if (!gc->serverPlayer) {
        gc->audioHandler->Play(this, "Jukebox");
    }
}

void Jukebox::StopMusicClient() {
    if (!gc->serverPlayer) {
        gc->audioHandler->Stop(this, "Jukebox");
    }
}

// Breaking

void Jukebox::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // Lets the clean-up run once. It does what the end of PlayTimer does, but at once, for a play
    // cut off by breakage.
    if (!functional()) {
        return;
    }
    setFunctional(false);
    if (stateIndicator) {
        stateIndicator->StateIndicatorOff();
    }
    if (jukeboxDanger) {
        jukeboxDanger->DestroyMe(false);
        jukeboxDanger = {};
    }
    gc->audioHandler->Stop(this, "Jukebox");
    machines::tellClients(*this, "StopMusicClient");
    setJukeboxPlaying(false);
}

void Jukebox::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    // A hit of 15 or more leads to DestroyMe below, which silences the jukebox on the way.
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Jukebox::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    if (destroying) {
        return;
    }
    // Comes before the base destruction so that the music, the notes and the danger are ended
    // while the jukebox can still reach them. The destroying test above keeps a second call from
    // repeating this.
    MakeNonFunctional(damagerObject);
    ObjectReal::DestroyMe(damagerObject);
}

bool Jukebox::jukeboxPlaying() const {
    // The playing state lives in the bool1 slot of ora, so that slot can't hold anything else for
    // a jukebox.
    return ora->bool1();
}

void Jukebox::setJukeboxPlaying(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
