/*
 * Builds sprite names from a style plus a facing, and settles the state of an agent on which the
 * choice of picture rests. Lookups go through the sprite collection of the layer itself, where id
 * 0 means that there is no such picture. Two functions also write to the agent: one undresses
 * swimmers, the other fills in the original type of a zombie.
 */
#include "agents/body/body_names.h"

#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "agents/body/body_layout.h"
#include "core/game_controller.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_item.h"
#include "menus/characters/character_select_scroll_view.h"
#include "net/object_mult_agent.h"

namespace gorvanth::BodyNames {

bool wearsSkin(const Agent& agent) {
    return !agent.agentSkinName().empty();
}

bool skinHasOwnHead(const Agent& agent) {
    return wearsSkin(agent) && CharacterSelectScrollView::ContainsHeadSkin(agent.agentSkinName());
}

std::string skinHat(const Agent& agent, const std::string& facing) {
    return skinHasOwnHead(agent) ? "Clear" : "Hat" + agent.agentSkinName() + facing;
}

const char* chineseVariant(std::string_view agentType) {
    return agentType.starts_with("Cop") || agentType == "Thief" ? "_Chinese" : "";
}

// Either the goal or the flag is enough. Setting the flag keeps the answer true on later calls,
// even if the default goal is no longer Swim.
bool undressSwimmer(AgentHitbox& body) {
    const Ref<ObjectMultAgent> oma = body.agent->oma;
    if (oma->defaultGoalCode() != static_cast<int>(goalType::Swim) && !oma->defaultSwimming()) {
        return false;
    }
    body.SetShirtless(true);
    body.SetPantsless(true);
    oma->setDefaultSwimming(true);
    return true;
}

void settleZombieOrigin(Agent& agent) {
    const bool newCharacter = gc->hasChallenge("NewCharacterEveryLevel") && agent.isPlayer != 0 && !gc->loadComplete;
    if (agent.agentOriginalName.empty() || contains(agent.agentOriginalName, "Playerr") || newCharacter) {
        agent.agentOriginalName = "Zombie";
    }
}

// The level feeling also covers inhuman agents, while the challenge leaves them out and does
// nothing at the home base.
bool turnsIntoApe(const Agent& agent, std::string_view agentName) {
    if (agent.isPlayer != 0 || agent.isDummy || agentName == "MechEmpty") {
        return false;
    }
    return gc->levelFeeling == "PlanetOfApes" ||
           (gc->hasChallenge("GorillaTown") && gc->levelType != "HomeBase" && !agent.inhuman);
}

void showIfDrawn(Ref<SpriteRenderer> layer, const std::string& name) {
    layer->setSpriteId(layer->spriteIdOf(name));
}

// A style "Afro" facing "S" gives "AfroS", or "AfroS_U" when pressed and that picture exists. True
// means that the armour hides nothing entirely, even if the style has no picture.
bool showHair(const AgentHitbox& body, Ref<SpriteRenderer> layer, const std::string& facing, Shared<InvItem> armor) {
    if (armor && armor->cantShowHairAtAll) {
        layer->setSprite("Clear");
        return false;
    }
    const std::string plain = body.hairType + facing;
    const std::string flattened = plain + "_U";
    const bool pressed = armor && armor->cantShowHair && body.cantShowHairUnderHeadPiece;
    showIfDrawn(layer, pressed && layer->spriteIdOf(flattened) != 0 ? flattened : plain);
    return true;
}

// Both nodes need the same parent, as local depths are compared. With hair at -0.000009 the piece
// goes to -0.000008 behind it or -0.000011 in front.
void layerHeadPiece(Ref<Node> headPiece, Ref<Node> hair, bool behindHair) {
    const float offset = behindHair ? BodyLayout::kUnderHairDepth : BodyLayout::kOverHairDepth;
    headPiece->setLocalPosition({headPiece->localPosition().xy(), hair->localPosition().z + offset});
}

Shared<InvItem> worn(Shared<InvItem> item) {
    return item && !item->IsEmpty() ? item : Shared<InvItem>();
}

const char* seatFacing(int sittingDir) {
    switch (sittingDir) {
        case 1:
            return "N";
        case 3:
            return "E";
        case 4:
            return "W";
        default:
            return "S";
    }
}

}  // namespace gorvanth::BodyNames
