/*
 * Files each new spawner under a running number and in the level's list. One that stands down
 * counts as spawned immediately, but its node stays until startedSetupMore is set.
 */
#include "level/spawners/spawner.h"

#include "core/game_controller.h"
#include "level/load_level.h"

namespace gorvanth {

void Spawner::onCreate() {
    spawnerID = gc->spawnerCount++;
    gc->spawnerDic.set(spawnerID, this);
    gc->loadLevel->spawners.add(node());
}

Routine Spawner::WaitToDestroy() {
    while (!gc->loadLevel->startedSetupMore) {
        co_await nextFrame();
    }
    destroy(node());
}

void Spawner::standDown() {
    spawned = true;
    start(WaitToDestroy());
}

}  // namespace gorvanth
