/*
 * Defines the members of SessionData with the NOT_BUILT macro in place of a written body. The
 * macro takes no argument for functions that return void and an empty pair of braces for those
 * that return Routine. Only the constructor and destructor are real definitions here.
 */
#include "core/session_data.h"

namespace gorvanth {

// Defaulted here and not in the class, so the compiler generates the construction of the members
// in this source file only, and users of the header link to it.
SessionData::SessionData() = default;

// Like the constructor, generated only in this source file, which must therefore see the complete
// type of whatever the members destroy.
SessionData::~SessionData() = default;

// A void function leaves the macro's argument empty; a function that returns Routine passes {}
// instead, so keep the form in step with the return type when a signature changes.
void SessionData::RealAwake() NOT_BUILT()

void SessionData::Store(int playerNum, Ref<Agent> npcAgent, bool isLevelEnd) NOT_BUILT()

void SessionData::RetrieveSeeds() NOT_BUILT()

void SessionData::RetrieveStats(int playerNum, Ref<Agent> npcAgent) NOT_BUILT()

Routine SessionData::RetrieveStats2(int playerNum, Ref<Agent> npcAgent) NOT_BUILT({})

void SessionData::RetrieveStats3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent) NOT_BUILT()

void SessionData::RetrieveInventory(int playerNum, Ref<Agent> npcAgent) NOT_BUILT()

Routine SessionData::RetrieveInventory2(int playerNum, Ref<Agent> npcAgent) NOT_BUILT({})

void SessionData::RetrieveInventory3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent) NOT_BUILT()

void SessionData::RetrieveStatusEffects(int playerNum, Ref<Agent> npcAgent) NOT_BUILT()

Routine SessionData::RetrieveStatusEffects2(int playerNum, Ref<Agent> npcAgent) NOT_BUILT({})

void SessionData::RetrieveStatusEffects3(Ref<Agent> myAgent, int playerNum, Ref<Agent> npcAgent) NOT_BUILT()

Routine SessionData::RetrieveStatusEffects4(int playerNum, Ref<Agent> npcAgent) NOT_BUILT({})

Routine SessionData::RespawnAsGhostWhenPossible(Ref<Agent> myAgent) NOT_BUILT({})

Routine SessionData::SetInventoryMoney(Ref<Agent> myAgent, Shared<InvItem> myInvItem) NOT_BUILT({})

void SessionData::ClearDebtAndInvestments() NOT_BUILT()

void SessionData::ClearData() NOT_BUILT()

void SessionData::ClearDataIndividual(int i) NOT_BUILT()

void SessionData::ClearNormalData(int i) NOT_BUILT()

void SessionData::ClearNPCData() NOT_BUILT()

}  // namespace gorvanth
