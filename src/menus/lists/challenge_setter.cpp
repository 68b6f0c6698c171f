/*
 * Registers the challenge machine's object template, with an animator, and ties the machine to the
 * list named "Challenges".
 */
#include "menus/lists/challenge_setter.h"

#include "world/objects/object_template.h"

namespace gorvanth {
namespace {

const ObjectTemplate<ChallengeSetter> kChallengeSetter("ChallengeSetter", {.animator = true});

}  // namespace

ChallengeSetter::ChallengeSetter() : ListMachine("Challenges") {}

}  // namespace gorvanth
