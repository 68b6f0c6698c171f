#include "platform/store_service.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/scene/frame.h"

namespace gorvanth {
namespace {

std::unique_ptr<StoreService>& installed() {
    static std::unique_ptr<StoreService> service = std::make_unique<StoreService>();
    return service;
}

// Each run of the engine starts without a store again.
const PhaseHook kAbsentAgain(Phase::Reset, [] { StoreService::install({}); });

/// A stand-in's subscribed item is its sub-folder; its id is the folder's place in the sorted list, from 1.
constexpr std::uint64_t kFirstItem = 1;
constexpr std::uint32_t kInstalledState = 4;

}  // namespace

StoreService& StoreService::current() {
    return *installed();
}

void StoreService::install(std::unique_ptr<StoreService> service) {
    installed() = service ? std::move(service) : std::make_unique<StoreService>();
}

bool StandInStore::initialized() {
    ++calls;
    return true;
}

std::string StandInStore::personaName() {
    ++calls;
    return "Stand-in Player";
}

std::uint64_t StandInStore::userId() {
    ++calls;
    return 1000001;
}

std::string StandInStore::gameLanguage() {
    ++calls;
    return "english";
}

void StandInStore::createLobby(int /*lobbyType*/, int /*maxMembers*/) {
    ++calls;
    lobbyIds_.add(static_cast<std::uint64_t>(lobbyIds_.size()) + 1);
}

void StandInStore::setLobbyData(std::uint64_t lobby, std::string key, std::string value) {
    ++calls;
    lobbies_.set(fmt::format("{}/{}", lobby, key), std::move(value));
}

std::string StandInStore::lobbyData(std::uint64_t lobby, std::string_view key) {
    ++calls;
    return lobbies_.getOr(fmt::format("{}/{}", lobby, key));
}

std::uint64_t StandInStore::lobbyByIndex(int index) {
    ++calls;
    return index >= 0 && index < lobbyIds_.size() ? lobbyIds_[index] : 0;
}

void StandInStore::requestLobbyData(std::uint64_t /*lobby*/) {
    ++calls;
}

void StandInStore::leaveLobby(std::uint64_t lobby) {
    ++calls;
    lobbyIds_.remove(lobby);
}

void StandInStore::requestLobbyList() {
    ++calls;
}

void StandInStore::setAchievement(std::string name) {
    ++calls;
    if (!achievements.contains(name)) {
        achievements.add(std::move(name));
    }
}

void StandInStore::clearAchievement(std::string name) {
    ++calls;
    achievements.remove(name);
    cleared.add(std::move(name));
}

void StandInStore::storeStats() {
    ++calls;
    ++statsStored;
}

List<std::uint64_t> StandInStore::subscribedItems() {
    ++calls;
    List<std::uint64_t> items;
    const List<std::string> folders = engine::listFolders(folder_);
    for (int index = 0; index < folders.size(); ++index) {
        items.add(kFirstItem + static_cast<std::uint64_t>(index));
    }
    return items;
}

std::uint32_t StandInStore::itemState(std::uint64_t /*item*/) {
    ++calls;
    return kInstalledState;
}

StoreService::InstallInfo StandInStore::installInfo(std::uint64_t item) {
    ++calls;
    const List<std::string> folders = engine::listFolders(folder_);
    const auto index = static_cast<int>(item - kFirstItem);
    if (item < kFirstItem || index >= folders.size()) {
        return {};
    }
    InstallInfo info{.folder = folder_ + "/" + folders[index]};
    for (const std::string& file : engine::listFiles(info.folder)) {
        info.sizeOnDisk += engine::readFile(info.folder + "/" + file).size();
    }
    return info;
}

void StandInStore::onItemInstalled(std::function<void(std::string appId, std::uint64_t item)> /*listener*/) {
    ++calls;
}

void StandInStore::openOverlayPage(std::string url) {
    ++calls;
    pagesOpened.add(std::move(url));
}

}  // namespace gorvanth
