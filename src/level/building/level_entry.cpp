// The start of a level load. A client first takes over the server's settings and finds its custom content.
#include "agents/agent.h"
#include "core/game_controller.h"
#include "core/session_data.h"
#include "core/session_data_big.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hud/main_gui.h"
#include "level/building/custom_content_marker.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_pack_data.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "net/mult_fail_safes.h"
#include "net/network_manager_b.h"
#include "net/object_mult_agent.h"

namespace gorvanth {
namespace {

using WantedFile = CustomContentMarker::File;

/// What a player's record holds for the floor's number until the server has sent it.
constexpr int kLevelNotSent = 0xFF;

/// Marks the downloaded ones in the menu's lists of files.
constexpr std::string_view kDownloadMark = "_xxD";

void blackOutScreen() {
    const auto gui = gc->mainGUI;
    gui->fader->get<Animator>()->play("FadedOut");
    if (const auto image = gui->get<Image>()) {
        image->preserveAspect = gc->levelType == "HomeBase";
        if (gc->phoneVersion) {
            image->setEnabled(false);
        }
    }
    if (const auto mask = gui->get<RectMask>(); mask && gc->phoneVersion) {
        mask->setEnabled(false);
    }
}

void logServerSettings(const ObjectMultAgent& oma) {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    logInfo(
        "LoadStuff - RandomSeedLetter: {} - randomSeedNum: {} - clientDifficulty: {} - curLevel: {}"
        " - curLevelEndless: {} - levelFeeling: {} - levelType: {} - serverVersion: {} - pvp: {}"
        " - serverInitiallyFull: {} - notReadyToEnterLevel: {} - finishedLevel: {}",
        oma.randomSeedLetter(), oma.randomSeedNum(), oma.clientDifficulty(), oma.curLevel(), oma.curLevelEndless(),
        ObjectMultAgent::convertIntToLevelFeeling(oma.levelFeeling()),
        ObjectMultAgent::convertIntToLevelType(oma.levelType()), oma.serverVersion(), word(oma.pvp()),
        word(oma.serverInitiallyFull()), word(oma.notReadyToEnterLevel()), word(oma.finishedLevel()));
}

/// Loads each listed file of the wanted name, until one has the wanted version too.
template <class Load>
bool loadUntilVersionMatches(const List<std::string>& files, const WantedFile& wanted, Load load) {
    for (const std::string& file : files) {
        if (replaceAll(file, kDownloadMark, "") != wanted.name) {
            continue;
        }
        const auto content = load(contains(file, kDownloadMark));
        if (content && std::to_string(content->versionNum) == wanted.version) {
            return true;
        }
    }
    return false;
}

/// A campaign may prescribe the character of each guest.
void takeCampaignCharacter(const CampaignData& campaign) {
    const int color = gc->playerAgent->playerColor();
    if (gc->clientRestoringCharacter || color < 2 || color > kMaxPlayers) {
        return;
    }
    const Array<Shared<SaveCharacterData>, 3> customCharacters = {
        {campaign.customCharacterData2, campaign.customCharacterData3, campaign.customCharacterData4}};
    const Array<std::string, 3> characters = {{campaign.character2, campaign.character3, campaign.character4}};

    const auto custom = customCharacters[color - 2];
    if (!custom && oneOf(campaign.character, {"None", "", "PlayerChooses"})) {
        return;
    }
    const std::string character = custom ? "Custom" : characters[color - 2];
    gc->sessionDataBig->newCharacter = character;
    gc->networkManagerB->nextCharacter[color - 1] = character;
    if (custom) {
        gc->sessionDataBig->setCustomData1(custom);
    }
    gc->mainGUI->doingInitialCharacterSelect = false;
}

bool loadServerCampaign(LoadLevel& level, const WantedFile& wanted) {
    const bool found = loadUntilVersionMatches(gc->menuGUI->GetFullCampaignFileList(), wanted, [&](bool downloaded) {
        level.customCampaign = gc->menuGUI->LoadFileCampaign(wanted.name, downloaded);
        return level.customCampaign;
    });
    if (!found) {
        return false;
    }

    const CampaignData& campaign = *level.customCampaign;
    gc->customCampaign = true;
    takeCampaignCharacter(campaign);
    if (!campaign.chunkPackToCampaignList.empty()) {
        level.chunkPacks = campaign.chunkPackToCampaignList;
        if (campaign.useOnlyChunkPacks) {
            gc->sessionDataBig->useOnlyChunkPackChunks = true;
        }
        gc->sessionDataBig->useCustomLevelChunks = true;
        // A campaign's pack that cannot be read leaves the library as far as it got; the game goes on with it.
        guarded("Error loading the campaign's chunk packs: ", [&] { level.LoadChunkListBasic(); });
    }
    return true;
}

bool loadServerChunkPacks(LoadLevel& level, const List<WantedFile>& packs) {
    for (const WantedFile& wanted : packs) {
        // Only the matching version may join the library, or this peer would build other levels than the server.
        Shared<ChunkPackData> pack;
        const bool found =
            loadUntilVersionMatches(gc->menuGUI->GetFullChunkPackFileList(), wanted, [&](bool downloaded) {
                pack = gc->menuGUI->LoadFileChunkPack(wanted.name, downloaded);
                return pack;
            });
        if (!found) {
            return false;
        }
        level.chunkPacks.add(pack);
    }
    gc->sessionDataBig->useCustomLevelChunks = true;
    level.LoadChunkListBasic();
    return true;
}

bool loadServerContent(LoadLevel& level, std::string_view serverVersion) {
    const auto marker = CustomContentMarker::parse(serverVersion, gc->usingOldMatchmaking ? '#' : '^');
    if (marker.useOnlyChunkPackChunks) {
        gc->sessionDataBig->useOnlyChunkPackChunks = *marker.useOnlyChunkPackChunks;
    }
    if (marker.kind == "Cmp") {
        return loadServerCampaign(level, marker.campaign);
    }
    return marker.kind != "Cpk" || loadServerChunkPacks(level, marker.packs);
}

void takeServerSettings(LoadLevel& level, const ObjectMultAgent& oma) {
    gc->pvp = oma.pvp();
    gc->levelType = ObjectMultAgent::convertIntToLevelType(oma.levelType());
    level.randomSeedNum = gc->sessionData->randomSeedNum = oma.randomSeedNum();
    level.randomSeedLetter = gc->sessionData->randomSeedLetter = oma.randomSeedLetter();
    level.clientDifficulty = oma.clientDifficulty();
    // A client that joins a floor in play is sent the floor's things as it comes, and they start before its build
    // takes the floor's number and theme: what they work out from these at their start (a deep floor's turret, the
    // seed of a hazard's timing) must be the host's already.
    if (oma.curLevel() != kLevelNotSent) {
        gc->sessionDataBig->curLevel = oma.curLevel();
        gc->sessionDataBig->curLevelEndless = oma.curLevelEndless();
        gc->levelTheme = oma.levelTheme();
    }
    if (gc->levelType == "HomeBase") {
        gc->clientControlling = true;
    }
}

}  // namespace

Routine LoadLevel::loadStuffWait() {
    const auto seedArrived = [] { return gc->playerAgent->oma->randomSeedNum() != 0; };
    if (!seedArrived()) {
        logError("loadStuff Data not received from server, waiting...");
        co_await until(seedArrived);
    }
    loadStuff();
}

void LoadLevel::loadStuff() {
    blackOutScreen();
    if (gc->serverPlayer) {
        gc->pvp = gc->sessionDataBig->pvp;
        start(loadStuff2(), "loadStuff2");
        return;
    }

    const auto oma = gc->playerAgent->oma;
    logServerSettings(*oma);
    if (!loadServerContent(*this, oma->serverVersion())) {
        QuitToMainMenu("WrongCustomContent");
        return;
    }
    if (oma->serverInitiallyFull()) {
        QuitToMainMenu("ServerFull");
        return;
    }
    takeServerSettings(*this, *oma);

    if (gc->sessionData->gotData && !gc->sessionDataBig->restoringGame) {
        start(loadStuff2(), "loadStuff2");
        return;
    }
    // A newcomer must know which chunks the run has used up. The answer starts the build.
    logInfo("Client - CmdRetrieveUsedChunks");
    gc->playerAgent->objectMult->CmdRetrieveUsedChunks();
    gc->multFailSafes->start(gc->multFailSafes->RetryRetrieveUsedChunks(gc->playerAgent));
}

}  // namespace gorvanth
