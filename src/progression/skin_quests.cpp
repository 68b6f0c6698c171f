#include "progression/skin_quests.h"

#include "core/scene_lookup.h"

namespace gorvanth {

/// The first use makes the service and reads the quests from the unlock file.
Ref<SkinQuests> SkinQuests::Instance() {
    if (!instance) {
        instance = findOrMake<SkinQuests>("SkinQuests");
        instance->LoadSkinQuestData();
    }
    return instance;
}

Shared<SkinQuest> SkinQuests::GetQuest(std::string_view agentName) const {
    const std::string_view wanted = agentName == "UpperCruster" ? "Hobo" : agentName;
    return CurrentSkinQuests.find([&](const Shared<SkinQuest>& quest) { return quest->AgentName == wanted; });
}

}  // namespace gorvanth
