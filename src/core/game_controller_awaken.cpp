// Waking the interface for a level. The parts read each other as they wake, so the order here must not change.
#include "agents/agent.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "effects/buff_display.h"
#include "effects/status_effect_display.h"
#include "effects/status_effects.h"
#include "hud/inventory/inv_interface.h"
#include "hud/inventory/inv_slot.h"
#include "hud/inventory/money_slot.h"
#include "hud/main_gui.h"
#include "hud/quests/quest_sheet.h"
#include "hud/quests/quest_slot.h"
#include "hud/widgets/health_bar.h"
#include "hud/widgets/minimap.h"
#include "hud/widgets/skill_bar.h"
#include "hud/world_space_gui.h"
#include "input/player_control.h"
#include "level/level_feelings.h"
#include "level/load_level.h"
#include "level/read_chunks.h"
#include "level/set_seed.h"
#include "level/spawners/basic_agent.h"
#include "level/spawners/basic_floor.h"
#include "level/spawners/basic_item.h"
#include "level/spawners/basic_light.h"
#include "level/spawners/basic_object.h"
#include "level/spawners/basic_patrol_point.h"
#include "level/spawners/basic_spawn.h"
#include "level/spawners/basic_wall.h"
#include "menus/characters/character_select.h"
#include "menus/lists/button_helper.h"
#include "menus/screens/big_image.h"
#include "menus/screens/big_message.h"
#include "menus/screens/character_sheet.h"
#include "menus/screens/credits_list.h"
#include "menus/screens/stats_screen.h"
#include "menus/widgets/non_clickable_gui.h"
#include "progression/stats.h"
#include "quests/quests.h"
#include "text/name_db.h"
#include "tutorial/arcade_gui.h"

namespace gorvanth {

namespace {

/// The ids below this belong to the reserved agents and the players.
constexpr int kFirstLevelAgentId = 32;

/// A local player with their three trees of panels.
struct Seat {
    Ref<Agent> player;
    Ref<MainGUI> gui;
    Ref<WorldSpaceGUI> world;
    Ref<NonClickableGUI> hud;

    template <class T>
    Ref<T> inHud() const {
        return hud->node()->getInChildren<T>(Inactive::Include);
    }
    Ref<StatusEffectDisplay> display(std::string_view name) const {
        return findBelow(hud->node(), name)->getInChildren<StatusEffectDisplay>(Inactive::Include);
    }
    Ref<MoneySlot> moneySlot() const { return findBelow(inHud<BuffDisplay>()->node(), "MoneySlot")->get<MoneySlot>(); }
};

/// Player 1 comes last, because their panels link up with those of the others.
template <class Step>
void eachSeat(Step step) {
    const int seats = gc->localPlayerSlots();
    for (int turn = 1; turn <= seats; ++turn) {
        const int number = turn % seats + 1;
        step(Seat{gc->player(number), gc->mainGUIOf(number), gc->worldSpaceGUIOf(number),
                  gc->nonClickableGUIOf(number)});
    }
}

List<Ref<CameraScript>> camerasInUse() {
    List<Ref<CameraScript>> cameras{gc->cameraScript};
    for (int number = 1; gc->localCoop() && number <= gc->localPlayerSlots(); ++number) {
        cameras.add(gc->splitCameraOf(number));
    }
    return cameras;
}

void linkBars(const Seat& seat) {
    seat.player->healthBar = seat.inHud<HealthBar>();
    seat.player->skillBar = seat.inHud<SkillBar>();
    seat.player->statusEffects->myStatusEffectDisplay = seat.display("StatusEffectDisplay");
    seat.player->statusEffects->myTraitDisplay = seat.display("TraitDisplay");
}

void startArcadePanels() {
    for (int number = 1; gc->fourPlayerMode && number <= kMaxPlayers; ++number) {
        gc->mainGUIOf(number)->arcadeGUIScript->RealStart();
    }
}

void layOutStatsScreens() {
    for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
        const Ref<StatsScreen> screen = gc->mainGUIOf(number)->statsScreenScript;
        if (gc->fourPlayerMode) {
            screen->SetFourPlayerVals();
        } else {
            screen->SetNormalVals();
        }
    }
}

void wakeElementPlacers() {
    gc->readChunks->GetInfo();
    gc->basicSpawn->GetInfo();
    gc->basicWall->GetInfo();
    gc->basicFloor->GetInfo();
    gc->basicAgent->GetInfo();
    gc->basicObject->GetInfo();
    gc->basicItem->GetInfo();
    gc->basicLight->GetInfo();
    gc->basicPatrolPoint->GetInfo();
}

/// The language that the panels wrote their texts in when they woke.
std::string languageOfThePanels;

void wakeForFirstLevel() {
    languageOfThePanels = gc->nameDB->language;
    for (const Ref<CameraScript> camera : camerasInUse()) {
        camera->RealAwake();
        camera->RealStart();
    }
    gc->playerControl->RealAwake();
    eachSeat([](Seat seat) { seat.gui->RealAwake(); });
    eachSeat([](Seat seat) { seat.world->RealAwake(); });
    eachSeat([](Seat seat) { seat.gui->invInterface->RealAwake(); });
    gc->playerControl->RealStart();
    eachSeat([](Seat seat) { seat.gui->RealStart(); });
    eachSeat([](Seat seat) { seat.world->RealStart(); });
    gc->quests->RealStart();
    eachSeat([](Seat seat) {
        seat.player->healthBar->RealAwake();
        seat.player->healthBar->RealStart();
        seat.player->skillBar->RealAwake();
        seat.player->skillBar->RealStart();
    });
    eachSeat([](Seat seat) { seat.moneySlot()->RealStart(); });
    if (const Ref<MoneySlot> slot = componentOf<MoneySlot>(findNode("MoneySlot"))) {
        slot->RealStart();
    }
    eachSeat([](Seat seat) { seat.gui->characterSheetScript->RealStart(); });
    eachSeat([](Seat seat) { seat.gui->bigImageScript->RealStart(); });
    gc->mainGUI->setSeedScript->RealStart();
    gc->mainGUI->bigMessageScript->RealStart();
    gc->mainGUI->creditsListScript->RealStart();
    startArcadePanels();
    eachSeat([](Seat seat) { seat.player->statusEffects->myStatusEffectDisplay->RealStart(); });
    eachSeat([](Seat seat) { seat.player->statusEffects->myTraitDisplay->RealStart(); });
    eachSeat([](Seat seat) { seat.inHud<BuffDisplay>()->RealStart(); });
    eachSeat([](Seat seat) { seat.gui->characterSelectScript->RealStart(); });
    layOutStatsScreens();
    if (gc->basicSpawns) {
        wakeElementPlacers();
    }
}

void rebindBars(const Seat& seat) {
    seat.player->healthBar->agent = seat.player;
    seat.player->healthBar->RealAwakeB();
    seat.player->healthBar->RealStartB();
    seat.player->skillBar->agent = seat.player;
    seat.player->skillBar->RealAwakeB();
    seat.player->skillBar->RealStartB();
}

/// The HUD and the panels outlive a floor built in place, where a load of the scene would have woken them anew: when
/// the floor reads another language than theirs, as one chosen during the run, the texts that they wrote once at
/// their wake are written again in it.
void rewriteTextsOfALanguageChange() {
    if (gc->nameDB->language == languageOfThePanels) {
        return;
    }
    languageOfThePanels = gc->nameDB->language;
    eachSeat([](Seat seat) {
        seat.player->healthBar->SetHealthName();
        seat.player->skillBar->SetSkillName();
        seat.gui->characterSelectScript->SetCaptions();
    });
    gc->mainGUI->creditsListScript->SetPrompt();
}

void rebindSlotsAndButtons() {
    for (int index = 0; index < gc->mainGUI->invInterface->Slots.size(); ++index) {
        for (int number = 1; number <= gc->localPlayerSlots(); ++number) {
            gc->mainGUIOf(number)->invInterface->Slots[index]->RealStartB();
        }
    }
    for (const Ref<ButtonHelper> button : gc->buttonHelpersList) {
        if (button) {
            guarded("Error in RealStartB of ", button, [&] { button->RealStartB(); });
        }
    }
    for (const Ref<QuestSlot> questSlot : gc->mainGUI->questSheetScript->questSlot) {
        if (questSlot) {
            questSlot->RealStartB();
            for (const Ref<InvSlot> slot : questSlot->invSlots) {
                slot->RealStartB();
            }
        }
    }
}

/// The panels are already set up, and only need to learn of the new level's players.
void wakeForLaterLevel() {
    gc->levelFeelingsScript->RealAwakeB();
    for (const Ref<CameraScript> camera : camerasInUse()) {
        camera->RealAwakeB();
    }
    gc->playerControl->RealAwakeB();
    eachSeat([](Seat seat) { seat.gui->RealAwakeB(); });
    eachSeat([](Seat seat) { seat.world->RealAwakeB(); });
    eachSeat([](Seat seat) { seat.gui->invInterface->RealAwakeB(); });
    gc->playerControl->RealStart();
    eachSeat([](Seat seat) { seat.gui->RealStartB(); });
    eachSeat([](Seat seat) { seat.world->RealStartB(); });
    eachSeat([](Seat seat) { seat.hud->RealStartB(); });
    eachSeat(rebindBars);
    eachSeat([](Seat seat) {
        seat.moneySlot()->agent = seat.player;
        seat.moneySlot()->RealStartB();
    });
    eachSeat([](Seat seat) { seat.gui->characterSheetScript->RealStartB(); });
    eachSeat([](Seat seat) { seat.gui->bigImageScript->RealStartB(); });
    gc->mainGUI->setSeedScript->RealStartB();
    gc->mainGUI->bigMessageScript->RealStartB();
    gc->mainGUI->creditsListScript->RealStartB();
    startArcadePanels();
    eachSeat([](Seat seat) { seat.player->statusEffects->myStatusEffectDisplay->RealStartB(); });
    eachSeat([](Seat seat) { seat.player->statusEffects->myTraitDisplay->RealStartB(); });
    eachSeat([](Seat seat) {
        seat.inHud<BuffDisplay>()->agent = seat.player;
        seat.inHud<BuffDisplay>()->RealStartB();
    });
    eachSeat([](Seat seat) { seat.gui->characterSelectScript->RealStartB(); });
    rewriteTextsOfALanguageChange();
    layOutStatsScreens();
    gc->mainGUI->questSheetScript->StartRealB();
    gc->stats->RealStart();
    rebindSlotsAndButtons();
}

/// The same ids on every level and on every peer.
void numberReservedAgents() {
    List<Ref<Agent>> reserved{gc->dummyAgent, gc->backupAgent1, gc->backupAgent2, gc->backupAgent3, gc->backupAgent4};
    reserved.addAll(gc->backupAgent0);
    int id = 1;
    for (const Ref<Agent> agent : reserved) {
        // With several players, the id that a backup was made with would be given out again to one of the level's
        // agents.
        if (gc->agentDicWithBackups.getOr(agent->agentID) == agent) {
            gc->agentDicWithBackups.remove(agent->agentID);
            gc->agentDicWithBackups.set(id, agent);
        }
        agent->agentID = id;
        agent->UID = id + 1;
        ++id;
    }
}

/// The maps forget their players as each level wakes, and a network player's marker comes back as that player starts
/// on the level. Online, a peer that is still loading may have started another player's agent already, before its
/// own level woke: that player keeps a marker here, where it would otherwise have none for the whole level.
void keepStartedPlayersMarkers() {
    if (!gc->multiplayerMode) {
        return;
    }
    for (const Ref<Agent> player : gc->playerAgentList) {
        if (player && player->playerColor() != 0 && player->didStartReal && player->node()->activeInHierarchy()) {
            gc->minimap->SetPlayerMarkerActive(player, player->playerColor());
            gc->minimapBig->SetPlayerMarkerActive(player, player->playerColor());
        }
    }
}

}  // namespace

void GameController::AwakenObjects() {
    gameEventsStarted = true;
    eachSeat(linkBars);
    if (!awakenedObjects) {
        awakenedObjects = true;
        wakeForFirstLevel();
    } else {
        wakeForLaterLevel();
    }
    minimap->SetMinimapPosition();
    minimap->SetupPlayerMarkers();
    minimapBig->SetupPlayerMarkers();
    keepStartedPlayersMarkers();

    if (!agentPools || !spawnedDummyAndBackupAgents) {
        SpawnDummyAndBackupAgents();
        spawnedDummyAndBackupAgents = true;
    }
    numberReservedAgents();
    agentCount = kFirstLevelAgentId;

    if (serverPlayer) {
        loadLevel->loadStuff();
    } else {
        start(loadLevel->loadStuffWait());
    }
}

}  // namespace gorvanth
