// What the lessons and scenes share: the items that the tutorial gives, the choice of dialogue box and the touch
// control mode.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "hud/main_gui.h"
#include "items/inv_item.h"
#include "items/item.h"
#include "level/load_level.h"
#include "level/spawner_main.h"
#include "tutorial/scene_script.h"
#include "tutorial/tutorial.h"
#include "world/tiles/tile_info.h"

namespace gorvanth {

namespace {

constexpr float kGiveNear = 0.32F;
constexpr float kGiveFar = 0.96F;

/// Where some items lie whatever the player's place: the key beside the teleport lesson's door, and the food and the
/// rocks behind the lasers' line.
struct FixedPlace {
    const char* item;
    Vec2 place;
};

const FixedPlace kFixedPlaces[] = {
    {.item = "Key", .place = {55.3F, 32.8F}},
    {.item = "Rock", .place = {47, 62}},
    {.item = "BaconCheeseburger", .place = {48, 62}},
};

/// The key opens the tutorial's own door.
void makeTutorialKey(InvItem& key) {
    key.invItemCount = 1;
    key.specificChunk = 0;
    key.specificSector = 0;
    key.chunks.add(0);
    key.sectors.add(0);
    key.contents.add("ResistanceBase");
    key.invInterface = gc->mainGUI->invInterface;
}

}  // namespace

void Tutorial::SpawnTutorialItem(std::string itemName, int numItems) {
    if (!agent) {
        return;
    }
    const Shared<InvItem> record = makeShared<InvItem>();
    record->invItemName = itemName;
    record->SetupDetails(false);
    record->invItemCount = numItems;
    Vec2 place = gc->tileInfo->FindLocationNearLocation(agent->tr->position().xy(), {}, kGiveNear, kGiveFar,
                                                        {.accountForObstacles = true});
    if (itemName == "Key") {
        makeTutorialKey(*record);
    }
    for (const FixedPlace& row : kFixedPlaces) {
        if (itemName == row.item) {
            place = row.place;
        }
    }
    const Vec3 at(place, agent->tr->position().z);
    const Ref<Item> item = gc->spawnerMain->SpawnItem(at, record);
    if (!item) {
        return;
    }
    item->SetCantPickUp(false);
    gc->spawnerMain->SpawnParticleEffect("Spawn", at, 0);
    gc->audioHandler->Play(item, "Spawn");
}

void Tutorial::SetDialogueBox(std::string boxType) {
    chooseDialogueBox(boxType);
}

void Tutorial::SetNewControl(bool isNew) {
    gc->loadLevel->SetNewControl(isNew);
}

}  // namespace gorvanth
