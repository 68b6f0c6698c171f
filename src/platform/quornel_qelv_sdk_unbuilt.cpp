#include "platform/quornel_qelv_sdk.h"

namespace gorvanth {

bool QuornelQELVSDK::isqelv() NOT_BUILT(false)

bool QuornelQELVSDK::isqelv_ios() NOT_BUILT(false)

void QuornelQELVSDK::QuitGameNeedUnregister() NOT_BUILT()

void QuornelQELVSDK::CacheSave(int id, std::string title, std::string content) NOT_BUILT()

void QuornelQELVSDK::ClearCacheSave() NOT_BUILT()

Routine QuornelQELVSDK::FlushCacheSave() NOT_BUILT({})

Routine QuornelQELVSDK::SaveArchive(int id, std::string title, std::string content, OnText onSuccess, OnFailed onFailed)
    NOT_BUILT({})

Routine QuornelQELVSDK::ReadArchive(int id, OnText onSuccess, OnFailed onFailed) NOT_BUILT({})

Routine QuornelQELVSDK::SyncArchiveList(OnText onSuccess, OnFailed onFailed) NOT_BUILT({})

std::string QuornelQELVSDK::GetSafeLogPreview(std::string_view content, int maxLength) NOT_BUILT({})

}  // namespace gorvanth
