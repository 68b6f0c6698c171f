/*
 * Gives the component's main entry points bodies made by NOT_BUILT alone; Instance hands it an
 * empty value to return.
 */
#include "save/qelv_archives_mono.h"

namespace gorvanth {

Ref<QelvArchivesMono> QelvArchivesMono::Instance() NOT_BUILT({})

void QelvArchivesMono::RestorePlayData() NOT_BUILT()

void QelvArchivesMono::TryLoadCloudUnlocks() NOT_BUILT()

void QelvArchivesMono::CheckUnlocAble(bool& able, int& cloudUnlocks) NOT_BUILT()

void QelvArchivesMono::Upload(int saveSlot, Shared<Record> dataObject, std::string saveName) NOT_BUILT()

}  // namespace gorvanth
