// The phone's links under the settings hub: the platform's pages of the game, its players' group and the policies.
#include <algorithm>

#include "core/game_controller.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "menus/menu_gui.h"
#include "menus/options/options_menu_test.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

// Opens the settings hub on a phone and on a desktop and checks which links it holds. On the phone
// each row's button must show with its label from the name table; the rows that name a platform
// page are then pressed, and the page is looked for among log lines gathered by a listener.
// listen() has to run before the presses, since a line logged earlier is not kept.
class SettingsShareLinksTest : public OptionsMenuTest {
protected:
    void TearDown() override {
        // The listener's callback holds this fixture's address, so it is taken off before the
        // fixture goes. A test that never called listen() passes -1 here.
        engine::removeLogListener(listener);
        OptionsMenuTest::TearDown();
    }

    void listen() {
        listener =
            engine::addLogListener([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    // Lines pile up through a test and are not cleared between presses, so each row has to look
    // for a text of its own.
    bool logged(std::string_view text) const {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    int listener = -1;
    std::vector<std::string> lines;
};

TEST_F(SettingsShareLinksTest, ThePhonesHubLinksToTheGamesPagesAndShowsThePoliciesInTheGamesLanguage) {
    startOnTitle({.edition = Edition::Phone});
    press("SettingsButton");
    runFrames(2);
    const Ref<Node> links = part(menu().settings, "ShareFunc");
    ASSERT_TRUE(links->activeInHierarchy());
    struct Row {
        const char* button;
        const char* text;
        const char* opens;  ///< what the platform's stand-in is asked to open, if anything
    };
    listen();
    // The blank that ends each page text closes the number: "page 1 " cannot be found in a line
    // about page 12.
    for (const Row row :
         {Row{"GL", "PhoneShareGuide", "the platform page 3 "}, Row{"FM", "PhoneShareForum", "the platform page 2 "},
          Row{"Comment", "PhoneShareRate", "the platform page 1 "}, Row{"QQ", "TouchJoinPlayerGroup", nullptr},
          Row{"UserAgreement", "PhoneUserAgreement", nullptr}, Row{"Privacy", "PhonePrivacyPolicy", nullptr},
          Row{"ThirdPart", "PhoneShareThirdParty", nullptr}}) {
        const Ref<Node> button = part(links, row.button);
        EXPECT_TRUE(button->activeInHierarchy()) << row.button << ": the platform here has every page";
        EXPECT_EQ(button->find("Text")->get<Label>()->text, gc->nameDB->GetName(row.text, "Interface")) << row.button;
        // A row with a null here is checked for its button and label but not pressed.
        if (row.opens) {
            press(button);
            runFrames(2);
            EXPECT_TRUE(logged(row.opens)) << row.button;
        }
    }
}

TEST_F(SettingsShareLinksTest, TheDesktopsHubHasNoPhoneLinks) {
    startOnTitle();
    press("SettingsButton");
    EXPECT_FALSE(menu().settings->findDeep("ShareFunc"));
}

}  // namespace
}  // namespace gorvanth
