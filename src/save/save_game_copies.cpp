// The conversions between live records and the copies that a saved run keeps of them.
#include "effects/status_effect.h"
#include "items/inv_item.h"
#include "items/inv_item_light.h"
#include "save/save_game.h"
#include "save/save_game_data.h"

namespace gorvanth {

// Turns live items, status effects and colours into plain copies for a saved run, and builds fresh
// live records from such copies when a run is read back.
Shared<InvItemLight> SaveGame::GetItemLight(Shared<InvItem> myItem) const {
    const auto light = makeShared<InvItemLight>();
    static_cast<ItemFields&>(*light) = static_cast<const ItemFields&>(*myItem);
    // A network id means nothing in another game.
    light->itemNetID = 0;
    return light;
}

// The sprite is loaded after the fields are copied, because the sprite name comes with them. The
// argument must not be null: checkWhole refuses blank list entries and applyEquipment tests its
// slots before calling.
Shared<InvItem> SaveGame::GetItem(Shared<InvItemLight> myItem) const {
    const auto item = makeShared<InvItem>();
    static_cast<ItemFields&>(*item) = static_cast<const ItemFields&>(*myItem);
    item->LoadItemSprite(item->spriteName);
    return item;
}

// Designated initializers have to follow the order in which StatusEffectLight declares its
// members. A field added here needs its line in GetStatusEffect too, or it is lost on reading.
StatusEffectLight SaveGame::GetStatusEffectLight(Shared<StatusEffect> myStatusEffect) const {
    return {
        .statusEffectName = myStatusEffect->statusEffectName,
        .curTime = myStatusEffect->curTime,
        .prevTime = myStatusEffect->prevTime,
        .onDisplay = myStatusEffect->onDisplay,
        .startTime = myStatusEffect->startTime,
        .infiniteTime = myStatusEffect->infiniteTime,
        .keepBetweenLevels = myStatusEffect->keepBetweenLevels,
        .dontRemoveOnDeath = myStatusEffect->dontRemoveOnDeath,
        .removeOnKnockout = myStatusEffect->removeOnKnockout,
    };
}

// The mirror of GetStatusEffectLight: nine fields are taken over, and whatever else the live
// effect has keeps its initial value.
Shared<StatusEffect> SaveGame::GetStatusEffect(const StatusEffectLight& myStatusEffect) const {
    const auto effect = makeShared<StatusEffect>();
    effect->statusEffectName = myStatusEffect.statusEffectName;
    effect->curTime = myStatusEffect.curTime;
    effect->prevTime = myStatusEffect.prevTime;
    effect->onDisplay = myStatusEffect.onDisplay;
    effect->startTime = myStatusEffect.startTime;
    effect->infiniteTime = myStatusEffect.infiniteTime;
    effect->keepBetweenLevels = myStatusEffect.keepBetweenLevels;
    effect->dontRemoveOnDeath = myStatusEffect.dontRemoveOnDeath;
    effect->removeOnKnockout = myStatusEffect.removeOnKnockout;
    return effect;
}

Shared<Color32Light> SaveGame::GetColor32Light(Color myColor) const {
    const auto light = makeShared<Color32Light>();
    light->r = Color::toByte(myColor.r);
    light->g = Color::toByte(myColor.g);
    light->b = Color::toByte(myColor.b);
    light->a = Color::toByte(myColor.a);
    return light;
}

// The colour must not be null; applyColours tests the stored entry first and leaves a clear colour
// where there is none.
Color SaveGame::GetColor32(const Shared<Color32Light>& myColor) const {
    return Color::bytes(myColor->r, myColor->g, myColor->b, myColor->a);
}

}  // namespace gorvanth
