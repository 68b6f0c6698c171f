/*
 * Gives the battle goals their Activate, Process and Terminate bodies through the NOT_BUILT macro.
 * Each use hands the macro the Goal method of the same name, so the base class call stands where a
 * goal's own behaviour would.
 */
#include "agents/ai/goals/battle_goals.h"

namespace gorvanth {

// The macro takes the place of the function body, so no braces or semicolon follow it.
void GoalBattle::Activate() NOT_BUILT(Goal::Activate())

void GoalBattle::Process() NOT_BUILT(Goal::Process())

void GoalBattle::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCombatEngage::Activate() NOT_BUILT(Goal::Activate())

void GoalCombatEngage::Process() NOT_BUILT(Goal::Process())

void GoalCombatEngage::Terminate() NOT_BUILT(Goal::Terminate())

void GoalBite::Activate() NOT_BUILT(Goal::Activate())

void GoalBite::Process() NOT_BUILT(Goal::Process())

void GoalBite::Terminate() NOT_BUILT(Goal::Terminate())

void GoalBiteReal::Activate() NOT_BUILT(Goal::Activate())

void GoalBiteReal::Process() NOT_BUILT(Goal::Process())

void GoalBiteReal::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCannibalize::Activate() NOT_BUILT(Goal::Activate())

void GoalCannibalize::Process() NOT_BUILT(Goal::Process())

void GoalCannibalize::Terminate() NOT_BUILT(Goal::Terminate())

void GoalCannibalizeReal::Activate() NOT_BUILT(Goal::Activate())

void GoalCannibalizeReal::Process() NOT_BUILT(Goal::Process())

void GoalCannibalizeReal::Terminate() NOT_BUILT(Goal::Terminate())

}  // namespace gorvanth
