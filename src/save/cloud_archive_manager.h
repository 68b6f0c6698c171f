#pragma once

#include <functional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The platform's description of one cloud archive.
struct CloudArchiveData {
    std::string uid;
    std::string role_id;
    std::string save_id;
    std::string custom_data;
    std::string description;
    std::string name;
    std::string namespace_;  // "namespace" in the platform's replies
    std::string file_url;
    std::string file_size;
    std::string cover_url;
    std::string update_time;
    std::string create_time;
    std::string state;

    /// `role_id` as a number, or -1.
    int GetArchivesId() const;
};

struct SaveArchiveOptions {
    std::string roleId;
    std::string customData;
    std::string customName;
    std::string coverFile;
    std::string fileLocalName;
    std::string description;
    std::string state;
    std::string fileFormat;
};

/// Lists, reads and writes cloud archives through whichever channel the platform offers.
class CloudArchiveManager {
public:
    using OnText = std::function<void(std::string text)>;
    using OnArchive = std::function<void(int id, std::string title, std::string content)>;
    using OnFailed = std::function<void(int code, std::string message)>;

    static inline List<CloudArchiveData> ArchiveDataList;  // as last read

    static void Initialize();
    static void QueryAll(OnText onSuccess, OnFailed onFailed);
    static void QueryAll(std::string uid, OnText onSuccess, OnFailed onFailed);
    static void ReadArchive(int archiveId, OnArchive onSuccess, OnFailed onFailed);
    static void ReadArchive(std::string uid, std::string roleId, OnText onSuccess, OnFailed onFailed);
    static void SaveArchive(std::string uid, std::string archiveFile, int saveId, OnText onSuccess, OnFailed onFailed,
                            SaveArchiveOptions options = {});
};

}  // namespace gorvanth
