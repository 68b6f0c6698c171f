/*
 * Defines members of SessionDataBig with NOT_BUILT in place of their bodies. It repeats
 * definitions from session_data_big.cpp, so a program can link just one of the two.
 */
#include "core/session_data_big.h"

namespace gorvanth {

SessionDataBig::SessionDataBig() = default;

SessionDataBig::~SessionDataBig() = default;

// Methods that return a value pass {} to the macro; void ones pass nothing.
void SessionDataBig::RealAwake() NOT_BUILT()

void SessionDataBig::ResetCharacterLooks() NOT_BUILT()

void SessionDataBig::ResetCharSelect() NOT_BUILT()

void SessionDataBig::ClearLoadouts() NOT_BUILT()

void SessionDataBig::Store() NOT_BUILT()

void SessionDataBig::RetrieveInitialStats(int playerNum) NOT_BUILT()

std::string SessionDataBig::GetSaveSlotText() const NOT_BUILT({})

List<BannedPlayerInfo> SessionDataBig::BannedPlayerList() const NOT_BUILT({})

void SessionDataBig::setBannedPlayerList(List<BannedPlayerInfo> value) NOT_BUILT()

void SessionDataBig::setCustomData1(Shared<SaveCharacterData> value) NOT_BUILT()

}  // namespace gorvanth
