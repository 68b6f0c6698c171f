// For tests that play against the desktop store: our stand-in for it, put in place of the real one.
#pragma once

#include <memory>
#include <string>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "platform/store_service.h"

namespace gorvanth {

/// Puts a stand-in store keeping its state in `folder` in place, and has the game use the store. The store lives
/// until the next one is put in place.
inline StandInStore& installStandInStore(const std::string& folder) {
    auto installed = std::make_unique<StandInStore>(folder);
    StandInStore& store = *installed;
    StoreService::install(std::move(installed));
    gc->sessionDataBig->usingSteam = true;
    return store;
}

}  // namespace gorvanth
