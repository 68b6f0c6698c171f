/*
 * Defines five `Relationship` methods through `NOT_BUILT`. `relationship.cpp` defines the same
 * ones, so a program links one file or the other.
 */
#include "agents/relationships/relationship.h"

namespace gorvanth {

void Relationship::RevertRelationship(bool revertLight) NOT_BUILT()

Shared<Relationship> Relationship::CopyRelationship() const NOT_BUILT({})

bool Relationship::HasLOS(std::string_view LOStype) const NOT_BUILT(false)

void Relationship::SetRelType(std::string myRelType) NOT_BUILT()

void Relationship::SetInitialRelType(std::string myRelType) NOT_BUILT()

}  // namespace gorvanth
