// The steps that every saved file shares: the write that keeps the former file as the first backup, the delayed
// copy that pushes that backup down to the second, and the read of one record.
#pragma once

#include <mutex>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The data root followed by a path that begins with "/".
std::string savePath(std::string_view relative);

/// The former main file, if there is one, becomes the first backup; the new file is never seen half written. A former
/// main file that cannot be read is set aside into "Corrupted" and leaves the backup as it was.
void writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup, std::string_view stream);
/// The same for the stream of a record, which is made only once the former file has been checked.
void writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup,
                        const Shared<Record>& record);

/// After the delay, writes the record as it stands then over the first backup, whose former content becomes the
/// second backup. A failure is logged and leaves the main file alone.
Routine DelayedBackup(Shared<Record> record, std::string relativeBackup, std::string relativeBackup2, float delay,
                      std::mutex* lock);

/// The one record of a file; throws on a missing, damaged or foreign file.
Shared<Record> readRecordFile(const std::string& relativePath);

}  // namespace gorvanth
