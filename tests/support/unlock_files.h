// The unlock files that a game reads from its data folder as it starts, written before it does.
#pragma once

#include <string>

namespace gorvanth {

/// The unlock file of a player who has done the big quest of that character.
void writeBigQuestDone(const std::string& dataFolder, const std::string& character);

}  // namespace gorvanth
