/*
 * Gives Window's methods their definitions through the NOT_BUILT macro, with no window logic of
 * its own. Every override passes the base-class call that it overrides and forwards its own
 * parameters in the same order, so a changed signature has to be changed in the argument too. The
 * state getters pass a constant, false or an empty vector, and the setters pass nothing, so no
 * getter here refers to a value given to its setter. Window's own actions pass nothing, or an
 * empty value where they return a Vec2 or a Routine.
 */
#include "world/objects/furniture/window.h"
#include "world/objects/object_real.h"
#include "world/objects/playfield_object.h"

namespace gorvanth {

// The base class is spelled out in the argument because a plain onCreate() would be a virtual call
// that comes straight back to this override. The argument also has to suit the return type: false
// for a bool, {} for a Vec3 or a Routine, nothing for a void method with no base call.
void Window::onCreate() NOT_BUILT(ObjectReal::onCreate())

void Window::onStart() NOT_BUILT(ObjectReal::onStart())

void Window::RecycleAwake() NOT_BUILT(ObjectReal::RecycleAwake())

void Window::RevertAllVars() NOT_BUILT(ObjectReal::RevertAllVars())

void Window::SpawnActions(Vec3 spawnPosition2, Vec3 spawnPosition3, int ownedByID, int myStartingChunk,
    std::string tempDir, int myExtraVar, Ref<BoxCollider> boxCollider, Ref<TileMap> tilemapWalls) NOT_BUILT()

void Window::SaveWorldData(Shared<WorldDataObject> worldData, int elementPosition)
    NOT_BUILT(ObjectReal::SaveWorldData(worldData, elementPosition))

void Window::LoadWorldData(Shared<WorldDataObject> worldData, int elementPosition)
    NOT_BUILT(ObjectReal::LoadWorldData(worldData, elementPosition))

bool Window::broken() const NOT_BUILT(false)

void Window::setBroken(bool value) NOT_BUILT()

bool Window::hitWindowOnce() const NOT_BUILT(false)

void Window::setHitWindowOnce(bool value) NOT_BUILT()

bool Window::windowMeleeCanPass() const NOT_BUILT(false)

void Window::setWindowMeleeCanPass(bool value) NOT_BUILT()

Vec3 Window::windowHelperPosition() const NOT_BUILT({})

void Window::setWindowHelperPosition(Vec3 value) NOT_BUILT()

void Window::Interact(Ref<Agent> agent) NOT_BUILT(ObjectReal::Interact(agent))

void Window::DetermineButtons() NOT_BUILT(ObjectReal::DetermineButtons())

void Window::PressedButton(std::string buttonText) NOT_BUILT(ObjectReal::PressedButton(buttonText))

bool Window::UseItemOnObject(Shared<InvItem> item, int slotNum, std::string combineType, std::string useOnType)
    NOT_BUILT(ObjectReal::UseItemOnObject(item, slotNum, combineType, useOnType))

bool Window::playerHasUsableItem(Shared<InvItem> myItem) NOT_BUILT(PlayfieldObject::playerHasUsableItem(myItem))

void Window::FinishedOperating() NOT_BUILT(ObjectReal::FinishedOperating())

void Window::ObjectAction(std::string myAction, std::string extraString, float extraFloat, Ref<Agent> causerAgent,
    Ref<PlayfieldObject> extraObject) NOT_BUILT(ObjectReal::ObjectAction(myAction, extraString, extraFloat, causerAgent,
    extraObject))

void Window::RapOnWindow() NOT_BUILT()

void Window::SlipThroughWindow(Ref<Agent> myAgent) NOT_BUILT()

void Window::FinishWindowCutter(Ref<Agent> causerAgent) NOT_BUILT()

void Window::DamagedObject(Ref<PlayfieldObject> damagerObject, int damageAmount)
    NOT_BUILT(ObjectReal::DamagedObject(damagerObject, damageAmount))

void Window::DestroyMe(bool reset) NOT_BUILT(ObjectReal::DestroyMe(reset))

void Window::SpecialWindowDestroy(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

void Window::SpawnShards(Ref<PlayfieldObject> damagerObject) NOT_BUILT()

Vec2 Window::SetBrokenSprites() NOT_BUILT({})

Routine Window::TempNoNoise() NOT_BUILT({})

Routine Window::lowerHitVol() NOT_BUILT({})

}  // namespace gorvanth
