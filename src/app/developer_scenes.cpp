/*
 * Maps a scene's name to a harness fixture, then registers, builds and loads the one scene that
 * shows it.
 */
#include "app/developer_scenes.h"

#include "engine/render/camera.h"
#include "engine/ui/theme.h"
#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/ui_harness.h"

namespace gorvanth {
namespace {

struct HarnessScene {
    std::string_view name;
    HarnessFixture fixture;
};

constexpr HarnessScene kHarnessScenes[] = {
    {"im-harness", HarnessFixture::MyFriends},           {"im-harness-black", HarnessFixture::BlackFriends},
    {"im-harness-add", HarnessFixture::AddFriends},      {"im-harness-requests", HarnessFixture::RequestFriends},
    {"im-harness-avatar", HarnessFixture::SelectAvatar},
};

}  // namespace

void openDeveloperScene(std::string_view name, const StartOptions& options) {
    for (const HarnessScene& scene : kHarnessScenes) {
        if (scene.name != name) {
            continue;
        }
        // The builder captures its own copy, so it does not depend on the loop's variable once it
        // is registered.
        const HarnessFixture fixture = scene.fixture;
        registerScene("ImHarness", [fixture] {
            buildNode("Camera", [](Ref<Node> root) { root->add<Camera>()->backgroundColor = theme::kInk; });
            buildImHarness(fixture);
        });
        // Loads by name, so the registration has to come first.
        loadSceneNow("ImHarness");
        CoreEntry::followEdition(options.chinese);
        return;
    }
    // Reached when no entry matched, an empty name included.
    throw StartError(fmt::format("\"{}\" is no developer scene; try im-harness", name));
}

// Serves as the frame counter's `shown` test in main.cpp, so the fade-in counts as seen after the
// first frame.
bool developerSceneIsShowing() {
    return true;
}

}  // namespace gorvanth
