#include "save/qelv_archives_mono.h"

namespace gorvanth {

Ref<QelvArchivesMono> QelvArchivesMono::Instance() NOT_BUILT({})

void QelvArchivesMono::RestorePlayData() NOT_BUILT()

}  // namespace gorvanth
