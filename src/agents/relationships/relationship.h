#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// What one agent feels about another and last saw of it.
class Relationship : public Record {
public:
    /// Sets every field to its default below. Written out, so that a new record is not first cleared to zeros: a floor
    /// makes one for every pair of its agents.
    Relationship();

    void RevertRelationship(bool revertLight);
    Shared<Relationship> CopyRelationship() const;
    /// The remembered line of sight: all round for "360", else within the view cone.
    bool HasLOS(std::string_view LOStype) const;
    void SetRelType(std::string myRelType);
    void SetInitialRelType(std::string myRelType);
    /// `SetRelType` and then `SetInitialRelType` with the same name, as a relation given at set-up is. Unless either
    /// agent's relations never change, the first has already put the other agent in the lists that the second would.
    void setRelTypeAndInitial(const std::string& myRelType);

    // The pair
    Ref<Agent> agent;      ///< the one this record is about
    Ref<Agent> thisAgent;  ///< the holder

    // The relation, by name and by code; the name "Dead" has no code
    std::string relType;
    std::string initialRelType;
    std::string relBeforeRage;
    std::string relBeforeRageOtherAgent;
    relStatus relTypeCode = relStatus::Neutral;
    relStatus initialRelTypeCode = relStatus::Neutral;
    relStatus relBeforeRageCode = relStatus::Neutral;
    relStatus relBeforeRageOtherAgentCode = relStatus::Neutral;
    float relHate = 0;  ///< below 0 liking, 5 or more hatred
    float relHateBeforeRage = 0;
    int relStrikes = 0;
    float annoyedCountdown = 10;
    bool canBeSetBack = true;
    bool secretHate = false;
    bool mechHate = false;
    bool randomPeopleAligned = false;

    // Sight
    Vec3 lastSawPosition;
    float lastSawAngle = 0;
    float distance = 0;
    bool hasLOS = false;
    bool hasLOS360 = false;
    bool checkedLOS = true;
    bool checkedLOS360 = true;
    bool didLOS360Check = false;
    bool LOS360CheckResult = false;
    bool didDeadBodySearch = false;
    bool sawProjectileWeapon = false;
    bool sawUnderBox = false;
    bool sawBecomeHidden = false;
    int lastSawTimer = 0;
    int brainCyclesSinceLastHomeCheck = 0;
    float lastHomeCheckDistance = 0;

    // History
    bool saidStrike1 = false;
    bool saidStrike2 = false;
    bool didAnger = false;
    bool didHostile = false;
    bool didCologne = false;
    int hitNumberOfTimes = 0;
    int hitNumberOfTimesInCombat = 0;
    int waterHitNumberOfTimes = 0;
    int damageDone = 0;
    int toldJoke = 0;  ///< 0 never, 1 laughed, 2 groaned
};

}  // namespace gorvanth
