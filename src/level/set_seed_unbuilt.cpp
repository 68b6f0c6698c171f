/*
 * Defines SetSeed's panel methods through NOT_BUILT instead of working bodies. SeedText and
 * SetSeedCoroutine must return something, so they hand the macro a value, and the void methods
 * hand it nothing.
 */
#include "level/set_seed.h"

namespace gorvanth {

void SetSeed::onCreate() NOT_BUILT()

void SetSeed::RealStart() NOT_BUILT()

void SetSeed::RealStartB() NOT_BUILT()

Routine SetSeed::SetSeedCoroutine() NOT_BUILT({})

const std::string & SetSeed::SeedText() const NOT_BUILT(unbuiltValue<std::string>())

void SetSeed::setSeedText(std::string value) NOT_BUILT()

void SetSeed::SelectInputField() NOT_BUILT()

void SetSeed::FinishedEntry() NOT_BUILT()

void SetSeed::TextChanged() NOT_BUILT()

void SetSeed::AfterInputSeed(std::string seed) NOT_BUILT()

void SetSeed::CheckWordsAfterInputseed(std::string seed) NOT_BUILT()

void SetSeed::RandomSeed() NOT_BUILT()

}  // namespace gorvanth
