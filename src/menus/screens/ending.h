#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The scene that ends a won run.
class Ending : public Component {
public:
    int endingState = 0;  ///< 0 until an ending begins
    bool badEnding = false;
    Ref<Agent> winnerAgent;

    void StartCinematics(Ref<Agent> myWinnerAgent);
    void StartCinematicsClient(Ref<Agent> myWinnerAgent);
    void StartCinematics2(Ref<Agent> myWinnerAgent);
    /// Records how the mayor lost office.
    void SetMayorTurnover(std::string myTurnover);
};

}  // namespace gorvanth
