#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The lines that one class of agent has not said yet, by occasion. An emptied list is refilled and shuffled.
struct DialogueType : public Record {
    std::string className;
    List<std::string> dialogueStartBattle;
    List<std::string> dialogueFleeBattle;
    List<std::string> dialogueFleeDanger;
    List<std::string> dialogueInteract;
    List<std::string> dialogueInteractB;
    List<std::string> dialogueInteractC;
    List<std::string> dialogueInteractHB;
    List<std::string> dialogueNoiseReact;
    List<std::string> dialogueIdle;
};

}  // namespace gorvanth
