#include "world/objects/playfield_object.h"

namespace gorvanth {

void PlayfieldObject::onDestroy() NOT_BUILT()

Routine PlayfieldObject::Operating(Ref<Agent> myAgent, Shared<InvItem> item, float timeToUnlock, bool makeNoise,
    std::string barType) NOT_BUILT({})

void PlayfieldObject::FinishedOperating() NOT_BUILT()

void PlayfieldObject::TempNoOperating() NOT_BUILT()

void PlayfieldObject::MustStopOperating() NOT_BUILT()

Routine PlayfieldObject::ServerSaysStopOperating() NOT_BUILT({})

void PlayfieldObject::SpawnNewMapMarker() NOT_BUILT()

void PlayfieldObject::MinimapDisplay(bool isBigQuest) NOT_BUILT()

Routine PlayfieldObject::SpawnBigQuestMapMarker(bool fromClient) NOT_BUILT({})

Routine PlayfieldObject::SpawnedBigQuestMarkerRecently() NOT_BUILT({})

void PlayfieldObject::TimeCountdown() NOT_BUILT()

bool PlayfieldObject::VeskVisionCheck() NOT_BUILT(false)

void PlayfieldObject::EnslaveAnnoy(Ref<Agent> myAgent, Ref<Agent> enslavingAgent, bool legallyEnslaving) NOT_BUILT()

void PlayfieldObject::DestroyKeyItem(std::string myItemType, bool sendToOthers) NOT_BUILT()

void PlayfieldObject::DestroySlaveHelmetRemote(int helmetItemCode, bool sendToOthers) NOT_BUILT()

void PlayfieldObject::SetupSpecialInvDatabase() NOT_BUILT()

Routine PlayfieldObject::WaitToStartAmbientAudio() NOT_BUILT({})

}  // namespace gorvanth
