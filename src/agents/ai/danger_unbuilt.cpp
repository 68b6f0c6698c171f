/*
 * Defines the lifecycle, trigger and removal methods of Danger through the NOT_BUILT macro, with
 * no logic of their own.
 */
#include "agents/ai/danger.h"

namespace gorvanth {

void Danger::onCreate() NOT_BUILT()

void Danger::onTriggerEnter(Ref<Collider> other) NOT_BUILT()

void Danger::onTriggerExit(Ref<Collider> other) NOT_BUILT()

void Danger::DoEnable() NOT_BUILT()

void Danger::UpdateDanger() NOT_BUILT()

void Danger::DestroyMe(bool noRecycle) NOT_BUILT()

void Danger::DestroyLate() NOT_BUILT()

}  // namespace gorvanth
