/*
 * Saves runs through gc->saveGame and checks what a load, a restart, a rejoin or a used-up
 * continue makes of the files. Tests save, then read the record back with stored(), or change it
 * and write it again with writeRecordStream before loading. The backups and the mark of an
 * invalidated run are written later than the call that causes them, so tests let frames, seconds
 * or background jobs pass before looking. Results come back as flags on gc->saveGame, which must
 * be cleared between cases. A resetEngine followed by startGame stands for a new start on the same
 * data folder.
 */
#include "save/save_game.h"

#include "core/session_data.h"
#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "effects/trait.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "items/inv_item_light.h"
#include "menus/menu_gui.h"
#include "net/object_mult.h"
#include "save/record_stream.h"
#include "save/save_game_data.h"
#include "support/game_test.h"
#include "support/kept_copies.h"

namespace gorvanth {
namespace {

class SaveGameTest : public GameTest {
protected:
    // The relative path begins with a slash and is joined on as it is. gc is read at each call, so
    // the helper still works after a reset.
    static std::string file(std::string_view relative) { return gc->MyDataPath() + std::string(relative); }
    // Parses the file anew at each call, so a record fetched earlier doesn't follow later saves.
    // Changing it has no effect on the disk until a test writes it back.
    static Shared<SaveGameData> stored(std::string_view relative = "/CloudData/SavedGame.dat") {
        return readRecordStream(readFile(file(relative))).as<SaveGameData>();
    }
    // Checks the offline run's file again and returns the menu's answer: 2 for a run that can be
    // continued, 1 for one that can't.
    static int offlineCheck() {
        gc->saveGame->IsValid(false, false);
        return gc->menuGUI->offlineSaveValid;
    }
};

TEST_F(SaveGameTest, LeavingAFloorSavesTheRunAndContinuingItInANewStartRestoresItOnTheNextFloor) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    give(player, "Banana", 3);
    player->statusEffects->AddTrait("Addict");
    // Of two followers only the one that may change floors comes along, into the saved run and out of it.
    for (const auto& [type, travels] : {std::pair{"Thief", true}, std::pair{"Worker", false}}) {
        const Ref<Agent> follower = spawnAgent(type, Vec2(player->node()->position()) + Vec2(0.64f, 0));
        follower->employer = player;
        follower->hasEmployer = true;
        follower->canGoBetweenLevels = travels;
    }
    // The player is taken again from the result, as the later checks need the agent of the new
    // floor.
    player = goToNextFloor();
    const Shared<SaveGameData> run = stored();
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->invalidate);
    // The record names the floor that was left, 1, although the player now stands on floor 2.
    // Continuing adds the one.
    EXPECT_EQ(run->curLevel, 1);
    EXPECT_EQ(offlineCheck(), 2);
    const int slot = player->playerColor();
    // The letter is optional in the record, while the session holds a plain string, so an absent
    // one is compared as empty.
    const std::string seed = run->randomSeedLetter.value_or("");
    const float health = player->health;

    // A new start of the program, on the same data folder.
    resetEngine();
    player = startGame({.continueRun = true});
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2) << "the run goes on with the floor after the one it was saved on";
    EXPECT_EQ(player->agentName(), "Soldier");
    EXPECT_EQ(player->playerColor(), slot);
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
    EXPECT_TRUE(player->statusEffects->hasTrait("Addict"));
    EXPECT_EQ(gc->sessionData->randomSeedLetter, seed);
    EXPECT_GT(player->health, 0);
    // Health need not come back exactly. It may be no more than the larger of the health before
    // the restart and the present maximum.
    EXPECT_LE(player->health, std::max(health, player->healthMax));
    // Gives the followers time to appear. The exact list below then proves both that the Thief
    // came and that the Worker did not.
    runFor(1s);
    List<std::string> followers;
    for (const Ref<Agent> agent : gc->agentList) {
        if (agent && agent->hasEmployer && agent->employer == player) {
            followers.add(agent->agentName());
        }
    }
    EXPECT_EQ(followers, List<std::string>{"Thief"});
}

TEST_F(SaveGameTest, AContinuedCoopRunGoesOnWithItsPlayersInsteadOfAskingForCharacters) {
    startGame({.character = "Soldier", .players = 2});
    goToNextFloor();
    resetEngine();
    startGame({.continueRun = true});
    // Long enough for a choice of characters to open, or for the run to be replaced, if the
    // continued game wrongly began one.
    runFor(5s);
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    ASSERT_EQ(gc->playerAgentList.size(), 2);
    EXPECT_EQ(gc->playerAgent->agentName(), "Soldier");
    for (const Ref<Agent> player : gc->playerAgentList) {
        SCOPED_TRACE(player->isPlayer);
        EXPECT_FALSE(player->invisible) << "nobody is left hidden for a choice of character that never came";
        EXPECT_FALSE(player->disappeared());
    }
    // A mark that gives up the run may still be on its way to the disk, so the jobs are finished
    // before the file is judged.
    finishBackgroundJobs();
    EXPECT_EQ(offlineCheck(), 2) << "the run was not given up for a new one";
}

TEST_F(SaveGameTest, AHostedRunRevivesItsFirstSlotOnLoadingWhereASinglePlayerRunKeepsItDead) {
    startInArena();
    gc->saveGame->Save();
    const Shared<SaveGameData> run = stored();
    ASSERT_TRUE(run);
    (*run->health)[1] = 0;
    (*run->ghost)[1] = true;
    // The same record, with slot 1 dead, goes into both files, so the hosted flag alone makes the
    // difference.
    writeFile(file("/CloudData/SavedGame.dat"), writeRecordStream(run));
    writeFile(file("/CloudData/SavedGameHost.dat"), writeRecordStream(run));
    const struct {
        bool hosted;
        float health;
        bool ghost;
    } cases[] = {{false, 0, true}, {true, 1, false}};
    // The single-player row comes first and leaves health 0 and ghost true in the session. The
    // hosted row must then change both, to 1 and false, and can't pass on values left over.
    for (const auto& row : cases) {
        gc->saveGame->Load(false, row.hosted);
        // Reads the flag and clears it in one step, so the second row can't pass on the first
        // row's load.
        EXPECT_TRUE(std::exchange(gc->saveGame->loadedGame, false)) << row.hosted;
        EXPECT_EQ(gc->sessionData->health[1], row.health) << row.hosted;
        EXPECT_EQ(gc->sessionData->ghost[1], row.ghost) << row.hosted;
    }
}

TEST_F(SaveGameTest, AnInvalidatedRunIsWrittenOnceAFrameLaterAndIsNoLongerValid) {
    startInArena();
    gc->saveGame->Save();
    ASSERT_EQ(offlineCheck(), 2);
    gc->saveGame->Invalidate(false);
    // A second call in the same frame, while the first mark is still waiting to be written.
    gc->saveGame->Invalidate(false);
    EXPECT_EQ(offlineCheck(), 2) << "the mark is written at the end of the frame";
    runFrames(2);
    finishBackgroundJobs();
    EXPECT_EQ(offlineCheck(), 1);
    const Shared<SaveGameData> run = stored();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->invalidate);
    // An invalidated record carries the mark without the run's contents, so readers must look at
    // invalidate before they use members such as agentName.
    EXPECT_FALSE(run->agentName);
    EXPECT_TRUE(run->randomListTableKeys.empty());
}

TEST_F(SaveGameTest, StartingANewRunGivesUpTheSavedOneWhereAVisitToTheHomeBaseDoesNot) {
    startInArena();
    gc->saveGame->Save();
    ASSERT_EQ(offlineCheck(), 2);
    resetEngine();
    // Floor 0 is the home base, and starting there must leave the saved run alone.
    startGame({.floor = 0});
    runFrames(2);
    EXPECT_EQ(offlineCheck(), 2);
    resetEngine();
    startGame({.character = "Soldier"});
    runFrames(2);
    EXPECT_EQ(offlineCheck(), 1);
    // Saving again replaces the record that carried the mark, so giving up the old run doesn't
    // spoil the new one.
    gc->saveGame->Save();
    EXPECT_EQ(offlineCheck(), 2) << "the new run's own save is valid";
}

TEST_F(SaveGameTest, ARejoiningClientTakesItsSlotOfTheJoinedRunIntoItsPresentSlotOnlyForTheSameHostedGame) {
    const Ref<Agent> player = startInArena("Soldier");
    gc->saveGame->Save();
    const Shared<SaveGameData> run = stored();
    ASSERT_TRUE(run);
    // Picks a slot other than the player's present one: 2, or 3 if the player already has 2. With
    // equal slots the test couldn't show that anything moved.
    const int from = player->playerColor() == 2 ? 3 : 2;
    run->playerColor = from;
    // LoadClient3 takes the record over only if this code equals that of the game now joined.
    run->gameCode = player->objectMult->gameCode();
    (*run->agentName)[from] = "Cop";
    (*run->agentOriginalName)[from] = "Cop";
    (*run->health)[from] = 33;
    (*run->shownTraits)[from] = List<std::string>{"Addict"};
    (*run->skillPoints)[from] = 1234;
    run->curLevel = 7;

    // The record is handed over directly, without a file, as the reader of the client's run would
    // leave it.
    gc->saveGame->myClientData = run;
    gc->saveGame->LoadClient3();
    const int to = player->playerColor();
    const SessionData& session = *gc->sessionData;
    EXPECT_TRUE(gc->sessionDataBig->restoringClientGame);
    EXPECT_EQ(gc->loadedPlayerColor, from);
    // What describes the character moves from slot from to slot to.
    EXPECT_EQ(session.agentName[to], "Cop");
    EXPECT_EQ(session.health[to], 33);
    EXPECT_EQ(session.shownTraits[to], List<std::string>{"Addict"});
    // Unlike the character's own values, skill points keep their index: they are looked up under
    // from, not to.
    EXPECT_EQ(session.skillPoints[from], 1234) << "the progress arrays go over whole";
    EXPECT_EQ(player->quitOnLevel, 7);
    EXPECT_TRUE(gc->saveGame->loadedGame);

    // The record of another hosted game is not taken over.
    gc->saveGame->loadedGame = false;
    gc->clientRestoringCharacterFail = false;
    run->gameCode = "another game";
    (*run->health)[from] = 5;
    // The record now holds health 5 under a foreign code. The session must stay at 33, which shows
    // that the refusal comes before any value is copied.
    gc->saveGame->LoadClient3();
    EXPECT_TRUE(gc->clientRestoringCharacterFail);
    EXPECT_FALSE(gc->clientRestoringCharacter);
    EXPECT_FALSE(gc->saveGame->loadedGame);
    EXPECT_EQ(session.health[to], 33);
}

TEST_F(SaveGameTest, ContinuesAreUsedUpInTheStoredRunAndTheLastOneEndsIt) {
    startInArena();
    // With 3 continues stored, one is used, 2 are left and the run stays valid. With 1 stored,
    // none is left and the run is given up.
    const struct {
        int stored;
        int left;
        bool stillValid;
    } cases[] = {{3, 2, true}, {1, 0, false}};
    for (const auto& row : cases) {
        gc->sessionData->continues = row.stored;
        gc->saveGame->Save();
        // Works on the run just saved, which is why each row saves first.
        gc->saveGame->DepleteContinue();
        EXPECT_TRUE(std::exchange(gc->saveGame->depletedContinue, false));
        EXPECT_EQ(gc->saveGame->continuesAfterDepletion, row.left) << row.stored;
        runFrames(2);
        finishBackgroundJobs();
        EXPECT_EQ(offlineCheck() == 2, row.stillValid) << row.stored;
        // The count is read back only for a run that goes on, as a run that has ended is replaced
        // by its mark.
        if (row.stillValid) {
            EXPECT_EQ(stored()->continues, row.left);
        }
    }
}

TEST_F(SaveGameTest, ADamagedRunIsSetAsideAndTheBackupOfTheLastSaveTakesItsPlace) {
    startInArena();
    // The number of continues labels each copy: the older save has 2, the last one 1, and the
    // session is set to 0 before loading. Finding 1 afterwards proves that the first backup was
    // read, rather than the older one or none.
    gc->sessionData->continues = 2;
    gc->saveGame->Save();
    runFor(2s);  // the delayed copy
    gc->sessionData->continues = 1;
    gc->saveGame->Save();
    // Lets the second save reach the first backup before the main file is cut.
    runFor(2s);
    const std::string whole = readFile(file("/CloudData/SavedGame.dat"));
    writeFile(file("/CloudData/SavedGame.dat"), whole.substr(0, whole.size() / 3));
    gc->sessionData->continues = 0;
    gc->saveGame->Load(false, false);
    EXPECT_TRUE(std::exchange(gc->saveGame->loadedGame, false));
    EXPECT_EQ(gc->sessionData->continues, 1) << "the first backup holds the last save whole: no floor is lost";
    EXPECT_EQ(keptCopy("SavedGame.dat"), whole.substr(0, whole.size() / 3));
    EXPECT_EQ(readFile(file("/CloudData/SavedGame.dat")), whole) << "the backup took the damaged file's place";
    EXPECT_EQ(offlineCheck(), 2) << "the run is offered from the backup that Load takes";
}

TEST_F(SaveGameTest, ARunCutInHalfAfterItsFirstFloorGoesOnFromItsBackupInANewStart) {
    Ref<Agent> player = startGame({.character = "Soldier"});
    give(player, "Banana", 3);
    player = goToNextFloor();
    runFor(2s);  // the delayed copy
    // After the run's first save the older backup holds what the run's start wrote: the end of the run before.
    ASSERT_TRUE(stored("/BackupData/BackupSavedGame2.dat")->invalidate);
    const std::string whole = readFile(file("/CloudData/SavedGame.dat"));
    const std::string cut = whole.substr(0, whole.size() / 2);
    writeFile(file("/CloudData/SavedGame.dat"), cut);

    resetEngine();
    player = startGame({.continueRun = true});
    EXPECT_EQ(gc->sessionDataBig->curLevel, 2);
    EXPECT_TRUE(player->inventory->HasItem("Banana"));
    EXPECT_EQ(keptCopy("SavedGame.dat"), cut);
    // The new start may have written the file again or not, so both an absent file and other
    // contents are accepted.
    EXPECT_FALSE(fileExists(file("/CloudData/SavedGame.dat")) && readFile(file("/CloudData/SavedGame.dat")) == cut)
        << "the damaged file does not stay in place";
}

TEST_F(SaveGameTest, ADamagedFileIsSetAsideInsteadOfReplacingAGoodBackup) {
    startInArena();
    gc->sessionData->continues = 2;
    gc->saveGame->Save();
    runFor(2s);
    const std::string good = readFile(file("/BackupData/BackupSavedGame.dat"));
    writeFile(file("/CloudData/SavedGame.dat"), "damaged");
    // Makes the new save differ from the good backup, which holds 2.
    gc->sessionData->continues = 1;
    gc->saveGame->Save();
    // Looked at before the delayed copy is due: the save itself must not have pushed the damaged
    // file into the backup.
    EXPECT_EQ(readFile(file("/BackupData/BackupSavedGame.dat")), good);
    EXPECT_EQ(keptCopy("SavedGame.dat"), "damaged");
    EXPECT_EQ(stored()->continues, 1);

    // Pushed down by the delayed copy, a damaged first backup goes aside and leaves the second as it was.
    writeFile(file("/BackupData/BackupSavedGame.dat"), "damaged backup");
    // Both backups are planted while the delayed copy of the last save is still waiting. Once it
    // runs, the first backup holds 1 and the second still holds the good save with 2.
    writeFile(file("/BackupData/BackupSavedGame2.dat"), good);
    runFor(2s);
    EXPECT_EQ(readFile(file("/BackupData/BackupSavedGame2.dat")), good);
    EXPECT_EQ(keptCopy("BackupSavedGame.dat"), "damaged backup");
    EXPECT_EQ(stored("/BackupData/BackupSavedGame.dat")->continues, 1);
}

TEST_F(SaveGameTest, ARunWithABlankAmongItsTraitsIsRefusedWhole) {
    const Ref<Agent> player = startInArena();
    player->statusEffects->AddTrait("Addict");
    // Save writes what the session holds, so the new trait has to be stored there first.
    gc->sessionData->Store(player->playerColor(), {}, true);
    gc->saveGame->Save();
    const Shared<SaveGameData> run = stored();
    ASSERT_TRUE(run);
    (*(*run->traitList)[player->playerColor()]).add(Shared<Trait>());
    // The record can be read as a stream, yet its trait list holds a null entry, so the refusal
    // must come from checking its contents.
    writeFile(file("/CloudData/SavedGame.dat"), writeRecordStream(run));
    ASSERT_FALSE(fileExists(file("/BackupData/BackupSavedGame2.dat")));
    gc->saveGame->Load(false, false);
    EXPECT_FALSE(gc->saveGame->loadedGame) << "no backup is older, so nothing is taken";
    EXPECT_TRUE(keptAny("SavedGame.dat"));
    // The session may still hold the traits stored above, or none. Either is accepted as long as
    // no null entry has got in.
    if (const auto& traits = gc->sessionData->traitList[player->playerColor()]) {
        for (const Shared<Trait>& trait : *traits) {
            EXPECT_TRUE(trait);
        }
    }
}

TEST_F(SaveGameTest, SavedCopiesKeepTheirValuesAndLoseTheirNetworkIds) {
    const Ref<Agent> player = startInArena();
    const Shared<InvItem> pistol = give(player, "Pistol");
    // A value other than zero, so that the 0 expected in the light copy shows that the id was
    // cleared.
    pistol->itemNetID = 77;
    pistol->invItemCount = 5;
    const Shared<InvItemLight> light = gc->saveGame->GetItemLight(pistol);
    EXPECT_EQ(light->itemNetID, 0);
    light->itemValue = 1234;  // no catalogue set-up runs on the way back
    const Shared<InvItem> rebuilt = gc->saveGame->GetItem(light);
    EXPECT_EQ(rebuilt->invItemName, "Pistol");
    EXPECT_EQ(rebuilt->invItemCount, 5);
    EXPECT_EQ(rebuilt->itemValue, 1234);
    EXPECT_EQ(rebuilt->itemNetID, 0);

    // Four different channel values, so that a swap of any two on the way there and back would
    // show.
    const Color colour = Color::bytes(10, 20, 30, 40);
    EXPECT_EQ(gc->saveGame->GetColor32(gc->saveGame->GetColor32Light(colour)), colour);
}

TEST_F(SaveGameTest, AClientLeavesKeysAndQuestItemsOutOfItsSavedRun) {
    const Ref<Agent> player = startInArena();
    give(player, "KeyCard");
    give(player, "Banana");
    // Marks this one item, so the Banana is left out for its flag and not for its name.
    player->inventory->FindItem("Banana")->questItem = true;
    give(player, "Wrench");
    // Online, a player's slot is its colour.
    player->setPlayerColor(1);
    // The inventory is taken into the session here, after all three items were given and under the
    // new slot.
    gc->sessionData->Store(player->playerColor(), {}, true);
    gc->multiplayerMode = true;
    // Online without being the server makes this game a client, which sends the save to
    // SavedGameClient.dat. Both flags are set back right after saving.
    gc->serverPlayer = false;
    // A client that has finished its floor already belongs to the next one.
    gc->finishedLevel = true;
    gc->saveGame->Save();
    gc->multiplayerMode = false;
    gc->serverPlayer = true;
    const Shared<SaveGameData> run = stored("/CloudData/SavedGameClient.dat");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->curLevel, gc->sessionDataBig->curLevel + 1);
    EXPECT_EQ(run->curLevelActual, gc->sessionDataBig->curLevelActual + 1);
    List<std::string> names;
    for (const Shared<InvItemLight>& item : *(*run->invItemList)[player->playerColor()]) {
        names.add(item->invItemName);
    }
    // The plain Wrench must stay; without this check, an empty list would pass the two below.
    EXPECT_TRUE(names.contains("Wrench"));
    EXPECT_FALSE(names.contains("KeyCard"));
    EXPECT_FALSE(names.contains("Banana"));
}

}  // namespace
}  // namespace gorvanth
