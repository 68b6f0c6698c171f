// The bridge between the game's cloud saving and the platform's archive service. Each operation is one call of the
// platform's invoke-by-name service; the answers come back through a success and a failure callback.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The platform's description of one cloud archive. All its members are texts, absent until set.
struct CloudArchiveData {
    std::optional<std::string> uid;
    std::optional<std::string> role_id;  // the archive's id in decimal
    std::optional<std::string> save_id;
    std::optional<std::string> custom_data;
    std::optional<std::string> description;
    std::optional<std::string> name;        // the title
    std::optional<std::string> namespace_;  // "namespace" in the platform's texts
    std::optional<std::string> file_url;    // or, from the platform's own channel, the content itself
    std::optional<std::string> file_size;
    std::optional<std::string> cover_url;
    std::optional<std::string> update_time;
    std::optional<std::string> create_time;
    std::optional<std::string> state;

    static CloudArchiveData FromJson(std::string_view json);
    std::string ToJson() const;
    std::string ToString() const;
    /// `role_id` as a number, or -1.
    int GetArchivesId() const;
    std::string GetArchivesTitle() const { return name.value_or(""); }
};

/// One entry of the common back end's list.
struct CloudArchiveGameDataInfo {
    std::string fileUrl;
    std::string customName;
    std::string customData;
    std::string uid;
    std::string roleId;
    std::string saveId;
};

/// One entry of the platform channel's list.
struct ArchiveInfo {
    std::string archivesId;
    std::string archivesTitle;
};

/// The wrapped list forms that a list text may take.
struct CloudArchiveDataListWrapper {
    std::optional<List<CloudArchiveData>> data;
    std::optional<List<CloudArchiveData>> items;
    std::optional<List<CloudArchiveData>> archives;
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

class CloudArchiveManager : public Component {
public:
    using OnText = std::function<void(std::string text)>;
    using OnArchive = std::function<void(std::string id, std::string title, std::string content)>;
    using OnFailed = std::function<void(int code, std::string message)>;
    using OnComplete = std::function<void(int code, std::string message)>;

    static constexpr int kDeviceFailure = -1;
    static constexpr int kListFailure = -2;

    // The plugin's application id and key, from the deployment settings
    static inline std::string appId;
    static inline std::string appKey;

    static inline Ref<CloudArchiveManager> _instance;
    /// Marks the plug-in as set up.
    static inline std::optional<std::string> _cloudArchiveManager;
    static inline List<CloudArchiveData> ArchiveDataList;  // as last read
    /// Guards the list and the answer counters while answers come in.
    static inline std::recursive_mutex _syncLock;

    void onStart() override;

    static void Initialize();

    static void SaveArchive(std::string uid, std::string archiveFile, std::string saveId, OnText onSuccess,
                            OnFailed onFailed, SaveArchiveOptions options = {});
    static void SaveArchiveByQNSDKCommon(std::string uid, std::string archiveFile, std::string saveId, OnText onSuccess,
                                         OnFailed onFailed, std::string roleId, std::string customData,
                                         std::string customName, std::string state, std::string fileFormat);
    static void TryDeleteTempArchiveFile(std::string tempPath);

    /// The platform's own channel: one archive with its title and content.
    static void ReadArchive(std::string archiveId, OnArchive onSuccess, OnFailed onFailed);
    /// The common back end: the same as the query for one role id.
    static void ReadArchive(std::string uid, std::string roleId, OnText onSuccess, OnFailed onFailed);
    static void QueryAll(OnText onSuccess, OnFailed onFailed);
    static void QueryAll(std::string uid, OnText onSuccess, OnFailed onFailed);
    static void QueryAllByQNSDKCommon(std::string uid, std::optional<std::string> roleId, OnText onSuccess,
                                      OnFailed onFailed);
    static List<CloudArchiveData> ParseQNSDKCommonGameDataResult(std::string_view jsonString);

    static void ClearAll(std::string uid, OnText onSuccess, OnFailed onFailed);
    static void ClearAllByQNSDKCommon(std::string uid, OnText onSuccess, OnFailed onFailed);
    static void DeleteGameDataByQNSDKCommon(std::string uid, CloudArchiveData archiveData, OnComplete onComplete);

    static List<CloudArchiveData> ParseToList(std::string_view jsonString);
    static List<CloudArchiveData> ParseToList_IOS(std::string_view jsonString);
    static void QueryAll_IOS(std::string uid, OnText onSuccess, OnFailed onFailed);
    static void ReadArchive_IOS(std::string archiveId, OnText onSuccess, OnFailed onFailed);

    static std::string GetPlatformDebugInfo();

private:
    Routine StartLate();
};

/// The plugin's listeners: each passes its calls on to the callbacks it was made with.
class SaveCloudArchivesListener {
public:
    SaveCloudArchivesListener(CloudArchiveManager::OnText onSuccess, CloudArchiveManager::OnFailed onFailed);
    void onSuccess(std::string saveId);
    void onFailed(int code, std::string message);

private:
    CloudArchiveManager::OnText success_;
    CloudArchiveManager::OnFailed failed_;
};

class ReadCloudArchivesListener {
public:
    ReadCloudArchivesListener(CloudArchiveManager::OnText onSuccess, CloudArchiveManager::OnFailed onFailed);
    void onSuccess(std::string readData);
    void onFailed(int code, std::string message);

private:
    CloudArchiveManager::OnText success_;
    CloudArchiveManager::OnFailed failed_;
};

class RemoveCloudArchivesListener {
public:
    void onSuccess();
    void onFailed(int code, std::string message);
};

}  // namespace gorvanth
