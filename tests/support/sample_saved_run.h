#pragma once
// A saved run filled so that every form of member it has occurs: plain values, per-player arrays with gaps, colours,
// one trait listed twice, nested item lists, a custom character, a dictionary and the random-list tables. The record
// tests read it back field by field, and the record fuzzer starts its damaged streams from it.

#include "core/random_list.h"
#include "effects/trait.h"
#include "items/inv_item_light.h"
#include "menus/characters/save_character_data.h"
#include "save/save_game_data.h"

namespace gorvanth {

inline Shared<SaveGameData> sampleSavedRun() {
    const auto run = makeShared<SaveGameData>();
    run->randomSeedLetter = "abc";
    run->agentName.emplace();
    (*run->agentName)[1] = "Soldier";
    run->health.emplace();
    (*run->health)[1] = 72.5f;
    run->skinColor.emplace();
    (*run->skinColor)[1] = makeShared<Color32Light>();
    (*run->skinColor)[1]->r = 250;
    (*run->skinColor)[1]->a = 255;
    const auto trait = makeShared<Trait>();
    trait->traitName = "Addict";
    run->traitList.emplace();
    (*run->traitList)[1] = List<Shared<Trait>>{trait, trait};
    run->invItemList.emplace();
    (*run->invItemList)[1].emplace();
    (*run->invItemList)[1]->add(makeShared<InvItemLight>());
    (*(*run->invItemList)[1])[0]->invItemName = "Banana";
    run->customCharacterData.emplace();
    (*run->customCharacterData)[2] = makeShared<SaveCharacterData>();
    (*run->customCharacterData)[2]->traits = {"Addict"};
    (*run->customCharacterData)[2]->publishedFileID.m_PublishedFileId = 0x1234567890ull;
    run->skinNameDic = Map<std::string, std::string>{{"p1", "Gold"}, {"p2", ""}};
    run->randomListTableKeys = {"Guns"};
    const auto list = makeShared<RandomList>();
    list->rName = "Guns";
    run->randomListTableObjects = {list};
    run->curLevel = 4;
    run->continues = 2;
    return run;
}

}  // namespace gorvanth
