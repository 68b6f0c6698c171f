/*
 * Defines three of the archive panel's methods through the NOT_BUILT macro alone.
 */
#include "save/archives_manage.h"

namespace gorvanth {

void ArchivesManage::ShowUp() NOT_BUILT()

void ArchivesManage::TryRefreashShowUp() NOT_BUILT()

    void ArchivesManage::AlienAgent(Ref<Agent> agent) NOT_BUILT()

}  // namespace gorvanth
