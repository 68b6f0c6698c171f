/*
 * Gives the frame loop's three callbacks and its update steps their definitions through NOT_BUILT.
 * The macro gets no argument here, since none of these functions returns a value.
 */
#include "core/updater.h"

namespace gorvanth {

void Updater::onUpdate() NOT_BUILT()

void Updater::onFixedUpdate() NOT_BUILT()

void Updater::onLateUpdate() NOT_BUILT()

void Updater::UpdateAgents() NOT_BUILT()

void Updater::UpdateObjectReals() NOT_BUILT()

void Updater::UpdateItems() NOT_BUILT()

void Updater::UpdateOther() NOT_BUILT()

void Updater::UpdateInterface() NOT_BUILT()

void Updater::FixedUpdateAgents() NOT_BUILT()

void Updater::LateUpdateInterface() NOT_BUILT()

void Updater::LateUpdateAgents() NOT_BUILT()

void Updater::LateUpdateObjectReals() NOT_BUILT()

void Updater::LateUpdateItems() NOT_BUILT()

void Updater::LateUpdateOther() NOT_BUILT()

}  // namespace gorvanth
