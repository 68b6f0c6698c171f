// The steps that every saved file shares: the write that keeps the former file as the first backup, the delayed
// copy that pushes that backup down to the second, and the read of one record.
#pragma once

#include <functional>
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
/// The same for the stream of a record, which is made only once the former file has been checked. Gives the stream
/// that was written, for its delayed backup.
std::string writeKeepingBackup(const std::string& relativeMain, const std::string& relativeBackup,
                               const Shared<Record>& record);

/// After the delay, writes these bytes, the very stream of the save that it backs up, over the first backup, whose
/// former content becomes the second backup. A failure is logged and leaves the main file alone.
Routine DelayedBackup(std::string stream, std::string relativeBackup, std::string relativeBackup2, float delay,
                      std::mutex* lock);

/// The one record of a file; throws on a missing, damaged or foreign file.
Shared<Record> readRecordFile(const std::string& relativePath);

/// One place where a file is looked for, and the name that its damaged copy gets in "Corrupted".
struct SavedCopy {
    std::string relative;
    std::string corruptedName;
};

/// Looks at the copies of one file, its main file first and then its backups from the newest: each that is damaged,
/// or is no file at all, is kept aside in "Corrupted"; the first whole one takes the main file's place. Gives the
/// index of that copy, -1 when none was whole, and leaves everything alone when the main file is simply missing.
/// The slot prefix goes in front of the names of the kept copies.
int putNewestWholeCopyInPlace(const List<SavedCopy>& copies, const std::string& slotPrefix,
                              const std::function<bool(const Shared<Record>&)>& usable);

/// Keeps a damaged file aside as "/Corrupted/" {name} with the time in it, so that every fault keeps its own copy up
/// to a bound. A readable file is copied and stays; anything that cannot be read or is no file is moved out of the
/// way. A copy that holds the same bytes as the newest one kept of that name is not made twice. Throws on failure.
void keepDamagedCopy(const std::string& relative, const std::string& name);
/// The copies kept of a name, oldest first, as paths under the data root.
List<std::string> damagedCopiesOf(const std::string& name);
/// How many copies of one name are kept; older ones go.
inline constexpr int kDamagedCopiesKept = 10;

}  // namespace gorvanth
