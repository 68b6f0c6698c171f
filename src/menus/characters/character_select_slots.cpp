// Which character stands in which slot and whether it may be chosen: the unlocked built-in characters first, then the
// locked ones, then the custom characters; and the slots that change as characters are unlocked, saved or deleted.
#include <fmt/format.h>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/random_list.h"
#include "core/random_selection.h"
#include "core/session_data_big.h"
#include "engine/math/random.h"
#include "hud/inventory/inv_slot.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"
#include "menus/characters/save_character_data.h"
#include "progression/unlocks.h"

namespace gorvanth {

namespace {

void setChildActive(const Ref<Node>& parent, std::string_view child, bool active) {
    if (const Ref<Node> found = parent ? parent->find(child) : Ref<Node>()) {
        found->setActive(active);
    }
}

void showLock(const Ref<Node>& preview, bool locked) {
    setChildActive(preview, "DisabledImage", locked);
    setChildActive(preview, "LockImage", locked);
}

Ref<InvSlot> gridSlotOf(const Ref<Node>& preview) {
    const Ref<Node> holder = preview ? preview->parent() : Ref<Node>();
    return holder ? holder->get<InvSlot>() : Ref<InvSlot>();
}

/// The slots' looks are drawn for the screen to show, which leaves the game's random numbers and the bags of its random
/// lists as they stood: the set-up runs as the level's people are being drawn, and would otherwise change who they are.
class KeptRandomness {
public:
    KeptRandomness() : generator_(rng::shared()) {
        for (const Shared<RandomList>& list : gc->randomSelection->randomListTable.values()) {
            bags_.add({list, list->elementList});
        }
    }
    ~KeptRandomness() {
        rng::shared() = generator_;
        for (const auto& [list, bag] : bags_) {
            list->elementList = bag;
        }
    }
    KeptRandomness(const KeptRandomness&) = delete;
    KeptRandomness& operator=(const KeptRandomness&) = delete;

private:
    engine::Random generator_;
    List<std::pair<Shared<RandomList>, List<Shared<RandomElement>>>> bags_;
};

std::string agentText(const Ref<Agent>& agent) {
    return agent ? agent->node()->name : std::string("None");
}

}  // namespace

bool CharacterSelect::IsAgentUnlocked(std::string_view agentName) const {
    return gc->unlocks->IsUnlocked(agentName, "Agent");
}

void CharacterSelect::SetupCharacters2() {
    std::string listed;
    for (const std::string& name : slotAgentTypes) {
        listed += name + "\n";
    }
    logInfo("Character slots:\n{}", listed);
    List<std::string> open;
    List<std::string> locked;
    for (const std::string& name : slotAgentTypes) {
        (IsAgentUnlocked(name) ? open : locked).add(name);
    }
    slotAgentTypes = open;
    for (const std::string& name : locked) {
        slotAgentTypes.add(name);
    }
    agentCount = slotAgentTypes.size();
    dummyAgent = gc->dummyAgent ? gc->dummyAgent : dummyAgent;
    agent = agent ? agent : gc->playerAgent;
    const KeptRandomness kept;
    for (int slot = 0; slot < AgentDisplayCount; ++slot) {
        if (slot < slotAgentTypes.size()) {
            setupBuiltInSlot(slot);
        } else {
            setupCustomSlot(slot);
        }
    }
    didSetupCharacters2 = true;
}

void CharacterSelect::setupBuiltInSlot(int slot) {
    const std::string name = slotAgentTypes[slot];
    resettingSlotAgent = true;
    try {
        SetupSlotAgent(slot, name, agent);
    } catch (const std::exception& error) {
        logError("SetupSlotAgent Fail: {} - {} - {}: {}", slot, name, agentText(agent), error.what());
    }
    resettingSlotAgent = false;
    // Every set-up sets the entry, so that a slot whose character changed in the reorder never keeps the old one's.
    unlocked[slot] = IsAgentUnlocked(name);
    showLock(slotAgent[slot], !unlocked[slot]);
}

void CharacterSelect::setupCustomSlot(int slot) {
    const int custom = slot - slotAgentTypes.size();
    List<std::string>& names = gc->sessionDataBig->customCharacterSlots;
    try {
        const std::string name = names[custom];
        unlocked[slot] = false;
        if (name.empty()) {
            slotAgent[slot]->setActive(false);
            return;
        }
        // A named character without its record could be chosen, and would start the run with no character at all.
        if (!gc->sessionDataBig->customCharacterSlotsDetails[custom]) {
            throw std::runtime_error("The custom character " + name + " has no record");
        }
        resettingSlotAgent = true;
        try {
            SetupSlotAgent(slot, name, agent);
            unlocked[slot] = true;
        } catch (const std::exception& error) {
            logError("SetupSlotAgent Fail: {} - {} - {}: {}", slot, name, agentText(agent), error.what());
        }
        resettingSlotAgent = false;
    } catch (const std::exception&) {
        logError("Error loading custom character {}", custom);
        try {
            slotAgent[slot]->setActive(false);
            names[custom] = "";
        } catch (const std::exception&) {
            logError("Second error loading custom character.  customCharacterSlots.Count = {}", names.size());
        }
    }
}

void CharacterSelect::UnlockAgent(std::string agentName) {
    for (int slot = 0; slot < slotAgentTypes.size(); ++slot) {
        if (slotAgentTypes[slot] == agentName) {
            unlocked[slot] = true;
            showLock(slotAgent[slot], false);
            unlockedNewCharacters = true;
        }
    }
}

void CharacterSelect::AddCustomCharacter(int slotNum) {
    const int slot = slotAgentTypes.size() + slotNum;
    const std::string name = gc->sessionDataBig->customCharacterSlots[slotNum];
    const Ref<Agent> creator = gc->mainGUI->characterCreationScript->agent;
    SetupSlotAgent(slot, name, creator);
    unlocked[slot] = true;
    SetupSlotAgent(slot, name, creator);
    SetupSlotAgent(AgentDisplayCount, name, creator);
}

void CharacterSelect::RemoveCustomCharacter(std::string agentName) {
    SessionDataBig& session = *gc->sessionDataBig;
    for (int slot = slotAgentTypes.size(); slot < AgentDisplayCount; ++slot) {
        const Ref<InvSlot> gridSlot = gridSlotOf(slotAgent[slot]);
        if (!gridSlot || gridSlot->characterSelectType != agentName) {
            continue;
        }
        const int custom = slot - slotAgentTypes.size();
        unlocked[slot] = false;
        slotAgent[slot]->setActive(false);
        session.customCharacterSlots[custom] = "";
        session.customCharacterSlotsDetails[custom] = {};
        gridSlot->characterSelectType = "";
        removingCustomCharacter = true;
        for (int player = 0; player < gc->localPlayerSlots(); ++player) {
            if (player == 3 && session.threePlayer) {
                continue;
            }
            if (selectedInvSlot[player] && selectedInvSlot[player]->slotNumber == slot) {
                // Not the guard against quick taps: it would keep the second of two players who had chosen this
                // character on it, since both withdrawals come in one moment, and nobody tapped.
                UnAcceptChoice(player, true);
                SetupSlotAgent(AgentDisplayCount, "", gc->player(player + 1));
            }
        }
        removingCustomCharacter = false;
    }
}

void CharacterSelect::RemoveBlackAgents() {
    for (const std::string_view name : agentBlackList) {
        const int index = slotAgentTypes.indexOf(std::string(name));
        if (index >= 0) {
            slotAgentTypes.removeAt(index);
        }
    }
    agentCount = slotAgentTypes.size();
}

Ref<Node> CharacterSelect::FindSlot(std::string_view searchName) const {
    for (int slot = slotAgentTypes.size(); slot < AgentDisplayCount; ++slot) {
        const Ref<InvSlot> gridSlot = gridSlotOf(slotAgent[slot]);
        if (gridSlot && gridSlot->characterSelectType == searchName) {
            return slotAgent[slot];
        }
    }
    return {};
}

List<std::string> CharacterSelect::AllAgentNames() const {
    return slotAgentTypes;
}

}  // namespace gorvanth
