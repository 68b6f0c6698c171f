/*
 * Shows an icon, circling stars or sparks above an object of the playfield. PlayAnim is the way
 * in: it takes a name, tells the clients when this peer is the host, and starts the matching
 * picture or effect. From then on onLateUpdate keeps the indicator over its owner and hides the
 * icon while the owner is off camera. Events in the animations come back through onAnimationEvent,
 * which either starts the next name or ends the display. StateIndicatorOff undoes all this and
 * gives the node back to the pool, so fields outlive one use and must be reset.
 */
#include "agents/body/state_indicator.h"

#include "agents/agent.h"
#include "camera/particle_effect.h"
#include "core/game_controller.h"
#include "core/game_resources.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "net/object_mult_playfield.h"

namespace gorvanth {
namespace {

constexpr float kHeight = 0.64F;
constexpr float kFourViewsScale = 0.8F;

// The sprite is a pointer to a member, because each indicator fills its own sprite fields during
// setup, while the table is shared and built before any indicator exists.
struct Icon {
    const Sprite* StateIndicator::* sprite;
    const char* state;
    float speed;
};

// The key is the name passed to PlayAnim, and the state is what the Animator plays. They can
// differ: "MusicNotes" plays the sleep animation with another sprite at twice the speed.
const Map<std::string, Icon> kIcons{
    {"StartBattle", {&StateIndicator::startBattleSpr, "StartBattle", 2}},
    {"Flee", {&StateIndicator::fleeSpr, "Flee", 4}},
    {"MusicNotes", {&StateIndicator::musicNotesSpr, "SleepZAnim", 2}},
    {"HighVolume", {&StateIndicator::highVolumeSpr, "HighVolume", 2}},
    {"HighVolumeRepeating", {&StateIndicator::highVolumeSpr, "HighVolumeRepeating", 2}},
    {"Search", {&StateIndicator::searchSpr, "Search", 2}},
    {"SearchStatic", {&StateIndicator::searchSpr, "SearchStatic", 2}},
    {"Sleep", {&StateIndicator::sleepSpr, "SleepZAnim", 1}},
    {"WerewolfAwareness", {&StateIndicator::werewolfAwarenessSpr, "HighVolume", 2}},
};

struct Stars {
    const char* templateName;
    float height;
};

const Map<std::string, Stars> kStars{
    {"DizzyStars", {"DizzyStars", -40}},
    {"DizzyStarsHigh", {"DizzyStars", -10}},
    {"DizzyBStars", {"DizzyBStars", -40}},
    {"DizzyBStarsHigh", {"DizzyBStars", -10}},
};

Ref<Agent> owningAgent(const StateIndicator& indicator) {
    return indicator.playfieldObject.as<Agent>();
}

/// Empty where there is nobody to tell.
Ref<ObjectMultPlayfield> linkToClients(const StateIndicator& indicator) {
    // Needs a multiplayer game, this peer as its server, and an owner. Callers therefore test the
    // result instead of repeating the conditions.
    const bool hosting = gc->multiplayerMode && gc->serverPlayer && indicator.playfieldObject;
    return hosting ? indicator.playfieldObject->objectMultPlayfield : Ref<ObjectMultPlayfield>();
}

void showIcon(StateIndicator& indicator, const Icon& icon) {
    // The sprite is set before setNativeSize, which takes the size from it.
    indicator.image->sprite = indicator.*icon.sprite;
    indicator.image->color = Color::white();
    indicator.image->setNativeSize();
    indicator.animator->speed = icon.speed;
    indicator.animator->play(icon.state, 0);
}

// The two stars stand opposite each other: with {30, 0} the second goes to {-30, 0}. The other
// pair starts at {0, 10} and a phase of 0.25, so the four stars don't coincide.
Ref<Node> spawnStarPair(const StateIndicator& indicator, const Stars& stars, float phase, Vec2 firstStar) {
    const Ref<Node> pair = instantiate(stars.templateName, {.parent = indicator.tr});
    pair->setLocalScale({1, 1, 1});
    pair->setLocalPosition({0, stars.height});
    pair->get<Animator>()->play("DizzyStars", phase);
    pair->childAt(0)->setLocalPosition(firstStar);
    pair->childAt(1)->setLocalPosition(-firstStar);
    return pair;
}

// The image is enabled here even for an owner off camera. That agrees with onLateUpdate, which
// counts an indicator with stars as seen.
void showStars(StateIndicator& indicator, const Stars& stars) {
    indicator.useDizzyStars = true;
    indicator.dizzyStars1 = spawnStarPair(indicator, stars, 0, {30, 0});
    indicator.dizzyStars2 = spawnStarPair(indicator, stars, 0.25F, {0, 10});
    indicator.image->setEnabled(true);
}

void showSparks(StateIndicator& indicator) {
    // The flag is set even if the owner is no agent or no effect could be spawned. followOwner
    // therefore checks the effect as well before moving it.
    indicator.useElectrocuted = true;
    if (const Ref<Agent> agent = owningAgent(indicator)) {
        const Ref<Node> sparks = agent->SpawnParticleEffect("Electrocution", agent->tr->position() + Vec3(0, 0.1));
        indicator.particleEffect = sparks ? sparks->get<ParticleEffect>() : Ref<ParticleEffect>();
    }
}

void setStarsAlpha(const StateIndicator& indicator, float alpha) {
    for (const Ref<Node> pair : {indicator.dizzyStars1, indicator.dizzyStars2}) {
        if (pair) {
            pair->get<CanvasGroup>()->alpha = alpha;
        }
    }
}

// Sideways the indicator follows the sprite, but its height comes from the object, so a sprite
// that moves up within its object doesn't lift it. The gap grows with the sprite: at a scale of
// 1.5 it is 0.64 * 1.5 = 0.96. The owner must be set, which onLateUpdate checks first.
void followOwner(StateIndicator& indicator) {
    const PlayfieldObject& owner = *indicator.playfieldObject;
    const Vec3 position = owner.tr->position();
    const Ref<Node> sprite = owner.sprTr ? owner.sprTr : owner.tr;
    if (indicator.useElectrocuted && indicator.particleEffect) {
        indicator.particleEffect->node()->setPosition({sprite->position().x, position.y, 0});
    }
    indicator.tr->setPosition({sprite->position().x, position.y + kHeight * sprite->localScale().x, position.z});
    const float scale = gc->fourPlayerMode && gc->splitScreen ? kFourViewsScale : 1;
    indicator.tr->setLocalScale({scale, scale, scale});
}

}  // namespace

void StateIndicator::onCreate() {
    // RealAwake may have run before this, and the flag keeps it from running twice.
    if (!awoken) {
        RealAwake();
    }
}

void StateIndicator::RealAwake() {
    awoken = true;
    go = node();
    SetupStateIndicator();
    TempAwake();
}

// Runs once per indicator. The image must be on the first child, and the list of icons must reach
// index 9. The indices are fixed, so reordering that list would swap the icons.
void StateIndicator::SetupStateIndicator() {
    if (setupStateIndicator) {
        return;
    }
    tr = node();
    animator = get<Animator>();
    image = tr->childAt(0)->get<Image>();
    canvas = get<Canvas>();
    canvasGroup = get<CanvasGroup>();
    image->setEnabled(false);

    const auto& icons = gc->gameResources->stateIndicators;
    startBattleSpr = icons[1];
    searchSpr = icons[4];
    fleeSpr = icons[5];
    sleepSpr = icons[6];
    highVolumeSpr = icons[7];
    musicNotesSpr = icons[8];
    werewolfAwarenessSpr = icons[9];
    setupStateIndicator = true;
}

// While the level loads, the indicator is kept active for a frame and then put to sleep by
// TempAwake2. After loading this does nothing.
void StateIndicator::TempAwake() {
    if (!gc->loadComplete) {
        doTempAwake = true;
        go->setActive(true);
        start(TempAwake2());
    }
}

Routine StateIndicator::TempAwake2() {
    co_await nextFrame();
    doTempAwake = false;
    // One that was made for a sleeper while the level loads is in use already.
    if (!playfieldObject) {
        go->setActive(false);
    }
}

// Clearing previouslyOnCamera makes the next onLateUpdate see a visible owner as a change and
// switch the image on. The alpha is restored because VeskVisionCheck may have left it at 0 for the
// last owner.
void StateIndicator::DoEnable() {
    previouslyOnCamera = false;
    veskVision = false;
    get<CanvasGroup>()->alpha = 1;
}

void StateIndicator::FakeSetActive() {
    fakeActive = true;
    DoEnable();
}

void StateIndicator::FakeSetInactive() {
    fakeActive = false;
}

// Any event other than the one for the end is taken as the name of the next thing to show.
void StateIndicator::onAnimationEvent(std::string_view name) {
    if (name == "StateIndicatorOff") {
        StateIndicatorOff();
    } else {
        PlayAnim(std::string(name));
    }
}

void StateIndicator::PlayAnim(std::string myAnim) {
    // With the flag set, a running "Search" is replaced by "NoAnim" whatever was asked for, and
    // the flag survives only if that was "Search" again. For example, "Sleep" during a search
    // clears both the search and the flag, and shows no icon.
    if (setSearchToNoAnim) {
        setSearchToNoAnim = myAnim == "Search";
        if (curAnim == "Search") {
            myAnim = "NoAnim";
        }
    }
    if (!playfieldObject || playfieldObject->onCamera) {
        image->setEnabled(true);
    }
    // The last owner may have left the screen, and with the animator off its icon would show again.
    animator->setEnabled(true);
    animator->play("NoAnim");
    curAnim = myAnim;

    // Sent after the replacement above, so clients get "NoAnim" when a search was cut short. The
    // werewolf icon stays on this peer.
    if (const Ref<ObjectMultPlayfield> link = linkToClients(*this); link && myAnim != "WerewolfAwareness") {
        link->SpawnStateIndicator(myAnim);
    }
    // On a client "NoAnim" ends the display. It must return here, as the node has already gone
    // back to the pool.
    if (gc->multiplayerMode && !gc->serverPlayer && myAnim == "NoAnim") {
        StateIndicatorOff();
        return;
    }

    if (!oneOf(myAnim, {"NoAnim", ""})) {
        go->setActive(true);
    }
    // Cleared before the new choice, so that an icon after stars or sparks follows the ordinary
    // camera rule again. A name found nowhere below leaves all three clear.
    useDizzyStars = false;
    useElectrocuted = false;
    particleEffect = {};
    if (kIcons.contains(myAnim)) {
        showIcon(*this, kIcons[myAnim]);
    } else if (kStars.contains(myAnim)) {
        showStars(*this, kStars[myAnim]);
    } else if (myAnim == "Electrocuted") {
        showSparks(*this);
    }

    // The names listed stay visible whatever the agent's vision state. For others the alpha is set
    // at once, without waiting for the next late update.
    if (gc->hasChallenge("VeskVision") && owningAgent(*this) &&
        !oneOf(curAnim, {"NoAnim", "", "Sleep", "StartBattle"})) {
        veskVision = true;
        VeskVisionCheck();
    }
}

void StateIndicator::VeskVisionCheck() {
    if (const Ref<Agent> agent = owningAgent(*this)) {
        canvasGroup->alpha = agent->veskVisionInvisible ? 0 : 1;
    }
}

void StateIndicator::StateIndicatorOff() {
    image->setEnabled(false);
    animator->play("NoAnim");
    // The owner may have moved on to another indicator, and that link must not be cut.
    if (playfieldObject && playfieldObject->stateIndicator == this) {
        playfieldObject->stateIndicator = {};
    }
    // The old name is kept in prevAnim, because the test for lasting icons below needs it after
    // curAnim is reset.
    prevAnim = std::exchange(curAnim, "NoAnim");
    setSearchToNoAnim = false;

    if (const Ref<ParticleEffect> sparks = std::exchange(particleEffect, {}); sparks && sparks->ps) {
        sparks->ps->stop();
    }
    // Both pairs are made together, so testing the first is enough.
    if (dizzyStars1) {
        destroy(std::exchange(dizzyStars1, {}));
        destroy(std::exchange(dizzyStars2, {}));
    }

    // The short icons end by themselves on every peer.
    const bool lasting = !oneOf(prevAnim, {"", "NoAnim", "StartBattle", "Flee", "HighVolume", "WerewolfAwareness"});
    // "Sleep" is lasting and has to be ended on the clients by a message, while "Flee" is not.
    // This must come before DestroyMe, as the link is reached through the owner.
    if (const Ref<ObjectMultPlayfield> link = linkToClients(*this); link && lasting) {
        link->StateIndicatorOff();
    }
    DestroyMe();
}

// Hides the stars through their alpha and leaves them in place, so that StateIndicatorReappear can
// bring them back.
void StateIndicator::StateIndicatorDisappear() {
    setStarsAlpha(*this, 0);
}

void StateIndicator::StateIndicatorReappear() {
    setStarsAlpha(*this, 1);
}

void StateIndicator::onLateUpdate() {
    if (!playfieldObject) {
        return;
    }
    const bool seen = playfieldObject->onCamera || useDizzyStars || useElectrocuted;
    // The exchange stores the new value and compares the old one, so the switches are touched just
    // when visibility changes. Sparks are left out, as they don't use the image.
    if (std::exchange(previouslyOnCamera, seen) != seen && !useElectrocuted) {
        image->setEnabled(seen);
        animator->setEnabled(seen);
    }
    if (seen) {
        followOwner(*this);
    }
    // Repeated on every late update, since the agent's visibility can change while the icon is
    // shown.
    if (veskVision) {
        VeskVisionCheck();
    }
}

void StateIndicator::DestroyMe() {
    pool::giveBack(node());
}

// Ends the display after a second by the same path as the event in the animation, including the
// message to clients.
Routine StateIndicator::Wait1Second() {
    co_await seconds(1);
    StateIndicatorOff();
}

}  // namespace gorvanth
