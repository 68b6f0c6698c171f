/*
 * Gives the members of SkinQuests that count, load and save progress a NOT_BUILT body in place of
 * a working one. These are the same signatures that skin_quests.cpp defines, so a program can link
 * only one of the two files.
 */
#include "progression/skin_quests.h"

namespace gorvanth {

// A member that returns a value hands NOT_BUILT a neutral one, such as 0, false or an empty
// object.
void SkinQuests::AddSkinQuestPoint(std::string agentName, int Count, std::string Name, int Order) NOT_BUILT()

void SkinQuests::AddSkinQuestPoint(std::string agentName, int currentLevel, int Count, std::string Name, int Order)
    NOT_BUILT()

int SkinQuests::AddOrUpdateLevelVariable(int key, int valueToAdd) NOT_BUILT(0)

bool SkinQuests::CheckCanUnlock(Shared<SkinQuest> temp) NOT_BUILT(false)

void SkinQuests::ClearQuest(std::string agentName, std::string Name) NOT_BUILT()

void SkinQuests::OnBeginNewLevel(bool isonelevel) NOT_BUILT()

bool SkinQuests::GetQuestUnlockStateFromName(std::string_view SkinName) const NOT_BUILT(false)

bool SkinQuests::GetQuestUnlockStateFromAgentName(std::string_view agentName) const NOT_BUILT(false)

std::string SkinQuests::GetQuestDescriptionRaw(std::string_view agentName) const NOT_BUILT({})

bool SkinQuests::MapName(std::string_view agentName, std::string_view skinName) const NOT_BUILT(false)

void SkinQuests::LoadSkinQuestData() NOT_BUILT()

void SkinQuests::SaveSkinQuestData() NOT_BUILT()

Routine SkinQuests::IE_RecentlyEnter() NOT_BUILT({})

}  // namespace gorvanth
