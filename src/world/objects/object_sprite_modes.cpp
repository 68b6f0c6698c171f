// The render modes. Every highlight is a twin of the sprite that lies just in front of it and adds a colour.
#include "agents/agent.h"
#include "agents/ai/brain.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/layers.h"
#include "engine/render/sprite_renderer.h"
#include "hud/main_gui.h"
#include "menus/menu_gui.h"
#include "world/objects/object_real.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

// Added to the z of an object's twin, this puts it just in front of its sprite. The twins of a
// body are not moved.
constexpr float kTwinDepth = -0.00001f;
// An object in danger is red for half a second and clear for the next, so a full blink takes one
// second.
constexpr float kDangerPhaseTime = 0.5f;
// The counter runs 0, 1, 2, 3 and starts over. An object turns red at 2 and clear at 0, which
// gives two frames of each.
constexpr int kRepeatedFlashSteps = 4;
constexpr Color kZombieEyes{1, 0.92f, 0.016f, 1};

// The glow of things that an item can be used on. Rates are levels a second.
constexpr float kSlowPulse = 0.5f;
// From 0 to the peak of 0.25 takes a quarter of a second at this rate and half a second at the
// slow one; the way down takes as long.
constexpr float kFastPulse = 1;
constexpr float kPulsePeak = 0.25f;
constexpr float kAlphaPerLevel = 500;

// Places in the body's lists of sprites
bool isHiddenByNewHead(int layer) {
    // lightUp passes over these places when the agent has a new head, so their twins are neither
    // switched on nor coloured there.
    return oneOf(layer, {3, 4, 15, 16});
}

bool isEyes(int layer) {
    return oneOf(layer, {3, 15});
}

bool keepsOwnTwinFrame(int layer) {
    // The twins in these places do not take their layer's frame in SetAgentHighlight, even when
    // spriteRendererDirty is set.
    return oneOf(layer, {6, 7, 10, 11, 18, 19, 20, 21});
}

/// The frame's length as the player feels it; 0 while the game stands still.
float realFrameTime() {
    // Dividing undoes the time scale: at a scale of 0.5, a step of 0.01 counts as 0.02. The test
    // also keeps a stopped game from dividing by zero.
    return Time::timeScale() > 0 ? Time::deltaTime() / Time::timeScale() : 0;
}

/// In split screen, a highlight that one player caused is seen by that player alone.
int highlightLayer(ObjectSprite& sprite) {
    int layer = Layer::Default;
    int count = 0;
    for (int player = 0; player < kMaxPlayers; ++player) {
        if (sprite.playerHighlight(player)) {
            layer = Layer::highlightOf(player + 1);
            ++count;
        }
    }
    // With only the second player's flag set, split screen gives that player's own layer. With two
    // flags or none it is the default layer, as it is whenever the screen is not split.
    return gc->splitScreen && count == 1 ? layer : Layer::Default;
}

bool isHiddenAgent(const ObjectSprite& sprite) {
    return sprite.isAgent && sprite.agent->veskVisionInvisible;
}

bool needsColor(const ObjectSprite& sprite, spriteColor kind) {
    // A colour of the same kind is not written again, unless mustRefreshColor asks for it. Callers
    // whose colour changes within one kind, such as the pulse, have to pass `always`.
    return sprite.mySpriteColor != kind || sprite.mustRefreshColor;
}

void colorTwin(ObjectSprite& sprite, Color color, spriteColor kind, bool always = false) {
    if (sprite.sprH && (always || needsColor(sprite, kind))) {
        sprite.sprH->color = color;
        sprite.mySpriteColor = kind;
    }
}

void clearTwin(ObjectSprite& sprite) {
    colorTwin(sprite, ObjectSprite::clearColor, spriteColor::None);
}

/// Shows the twin of an object or item, or all those of a body, in that colour.
void lightUp(ObjectSprite& sprite, int player, Color color, spriteColor kind, bool always = false) {
    if (!sprite.isAgent) {
        sprite.SetObjectHighlight(player);
        colorTwin(sprite, color, kind, always);
        return;
    }
    // This is settled before the loop because the loop itself records the new kind. Tested inside,
    // it would hold for the first twin and fail for those after it.
    const bool recolor = always || needsColor(sprite, kind);
    const List<Ref<SpriteRenderer>>& twins = sprite.agentHitbox->agentSpriteListH;
    for (int layer = 0; layer < twins.size(); ++layer) {
        if (sprite.agent->usesNewHead && isHiddenByNewHead(layer)) {
            continue;
        }
        sprite.SetAgentHighlight(layer, player);
        if (recolor) {
            twins[layer]->color = color;
            sprite.mySpriteColor = kind;
        }
    }
    // SetAgentHighlight reads this flag to decide whether to copy a layer's frame, so it may be
    // cleared only after the last layer.
    sprite.spriteRendererDirty = false;
}

void showFlash(ObjectSprite& sprite, int player) {
    if (sprite.flashType == "GhostBlaster") {
        lightUp(sprite, player, ObjectSprite::redHighlightColor, spriteColor::RedHighlight);
    } else {
        lightUp(sprite, player, gc->flashColor, spriteColor::Flash, !sprite.isAgent);
    }
    if (sprite.isAgent) {
        sprite.curShader[player] = "Flash";
    } else {
        // With all the flags set, highlightLayer counts more than one and picks the default layer,
        // so from the next call on the flash shows in each view. An object's curShader is left as
        // it was, which lets a hover come back after the flash.
        sprite.player1Highlight = sprite.player2Highlight = sprite.player3Highlight = sprite.player4Highlight = true;
    }
}

void showOff(ObjectSprite& sprite, int player) {
    if (sprite.isAgent) {
        sprite.SetAgentOff(player);
    } else {
        // The twin of an object stays enabled and is merely made clear, whereas SetAgentOff
        // disables the twins of a body.
        sprite.curShader[player] = "Off";
        clearTwin(sprite);
    }
}

void showNormal(ObjectSprite& sprite, int player) {
    // The flags are set before the twin is shown, since its layer is chosen from them. showTo puts
    // back those of other players who point at the same thing.
    for (int other = 0; other < kMaxPlayers; ++other) {
        sprite.playerHighlight(other) = other == player;
    }
    if (sprite.isAgent || !gc->objectGlowDisabled) {
        lightUp(sprite, player, ObjectSprite::highlightColor, spriteColor::Highlight);
    } else {
        // With the glow turned off, the twin still follows its sprite but gets no highlight
        // colour.
        sprite.SetObjectHighlight(player);
    }
    sprite.curShader[player] = "Normal";
}

/// A body is tinted itself, and only when that was asked for; anything else through its twin.
template <class TintLayer>
void showTint(ObjectSprite& sprite, int player, const char* mode, Color color, TintLayer tintLayer) {
    if (!sprite.isAgent) {
        // Passing the kind already recorded leaves mySpriteColor unchanged, and `always` makes
        // sure the tint is written all the same.
        lightUp(sprite, player, color, sprite.mySpriteColor, true);
    } else if (sprite.agentColorDirty && !isHiddenAgent(sprite)) {
        // One request pays for one tinting of the body. A hidden agent keeps its request and does
        // not have the mode recorded, so the tint is asked for again on later frames.
        sprite.agentColorDirty = false;
        const List<Ref<SpriteRenderer>>& layers = sprite.agentHitbox->agentSpriteList;
        for (int layer = 0; layer < layers.size(); ++layer) {
            tintLayer(layer, layers[layer]->color);
        }
    } else {
        return;
    }
    sprite.curShader[player] = mode;
}

void showFrozen(ObjectSprite& sprite, int player) {
    showTint(sprite, player, "Frozen", gc->frozenColor, [](int, Color& color) { color = gc->frozenColor; });
}

void showBurnt(ObjectSprite& sprite, int player) {
    showTint(sprite, player, "Burnt", gc->burntColor, [agent = sprite.agent](int layer, Color& color) {
        if (!isEyes(layer)) {
            color = gc->burntColor;
        } else if (agent->usesNewHead) {
            // The eyes keep the colour they have, because a new head does not use this layer's
            // ordinary eye colour.
            return;
        } else if (agent->zombified) {
            color = kZombieEyes;
        } else {
            color = agent->shapeShifter ? Color::red() : gc->normalColor;
        }
    });
}

/// Blinking moves on once a frame, however many players it is shown to.
bool claimBlink(ObjectSprite& sprite) {
    // The first call in a frame finds the flag clear, sets it and gets true; later calls get
    // false. LateUpdateObjectSprite clears the flag when its work is done.
    return !std::exchange(sprite.flashedOrDangerousThisFrame, true);
}

void blinkAsDanger(ObjectSprite& sprite, int player) {
    sprite.dangerousTime += Time::deltaTime();
    // The red half of the blink is the one in which dangerousOn is false. The clock follows game
    // time, so the blink slows down with the game.
    if (!sprite.dangerousOn) {
        lightUp(sprite, player, Color::red(), spriteColor::RedHighlight);
    } else if (sprite.sprGoH) {
        clearTwin(sprite);
    }
    if (sprite.dangerousTime >= kDangerPhaseTime) {
        sprite.dangerousOn = !sprite.dangerousOn;
        sprite.dangerousTime = 0;
    }
}

void showDangerous(ObjectSprite& sprite, int player) {
    if (!claimBlink(sprite) || isHiddenAgent(sprite)) {
        return;
    }
    if (sprite.isAgent) {
        // An agent in danger glows steadily in the flash colour; the timed blink is for objects
        // and items.
        lightUp(sprite, player, gc->flashColor, spriteColor::Flash);
    } else {
        blinkAsDanger(sprite, player);
    }
    sprite.curShader[player] = "Dangerous";
}

void flickerAgent(ObjectSprite& sprite, int player) {
    sprite.flashRepeatedlyOn = !sprite.flashRepeatedlyOn;
    if (sprite.flashRepeatedlyOn) {
        // SetAgentOff records "Off" as the mode, and showFlashRepeatedly then writes its own name
        // over it. The agent changes on every frame, faster than an object does.
        sprite.SetAgentOff(player);
    } else {
        lightUp(sprite, player, Color::red(), spriteColor::RedHighlight);
    }
    sprite.spriteRendererDirty = false;
}

void flickerObject(ObjectSprite& sprite, int player) {
    // Steps 1 and 3 change nothing, so each state lasts two frames. Testing flashRepeatedlyOn as
    // well keeps a state from being entered twice.
    if (sprite.flashRepeatedlySequence == 0 && sprite.flashRepeatedlyOn) {
        sprite.flashRepeatedlyOn = false;
        if (sprite.sprGoH) {
            clearTwin(sprite);
        }
    } else if (sprite.flashRepeatedlySequence == kRepeatedFlashSteps / 2 && !sprite.flashRepeatedlyOn) {
        sprite.flashRepeatedlyOn = true;
        lightUp(sprite, player, Color::red(), spriteColor::RedHighlight, true);
    }
}

void showFlashRepeatedly(ObjectSprite& sprite, int player) {
    if (!claimBlink(sprite)) {
        return;
    }
    if (!sprite.isAgent) {
        flickerObject(sprite, player);
    } else if (!isHiddenAgent(sprite)) {
        flickerAgent(sprite, player);
    }
    sprite.curShader[player] = "FlashRepeatedly";
    sprite.flashRepeatedlySequence = (sprite.flashRepeatedlySequence + 1) % kRepeatedFlashSteps;
}

// Each player has a level that climbs past the peak, turns, and falls to 0. A level of 0.2 gives
// 100 of 255, an alpha of about 0.39. The direction turns on the call after the limit is reached,
// so the level may pass the peak by one step, but it is held at 0 below.
void pulse(ObjectSprite& sprite, int player, const char* mode, Color color, float rate) {
    float& level = sprite.useWithItemBrightness[player];
    bool& rising = sprite.useWithItemBrightening[player];
    if (level > kPulsePeak) {
        rising = false;
    } else if (level <= 0) {
        rising = true;
    }
    level = std::max(level + (rising ? rate : -rate) * realFrameTime(), 0.0f);
    const float alpha = clamp01(std::trunc(level * kAlphaPerLevel) / 255);
    // The kind stays the same while the alpha moves, so the colour has to be written every time.
    lightUp(sprite, player, color.withAlpha(alpha), spriteColor::ItemHighlight, true);
    sprite.curShader[player] = mode;
}

void showUsable(ObjectSprite& sprite, int player) {
    if (sprite.isObject) {
        pulse(sprite, player, "UseWithItem", ObjectSprite::greenHighlightColor, kSlowPulse);
    }
}

void showUnlockable(ObjectSprite& sprite, int player) {
    if (!sprite.isAgent) {
        pulse(sprite, player, "UseWithItemB", ObjectSprite::highlightColor, kSlowPulse);
    }
}

void showTarget(ObjectSprite& sprite, int player) {
    // An agent can be marked while its brain is active or once it is dead, but not while it is
    // hidden.
    const bool isPresentAgent =
        sprite.isAgent && (sprite.agent->brain->active || sprite.agent->dead()) && !isHiddenAgent(sprite);
    // The mark gives way as soon as any player has the hover highlight on this thing, since they
    // all share one twin.
    if ((sprite.isObject || isPresentAgent) && !sprite.curShader.contains("Normal")) {
        pulse(sprite, player, "UseWithItem2", ObjectSprite::highlightColor, kFastPulse);
    }
}

struct Mode {
    std::string_view name;
    void (*show)(ObjectSprite&, int player);
};

// These names are also what curShader holds. RefreshRenderer hands a recorded name back to
// SetRenderer, so a mode that records itself under some name needs an entry here.
constexpr Mode kModes[] = {
    {"Off", showOff},
    {"Normal", showNormal},
    {"Flash", showFlash},
    {"FlashRepeatedly", showFlashRepeatedly},
    {"Dangerous", showDangerous},
    {"Burnt", showBurnt},
    {"Frozen", showFrozen},
    {"UseWithItem", showUsable},
    {"UseWithItemB", showUnlockable},
    {"UseWithItem2", showTarget},
};

struct ItemMark {
    Array<bool, kMaxPlayers> ObjectSprite::* players;
    const char* mode;
};

// The first that applies is shown.
constexpr ItemMark kItemMarks[] = {
    {&ObjectSprite::useWithItem2, "UseWithItem2"},
    {&ObjectSprite::useWithItemB, "UseWithItemB"},
    {&ObjectSprite::useWithItem, "UseWithItem"},
};

void updateTints(ObjectSprite& sprite) {
    const auto tint = [&](const char* mode) {
        // showTint uses up this request, so it has to be made before the mode is set. Without it a
        // body would not be tinted.
        sprite.agentColorDirty = true;
        sprite.SetRenderer(mode);
    };
    if (sprite.burnt && sprite.curShader[0] != "Burnt") {
        tint("Burnt");
    } else if (sprite.frozen && sprite.curShader[0] != "Frozen") {
        tint("Frozen");
    } else if (!sprite.didSetRendererOffInitial) {
        // SetAgentOff paints without being asked while the flag below is false, so the mode has to
        // be set before the flag.
        sprite.SetRenderer("Off");
        sprite.didSetRendererOffInitial = true;
    }
}

void updateFlash(ObjectSprite& sprite) {
    // Once this falls below 0, SetRenderer lets other modes through again and
    // LateUpdateObjectSprite stops coming here. A lone player's hovered object is not switched
    // off: its recorded mode is still "Normal", and the highlight returns on the next frame.
    sprite.flashTime -= realFrameTime();
    if (sprite.flashTime >= 0) {
        sprite.SetRenderer("Flash");
    } else if (gc->localCoop() || sprite.curHighlight[0] != "Normal") {
        sprite.SetRenderer("Off");
        sprite.agentColorDirty = sprite.agentColorDirty || sprite.frozen;
    } else if (sprite.isAgent) {
        sprite.SetRenderer("Off");
    }
    if (gc->localCoop()) {
        updateTints(sprite);
    }
}

/// A highlight shown for one player clears the other players' flags. Every player that points at the thing keeps
/// its own, so that in split screen the glow shows in each of their views and not in one alone.
void keepChosenFlags(ObjectSprite& sprite, const Array<bool, kMaxPlayers>& chosen) {
    bool restored = false;
    for (int player = 0; player < kMaxPlayers; ++player) {
        // Say players 1 and 2 both point here. Showing the highlight for player 2 leaves that flag
        // alone set and puts the twin on player 2's layer. Restoring player 1's flag makes two,
        // and the twin must then move to the default layer.
        if (chosen[player] && !sprite.playerHighlight(player)) {
            sprite.playerHighlight(player) = true;
            restored = true;
        }
    }
    if (!restored) {
        return;
    }
    if (!sprite.isAgent && sprite.sprGoH) {
        sprite.sprGoH->setLayer(highlightLayer(sprite));
    }
    if (sprite.isAgent) {
        for (const Ref<SpriteRenderer> twin : sprite.agentHitbox->agentSpriteListH) {
            twin->node()->setLayer(highlightLayer(sprite));
        }
    }
}

/// Runs `show` for the chosen ones of the local players. False when there is none.
template <class Chosen, class Show>
bool showTo(ObjectSprite& sprite, Chosen isChosen, Show show) {
    const int players = gc->localPlayerSlots();
    Array<bool, kMaxPlayers> chosen;
    for (int player = 0; player < players; ++player) {
        // Everyone is chosen before anything is shown, so what is shown for one player cannot
        // change who else takes part.
        chosen[player] = isChosen(player);
    }
    if (!chosen.contains(true)) {
        return false;
    }
    if (players == 2) {
        sprite.player1Highlight = chosen[0];
        sprite.player2Highlight = chosen[1];
    }
    for (int player = 0; player < players; ++player) {
        if (chosen[player]) {
            show(player);
        }
    }
    keepChosenFlags(sprite, chosen);
    return true;
}

bool updateHover(ObjectSprite& sprite) {
    return showTo(
        sprite, [&](int player) { return sprite.curShader[player] == "Normal"; },
        [&](int player) { sprite.RefreshRenderer(player); });
}

/// Four players share the screen without these marks.
bool updateItemMarks(ObjectSprite& sprite) {
    // The search ends at the first mark that some player has. If player 1 has useWithItem2 and
    // player 2 has useWithItem, only the first of these is shown, and player 2's waits.
    return !gc->fourPlayerMode && std::ranges::any_of(kItemMarks, [&](const ItemMark& mark) {
        return showTo(
            sprite, [&](int player) { return (sprite.*mark.players)[player]; },
            [&](int player) { sprite.SetRenderer(mark.mode, player); });
    });
}

}  // namespace

// One state wins each frame, in this order: flash, repeated flashing, danger, hover, item marks,
// tints. A lower one gets its turn only when those above it have nothing to show.
void ObjectSprite::LateUpdateObjectSprite() {
    const bool timeRuns = Time::timeScale() > 0;
    if (gc->menuGUI->onMenu || gc->mainGUI->openedQuestSheet) {
        const bool hovered = player1Highlight || player2Highlight || player3Highlight || player4Highlight;
        if (hovered && timeRuns && !gc->multiplayerMode) {
            MouseOrTargetExit(gc->playerAgent);
        }
        // This does not end a flash that is running, because SetRenderer turns away other modes
        // until its time is up.
        SetRenderer("Off");
    }
    if (flashTime >= 0 && timeRuns) {
        updateFlash(*this);
    } else if (flashingRepeatedly) {
        SetRenderer("FlashRepeatedly");
    } else if (dangerous) {
        SetRenderer("Dangerous");
    } else if (!updateHover(*this) && !updateItemMarks(*this)) {
        updateTints(*this);
    }
    // Cleared after all players have been served, so the next frame can move the blinking on by
    // one step again.
    flashedOrDangerousThisFrame = false;
}

void ObjectSprite::SetRenderer(std::string renderType) {
    for (int player = 0; player < gc->localPlayerSlots(); ++player) {
        SetRenderer(renderType, player);
    }
}

void ObjectSprite::SetRenderer(std::string renderType, int agentNum) {
    // An owner is created before its sprite, and may ask for a mode that early.
    if (!awoken || (flashTime > 0 && renderType != "Flash")) {
        return;
    }
    // A name that is not in the table changes nothing, and the recorded mode stays.
    const Mode* mode = std::ranges::find(kModes, renderType, &Mode::name);
    if (mode != std::end(kModes)) {
        mode->show(*this, agentNum);
    }
}

void ObjectSprite::RefreshRenderer() {
    RefreshRenderer(0);
    // The other players are passed over while the first one's mode is the hover highlight.
    for (int player = 1; player < gc->localPlayerSlots() && curShader[0] != "Normal"; ++player) {
        RefreshRenderer(player);
    }
}

void ObjectSprite::RefreshRenderer(int agentNum) {
    if (isObject && !gc->loadComplete) {
        return;
    }
    // This is a copy because showing a mode may write to the very entry it was read from.
    const std::string mode = curShader[agentNum];
    SetRenderer(mode, agentNum);
    if (mode == "Normal") {
        curHighlight[agentNum] = mode;
    }
}

void ObjectSprite::SetObjectHighlight(int /*agentNum*/) {
    if (!sprH) {
        return;
    }
    sprH->setSprite(spr->sprite());
    // A sprite may serve as its own twin. Adding the offset would then push it a little further
    // forward on every call.
    if (sprH != spr) {
        const Vec3 inFront(0, 0, kTwinDepth);
        // Pieces are placed by world position. The local form relies on the sprite and its twin
        // having the same parent.
        if (extraSprite) {
            sprTrH->setPosition(sprTr->position() + inFront);
            sprTrH->setRotation(sprTr->rotation());
        } else {
            sprTrH->setLocalPosition(sprTr->localPosition() + inFront);
            sprTrH->setLocalRotation(sprTr->localRotation());
        }
        sprTrH->setLocalScale(sprTr->localScale());
        sprH->scale = spr->scale;
        sprH->flipX = spr->flipX;
        sprH->sortingLayer = spr->sortingLayer;
        sprH->sortingOrder = spr->sortingOrder;
        sprH->setEnabled(spr->enabled());
    }
    if (!sprGoH) {
        return;
    }
    if (!sprGo->activeSelf()) {
        sprH->color = clearColor;
    }
    sprGoH->setLayer(highlightLayer(*this));
}

void ObjectSprite::SetAgentHighlight(int i, int /*agentNum*/) {
    // One index serves both lists, so layers and twins must be kept in the same order and number.
    const Ref<SpriteRenderer> layer = agentHitbox->agentSpriteList[i];
    const Ref<SpriteRenderer> twin = agentHitbox->agentSpriteListH[i];
    twin->setEnabled(layer->enabled());
    if (layer->enabled()) {
        // The frame is copied only after a change was reported. A layer that is switched off just
        // has its twin switched off with it.
        if (spriteRendererDirty && !keepsOwnTwinFrame(i)) {
            twin->setSprite(layer->sprite());
        }
        twin->mode = RenderMode::Additive;
    }
    twin->node()->setLayer(highlightLayer(*this));
}

void ObjectSprite::Flash(std::string type) {
    if (!awoken || (isAgent && agent->justDied) || !playFieldObject->onCamera) {
        return;
    }
    flashType = type;
    SetRenderer("Flash");
    // The time is set after the mode, and before the pieces are flashed. When a piece flashes this
    // one back, it finds the same time here and stops; set after the loop, the calls would go
    // round without end.
    flashTime = isAgent ? Consts::flashLengthAgent : Consts::flashLengthObject;
    if (!isObject) {
        return;
    }
    // The pieces flash each other too. One that has this flash's time already ends the round.
    for (const Ref<ObjectSprite> piece : objectReal->extraSprites) {
        if (piece != this && piece->flashTime != flashTime) {
            piece->Flash(type);
        }
    }
}

}  // namespace gorvanth
