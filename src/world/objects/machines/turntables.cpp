// The club's turntables: spinning records, bad music from afar, the mayor's evidence, and the music's end.
#include "world/objects/machines/turntables.h"

#include "agents/agent.h"
#include "agents/ai/brain_update.h"
#include "agents/ai/danger.h"
#include "agents/body/state_indicator.h"
#include "agents/movement.h"
#include "agents/relationships/relationships.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/chunk.h"
#include "level/spawner_main.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/machines/speaker.h"
#include "world/objects/object_template.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {
namespace {

const ObjectTemplate<Turntables> kTurntables("Turntables", {.shape = kWideShape, .animator = true});

constexpr int kDamageThreshold = 15;
constexpr int kMusicianChance = 90;
constexpr int kOthersChance = 50;
constexpr float kReallyBadDelay = 0.2f;
constexpr float kEvidencePause = 3;
constexpr int kAnnoyedStrikes = 2;
constexpr int kRage = 5;
constexpr int kRecklessInvestigation = 9;

// Run on creation and on reuse. StartLate may later turn hacking off again, so a pooled pair of
// turntables has to get it back here.
void setTurntablesVars(Turntables& decks) {
    decks.setNoLight(true);
    decks.shiftTowardWalls = true;
    decks.setInteractable(true);
    decks.setHackable(true);
    decks.pickUppable = true;
    decks.customShadow = true;
    decks.fourDirection = true;
    decks.electronic = true;
    decks.canChargeRobot = true;
    decks.canExplosiveStimulate = true;
    decks.noStrikesIfDestroyed = true;
    decks.setDamageThreshold(kDamageThreshold);
    if (gc->audioHandler->newTolvar) {
        decks.ambientAudio = "ClubMusic";
    }
}

/// The chunk's ordinary people: no players and nobody's own; for bad music no prisoners either.
List<Ref<Agent>> crowdOf(const Turntables& decks, bool freeOnly) {
    List<Ref<Agent>> crowd;
    // Players are left out because isPlayer must be 0, and agents with an owner because ownerID
    // must be 0. Prisoners join in only when freeOnly is false, as for a successful spin.
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->startingChunk() == decks.startingChunk() && agent->isPlayer == 0 && agent->ownerID == 0 &&
            (!freeOnly || agent->prisoner == 0)) {
            crowd.add(agent);
        }
    }
    return crowd;
}

// Collected afresh on each call, so a speaker broken a moment ago no longer counts. An empty list
// means no music can be played in this chunk.
List<Ref<Speaker>> workingSpeakers(const Turntables& decks) {
    List<Ref<Speaker>> speakers;
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        if (object->objectName() == "Speaker" && object->startingChunk() == decks.startingChunk() &&
            object->functional() && !object->destroyed()) {
            speakers.add(object.as<Speaker>());
        }
    }
    return speakers;
}

// Picks one of four variants of a line, so "HateMusic_" may become "HateMusic_3". Each agent draws
// separately, and a crowd does not speak in unison.
std::string numbered(std::string_view line) {
    return std::string(line) + std::to_string(gc->Choose(1, 2, 3, 4));
}

/// The bad music is blamed on whoever stands at the booth, or else on the chunk's musician.
Ref<Agent> blameFor(Turntables& decks) {
    // A hacker working from afar is not seen at the booth, so the musician takes the blame. The
    // result is null when the chunk has no musician, and callers must allow for that.
    if (decks.interactingAgent && !machines::usingFar(decks)) {
        return decks.interactingAgent;
    }
    return decks.FindMusician();
}

void spawnMusicDanger(Turntables& decks, std::string type) {
    const Ref<Danger> danger = gc->spawnerMain->SpawnDanger(&decks, std::move(type), "ChunkSize");
    if (!danger) {
        return;
    }
    // The danger is meant for the whole chunk, so it is moved from the turntables to the chunk's
    // own position. curPosition has to be changed along with the node, or the two would disagree.
    if (decks.startingChunkReal) {
        const Vec3 at = decks.startingChunkReal->node()->position();
        danger->node()->setPosition(at);
        danger->curPosition = at.xy();
    }
    // Kept so that BadMusicPlayTime can remove the danger when the music ends.
    decks.badMusicDanger = danger;
}

/// A client asks the host; without speakers there is no music at all.
bool musicRefused(Turntables& decks, Ref<Agent> speaker, std::string_view action) {
    // True tells the caller to stop, either because nothing can be played or because the host has
    // been asked to do it. Speakers are checked first, so a client doesn't send a request that is
    // bound to fail.
    if (!decks.SpeakersFunctional()) {
        if (speaker) {
            speaker->SayDialogue("SpeakersBusted");
        }
        return true;
    }
    if (!gc->serverPlayer) {
        machines::askHost(decks, speaker, std::string(action));
        return true;
    }
    return false;
}

void turnAgainstMayor(Ref<Agent> agent, Ref<Agent> mayor) {
    // Bodyguards give up their post first; otherwise they would go on following the person they
    // now hate.
    if (agent->guardingMayor) {
        agent->guardingMayor = false;
        agent->SetFollowing({});
    }
    agent->relationships->SetRel(mayor, "Hateful");
    agent->relationships->AddRelHate(mayor, kRage);
    agent->assignedAgent = mayor;
    agent->assignedObject = {};
    // The old goal has to be stored before SetDefaultGoal replaces it.
    agent->SetPreviousDefaultGoal(agent->defaultGoal);
    agent->SetDefaultGoal("Investigate");
    agent->investigation = kRecklessInvestigation;
    agent->modVigilant = 0;
    agent->oma->setModProtectsProperty(0);
    agent->SetFollowing({});
    agent->angryAtMayor = true;
}

}  // namespace

// Life cycle

void Turntables::onCreate() {
    ObjectReal::onCreate();
    setTurntablesVars(*this);
}

void Turntables::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setTurntablesVars(*this);
}

void Turntables::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // Forgets who has had a turn, so everyone may spin again on reused turntables. The replicated
    // flags below are written only where they differ from their starting values: club music on,
    // evidence not played.
    agentsSpun.clear();
    if (!clubMusicPlaying()) {
        setClubMusicPlaying(true);
    }
    if (playedEvidence()) {
        setPlayedEvidence(false);
    }
    badMusicPlaying = false;
    badMusicDanger = {};
}

void Turntables::onStart() {
    ObjectReal::onStart();
    if (gc->audioHandler->newTolvar) {
        start(WaitToStartAmbientAudio(), "WaitToStartAmbientAudio");
    }
    start(StartLate(), "StartLate");
}

// Has to wait for setup, since the decision rests on the description of the chunk. In the mayor's
// house the turntables can't be hacked, which leaves the evidence as the way to use them.
Routine Turntables::StartLate() {
    co_await machines::WaitForSetupMore(this);
    if (functional() && startingChunkRealDescription() == "MayorHouse") {
        setHackable(false);
    }
}

// Use

void Turntables::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    const Ref<Agent> musician = MusicianWatching();
    // The musician may use the booth, but stops anyone else while watching. This comes before the
    // check for breakage, so even broken turntables are guarded.
    if (musician && musician != agent) {
        musician->SayDialogue("DontTouchTurntables");
        StopInteraction();
        return;
    }
    if (isBroken()) {
        return;
    }
    // Happens for instance when the speakers are out: DetermineButtons has then made the agent say
    // so and added nothing.
    if (buttons.empty()) {
        StopInteraction();
        return;
    }
    ShowObjectButtons();
}

void Turntables::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

// Builds two separate menus. From afar there are the two kinds of bad music and the explosion, and
// the speakers are not checked until musicRefused. At the booth working speakers are needed for
// anything, and the choice is between spinning records and playing the evidence.
void Turntables::DetermineButtons() {
    ObjectReal::DetermineButtons();
    const Ref<Agent> agent = interactingAgent;
    if (machines::usingFar(*this)) {
        machines::addButton(*this, "PlayBadMusic");
        machines::addButton(*this, "PlayBadMusic2");
        machines::addHackExplode(*this);
        return;
    }
    if (!SpeakersFunctional()) {
        agent->SayDialogue("SpeakersBusted");
        return;
    }
    const bool evidence = agent->inventory->HasItem("MayorEvidence") && !playedEvidence();
    if (evidence) {
        machines::addButton(*this, "PlayMayorEvidence");
    }
    if (startingChunkRealDescription() != "MayorHouse") {
        // Each agent gets one turn, whether it went well or badly.
        if (agentsSpun.contains(agent)) {
            agent->SayDialogue("AlreadySpunRecords");
        } else {
            // Passing false asks for the chance for display only; SpinRecords passes true when it
            // really rolls.
            machines::addButton(*this, "SpinRecords", " (" + std::to_string(FindSpinRecordsPercentage(false)) + "%)");
        }
    } else if (!evidence) {
        agent->SayDialogue("NoRecordsToPlay");
    }
}

void Turntables::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    if (buttonText == "SpinRecords") {
        SpinRecords();
        // Skips the call at the end, because SpinRecords ends the interaction itself.
        return;
    }
    if (buttonText == "PlayMayorEvidence") {
        PlayMayorEvidence(interactingAgent);
    } else if (buttonText == "PlayBadMusic") {
        PlayBadMusic();
    } else if (buttonText == "PlayBadMusic2") {
        PlayBadMusic2();
    }
    StopInteraction();
}

void Turntables::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
}

void Turntables::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
                              Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    if (!noMoreObjectActions) {
        if (myAction == "SpinRecords") {
            SpinRecords();
        } else if (myAction == "PlayBadMusic") {
            PlayBadMusic();
        } else if (myAction == "PlayBadMusic2") {
            PlayBadMusic2();
        } else if (myAction == "PlayMayorEvidence") {
            PlayMayorEvidence(interactingAgent);
        }
    }
    noMoreObjectActions = false;
}

// A musician starts from 90 and anyone else from 50, and DetermineLuck then adjusts that for the
// agent. With nobody at the booth the plain 50 is returned.
int Turntables::FindSpinRecordsPercentage(bool doingCalculation) {
    const bool musician = interactingAgent && interactingAgent->agentName() == "Musician";
    const int base = musician ? kMusicianChance : kOthersChance;
    return interactingAgent ? interactingAgent->DetermineLuck(base, "TurnTables", doingCalculation) : base;
}

// Returns the first musician of the chunk, dead or alive. MusicianWatching therefore has to check
// for death itself.
Ref<Agent> Turntables::FindMusician() {
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->agentName() == "Musician" && agent->startingChunk() == startingChunk()) {
            return agent;
        }
    }
    return {};
}

// Null unless the musician is alive, not a zombie and has a line of sight to the user in any
// direction, so turning his back makes no difference.
Ref<Agent> Turntables::MusicianWatching() {
    const Ref<Agent> musician = FindMusician();
    if (!musician || !interactingAgent || musician->dead() || musician->zombified ||
        !musician->movement->HasLOSAgent360(interactingAgent)) {
        return {};
    }
    return musician;
}

bool Turntables::SpeakersFunctional() {
    return !workingSpeakers(*this).empty();
}

// Music

void Turntables::SpinRecords() {
    const Ref<Agent> spinner = interactingAgent;
    // Checked again even though the menu was built with working speakers, as they can break while
    // it is open.
    if (!SpeakersFunctional()) {
        if (spinner) {
            spinner->SayDialogue("SpeakersBusted");
        }
        StopInteraction();
        return;
    }
    if (!gc->serverPlayer) {
        machines::askHost(*this, spinner, "SpinRecords");
        // The client keeps its own note of the turn, so that its menu refuses a second one at
        // once.
        agentsSpun.add(spinner);
        StopInteraction();
        return;
    }
    if (!spinner) {
        return;
    }
    // Noted before the roll, so a failed attempt uses up the turn as well.
    agentsSpun.add(spinner);
    if (gc->percentChance(FindSpinRecordsPercentage(true))) {
        gc->audioHandler->Play(this, "SpinRecordSuccess");
        bool laughed = false;
        for (const Ref<Agent>& agent : crowdOf(*this, false)) {
            const relStatus relation = agent->relationships->GetRelCode(spinner);
            // Music doesn't win over those who are already Annoyed or Hostile; everyone else in
            // the crowd becomes Loyal.
            if (relation == relStatus::Annoyed || relation == relStatus::Hostile) {
                continue;
            }
            agent->SayDialogue(numbered("LikeMusic_"));
            agent->relationships->SetRel(spinner, "Loyal");
            // One laugh stands for the whole crowd, instead of a sound from every agent at the
            // same moment.
            if (!laughed) {
                gc->audioHandler->Play(agent, "AgentLaugh");
                laughed = true;
            }
        }
    } else {
        gc->audioHandler->Play(this, "SpinRecordFail");
        // A failure plays either kind of bad music with equal chance. The interaction is still
        // open at this point, so blameFor finds the spinner at the booth; ending it earlier would
        // shift the blame to the musician.
        if (gc->percentChance(50)) {
            PlayBadMusic();
        } else {
            PlayBadMusic2();
        }
    }
    StopInteraction();
}

// The milder kind. Neutral and Friendly listeners become Annoyed at the blamed agent with two
// strikes, while those with other relations keep them. The danger is spawned here at once, whether
// or not anybody is to blame.
void Turntables::PlayBadMusic() {
    if (musicRefused(*this, interactingAgent, "PlayBadMusic")) {
        return;
    }
    if (gc->audioHandler->newTolvar) {
        gc->audioHandler->Play(this, "BadMusic1");
    }
    badMusicPlaying = true;
    const Ref<Agent> blamed = blameFor(*this);
    bool annoyedSound = false;
    for (const Ref<Agent>& agent : crowdOf(*this, true)) {
        agent->SayDialogue(numbered("HateMusic_"), {.importantText = true});
        // Everyone complains aloud, but without somebody to blame no relationship changes.
        if (!blamed) {
            continue;
        }
        const relStatus relation = agent->relationships->GetRelCode(blamed);
        if (relation == relStatus::Neutral || relation == relStatus::Friendly) {
            agent->relationships->SetRel(blamed, "Annoyed");
            agent->relationships->SetStrikes(blamed, kAnnoyedStrikes);
        } else if (relation != relStatus::Annoyed) {
            // Agents already Annoyed pass this point without a change and may still make the
            // annoyed sound; the remaining relations are skipped.
            continue;
        }
        if (!annoyedSound) {
            gc->audioHandler->Play(agent, "AgentAnnoyed");
            annoyedSound = true;
        }
    }
    // The false tells the routine not to spawn a danger of its own. It first reads badMusicDanger
    // after its long wait, by which time the line below has set it.
    start(BadMusicPlayTime(false));
    spawnMusicDanger(*this, "BadMusic1");
}

// The harsher kind. Whoever is blamed gains 5 hate from every free listener, whatever their
// relation was. Only when there is nobody to blame does the routine spawn a danger.
void Turntables::PlayBadMusic2() {
    if (musicRefused(*this, interactingAgent, "PlayBadMusic2")) {
        return;
    }
    if (gc->audioHandler->newTolvar) {
        gc->audioHandler->Play(this, "BadMusic2");
    }
    badMusicPlaying = true;
    const Ref<Agent> blamed = blameFor(*this);
    for (const Ref<Agent>& agent : crowdOf(*this, true)) {
        agent->SayDialogue(numbered("ReallyHateMusic_"), {.importantText = true});
        if (agent->brainUpdate) {
            agent->brainUpdate->slowAIWait = 0;
        }
        if (blamed) {
            agent->relationships->AddRelHate(blamed, kRage);
        }
    }
    start(BadMusicPlayTime(!blamed));
    gc->tileInfo->DirtyWalls();
    gc->spawnerMain->SpawnNoise(tr->position(), 2, this, "");
}

// Times both kinds of bad music and clears up after them. With reallyBad the danger appears after
// 0.2 s and the usual playing time starts from there.
Routine Turntables::BadMusicPlayTime(bool reallyBad) {
    if (reallyBad) {
        co_await seconds(kReallyBadDelay);
        spawnMusicDanger(*this, "BadMusic2");
    }
    co_await seconds(kBadMusicTime);
    if (!functional() || destroyed()) {
        co_return;
    }
    if (stateIndicator) {
        stateIndicator->StateIndicatorOff();
    }
    // Removes the danger from the chunk and drops the reference, so nothing points to a destroyed
    // danger when the next bad music starts.
    if (badMusicDanger) {
        badMusicDanger->DestroyMe(false);
        badMusicDanger = {};
    }
    badMusicPlaying = false;
}

// Runs on the client that pressed the button and again on the host when the request arrives. Flag
// and item are dealt with on each; only the host starts the routine that turns the crowd.
void Turntables::PlayMayorEvidence(Ref<Agent> myPlayer) {
    if (!SpeakersFunctional()) {
        if (myPlayer) {
            myPlayer->SayDialogue("SpeakersBusted");
        }
        return;
    }
    setPlayedEvidence(true);
    if (myPlayer) {
        // The search may find nothing, for instance if the item is already gone, and the evidence
        // is played all the same.
        if (const Shared<InvItem> evidence = myPlayer->inventory->FindItem("MayorEvidence")) {
            myPlayer->inventory->DestroyItem(evidence);
        }
        gc->audioHandler->Play(myPlayer, "Success");
    }
    if (gc->serverPlayer) {
        start(PlayMayorEvidence2(), "PlayMayorEvidence2");
    } else {
        machines::askHost(*this, myPlayer, "PlayMayorEvidence");
    }
}

Routine Turntables::PlayMayorEvidence2() {
    // Drawn once, outside the loop, so that all speakers broadcast the same message.
    const std::string message = "MayorEvidence" + std::to_string(gc->Choose(1, 2, 3));
    for (const Ref<Speaker>& speaker : workingSpeakers(*this)) {
        speaker->TurnOffMusicNotes();
        speaker->Say(message);
    }
    co_await seconds(kEvidencePause);
    // Looked up after the pause and in the whole agent list, so the mayor need not be in this
    // chunk. It stays null when the level has none.
    Ref<Agent> mayor;
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->isMayor) {
            mayor = agent;
            break;
        }
    }
    for (const Ref<Agent>& agent : gc->agentList) {
        // Only free agents of this chunk who aren't players have heard the message.
        if (agent->startingChunk() != startingChunk() || agent->prisoner != 0 || agent->isPlayer != 0) {
            continue;
        }
        // A mayor who is present leaves the place instead of raging at himself. Enforcers become
        // Neutral to him unless he is Hostile to them already.
        if (agent == mayor) {
            agent->SetDefaultGoal("WanderFar");
            for (const Ref<Agent>& other : gc->agentList) {
                if (other->enforcer && agent->relationships->GetRelCode(other) != relStatus::Hostile) {
                    agent->relationships->SetRel(other, "Neutral");
                }
            }
            continue;
        }
        // With the mayor dead or missing there is nobody to turn against, but the listeners still
        // voice their anger.
        if (mayor && !mayor->dead()) {
            turnAgainstMayor(agent, mayor);
        }
        agent->SayDialogue("AngerAtMayor" + std::to_string(gc->Choose(1, 2, 3)));
    }
    // The list is built again, because speakers may have been broken during the pause; only those
    // still working resume the music.
    for (const Ref<Speaker>& speaker : workingSpeakers(*this)) {
        speaker->SpeakerPlay();
    }
}

// Silences the club on the host once the turntables are gone: every speaker of the chunk stops
// working, dancers wander off, and the clips are stopped.
void Turntables::CheckMusicOff() {
    if (!gc->serverPlayer) {
        return;
    }
    for (const Ref<ObjectReal>& object : gc->objectRealList) {
        // Speakers already destroyed or on their way out are passed over, as there is nothing left
        // to switch off.
        if (object->objectName() == "Speaker" && object->startingChunk() == startingChunk() && !object->destroyed() &&
            !object->destroying) {
            object->MakeNonFunctional(nullptr);
        }
    }
    for (const Ref<Agent>& agent : gc->agentList) {
        if (agent->startingChunk() == startingChunk() && agent->defaultGoalCode == goalType::Dance) {
            agent->SetDefaultGoal("WanderFar");
        }
    }
    if (gc->audioHandler->newTolvar) {
        for (const char* clip : {"ClubMusic", "BadMusic1", "BadMusic2"}) {
            gc->audioHandler->Stop(this, clip);
        }
    }
}

// Breaking

void Turntables::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    // Makes certain the turntables count as broken even if the base call left them functional.
    if (functional()) {
        setFunctional(false);
    }
}

void Turntables::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void Turntables::DestroyMe(Ref<PlayfieldObject> damagerObject) {
    // A repeated call ends here, so the music is shut down once. CheckMusicOff follows the base
    // call, when the destruction is already under way.
    if (destroying) {
        return;
    }
    ObjectReal::DestroyMe(damagerObject);
    CheckMusicOff();
}

// Streamed chunks and replicated state

void Turntables::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // Only the club music flag is kept for a streamed chunk; whether the evidence was played is
    // not stored here. LoadWorldData reads it back from the same position.
    worldData->boolList[elementPosition] = clubMusicPlaying();
}

void Turntables::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setClubMusicPlaying(worldData->boolList[elementPosition]);
}

bool Turntables::clubMusicPlaying() const {
    // Here bool1 is the club music and bool2 the played evidence, and each setter must write the
    // slot its getter reads.
    return ora->bool1();
}

void Turntables::setClubMusicPlaying(bool value) {
    ora->setBool1(value);
}

bool Turntables::playedEvidence() const {
    return ora->bool2();
}

void Turntables::setPlayedEvidence(bool value) {
    ora->setBool2(value);
}

}  // namespace gorvanth
