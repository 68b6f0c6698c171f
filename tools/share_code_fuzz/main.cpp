// Feeds the character editor's share-code field damaged codes, driven by clang's fuzzing engine, on a game whose
// character editor is open. A finding is a crash, a tripped guard, or a code that the editor takes but whose own code
// it then does not take back to the same character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "agents/agent.h"
#include "core/game_controller.h"
#include "engine/base/base64.h"
#include "fuzz_support/fuzz_game.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_select.h"

namespace {

using namespace gorvanth;

CharacterCreation& editor() {
    return *gc->mainGUI->characterCreationScript;
}

/// Codes as the editor writes them, and a few that players would paste: the seeds of the corpus.
List<std::string> seedCodes() {
    List<std::string> codes;
    codes.add(editor().shareCode());
    std::string looks(14, '\1');
    looks[10] = 3;
    codes.add(encodeBase64(looks) + "-" + encodeBase64("Rechargeable,Addict") + "-" + encodeBase64("Revolver,Shotgun") +
              "-" + encodeBase64("Bite") + "-" + encodeBase64("Soldier"));
    codes.add(encodeBase64(std::string(14, '\0')) + "----\r\n");
    return codes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::startGameForFuzzing({.character = "Soldier", .seed = "fuzz", .floor = 1});
    const Ref<Agent> player = gc->playerAgent;
    player->controllerType = "Keyboard";
    gc->mainGUI->ShowCharacterCreation({}, player, CharacterSelect::agentCount);
    runFrame();
    runFrame();
    if (const std::string corpus = fuzzing::firstCorpusFolder(*argc, *argv); !corpus.empty()) {
        const List<std::string> codes = seedCodes();
        for (int code = 0; code < codes.size(); ++code) {
            writeFile(fmt::format("{}/written-{:02}", corpus, code), codes[code]);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int guards = guardsTripped();
    CharacterCreation& creation = editor();
    const std::string before = creation.shareCode();
    creation.SetShareCode(std::string(reinterpret_cast<const char*>(data), size));
    const std::string taken = creation.shareCode();
    if (taken != before) {
        // What the editor took, it must give back as a code that brings the same character again.
        creation.SetShareCode(taken);
        if (creation.shareCode() != taken) {
            std::fprintf(stderr, "share-code-fuzz: finding: the code of a character taken from a code changed\n");
            std::abort();
        }
    }
    fuzzing::stopOnTrippedGuard(guards, "share-code-fuzz");
    return 0;
}
