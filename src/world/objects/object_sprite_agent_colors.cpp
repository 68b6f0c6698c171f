// Gives an agent its own colours back after a highlight or a tint.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "menus/characters/character_select_scroll_view.h"
#include "net/object_mult_agent.h"
#include "weapons/gun.h"
#include "weapons/melee.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {
namespace {

/// In the body's lists, the animated layers come first and the whole-body figure after them.
constexpr int kLastAnimatedLayer = 11;

// A ghost's or hologram's body layers take this alpha, what it holds takes the fainter one below,
// and an agent that is merely invisible takes the third for both.
constexpr float kSpiritAlpha = 0.8f;
constexpr float kSpiritHeldAlpha = 0.3f;
constexpr float kInvisibleAlpha = 0.5f;

/// What one agent looks like at present.
struct Looks {
    // The caller gives the two references and the rest is worked out from them in the order of
    // declaration, so they must stay at the top.
    const Agent& agent;
    const AgentHitbox& body;
    const std::string& skin = agent.agentSkinName();
    bool isMech = agent.mechEmpty || agent.mechFilled;
    bool isSpirit = agent.ghost || agent.hologram;
    bool isFaded = isSpirit || agent.invisible || agent.veskVisionInvisible;
    bool holdsGun = agent.gun && agent.gun->gunSprite && agent.gun->gunSprite->enabled();

    Color spiritColor() const { return agent.ghost ? ObjectSprite::ghostColor : ObjectSprite::hologramColor; }
    bool hasHeadSkin() const { return !skin.empty() && CharacterSelectScrollView::ContainsHeadSkin(skin); }

    /// Two skins leave the bare parts of the body to be tinted.
    Color orBareSkin(Color color) const { return oneOf(skin, {"Yinfu", "Zhaocai"}) ? AgentHitbox::skinWhite : color; }
    Color armInSkin(Color color) const { return skin.empty() ? color : orBareSkin(Color::white()); }

    /// The gun brings its own arms.
    bool gunReplaces(int layer) const { return holdsGun && layer <= kLastAnimatedLayer; }

    // The mech test comes first, so a mech's first arm stays visible with a gun out. For others,
    // layers 0 to 11 keep the skin colour but get alpha 0 while the gun shows arms of its own.
    Color firstArm(int layer) const {
        if (isMech) {
            return AgentHitbox::skinMech;
        }
        return gunReplaces(layer) ? body.skinColor.withAlpha(0) : body.skinColor;
    }

    // The order of the tests decides: a special second arm or an empty mech stays white even with
    // a gun out, while a filled mech loses this arm to the gun in the animated layers.
    Color secondArm(int layer) const {
        if (agent.hasSpecialAbilityArm2 || agent.mechEmpty) {
            return Color::white();
        }
        if (gunReplaces(layer)) {
            return body.skinColor.withAlpha(0);
        }
        return agent.mechFilled ? AgentHitbox::skinMech : body.skinColor;
    }

    Color torso() const {
        if (skin == "Tulvie") {
            return Color::white();
        }
        return agent.shirtless ? body.skinColor : body.bodyColor;
    }

    Color hair() const {
        // Under the challenge, any agent that is not a player counts as a gorilla, except on the
        // home base.
        const bool isGorilla = agent.agentOriginalName == "Gorilla" ||
                               (agent.isPlayer == 0 && gc->hasChallenge("GorillaTown") && gc->levelType != "HomeBase");
        return agent.zombified && isGorilla ? body.skinColor : body.hairColor;
    }

    Color head() const {
        if (hasHeadSkin()) {
            return orBareSkin(Color::white());
        }
        return orBareSkin(agent.usesNewHead ? AgentHitbox::skinClear : body.skinColor);
    }

    // The part is the name of the layer's node, and the layer number matters for the arms alone.
    // Spirits are settled before any part is looked at. The alpha of a faded agent is put in
    // afterwards by colorBody.
    Color colorOf(std::string_view part, int layer) const {
        if (isSpirit) {
            return spiritColor();
        }
        if (part == "Body") {
            return torso();
        }
        if (part == "Hair") {
            return hair();
        }
        if (part == "Arm1" || part == "Arm2") {
            return armInSkin(part == "Arm1" ? firstArm(layer) : secondArm(layer));
        }
        if (part == "Eyes") {
            return agent.usesNewHead ? AgentHitbox::skinClear : body.eyesColor;
        }
        if (part == "Head") {
            return head();
        }
        if (part == "FacialHair") {
            return body.facialHairColor;
        }
        if (oneOf(part, {"Footwear1", "Footwear2"})) {
            return body.footwearColor;
        }
        if (oneOf(part, {"Leg1", "Leg2"})) {
            return agent.pantsless ? body.skinColor : body.legsColor;
        }
        return gc->normalColor;
    }

    /// Players can still make out themselves and those on their side.
    float fadedAlpha(float spiritAlpha) const {
        // An invisible agent that is neither a player, nor hired, nor mind controlled vanishes
        // altogether. This is tested before the spirit's alpha, so it holds for an invisible
        // ghost's held things too.
        const bool isStranger = agent.isPlayer == 0 && !agent.hasEmployer && !agent.oma->mindControlled();
        if ((agent.invisible || agent.veskVisionInvisible) && isStranger) {
            return 0;
        }
        return isSpirit ? spiritAlpha : kInvisibleAlpha;
    }

    float fadedAlphaOf(std::string_view part) const {
        // The ghost's colour has replaced the one a new head would give these two parts, so the
        // alpha has to hide them unless a head skin is to be seen.
        if (agent.ghost && agent.usesNewHead && oneOf(part, {"Head", "Eyes"})) {
            return hasHeadSkin() ? kSpiritAlpha : 0;
        }
        return fadedAlpha(kSpiritAlpha);
    }
};

void colorBody(const Looks& looks) {
    const List<Ref<SpriteRenderer>>& layers = looks.body.agentSpriteList;
    for (int layer = 0; layer < layers.size(); ++layer) {
        const std::string& part = layers[layer]->node()->name;
        Color color = looks.colorOf(part, layer);
        // For an invisible agent with a gun out, writing the faded alpha to the arms would undo
        // the zero alpha from firstArm and secondArm and show them beside the gun's own.
        if (looks.isFaded && !(looks.holdsGun && oneOf(part, {"Arm1", "Arm2"}))) {
            color.a = looks.fadedAlphaOf(part);
        }
        layers[layer]->color = color;
    }
}

void colorHeldSprites(const Looks& looks) {
    const auto paint = [&](Ref<SpriteRenderer> sprite, Color color) {
        if (!sprite) {
            return;
        }
        sprite->color = looks.isSpirit ? looks.spiritColor() : color;
        // The alpha goes in after the colour, because assigning the colour replaces all four
        // channels.
        if (looks.isFaded) {
            sprite->color.a = looks.fadedAlpha(kSpiritHeldAlpha);
        }
        sprite->mode = ObjectSprite::normalMode();
    };
    const Color ownHand = looks.skin.empty() ? looks.body.skinColor : Color::white();
    const Color hand = looks.isMech ? AgentHitbox::skinMech : ownHand;
    if (const Ref<Melee> melee = looks.agent.melee) {
        paint(melee->arm1Sprite, hand);
        paint(melee->arm2Sprite, hand);
        paint(melee->meleeSprite, Color::white());
    }
    if (const Ref<Gun> gun = looks.agent.gun) {
        paint(gun->arm1Sprite, hand);
        paint(gun->arm2Sprite, looks.isMech ? Color::white() : hand);
        paint(gun->gunSprite, Color::white());
    }
}

}  // namespace

// Twins are switched off and layers put back to the normal mode on every call, but the colours are
// worked out again only when needed, since this can run each frame.
void ObjectSprite::SetAgentOff(int agentNum) {
    for (const Ref<SpriteRenderer> twin : agentHitbox->agentSpriteListH) {
        twin->setEnabled(false);
    }
    const RenderMode mode = normalMode();
    for (const Ref<SpriteRenderer> layer : agentHitbox->agentSpriteList) {
        layer->mode = mode;
    }
    curShader[agentNum] = "Off";
    // Painting is skipped once the level is loaded, the first painting is done and nobody has
    // asked for new colours.
    if (!agentColorDirty && gc->loadCompleteReally && didSetRendererOffInitial) {
        return;
    }

    // The request is used up here, unless agentColorDirtyInitial is set as well; then it stands
    // and later calls paint again.
    agentColorDirty = agentColorDirty && agentColorDirtyInitial;
    const Looks looks{*agent, *agentHitbox};
    colorBody(looks);
    colorHeldSprites(looks);
    // The first painting counts as done when the head has left its initial colour. Until then a
    // later call may paint once more.
    if (agentHitbox->head && agentHitbox->head->color != AgentHitbox::initialColor) {
        didSetRendererOffInitial = true;
    }
}

}  // namespace gorvanth
