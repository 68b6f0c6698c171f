/*
 * Gives PlayerControl its defaulted constructor and destructor, and defines a set of its methods
 * through the NOT_BUILT macro in place of a written body. Methods that return something hand the
 * macro a value: false for the yes-or-no questions, empty braces for the string, the scheme and
 * the routines. Two of them are called by the per-frame handler, keyCheck for the health button
 * and SomeoneOpenedQuestSheet before the toolbar and number keys act.
 */
#include "input/player_control.h"

namespace gorvanth {

PlayerControl::PlayerControl() = default;

PlayerControl::~PlayerControl() = default;

void PlayerControl::RealAwake() NOT_BUILT()

void PlayerControl::RealAwakeB() NOT_BUILT()

void PlayerControl::RealStart() NOT_BUILT()

void PlayerControl::ChangeKeys(int playerNum, std::string playerScheme, bool reset) NOT_BUILT()

void PlayerControl::SetInGameControllers() NOT_BUILT()

void PlayerControl::SetTitleControllers() NOT_BUILT()

Shared<ControllerScheme> PlayerControl::TransferToMyScheme(Shared<ControllerScheme> existingScheme) NOT_BUILT({})

void PlayerControl::SetCantPressGameplayButtons(std::string myType, int myStatus, int playerIndex) NOT_BUILT()

void PlayerControl::SetCanPressAllButtons() NOT_BUILT()

bool PlayerControl::keyCheck(buttonType button, Ref<Agent> myAgent) NOT_BUILT(false)

bool PlayerControl::keyCheckHeld(buttonType button, Ref<Agent> myAgent) NOT_BUILT(false)

bool PlayerControl::pressButtonDown(std::string_view buttonName, Ref<Agent> myAgent) NOT_BUILT(false)

bool PlayerControl::mouseButtonDown(int buttonNum) NOT_BUILT(false)

bool PlayerControl::mouseButtonUp(int buttonNum) NOT_BUILT(false)

bool PlayerControl::SomeoneOpenedQuestSheet() const NOT_BUILT(false)

std::string PlayerControl::GetAnalogNEWS(int playerNum) NOT_BUILT({})

Routine PlayerControl::analogNEWSUpdate(int playerIndex) NOT_BUILT({})

void PlayerControl::Vibrate(int playerNum, float intensity, float duration) NOT_BUILT()

void PlayerControl::StopVibration() NOT_BUILT()

}  // namespace gorvanth
