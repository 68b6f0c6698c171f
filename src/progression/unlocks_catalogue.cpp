// Builds the unlock table from the catalogue, merging in the entries that the unlock file kept, and files the
// entries into the lists of their kinds.
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "platform/steam_gog.h"
#include "progression/unlock.h"
#include "progression/unlock_rows.h"
#include "progression/unlocks.h"
#include "save/qelv_archives_mono.h"

namespace gorvanth {
namespace {

/// Replaces a list by the names of a row's field.
void setNames(List<std::string>& list, std::string_view names) {
    list.clear();
    std::size_t at = 0;
    while (at < names.size()) {
        // The last name has no space after it: find returns npos, and min turns that into the end
        // of the text. Doubled spaces add no blank names: "A  B" gives A from 0 to 1, an empty
        // stretch at 2 that is skipped, then B from 3 to 4.
        const std::size_t end = std::min(names.find(' ', at), names.size());
        if (end > at) {
            list.add(std::string(names.substr(at, end - at)));
        }
        at = end + 1;
    }
}

/// What a row says beyond its name, kind, unlocked state and costs; a blank field leaves the entry as it is.
void applyRow(Unlock& entry, const UnlockRow& row) {
    // The fields for a single ability, trait, item or quest pass through the same splitter as the
    // lists, so a space inside such a name would make two entries of it.
    for (auto [list, names] :
         {std::pair{&entry.prerequisites, row.prerequisites}, std::pair{&entry.cancellations, row.cancellations},
          std::pair{&entry.recommendations, row.recommendations}, std::pair{&entry.categories, row.categories},
          std::pair{&entry.specialAbilities, row.specialAbility}, std::pair{&entry.leadingTraits, row.leadingTrait},
          std::pair{&entry.leadingItems, row.leadingItem}, std::pair{&entry.leadingBigQuests, row.leadingBigQuest}}) {
        // For a stored entry a blank field does end in an empty list, because refreshStoredEntry
        // has already cleared these eight lists.
        if (!names.empty()) {
            setNames(*list, names);
        }
    }
    if (!row.upgrade.empty()) {
        entry.upgrade = row.upgrade;
    }
    if (!row.replacing.empty()) {
        entry.replacing = row.replacing;
    }
    // The flags below are only raised, not lowered, so a stored entry keeps a flag that its row
    // has since dropped. `clearsUnavailable` is the one way for a row to take a flag back, and it
    // is applied after `unavailable`, so it wins if a row sets both.
    if (row.creationOnly) {
        entry.onlyInCharacterCreation = true;
    }
    if (row.unavailable) {
        entry.unavailable = true;
    }
    if (row.clearsUnavailable) {
        entry.unavailable = false;
    }
    if (row.isUpgrade) {
        entry.isUpgrade = true;
    }
    if (row.removal) {
        entry.removal = true;
    }
    if (row.cantSwapOrLose) {
        entry.cantSwap = true;
        entry.cantLose = true;
    }
    if (row.freeItem) {
        entry.freeItem = true;
    }
}

// A row left out here gets no entry in the table, and a stored entry of that name is then not
// carried over either, since only AddUnlock moves stored entries across.
bool rowInThisEdition(const UnlockRow& row) {
    return !(row.notInChineseEdition && gc->chineseVersion) && !(row.onlyWhenReleaseReady && !gc->releaseReady);
}

void addRows(Unlocks& unlocks, std::span<const UnlockRow> rows) {
    for (const UnlockRow& row : rows) {
        if (!rowInThisEdition(row)) {
            continue;
        }
        const auto prepared = makeShared<Unlock>(std::string(row.name), std::string(row.kind), row.unlocked, row.cost,
                                                 row.cost2, row.cost3);
        // What comes back may be the stored entry and not `prepared`, so the row has to be applied
        // to the returned one. It is already in the table, which shares the object and therefore
        // sees the changes.
        const Shared<Unlock> entry = unlocks.AddUnlock(prepared);
        applyRow(*entry, row);
    }
}

/// A stored entry takes the row's costs and relations; its progress and its own flags stay.
void refreshStoredEntry(Unlock& stored, bool rowUnlocked, int myCost, int myCost2, int myCost3, bool resetAbility) {
    // `progressList` and `agents` are left out on purpose of keeping progress; the lists cleared
    // here are the ones applyRow fills again from the row.
    for (List<std::string>* list :
         {&stored.categories, &stored.specialAbilities, &stored.leadingTraits, &stored.leadingItems,
          &stored.leadingBigQuests, &stored.prerequisites, &stored.cancellations, &stored.recommendations}) {
        list->clear();
    }
    stored.upgrade.clear();
    stored.cost = myCost;
    stored.cost2 = myCost2;
    stored.cost3 = myCost3;
    // With the reset an ability takes the row's state, even if that locks it again. Otherwise a
    // row can open an entry but not close it: stored true with row false stays true, stored false
    // with row true becomes true.
    if (resetAbility && stored.unlockType == "Ability") {
        stored.unlocked = rowUnlocked;
    } else if (rowUnlocked) {
        stored.unlocked = true;
    }
}

// Ties a list of the session to the static counter of its size. Both grow together in `file`, so
// adding to a list by another way would leave the counter behind.
struct KindList {
    List<Shared<Unlock>> SessionDataBig::* list;
    int* counter;
};

// The lists receive the same shared entry, not copies, so a change to it shows in the table and in
// each list that holds it.
void file(SessionDataBig& session, const Shared<Unlock>& entry, std::initializer_list<KindList> lists) {
    for (const KindList& kind : lists) {
        (session.*kind.list).add(entry);
        ++*kind.counter;
    }
}

void fileItem(SessionDataBig& session, const Shared<Unlock>& entry) {
    const KindList all{&SessionDataBig::itemUnlocks, &Unlock::itemCount};
    const KindList creation{&SessionDataBig::itemUnlocksCharacterCreation, &Unlock::itemCountCharacterCreation};
    const KindList free{&SessionDataBig::freeItemUnlocks, &Unlock::itemCountFree};
    // An unavailable free item is filed among the free ones alone. An unavailable item that is not
    // free does not stop here; the cases below file it like any other.
    if (entry->unavailable && entry->freeItem) {
        file(session, entry, {free});
    } else if (!entry->onlyInCharacterCreation) {
        // An ordinary item goes into the free list too, whether or not its `freeItem` flag is set;
        // the flag matters only for unavailable and creation-only items.
        file(session, entry, {all, creation, free});
    } else if (entry->freeItem) {
        file(session, entry, {free, creation});
    } else {
        file(session, entry, {creation});
    }
}

void fileTrait(SessionDataBig& session, const Shared<Unlock>& entry) {
    const KindList all{&SessionDataBig::traitUnlocks, &Unlock::traitCount};
    const KindList creation{&SessionDataBig::traitUnlocksCharacterCreation, &Unlock::traitCountCharacterCreation};
    // Unlike an item, an unavailable trait is filed nowhere. It still stands in the main table,
    // where its state is saved.
    if (entry->unavailable) {
        return;
    }
    if (entry->onlyInCharacterCreation) {
        file(session, entry, {creation});
    } else {
        file(session, entry, {all, creation});
    }
}

struct SimpleKind {
    std::string_view kind;
    KindList list;
};

// Kinds with exactly one list. Traits and items are handled apart because their flags choose among
// several lists; an entry whose kind matches no row here is filed in no list.
const SimpleKind kSimpleKinds[] = {
    {"Achievement", {&SessionDataBig::achievementUnlocks, &Unlock::achievementCount}},
    {"BigQuest", {&SessionDataBig::bigQuestUnlocks, &Unlock::bigQuestCount}},
    {"Floor", {&SessionDataBig::floorUnlocks, &Unlock::floorCount}},
    {"Extra", {&SessionDataBig::extraUnlocks, &Unlock::extraCount}},
    {"HomeBase", {&SessionDataBig::homeBaseUnlocks, &Unlock::homeBaseCount}},
    {"Challenge", {&SessionDataBig::challengeUnlocks, &Unlock::challengeCount}},
    {"Loadout", {&SessionDataBig::loadoutUnlocks, &Unlock::loadoutCount}},
    {"Agent", {&SessionDataBig::agentUnlocks, &Unlock::agentCount}},
    {"Ability", {&SessionDataBig::abilityUnlocks, &Unlock::abilityCount}},
};

/// Empties the fourteen lists of the kinds and files every entry of the table anew.
void rebuildKindLists(Unlocks& unlocks) {
    SessionDataBig& session = *gc->sessionDataBig;
    for (List<Shared<Unlock>>* list :
         {&session.extraUnlocks, &session.homeBaseUnlocks, &session.agentUnlocks, &session.bigQuestUnlocks,
          &session.challengeUnlocks, &session.floorUnlocks, &session.itemUnlocks, &session.itemUnlocksCharacterCreation,
          &session.freeItemUnlocks, &session.loadoutUnlocks, &session.achievementUnlocks, &session.traitUnlocks,
          &session.traitUnlocksCharacterCreation, &session.abilityUnlocks}) {
        list->clear();
    }
    // Has to come before the filing, since `file` counts up from whatever the counters hold.
    unlocks.ResetStaticVars();
    // The lists inherit the order of the table, and with it that of the catalogue. The table must
    // hold no null entries here.
    for (const Shared<Unlock>& entry : session.unlocks) {
        if (entry->unlockType == "Trait") {
            fileTrait(session, entry);
        } else if (entry->unlockType == "Item") {
            fileItem(session, entry);
        } else {
            for (const SimpleKind& simple : kSimpleKinds) {
                if (simple.kind == entry->unlockType) {
                    file(session, entry, {simple.list});
                }
            }
        }
    }
}

// Consoles are asked first and so do not touch `steamGog`. In debug mode nothing is raised at
// start; a store that is not yet initialized is waited for in a routine.
void startAchievements(Unlocks& unlocks) {
    if (gc->consoleVersion) {
        unlocks.SetInitialAchievements();
    } else if (gc->debugMode) {
        return;
    } else if (!gc->steamGog->Initialized()) {
        unlocks.start(unlocks.WaitToSetInitialAchievements(), "WaitToSetInitialAchievements");
    } else {
        unlocks.SetInitialAchievements();
    }
}

}  // namespace

void Unlocks::LoadInitialUnlocks() {
    // Stands before the guard, so the cloud is asked at each call, even when the table is already
    // built.
    if (const Ref<QelvArchivesMono> cloud = QelvArchivesMono::Instance()) {
        cloud->TryLoadCloudUnlocks();
    }
    // Several load paths end here, some of them twice. The guard makes the later calls leave the
    // table alone, so entries already handed out stay valid.
    if (loadedInitialUnlocks) {
        return;
    }
    loadedInitialUnlocks = true;
    gc->sessionDataBig->unlocks.clear();
    addRows(*this, leadingUnlockRows());
    addRows(*this, traitUnlockRows());
    addRows(*this, achievementUnlockRows());
    addRows(*this, itemUnlockRows());
    // Must follow the last addRows: applyRow sets flags such as `onlyInCharacterCreation` after
    // AddUnlock has put the entry in the table, and those flags decide the lists.
    rebuildKindLists(*this);
    startAchievements(*this);
}

Shared<Unlock> Unlocks::AddUnlock(std::string myName, std::string myType, bool isUnlocked) {
    // Without costs and without a prepared entry, so a name the file did not hold gets a new entry
    // with three zero costs.
    return AddUnlock(std::move(myName), std::move(myType), isUnlocked, 0, 0, 0, {});
}

Shared<Unlock> Unlocks::AddUnlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2,
                                  int myCost3, Shared<Unlock> createdUnlock) {
    List<Shared<Unlock>>& table = gc->sessionDataBig->unlocks;
    Shared<Unlock> result;
    // The search does not stop at the first match: each stored entry with this name and kind is
    // refreshed and added, and the last one is returned. Both must match, as the same name may
    // occur under two kinds.
    for (int i = 0; i < tempUnlocks.size(); ++i) {
        const Shared<Unlock> stored = tempUnlocks[i];
        if (stored->unlockName != myName || stored->unlockType != myType) {
            continue;
        }
        refreshStoredEntry(*stored, isUnlocked, myCost, myCost2, myCost3, doResetCertainAbilities);
        table.add(stored);
        result = stored;
    }
    // Nothing stored under this name: the prepared entry goes into the table itself, and a new one
    // is made only if the caller gave none.
    if (!result) {
        result = createdUnlock
                     ? createdUnlock
                     : makeShared<Unlock>(std::move(myName), std::move(myType), isUnlocked, myCost, myCost2, myCost3);
        table.add(result);
    }
    return result;
}

Shared<Unlock> Unlocks::AddUnlock(Shared<Unlock> myUnlock) {
    // The entry serves both as the source of the values and as the fallback, so `myUnlock` must
    // not be null.
    return AddUnlock(myUnlock->unlockName, myUnlock->unlockType, myUnlock->unlocked, myUnlock->cost, myUnlock->cost2,
                     myUnlock->cost3, myUnlock);
}

// Takes the stored entries as they are, without the catalogue: costs and relations are not
// refreshed, and entries that no row names are kept, whereas LoadInitialUnlocks drops them.
void Unlocks::UseTemptempUnlocks() {
    List<Shared<Unlock>>& table = gc->sessionDataBig->unlocks;
    table.clear();
    for (const Shared<Unlock>& entry : tempUnlocks) {
        table.add(entry);
    }
    rebuildKindLists(*this);
}

}  // namespace gorvanth
