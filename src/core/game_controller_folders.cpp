// Each platform user has a data folder of their own, so that two accounts on one device keep separate saves.
#include "core/game_controller.h"
#include "engine/base/base64.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "platform/qelv_config.h"
#include "platform/toast_utils.h"

namespace gorvanth {

namespace {

// Relative to the user's root, with the empty entry standing for the root itself. Parents come
// before their children, so keep CloudData ahead of the folders inside it.
constexpr const char* kSubFolders[] = {
    "",
    "CloudData/",
    "BackupData/",
    "Corrupted/",
    "CloudData/Characters/",
    "CloudData/MutatorConfigs/",
    "CloudData/TraitConfigs/",
};

// Forgetting the root makes the next PhoneRootPath call prepare the folders again for the user
// known by then.
const PhaseHook kForgetRoot(Phase::Reset, [] { GameController::setPhoneRootPath({}); });

/// Letters and digits only, whatever the id holds.
std::string folderNameOf(std::string_view userId) {
    // Base64 also uses "/", "+" and "=", and a slash would split the name into two folders. An
    // encoded "+/8=" becomes "jiaXie8". An empty id gives an empty name, which prepareUserRoot
    // takes as no user.
    return replaceAll(replaceAll(replaceAll(encodeBase64(userId), "/", "Xie"), "+", "jia"), "=", "");
}

/// What older builds kept directly in the data folder.
List<std::string> legacyFiles() {
    List<std::string> files;
    // Each path begins with a slash because it is appended directly to a folder. The first slot
    // has no prefix, so the names run from "/CloudData/GameSettings.dat" to
    // "/CloudData/5_SavedGame.dat".
    for (const char* slot : {"", "2_", "3_", "4_", "5_"}) {
        for (const char* name : {"GameSettings", "GameUnlocks", "SavedGame"}) {
            files.add(fmt::format("/CloudData/{}{}.dat", slot, name));
        }
    }
    for (int archive = 0; archive <= 5; ++archive) {
        files.add(fmt::format("/GamePlayLast.{}.dat", archive));
        files.add(fmt::format("/GamePlayLast.{}.tit", archive));
    }
    files.add("/TechSettings.dat");
    return files;
}

/// Trouble with the disk is reported to the player, and never stops the start-up.
template <class Step>
void attempt(const std::string& failure, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        logError(error.what());
        logError(failure);
        ToastUtils::showToast(error.what());
    }
}

void makeFolderOrReport(const std::string& folder) {
    attempt("创建目录失败：" + folder, [&] { makeFolder(folder); });
}

void moveLegacyFiles(const std::string& from, const std::string& root, const std::string& backup) {
    // Every file has its own attempt, so one that can't be moved is reported and the others still
    // follow.
    for (const std::string file : legacyFiles()) {
        attempt("转移旧存档失败：" + file, [&] {
            // A file that was moved on an earlier start is no longer here, so running this again
            // leaves it alone.
            if (!fileExists(from + file)) {
                return;
            }
            // What the user's folder already holds under this name is copied before the move can
            // replace it. If the copy fails, the exception skips the move and the old file stays
            // where it was.
            writeFile(backup, fileExists(root + file) ? readFile(root + file) : "");
            movePath(from + file, root + file);
            logInfo("转移旧存档成功：{}", file);
        });
    }
}

std::string prepareUserRoot() {
    const std::string base = engine::dataFolder();
    const std::string name = folderNameOf(QelvConfig::UserId());
    // Without a user the root is the shared data folder itself, which is how the test before
    // moveLegacyFiles tells the two cases apart.
    const std::string root = name.empty() ? base : base + "/" + name;
    const std::string backup = root + "/transfer.back";

    makeFolderOrReport(base + "/");
    for (const char* folder : kSubFolders) {
        makeFolderOrReport(root + "/" + folder);
    }
    attempt("创建账号根目录失败！", [&] { makeFolder(root + "/"); });
    attempt("创建临时缓存失败！", [&] {
        if (!fileExists(backup)) {
            writeFile(backup, "");
        }
    });
    // While no user is known, the old files are already where they are looked for.
    if (root != base) {
        moveLegacyFiles(base, root, backup);
    }
    return root;
}

}  // namespace

const std::string& GameController::PhoneRootPath() {
    // An empty path means "not prepared yet", so folders are made and old files moved on the first
    // call only; later calls return the stored path.
    if (_phone_root_path.empty()) {
        _phone_root_path = prepareUserRoot();
    }
    return _phone_root_path;
}

void GameController::setPhoneRootPath(std::string value) {
    _phone_root_path = std::move(value);
}

const std::string& GameController::MyDataPath() {
    if (_my_data_path.empty()) {
        _my_data_path = PhoneRootPath();
    }
    return _my_data_path;
}

const std::string& GameController::OldDataPath() {
    if (_old_data_path.empty()) {
        // The edition's folder name is stored in the member before the engine is asked for its
        // data folder.
        dataFolder = editionFolderName();
        _old_data_path = engine::dataFolder();
        logInfo("MyDataPath = {}", _old_data_path);
    }
    return _old_data_path;
}

std::string GameController::editionFolderName() const {
    // The free version is tested first, so a build with both flags set uses the free version's
    // folder.
    if (freeVersion) {
        return "Gorvanth Free Version";
    }
    return arcadeMode ? "Gorvanth Arcade Edition" : "Gorvanth";
}

}  // namespace gorvanth
