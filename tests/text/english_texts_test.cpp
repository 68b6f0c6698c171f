// Sweeps over assets/text, for the mistakes that editing it by hand can make.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

// A key without a row gives the empty text, the same as a row whose English is empty. Callers
// therefore need no null check: their expectation about the text fails and names the key.
std::string english(const TextTable& table, std::string_view key) {
    const NameRow* row = table.findRow(key);
    return row != nullptr ? row->_English : "";
}

TEST(EnglishTexts, EveryKeyHasATextThatCannotPassForAFailedLookup) {
    for (const TextTable* table : nameTables().all()) {
        // An empty or half-read table would let the loop below pass with nothing looked at, so at
        // least 101 keys must be there first.
        EXPECT_GT(table->rowNames().size(), 100) << table->className();
        for (const std::string key : table->rowNames()) {
            const std::string text = english(*table, key);
            // A failed lookup shows as a marker such as E_Teapot, so these two characters may
            // stand nowhere in a real text.
            EXPECT_FALSE(text.empty() || contains(text, "E_")) << table->className() << " " << key;
            // Each tag is swapped for one character that split can cut at, and the pieces are
            // counted. "a <color=red>b</color> c" gives two pieces on both sides; without its
            // closing tag it gives two against one.
            EXPECT_EQ(split(replaceAll(text, "<color=", "\1"), '\1').size(),
                      split(replaceAll(text, "</color>", "\1"), '\1').size())
                << key;
        }
    }
}

TEST(EnglishTexts, PlaceholdersAreKept) {
    const NameTables& tables = nameTables();
    const struct {
        // A reference, so a case reads the shared table itself and must not outlive a replacement
        // of the tables.
        const TextTable& table;
        const char* key;
        const char* placeholders;
    } cases[] = {
        {tables.InterfaceNames, "NumMoney", "Num"},
        {tables.InterfaceNames, "HealthNum", "HP"},
        {tables.InterfaceNames, "GiveBloodPrice", "HP Money"},
        {tables.InterfaceNames, "HostNameHead", "Host"},
        {tables.InterfaceNames, "LANHostWelcome", "ip port"},
        {tables.InterfaceNames, "WithAgentNameS", "Agent Count"},
        {tables.InterfaceNames, "PrerequisitesHead", "unlock"},
        {tables.InterfaceNames, "PoolTraits2", "num"},
        {tables.InterfaceNames, "DestroyProgress", "item p"},
        {tables.InterfaceNames, "ShapeShifterQuest", "agent target"},
        {tables.InterfaceNames, "ResearchBigQuest", "target effect"},
        {tables.InterfaceNames, "MultMsg_DiedPlayer_cn", "color agent1 color2 agent2 reason"},
        {tables.InterfaceNames, "MultMsg_CompletedQuest_cn", "agent1 quest reward"},
        {tables.UnlockNames, "CompleteGameWith", "with"},
        {tables.UnlockNames, "CompleteLevel", "level"},
        {tables.DialogueNames, "Tut_M_PurchaseItemA", "HackingTool"},
        {tables.DialogueNames, "Tut_M_UseItemInToolbar", "WallBypasser"},
        {tables.DialogueNames, "Tut_M_CycleWeapon", "TranquilizerGun"},
    };
    for (const auto& [table, key, placeholders] : cases) {
        for (const std::string placeholder : split(placeholders, ' ')) {
            // The list above names placeholders without brackets, so "HP Money" asks for [HP] and
            // [Money] separately. A missing key fails here too, as its text is empty.
            EXPECT_TRUE(contains(english(table, key), "[" + placeholder + "]")) << key << " " << placeholder;
        }
    }
}

TEST(EnglishTexts, EveryTypeThatSpeaksHasAGreetingAndALineForTheCommonEvents) {
    const TextTable& dialogue = nameTables().DialogueNames;
    const auto speakers = split(
        "Alien Assassin Athlete Bartender Bouncer Businessman ButlerBot Cannibal Clerk Comedian Cop Cop2 CopBot "
        "Courier Demolitionist Doctor DrugDealer Firefighter Gangbanger GangbangerB Ghost Gorilla Guard Guard2 Hacker "
        "Hobo Mafia Mayor MechPilot Musician OfficeDrone ResistanceLeader RobotPlayer Scientist ShapeShifter "
        "Shopkeeper Slave Slavemaster Soldier Thief UpperCruster Vampire Werewolf Worker Wrestler Zombie",
        ' ');
    for (const std::string type : speakers) {
        // The greeting must be the type's own; no shared line stands in for it.
        EXPECT_TRUE(dialogue.findRow(type + "_Interact_1")) << type;
        for (const char* event : {"_Joined", "_LetGo", "_Rescue", "_WontJoinA", "_Strike1", "_Bought", "_Mug"}) {
            // For the other events either row will do: a Thief passes on "_Mug" with Thief_Mug or
            // with NA_Mug. The std::string around "NA" is needed because two character pointers
            // cannot be added.
            EXPECT_TRUE(dialogue.findRow(type + event) || dialogue.findRow(std::string("NA") + event)) << type << event;
        }
    }
    for (const std::string type : {"Alien", "Custom", "Gorilla", "WerewolfB", "Zombie"}) {
        EXPECT_TRUE(dialogue.findRow(type + "_NonEnglish")) << type;
    }
}

}  // namespace
}  // namespace gorvanth
