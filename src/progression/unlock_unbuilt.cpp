/*
 * Gives Unlock's constructor, CreateUnlock and CompareTo their bodies through the NOT_BUILT macro,
 * which receives 0 in CompareTo, the one returning a value.
 */
#include "progression/unlock.h"

namespace gorvanth {

Unlock::Unlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2, int myCost3)
    NOT_BUILT()

void Unlock::CreateUnlock(std::string myName, std::string myType, bool isUnlocked, int myCost, int myCost2, int myCost3)
    NOT_BUILT()

int Unlock::CompareTo(Shared<Unlock> otherUnlock) const NOT_BUILT(0)

}  // namespace gorvanth
