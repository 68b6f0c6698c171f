/*
 * Gives the loading, list-making and drawing methods their bodies through NOT_BUILT, with {} as
 * the argument wherever there is a result. RandomSelect leaves out its default argument, since C++
 * lets the header's declaration alone state it.
 */
#include "core/random_selection.h"

namespace gorvanth {

void RandomSelection::LoadRandomnessEarly() NOT_BUILT()

void RandomSelection::LoadRandomness() NOT_BUILT()

void RandomSelection::fillObjects() NOT_BUILT()

Shared<RandomList> RandomSelection::CreateRandomList(std::string rName, std::string rCategory, std::string rObjectType)
    NOT_BUILT({})

Shared<RandomElement> RandomSelection::CreateRandomElement(Shared<RandomList> rList, std::string rName, int rChance)
    NOT_BUILT({})

std::string RandomSelection::RandomSelect(std::string rName, std::string rCategory, std::string valueIfNotExist)
    NOT_BUILT({})

Shared<RandomList> RandomSelection::RandomSelectPartial(std::string_view rName, std::string_view rCategory)
    NOT_BUILT({})

}  // namespace gorvanth
