/*
 * Defines some of the helper's methods through NOT_BUILT. button_helper.cpp defines the same
 * methods, so a program can link only one of the two.
 */
#include "menus/lists/button_helper.h"

namespace gorvanth {

void ButtonHelper::RealStart() NOT_BUILT()

void ButtonHelper::RealStartB() NOT_BUILT()

void ButtonHelper::RefreshContent(Shared<ButtonData> myData) NOT_BUILT()

std::string ButtonHelper::ButtonText() const NOT_BUILT({})

void ButtonHelper::setButtonText(std::string text) NOT_BUILT()

void ButtonHelper::EnteredSlot() NOT_BUILT()

void ButtonHelper::ExitSlot() NOT_BUILT()

void ButtonHelper::PushButton() NOT_BUILT()

}  // namespace gorvanth
