/*
 * Gives several of the cloud archive manager's entry points, and the archive id getter, bodies
 * made wholly by NOT_BUILT. The macro is handed 0 for the getter, which returns an int, and
 * nothing for the functions that return void.
 */
#include "save/cloud_archive_manager.h"

namespace gorvanth {

int CloudArchiveData::GetArchivesId() const NOT_BUILT(0)

void CloudArchiveManager::Initialize() NOT_BUILT()

void CloudArchiveManager::QueryAll(OnText onSuccess, OnFailed onFailed) NOT_BUILT()

void CloudArchiveManager::QueryAll(std::string uid, OnText onSuccess, OnFailed onFailed) NOT_BUILT()

void CloudArchiveManager::ReadArchive(int archiveId, OnArchive onSuccess, OnFailed onFailed) NOT_BUILT()

void CloudArchiveManager::ReadArchive(std::string uid, std::string roleId, OnText onSuccess, OnFailed onFailed)
    NOT_BUILT()

void CloudArchiveManager::SaveArchive(std::string uid, std::string archiveFile, int saveId, OnText onSuccess,
    OnFailed onFailed, SaveArchiveOptions options) NOT_BUILT()

}  // namespace gorvanth
