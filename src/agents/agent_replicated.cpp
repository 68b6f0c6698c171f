// The properties that an agent keeps in its network component.
#include "agents/agent.h"
#include "agents/body/agent_hitbox.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "menus/characters/character_select_scroll_view.h"
#include "net/object_mult_agent.h"
#include "platform/device_id.h"
#include "platform/qelv_config.h"

namespace gorvanth {
namespace {

// Returned by reference from agentSkinName and agentDivceID when there is no network component, so
// it has to outlive every caller; a local empty string would leave them a dangling reference.
const std::string kNoText;

/// Gives this peer's own player the skin that it wore earlier in the run, or else the one in the picker.
void restoreSkin(Agent& player, const CharacterSelectScrollView& picker) {
    // The skin remembered from earlier is looked up only outside multiplayer, under the user id
    // written as decimal text: id 42 is looked up as "42".
    if (!gc->multiplayerMode) {
        const auto& skins = gc->sessionData->skinNameDic;
        const std::string userId = std::to_string(QelvConfig::IntUserID());
        if (skins.contains(userId)) {
            player.setAgentSkinName(skins[userId]);
        }
    }
    // Reads the stored skin back rather than a local result, so the picker's skin is used both
    // when nothing was remembered and when the remembered entry was itself empty.
    if (player.agentSkinName().empty()) {
        logInfo("agentSkinName is empty or null, setting to default skin name.");
        player.setAgentSkinName(picker.skinName);
    }
}

}  // namespace

const std::string& Agent::agentName() const {
    return oma->agentName();
}

void Agent::setAgentName(std::string value) {
    if (isPlayer > 0) {
        logInfo("isPlayer:True   SetAgentName: {}", value);
    }
    // The name is written before any skin work, because setAgentSkinName tests agentName() for
    // "Custom".
    oma->NetworkagentName(value);
    // An empty name passes this test, so clearing the name of a node called "Playerr" also goes on
    // to the skin and the device id.
    if (node()->name != "Playerr" || value == "Custom") {
        return;
    }
    if (const auto picker = CharacterSelectScrollView::instance) {
        // A daily run clears the skin and returns before the device id is written. With no picker
        // at all, the skin is left as it was and the device id is still written.
        if (gc->sessionDataBig->dailyRun) {
            setAgentSkinName("");
            return;
        }
        restoreSkin(*this, *picker);
    }
    setAgentDivceID(deviceUniqueIdentifier());
}

const std::string& Agent::agentSkinName() const {
    return oma ? oma->agentSkinName() : kNoText;
}

// Three cases, in this order: a "Custom" agent and then a daily run both store an empty skin
// whatever value was passed, and otherwise the value is stored. The first test already reads
// through oma, so the component must exist here, unlike in the getter.
void Agent::setAgentSkinName(std::string value) {
    if (agentName() == "Custom") {
        oma->NetworkagentSkinName("");
        return;
    }
    if (gc->sessionDataBig->dailyRun) {
        oma->NetworkagentSkinName("");
        agentHitboxScript->SetWBSprites();
        agentHitboxScript->SetupBodyStrings();
        return;
    }
    oma->NetworkagentSkinName(std::move(value));
    // Zero counts as not set yet, so the user id is fetched once and a value already present is
    // kept.
    if (steamID == 0) {
        steamID = QelvConfig::IntUserID();
    }
    // Comes after the write, so that the handler works with the new skin.
    oma->SkinChange();
}

const std::string& Agent::agentDivceID() const {
    return oma ? oma->agentDivceID() : kNoText;
}

void Agent::setAgentDivceID(std::string value) {
    oma->NetworkagentDivceID(std::move(value));
    oma->DeviceIDChange();
}

// From here on the accessors go straight to oma without a null test, so they may be called only
// once the agent has its network component.
const std::string& Agent::playerUniqueID() const {
    return oma->playerUniqueID();
}

void Agent::setPlayerUniqueID(std::string value) {
    oma->NetworkplayerUniqueID(std::move(value));
}

int Agent::playerUniqueNum() const {
    return oma->playerUniqueNum();
}

void Agent::setPlayerUniqueNum(int value) {
    oma->NetworkplayerUniqueNum(value);
}

int Agent::currentHealth() const {
    return oma->currentHealth();
}

// Separate from the record's own health field: a reset puts this one to 0 and that one to
// Consts::healthMaxDefault.
void Agent::setCurrentHealth(int value) {
    oma->NetworkcurrentHealth(value);
}

int Agent::playerColor() const {
    return oma->playerColor();
}

void Agent::setPlayerColor(int value) {
    oma->setPlayerColor(value);
}

int Agent::syncAngle() const {
    return oma->syncAngle();
}

void Agent::setSyncAngle(int value) {
    oma->setSyncAngle(value);
}

int Agent::mostRecentGoalByte() const {
    return oma->mostRecentGoalByte();
}

void Agent::setMostRecentGoalByte(int value) {
    oma->setMostRecentGoalByte(value);
}

int Agent::influenceAngle() const {
    return oma->influenceAngle();
}

void Agent::setInfluenceAngle(int value) {
    oma->setInfluenceAngle(value);
}

std::uint32_t Agent::assignedObjectRealID() const {
    return oma->assignedObjectRealID();
}

void Agent::setAssignedObjectRealID(std::uint32_t value) {
    oma->NetworkassignedObjectRealID(value);
}

bool Agent::multWalking() const {
    return oma->multWalking();
}

void Agent::setMultWalking(bool value) {
    oma->setMultWalking(value);
}

bool Agent::dancing() const {
    return oma->dancing();
}

void Agent::setDancing(bool value) {
    oma->setDancing(value);
}

bool Agent::arrested() const {
    return oma->arrested();
}

void Agent::setArrested(bool value) {
    oma->setArrested(value);
}

bool Agent::sleeping() const {
    return oma->sleeping();
}

void Agent::setSleeping(bool value) {
    oma->setSleeping(value);
}

bool Agent::disappeared() const {
    return oma->disappeared();
}

void Agent::setDisappeared(bool value) {
    oma->setDisappeared(value);
}

bool Agent::underWater() const {
    return oma->underWater();
}

void Agent::setUnderWater(bool value) {
    oma->setUnderWater(value);
}

bool Agent::knockedOut() const {
    return oma->knockedOut();
}

// The record also holds knockedOutLocal, which this setter does not touch itself; tripped and
// fellInHole have such a twin too.
void Agent::setKnockedOut(bool value) {
    oma->setKnockedOut(value);
}

bool Agent::dead() const {
    return oma->dead();
}

void Agent::setDead(bool value) {
    oma->setDead(value);
}

bool Agent::isOperating() const {
    return oma->isOperating();
}

void Agent::setIsOperating(bool value) {
    oma->setIsOperating(value);
}

bool Agent::tripped() const {
    return oma->tripped();
}

void Agent::setTripped(bool value) {
    oma->setTripped(value);
}

bool Agent::fellInHole() const {
    return oma->fellInHole();
}

void Agent::setFellInHole(bool value) {
    oma->setFellInHole(value);
}

}  // namespace gorvanth
