// The ammunition dispenser: refills paid by the missing bullet, oil sold as health, the price hack and the display.
#include "world/objects/machines/ammo_dispenser.h"

#include <cmath>

#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "effects/status_effects.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "items/inv_database.h"
#include "items/inv_item.h"
#include "level/streaming/world_data_object.h"
#include "net/object_mult_agent.h"
#include "net/object_mult_object.h"
#include "world/objects/machines/machine_common.h"
#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<AmmoDispenser> kAmmoDispenser("AmmoDispenser", {.animator = true});

constexpr int kDamageThreshold = 30;
constexpr float kBlinkTime = 0.2f;

// Both onCreate and RecycleAwake end with this, after their base calls, so a recycled dispenser
// gets the same settings as a new one. A setting added to just one of those two would differ
// between them.
void setDispenserVars(AmmoDispenser& dispenser) {
    machines::standAgainstWall(dispenser, kDamageThreshold);
    dispenser.setHackable(true);
    dispenser.pickUppable = true;
    dispenser.customShadow = true;
    dispenser.electronic = true;
    dispenser.canChargeRobot = true;
    dispenser.canExplosiveStimulate = true;
    dispenser.animates = true;
    dispenser.hasUpdate = true;
    dispenser.vendingMachine = true;
}

bool holdsGun(const Agent& agent) {
    for (const Shared<InvItem>& item : agent.inventory->InvItemList) {
        if (item && item->itemType == "WeaponProjectile") {
            return true;
        }
    }
    return false;
}

int moneyOf(const Agent& agent) {
    return agent.inventory->money ? agent.inventory->money->invItemCount : 0;
}

// Rounds up, so the cost of a single part is not understated: 10 split into 3 parts gives 4. With
// zero or negative parts the amount comes back undivided, which avoids a division by zero.
int ceilDiv(int amount, int parts) {
    return parts > 0 ? toInt(std::ceil(static_cast<float>(amount) / static_cast<float>(parts))) : amount;
}

/// The oil container's worth, per unit of health it restores.
struct OilValues {
    int unit = 0;       // U
    int initCount = 1;  // I
    int maxAmmo = 1;
};

// Builds a temporary oil container just to read its value and counts. Either the trait or the
// super ability halves the unit price: an item value of 30 gives 10 with it and 20 without. The
// two counts are raised to at least 1 because the callers divide by them.
OilValues oilValues(const Agent& agent) {
    const Shared<InvItem> oil = InvItem::Create("OilContainer", 1);
    oil->ItemSetup(false);
    const bool more = agent.statusEffects->hasTrait("OilRestoresMoreHealth") || agent.oma->superSpecialAbility();
    const float value = static_cast<float>(oil->itemValue);
    return {.unit = toInt(more ? value / 3 : value / 1.5f),
            .initCount = std::max(oil->initCount, 1),
            .maxAmmo = std::max(oil->maxAmmo, 1)};
}

}  // namespace

void AmmoDispenser::onCreate() {
    ObjectReal::onCreate();
    setDispenserVars(*this);
}

void AmmoDispenser::RecycleAwake() {
    ObjectReal::RecycleAwake();
    setDispenserVars(*this);
}

void AmmoDispenser::RevertAllVars() {
    ObjectReal::RevertAllVars();
    // The replicated values are read first and written only when they differ from the reset state.
    if (hacked() != 0) {
        setHacked(0);
    }
    if (collectedPart()) {
        setCollectedPart(false);
    }
    // ObjectUpdate stays idle from here until StartAnimation finds a south-facing sprite again.
    doAnimate = false;
    animateSpriteID = 0;
    animateSpriteID2 = 0;
    machines::putBackRealSprite(*this);
}

void AmmoDispenser::onStart() {
    ObjectReal::onStart();
    start(StartAnimation(), "StartAnimation");
    MinimapDisplay();
    AddExtraColliderWallS();
}

Routine AmmoDispenser::StartAnimation() {
    // The direction may still be empty when onStart launches this routine, so it waits frame by
    // frame until one is set.
    while (direction().empty()) {
        co_await nextFrame();
    }
    // Only a dispenser that faces south and has a sprite renderer blinks; for the others doAnimate
    // stays false. Both sprite ids are looked up once here, so ObjectUpdate needs no lookup by
    // name.
    if (direction() != "S" || !spr) {
        co_return;
    }
    doAnimate = true;
    animateSpriteID = spr->spriteIdOf("AmmoDispenser");
    animateSpriteID2 = spr->spriteIdOf("AmmoDispenser2");
}

void AmmoDispenser::ObjectUpdate() {
    // Any one of these conditions pauses the blinking. The countdown and frame are members, so
    // they keep their values while it is paused.
    if (!doAnimate || destroying || !activeObject || notInOriginalLocation || !spawnedShadow || !onCamera) {
        return;
    }
    machines::flickerScreen(*this, animateSpriteID, animateSpriteID2, kBlinkTime, animationCountdown, animationFrame);
}

// Use

void AmmoDispenser::Interact(Ref<Agent> agent) {
    ObjectReal::Interact(agent);
    if (isBrokenShowButtons()) {
        return;
    }
    // One reason is enough to open the menu: a gun to refill, an agent that is mechFilled, or a
    // menu offered by the shared machine code. An agent with none of them gets a spoken refusal
    // and the interaction closes. The agent is dereferenced here, so it must not be null.
    if (holdsGun(*agent) || agent->mechFilled || machines::offersMachineMenu(*this, agent)) {
        ShowObjectButtons();
        return;
    }
    agent->SayDialogue("CantUseAmmoDispenser");
    StopInteraction();
}

void AmmoDispenser::InteractFar(Ref<Agent> agent) {
    ObjectReal::InteractFar(agent);
    if (!isBroken() && !tempNoOperating) {
        HackObject(agent);
    }
}

void AmmoDispenser::DetermineButtons() {
    ObjectReal::DetermineButtons();
    // There are two separate menus. From afar the agent sees the hack choices and nothing else; up
    // close come the refill, the oil and the alien part.
    if (machines::usingFar(*this)) {
        // The price hack works once, so its button goes away after hacked becomes 1.
        if (hacked() == 0) {
            machines::addButton(*this, "ReduceAmmoPrices");
        }
        machines::addHackExplode(*this);
        return;
    }
    machines::addButton(*this, "RefillGun");
    if (interactingAgent->statusEffects->hasTrait("OilRestoresHealth")) {
        // At full health the missing part costs 0, so the oil button is left out.
        if (const int price = OilPrice(); price > 0) {
            machines::addButton(*this, "GiveMechOil", "", price);
        }
    }
    ShowCollectAlienPartButton();
    // Pads buttonsExtra with empty strings until it is at least as long as buttons, so that every
    // button has an entry at its own index.
    while (buttonsExtra.size() < buttons.size()) {
        buttonsExtra.add("");
    }
}

void AmmoDispenser::PressedButton(std::string buttonText, int buttonPrice) {
    ObjectReal::PressedButton(buttonText, buttonPrice);
    // The base call above has already had these buttons, and returning here keeps the interaction
    // from being stopped below.
    if (oneOf(buttonText, {"CollectPart", "CollectZuRizPart"})) {
        return;
    }
    // The interaction has to stay open while the player picks a gun, because UseItemOnObject takes
    // the buyer from interactingAgent.
    if (buttonText == "RefillGun") {
        ShowUseOn("RefillGun");
        return;
    }
    if (buttonText == "GiveMechOil") {
        GiveMechOil();
    } else if (buttonText == "ReduceAmmoPrices") {
        gc->audioHandler->Play(interactingAgent, "Success");
        ReduceAmmoPrices(interactingAgent);
    }
    // Checked again because the calls above may already have ended the interaction.
    if (interactingAgent) {
        StopInteraction();
    }
}

void AmmoDispenser::FinishedOperating() {
    if (machines::usingFar(*this)) {
        ShowObjectButtons();
    }
    ObjectReal::FinishedOperating();
}

void AmmoDispenser::ObjectAction(std::string myAction, std::string extraString, float extraFloat,
                                 Ref<Agent> causerAgent, Ref<PlayfieldObject> extraObject) {
    ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent, extraObject);
    // The host's end of the request that ReduceAmmoPrices sends under this same name. The base
    // call may set noMoreObjectActions to hold back this step, and the flag is cleared afterwards
    // so that it affects one action only.
    if (!noMoreObjectActions && myAction == "ReduceAmmoPrices" && causerAgent) {
        ReduceAmmoPrices(causerAgent);
    }
    noMoreObjectActions = false;
}

void AmmoDispenser::ReduceAmmoPrices(Ref<Agent> causer) {
    // A client changes nothing itself; it passes the request to the host, which sets the
    // replicated flag and uses up the hack.
    if (!gc->serverPlayer) {
        machines::askHost(*this, causer, "ReduceAmmoPrices");
        return;
    }
    setHacked(1);
    machines::useUpHack(*this, causer);
}

// Sales

int AmmoDispenser::AmmoPrice(int value) {
    // The clamp keeps a price between 0 and kMaxPrice whatever the cost calculation returns.
    return clamp(determineMoneyCost(value, "AmmoDispenser"), 0, kMaxPrice);
}

bool AmmoDispenser::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType) {
    if (!item || item->itemType != "WeaponProjectile" || item->noRefills) {
        return false;
    }
    // Without "Combine" the call only asks whether the item fits, so it answers true before any
    // money or ammunition changes.
    if (combineType != "Combine") {
        return true;
    }
    const Ref<Agent> agent = interactingAgent;
    if (!agent || item->maxAmmo <= 0) {
        return false;
    }
    const int maxAmmo = item->maxAmmo;
    const float value = static_cast<float>(item->itemValue);
    // The value of the bullets still in the gun. For a gun worth 60 that holds 16 of 32, this is
    // 30, so the refill is priced on the remaining 30.
    const float loaded = static_cast<float>(item->invItemCount) / static_cast<float>(maxAmmo) * value;
    const int fullPrice = AmmoPrice(toInt(value - loaded));
    const int magazinePrice = AmmoPrice(item->itemValue);
    // A full gun is refused without payment. The result is still true, since the item was the
    // right kind and has been dealt with.
    if (item->invItemCount >= maxAmmo) {
        agent->SayDialogue("AmmoDispenserFull");
        gc->audioHandler->Play(this, "CantDo");
        return true;
    }
    const int money = moneyOf(*agent);
    // The full price is asked for in two cases: the agent can pay it, or the agent can't afford
    // even one bullet. In the second case moneySuccess gets a price above what the agent holds,
    // and a false result leaves the gun as it was. Between the two, the agent buys what the money
    // allows.
    if (money >= fullPrice || money < ceilDiv(magazinePrice, maxAmmo)) {
        if (!moneySuccess(fullPrice)) {
            return true;
        }
        item->invItemCount = maxAmmo;
    } else {
        // All the agent's money goes into bullets at the rate of a full magazine. With 15 money, a
        // magazine price of 60 and room for 32, that is a quarter of 32, or 8 bullets.
        const int bought = toInt(static_cast<float>(money) / static_cast<float>(magazinePrice) * maxAmmo);
        item->invItemCount = std::min(item->invItemCount + bought, maxAmmo);
        moneySuccess(money);
    }
    agent->SayDialogue("AmmoDispenserFilled");
    PlayAnim("MachineOperate", agent);
    return true;
}

int AmmoDispenser::OilPrice() {
    // Dereferenced without a check, so callers must make sure that an agent is interacting.
    const Agent& agent = *interactingAgent;
    const OilValues oil = oilValues(agent);
    const float unit = static_cast<float>(oil.unit);
    const float count = static_cast<float>(oil.initCount);
    // Charges one unit price for each initCount points of missing health. With 100 maximum health,
    // 60 left, a count of 20 and a unit price of 30, this is 150 minus 90, or 60 before AmmoPrice
    // adjusts it.
    return AmmoPrice(toInt(agent.healthMax / count * unit - agent.health / count * unit));
}

void AmmoDispenser::GiveMechOil() {
    const Ref<Agent> agent = interactingAgent;
    if (!agent) {
        return;
    }
    const int price = OilPrice();
    if (agent->health >= agent->healthMax) {
        agent->SayDialogue("AmmoDispenserFull");
        gc->audioHandler->Play(this, "CantDo");
        return;
    }
    const OilValues oil = oilValues(*agent);
    const int unitPrice = AmmoPrice(oil.unit);
    const int money = moneyOf(*agent);
    // The same choice as for guns: ask the full price if it can be paid or if the money is below
    // the smallest portion, otherwise sell as much as the money covers.
    if (money >= price || money < ceilDiv(unitPrice, oil.maxAmmo)) {
        if (!moneySuccess(price)) {
            return;
        }
        agent->statusEffects->ChangeHealth(agent->healthMax);
    } else {
        // With 30 money, a unit price of 20 and a count of 10, the agent gets 1.5 units, or 15
        // health. A unit price of 0 yields no units instead of a division by zero.
        const float units = unitPrice > 0 ? static_cast<float>(money) / static_cast<float>(unitPrice) : 0;
        agent->statusEffects->ChangeHealth(static_cast<float>(toInt(units * static_cast<float>(oil.initCount))));
        moneySuccess(money);
    }
    agent->SayDialogue("AmmoDispenserFilled");
    PlayAnim("MachineOperate", agent);
    gc->audioHandler->Play(agent, "OilChangeHealth");
}

// Breaking and the collectable part

void AmmoDispenser::MakeNonFunctional(Ref<PlayfieldObject> damagerObject) {
    ObjectReal::MakeNonFunctional(damagerObject);
    machines::goDark(*this);
}

void AmmoDispenser::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount) {
    ObjectReal::DamagedObject(damagerObject, damageAmount);
    machines::breakOnHeavyHit(*this, damagerObject, damageAmount);
}

void AmmoDispenser::CollectPart() {
    ObjectReal::CollectPart();
    setCollectedPart(true);
}

bool AmmoDispenser::CollectedPart() {
    return collectedPart();
}

// Streamed chunks and replicated state

void AmmoDispenser::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::SaveWorldData(worldData, elementPosition);
    // LoadWorldData must read these same slots in the same lists, so a change to one method has to
    // be made in the other.
    worldData->intList[elementPosition] = hacked();
    worldData->boolList[elementPosition] = hackable();
}

void AmmoDispenser::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition) {
    ObjectReal::LoadWorldData(worldData, elementPosition);
    setHacked(worldData->intList[elementPosition]);
    setHackable(worldData->boolList[elementPosition]);
}

int AmmoDispenser::hacked() const {
    return ora->objectInt1();
}

void AmmoDispenser::setHacked(int value) {
    // Limits the value to 0 or 1, including one that comes from saved chunk data.
    ora->setObjectInt1(clamp(value, 0, 1));
}

bool AmmoDispenser::collectedPart() const {
    return ora->bool1();
}

void AmmoDispenser::setCollectedPart(bool value) {
    ora->setBool1(value);
}

}  // namespace gorvanth
