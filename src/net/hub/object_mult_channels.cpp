// The hub's two small channels, a byte index with a flag or with a text, for the agent state that its owner decides
// and that has no synchronized field of its own or that only the server may write there: charging abilities, falls,
// and a player's own looks and character name.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "camera/light_real.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/render/sprite_renderer.h"
#include "input/player_control.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "menus/characters/save_character_data.h"
#include "net/object_mult.h"
#include "net/object_mult_agent.h"
#include "world/objects/object_sprite.h"

namespace gorvanth {

namespace {

using Packed = ObjectMultAgent;

bool isCustom(const Agent& agent) {
    return agent.agentName() == "Custom";
}

/// Colours marked for re-applying, then the body redrawn.
void refreshColors(Agent& agent) {
    agent.objectSprite->agentColorDirty = true;
    agent.agentHitboxScript->MustRefresh();
    agent.agentHitboxScript->UpdateAnim();
}

void refreshRenderers(Agent& agent) {
    agent.objectSprite->spriteRendererDirty = true;
    agent.agentHitboxScript->MustRefresh();
    agent.agentHitboxScript->UpdateAnim();
}

/// The record of a custom character: absent on an agent that has none.
SaveCharacterData* record(Agent& agent) {
    return agent.customCharacterData ? &*agent.customCharacterData : nullptr;
}

/// One colour of the looks: where its code is kept, the record's field for it, the part of the body it tints, and the
/// body's own name for it where the body keeps one.
struct ColorChannel {
    void (Packed::*set)(int);
    int (Packed::*get)() const;
    std::string SaveCharacterData::* recordField;
    std::string_view part;
    std::string AgentHitbox::* bodyName = nullptr;
};

const ColorChannel kSkinColor{&Packed::setSkinColor, &Packed::skinColor, &SaveCharacterData::skinColorName, "Skin",
                              &AgentHitbox::skinColorName};
const ColorChannel kHairColor{&Packed::setHairColor, &Packed::hairColor, &SaveCharacterData::hairColorName, "Hair",
                              &AgentHitbox::hairColorName};
const ColorChannel kBodyColor{&Packed::setBodyColor, &Packed::bodyColor, &SaveCharacterData::bodyColorName, "Body"};
const ColorChannel kLegsColor{&Packed::setLegsColor, &Packed::legsColor, &SaveCharacterData::legsColorName, "Legs"};
const ColorChannel kEyesColor{&Packed::setEyesColor, &Packed::eyesColor, &SaveCharacterData::eyesColorName, "Eyes"};

/// A received colour is kept as its code, and everything after uses the name that the code reads back as: the body's
/// name for it, the record's field when a record is given, and the body part's tint. The name.
std::string applyColor(Agent& agent, Packed& packed, const ColorChannel& channel, std::string_view setting,
                       SaveCharacterData* data) {
    AgentHitbox& body = *agent.agentHitboxScript;
    (packed.*channel.set)(Packed::convertColorToInt(setting));
    const std::string name = Packed::convertIntToColor((packed.*channel.get)());
    if (channel.bodyName != nullptr) {
        body.*channel.bodyName = name;
    }
    if (data != nullptr) {
        data->*channel.recordField = name;
    }
    body.GetColorFromString(name, std::string(channel.part));
    return name;
}

void appendMissingTraits(Agent& agent, SaveCharacterData& data) {
    const TraitRecords& traits = agent.statusEffects->TraitList;
    for (int index = 0; index < traits.size(); ++index) {
        const std::string& name = traits[index]->traitName;
        if (!data.traits.contains(name)) {
            data.traits.add(name);
        }
    }
}

}  // namespace

void ObjectMult::SetBool(std::uint8_t boolType, bool setting) {
    Agent& self = *agent;
    switch (boolType) {
        case 0:
            chargingSpecialLunge = setting;
            break;
        case 1:
            chargingSpecialCharge = setting;
            break;
        case 2:
            self.setTripped(setting);
            if (!self.tripped() && self.localPlayer) {
                gc->playerControl->SetCantPressGameplayButtons("Trip", 0, self.isPlayer - 1);
            }
            break;
        case 3:
            self.setFellInHole(setting);
            if (!self.fellInHole()) {
                if (self.isPlayer >= 1 && self.playerIdentifier) {
                    self.playerIdentifier->setActive(true);
                }
                self.agentHitboxScript->shadowGO->setActive(true);
                if (self.lightReal) {
                    self.lightReal->node()->setActive(true);
                }
            }
            break;
        case 4:
            self.setKnockedOut(setting);
            break;
        default:
            break;
    }
}

void ObjectMult::SetString(std::uint8_t stringType, std::string setting) {
    Agent& self = *agent;
    Packed& packed = *oma;
    AgentHitbox& body = *self.agentHitboxScript;
    SaveCharacterData* data = record(self);
    // Skin, hair colour, hair and facial hair are written into the record of a custom character only; the body and
    // legs colours, the body type, the eyes and the head piece into any record the agent has.
    SaveCharacterData* customData = isCustom(self) ? data : nullptr;
    const bool custom = customData != nullptr;
    switch (stringType) {
        case 0:
            applyColor(self, packed, kSkinColor, setting, customData);
            refreshColors(self);
            break;
        case 1:
            body.facialHairColorName = applyColor(self, packed, kHairColor, setting, customData);
            body.facialHairColor = body.hairColor;
            refreshColors(self);
            break;
        case 2: {
            packed.setHairType(Packed::convertHairTypeToInt(setting));
            const std::string name = Packed::convertIntToHairType(packed.hairType());
            body.hairType = name;
            if (custom) {
                data->hairType = name;
            }
            body.SetUsesNewHead();
            body.MustRefresh();
            self.objectSprite->spriteRendererDirty = true;
            body.SetCantShowHairUnderHeadPiece();
            body.UpdateAnim();
            break;
        }
        case 3: {
            packed.setFacialHairType(Packed::convertFacialHairTypeToInt(setting));
            const std::string name = Packed::convertIntToFacialHairType(packed.facialHairType());
            body.facialHairType = name;
            if (custom) {
                data->facialHair = name;
            }
            refreshRenderers(self);
            const bool shown = packed.facialHairType() != Packed::convertFacialHairTypeToInt("None");
            body.facialHair->node()->setActive(shown);
            body.facialHairWB->node()->setActive(shown);
            break;
        }
        case 4:
            applyColor(self, packed, kBodyColor, setting, data);
            refreshColors(self);
            break;
        case 5:
            NetworkbodyType(setting);
            if (data != nullptr) {
                data->bodyType = bodyType();
            }
            body.SetupBodyStrings();
            refreshRenderers(self);
            break;
        case 6:
            applyColor(self, packed, kLegsColor, setting, data);
            refreshColors(self);
            break;
        case 7: {
            packed.setEyesType(Packed::convertEyesTypeToInt(setting));
            const std::string name = Packed::convertIntToEyesType(packed.eyesType());
            if (data != nullptr) {
                data->eyesType = name;
            }
            body.SetupBodyStrings();
            refreshRenderers(self);
            break;
        }
        case 8:
            applyColor(self, packed, kEyesColor, setting, data);
            refreshColors(self);
            break;
        case 9: {
            packed.setStartingHeadPiece(Packed::convertArmorHeadToInt(setting));
            const std::string name = Packed::convertIntToArmorHead(packed.startingHeadPiece());
            // A shape-shifter has no record, and still puts on the head piece.
            if (data != nullptr) {
                data->startingHeadPiece = name;
            }
            self.inventory->AddStartingHeadPiece(name);
            refreshRenderers(self);
            break;
        }
        case 10:
            applyCharacterName(std::move(setting));
            break;
        default:
            break;
    }
}

void ObjectMult::applyCharacterName(std::string name) {
    Agent& self = *agent;
    NetworkrealName(std::move(name));
    SaveCharacterData* data = record(self);
    if (data != nullptr) {
        data->characterName = realName();
    }
    self.agentRealName = realName();
    if (self.isDummy || data == nullptr) {
        return;
    }
    if (self.isPlayer != 0) {
        if (self.inventory->equippedSpecialAbility) {
            data->specialAbility = self.inventory->equippedSpecialAbility->invItemName;
        }
        data->bigQuest = self.bigQuest;
        data->strength = self.strengthStatMod;
        data->endurance = self.enduranceStatMod;
        data->accuracy = self.accuracyStatMod;
        data->speed = self.speedStatMod;
        appendMissingTraits(self, *data);
        return;
    }
    const List<Ref<Agent>> players = gc->playerAgentList;
    for (int index = 0; index < players.size(); ++index) {
        bool matched = false;
        try {
            const Ref<Agent>& player = players[index];
            matched = player->customCharacterData->characterName == data->characterName;
            if (matched) {
                SetCustomAgentData(player);
            }
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
        if (matched) {
            return;
        }
    }
}

void ObjectMult::SetCustomAgentData(Ref<Agent> otherAgent) {
    Agent& self = *agent;
    self.customCharacterData = otherAgent->customCharacterData;
    SaveCharacterData& data = *self.customCharacterData;
    self.agentRealName = data.characterName;
    self.SetStrength(data.strength);
    self.SetEndurance(data.endurance);
    self.SetAccuracy(data.accuracy);
    self.SetSpeed(data.speed);
    if (!data.specialAbility.empty()) {
        self.statusEffects->GiveSpecialAbility(data.specialAbility);
    }
    const List<std::string> traits = data.traits;
    for (const std::string& trait : traits.items()) {
        self.statusEffects->AddTrait(trait);
    }
}

void ObjectMult::OnCmdSetBool(std::uint8_t boolType, bool setting) {
    SetBool(boolType, setting);
}

void ObjectMult::OnRpcSetBool(std::uint8_t boolType, bool setting) {
    if (!gc->serverPlayer && !agent->localPlayer) {
        SetBool(boolType, setting);
    }
}

void ObjectMult::OnCmdSetString(std::uint8_t stringType, std::string setting) {
    // A client tells of the looks that its player has. The body colour to the name belong to a custom character only,
    // and the head piece to it or to a shape-shifter: for any other player no client sends them, and taken they would
    // give the player's character a name and a head piece of the client's choosing.
    const Agent& self = *agent;
    if (stringType >= 4 && stringType <= 10 && !isCustom(self) && !(stringType == 9 && self.shapeShifter)) {
        logWarning("CmdSetString {} for {}, who is no custom character, is dropped.", stringType, self.debugName());
        return;
    }
    SetString(stringType, setting);
    RpcSetString(stringType, std::move(setting));
}

void ObjectMult::OnRpcSetString(std::uint8_t stringType, std::string setting) {
    if (!gc->serverPlayer && !agent->localPlayer) {
        SetString(stringType, std::move(setting));
    }
}

}  // namespace gorvanth
