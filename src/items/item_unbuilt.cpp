#include "items/item.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

Item::Item() = default;

Item::~Item() = default;

void Item::onCreate() NOT_BUILT(PlayfieldObject::onCreate())

void Item::onStart() NOT_BUILT()

void Item::onEnable() NOT_BUILT()

void Item::RealAwake() NOT_BUILT()

void Item::TempAwake() NOT_BUILT()

void Item::RecycleAwakeClient() NOT_BUILT()

void Item::DoEnable() NOT_BUILT()

void Item::FakeStart() NOT_BUILT()

void Item::FakeSetActive() NOT_BUILT(PlayfieldObject::FakeSetActive())

void Item::FakeSetInactive() NOT_BUILT(PlayfieldObject::FakeSetInactive())

void Item::DestroyMe(bool reset) NOT_BUILT(PlayfieldObject::DestroyMe(reset))

void Item::DestroyMeFromClient() NOT_BUILT()

Routine Item::DestroyInSecond() NOT_BUILT({})

Routine Item::DelayDestroyInSeconds(float realSeconds) NOT_BUILT({})

void Item::SetupDestroyStuff(bool makeKinematic) NOT_BUILT()

void Item::Interact(Ref<Agent> agent) NOT_BUILT(PlayfieldObject::Interact(agent))

void Item::SetCantPickUp(bool type) NOT_BUILT()

void Item::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
    Ref<PlayfieldObject> extraObject) NOT_BUILT(PlayfieldObject::ObjectAction(myAction, extraString, extraFloat,
    causerAgent, extraObject))

void Item::Damage(Ref<PlayfieldObject> damagerObject, bool fromClient) NOT_BUILT(PlayfieldObject::Damage(damagerObject,
    fromClient))

void Item::onCollisionEnter(const Collision & collision) NOT_BUILT()

void Item::TouchAnything(Ref<PlayfieldObject> playfieldObject) NOT_BUILT()

void Item::SetCanHitOwner() NOT_BUILT()

Routine Item::HitCauserCoroutine(Ref<Agent> causerAgent) NOT_BUILT({})

void Item::LandOnGround() NOT_BUILT()

Routine Item::EnableCollidersAgain() NOT_BUILT({})

bool Item::ItemOnCamera() NOT_BUILT(false)

void Item::UpdateItem() NOT_BUILT()

void Item::ItemLateUpdate() NOT_BUILT()

void Item::SetLightBrightness() NOT_BUILT()

void Item::RechargeItem() NOT_BUILT()

void Item::RechargeItemInverse() NOT_BUILT()

void Item::FallInHole(Ref<Hole> myHole) NOT_BUILT()

Routine Item::TemporarilyStopBeforeFalling(Ref<Hole> myHole) NOT_BUILT({})

void Item::EnterWater(bool comingFromSouth) NOT_BUILT()

void Item::ExitWater() NOT_BUILT()

Routine Item::ModifyYInWater(float myAmount) NOT_BUILT({})

void Item::ActionsAfterDrop() NOT_BUILT()

void Item::ThrowAsWeapon() NOT_BUILT()

void Item::TouchMe(Ref<PlayfieldObject> playfieldObject, std::string touchType) NOT_BUILT()

void Item::SpecialDamage(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

void Item::IncendiaryDamage(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

bool Item::Explode() NOT_BUILT(false)

void Item::TimeRunOut() NOT_BUILT()

void Item::FireworksFire(int bulletNetID, float bulletRotation, Ref<Agent> fireworksOwner) NOT_BUILT()

void Item::StopItemAudio() NOT_BUILT()

}  // namespace gorvanth
