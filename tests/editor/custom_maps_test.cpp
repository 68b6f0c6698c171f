/*
 * Checks the custom campaigns and chunk packs of the phone edition, from the built-in lists to a
 * run started from the title. A map's name is its key throughout: the groups list the keys, the
 * configs are loaded by them, and the list entries and the info pad are filled from them. The
 * chosen key and its dirty flag are statics of CustomMapDataGroups and the saved key lies in the
 * preferences, so state passes between tests unless it is cleared. Some cases make a toggle or a
 * pad on their own, others open the title's menus and measure what is on screen. The last fixture
 * opens the level editor and joins a pack from a file to a campaign.
 */
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "editor/custom_campaign_config.h"
#include "editor/custom_chunk_pack_config.h"
#include "editor/custom_game_info_config.h"
#include "editor/custom_game_info_pad.h"
#include "editor/custom_map_data_groups.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/button.h"
#include "hud/main_gui.h"
#include "level/content/campaign_data.h"
#include "level/content/chunk_data.h"
#include "level/content/chunk_pack_data.h"
#include "level_editor_content_test.h"
#include "menus/menu_gui.h"
#include "support/logged_errors.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

namespace prefs = engine::prefs;

// Gives each test a running phone game with no map chosen and none saved.
class CustomMaps : public GameTest {
protected:
    void SetUp() override {
        startGame({.edition = Edition::Phone});
        runFrames(2);
        // These statics and preferences outlive a single test in the same process. A key left by
        // an earlier test would otherwise be loaded as the choice of the next one.
        CustomMapDataGroups::SelectedKeyCampaign.clear();
        CustomMapDataGroups::SelectedKeyChunkPack.clear();
        CustomMapDataGroups::_keyIsDirtyCampaign = false;
        CustomMapDataGroups::_keyIsDirtyChunkPack = false;
        for (const char* key : {"qelv.custom.campaign", "qelv.custom.chunk.pack", "qelv.custom.game.key"}) {
            prefs::remove(key);
        }
    }

    // Making the prefab is enough to set CustomGameInfoPad::Instance, which the pad's own test
    // relies on.
    Ref<CustomGameInfoPad> makePad() {
        const Ref<Node> node = instantiate("CustomGameInfoPad");
        return node->get<CustomGameInfoPad>();
    }
};

TEST_F(CustomMaps, TheGameShipsTwoCampaignsAndTwoPacksMadeOfItsOwnChunks) {
    const Shared<CustomMapDataGroups> groups = CustomMapDataGroups::Try2GetConfig();
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->campaignNames, (List<std::string>{"NightShift", "CountryRoads"}));
    EXPECT_EQ(groups->chunkPackNames, (List<std::string>{"Backstreets", "GreenBelt"}));
    for (const std::string& key : groups->chunkPackNames) {
        const Shared<CustomChunkPackConfig> pack = CustomChunkPackConfig::Try2GetConfig(key);
        ASSERT_TRUE(pack && pack->data && pack->info) << key;
        EXPECT_EQ(pack->data->chunkList.size(), 8) << key;
        EXPECT_EQ(pack->info->author, "Gorvanth");
    }
    const Shared<CustomCampaignConfig> night = CustomCampaignConfig::Try2GetConfig("NightShift");
    ASSERT_TRUE(night && night->data);
    EXPECT_EQ(night->data->levelNameList, (List<std::string>{"Random", "Random", "Random"}));
    ASSERT_EQ(night->data->chunkPackToCampaignList.size(), 1);
    EXPECT_EQ(night->data->chunkPackToCampaignList[0]->chunkPackName, "Backstreets");
    // A key that climbs out of the maps' folder gives nothing, just as an unknown name does.
    EXPECT_FALSE(CustomCampaignConfig::Try2GetConfig("../custom_map_config"));
    EXPECT_FALSE(CustomCampaignConfig::Try2GetConfig("Nowhere"));

    // The phone's menus read these, whatever folder they ask for.
    EXPECT_EQ(gc->menuGUI->LoadFileCampaign("CountryRoads", true)->campaignName, "CountryRoads");
    EXPECT_FALSE(gc->menuGUI->LoadFileChunkPack("Nowhere", false));
    EXPECT_EQ(gc->menuGUI->GetFullChunkPackFileList(), groups->chunkPackNames);
}

TEST_F(CustomMaps, TheChoiceIsStoredOnlyOnceAGameStartedWithIt) {
    // This key is shared by campaigns and packs and is read while a kind has no saved key of its
    // own. That is why it answers for the campaign here and for the pack at the end.
    prefs::setString("qelv.custom.game.key", "CountryRoads");
    EXPECT_EQ(CustomMapDataGroups::LoadCustomKeyCampaign(), "CountryRoads");
    CustomMapDataGroups::SelectedKeyCampaign = "NightShift";
    // The dirty flag is still off, so saving writes nothing although a key is selected.
    CustomMapDataGroups::SaveCustomKeyCampaign();
    EXPECT_FALSE(prefs::has("qelv.custom.campaign"));
    // Once dirty, the selected key in memory goes before anything in the preferences, even though
    // it is not saved yet.
    CustomMapDataGroups::SetCustomKeyDirty(CustomGameType::CampaignData);
    EXPECT_EQ(CustomMapDataGroups::LoadCustomKeyCampaign(), "NightShift");
    CustomMapDataGroups::SaveCustomKeyCampaign();
    EXPECT_EQ(prefs::getString("qelv.custom.campaign"), "NightShift");
    // Saving also clears the flag, so the load that follows has to find the key in the
    // preferences.
    EXPECT_FALSE(CustomMapDataGroups::_keyIsDirtyCampaign);
    EXPECT_EQ(CustomMapDataGroups::LoadCustomKeyCampaign(), "NightShift");
    // The campaign's save leaves the packs alone: they have no key of their own and still read the
    // shared one.
    EXPECT_EQ(CustomMapDataGroups::LoadCustomKeyChunkPack(), "CountryRoads");
}

TEST_F(CustomMaps, AnEntrySwitchedOffClearsTheChoiceOnlyWhenItWasTheChoice) {
    const Ref<Node> first = instantiate("CustomGameToggle");
    const Ref<Node> second = instantiate("CustomGameToggle");
    const Ref<CustomGameToggle> a = first->get<CustomGameToggle>();
    const Ref<CustomGameToggle> b = second->get<CustomGameToggle>();
    // The label shows the map's name in words, Night Shift, while the choice is kept under the key
    // NightShift.
    a->SetKey("NightShift", CustomGameType::CampaignData, 0);
    b->SetKey("CountryRoads", CustomGameType::CampaignData, 1);
    EXPECT_EQ(a->nameLabel->text, "Night Shift");
    a->OnToggleValueChanged(true);
    // The second entry goes off while the first is the choice. If switching off cleared the key
    // without comparing it, choosing one entry of a list could lose the choice as its neighbour
    // goes off.
    b->OnToggleValueChanged(false);
    EXPECT_EQ(CustomMapDataGroups::SelectedKeyCampaign, "NightShift");
    a->OnToggleValueChanged(false);
    EXPECT_EQ(CustomMapDataGroups::SelectedKeyCampaign, "");
}

TEST_F(CustomMaps, ThePadShowsTheAuthorAndPagesThroughThePictures) {
    const Ref<CustomGameInfoPad> pad = makePad();
    ASSERT_EQ(CustomGameInfoPad::Instance, pad);
    pad->SetInfo("NightShift", CustomGameType::CampaignData, 0);
    EXPECT_TRUE(pad->node()->activeSelf());
    EXPECT_EQ(pad->authorLabel->text, "Author: Gorvanth") << "the pad's caption is in the game's language";
    EXPECT_EQ(pad->nameLabel->text, "Night Shift");
    int dots = 0;
    // The pad may own more dots than the map has pictures, so only the active ones are counted.
    for (const Ref<Toggle>& dot : pad->previewToggles) {
        dots += dot->node()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(dots, 3);

    // While the preview is touched, the content stays where it is dragged and the index follows
    // it. Pictures are 720 apart, so -1100 is 1.53 pictures along and picture 2 is the nearest.
    pad->SetTouchingPreview(true);
    pad->previewContent->setAnchoredPosition({-1100, pad->previewContent->anchoredPosition().y});
    runFrames(1);
    EXPECT_EQ(pad->previewIndex, 2);
    EXPECT_TRUE(pad->previewToggles[2]->isOn());
    // Letting go makes the content glide to the picture picked, 2 * 720 = 1440 to the left. The
    // second of running time lets it arrive.
    pad->SetTouchingPreview(false);
    runFor(1s);
    EXPECT_NEAR(pad->previewContent->anchoredPosition().x, -1440, 1);

    // Stepping back from entry 0 wraps round to the last campaign, entry 1 of two.
    pad->ChangeDataIndex(-1);
    EXPECT_EQ(pad->dataId, 1);
    EXPECT_EQ(pad->dataKey, "CountryRoads");
}

/// Each entry of the phone's map lists shows its map's name beside its question mark, below the list's top and clear
/// of the next entry; the question mark opens the map's pad, laid out inside its window, and the pad closes again.
TEST_F(GameTest, ThePhonesMapListsShowEachNameBesideItsQuestionMark) {
    startOnTitle({.edition = Edition::Phone});
    MenuGUI& menu = *gc->menuGUI;
    const auto box = [](Ref<Node> node) { return node->get<RectNode>()->screenRect(); };
    // Checks one open list from top to bottom. An ASSERT in here leaves only this lambda, not the
    // test, so the steps after a failed check still run.
    const auto check = [&](Ref<Node> panel, Ref<Node> browser, Ref<Node> content, std::string_view first) {
        // The entries get their places over the next frames, and rectangles read at once could be
        // those from before the layout.
        runFrames(3);
        const Rect list = box(browser);
        const Rect title = box(findBelow(panel, "TitleText"));
        // Holds the rectangle of the entry shown before this one, and stays empty for the first,
        // which has no neighbour to overlap.
        std::optional<Rect> above;
        int entries = 0;
        for (const Ref<Node>& entry : content->children()) {
            // Inactive children are no entries of the list and must not count towards the two
            // expected.
            if (!entry->activeSelf()) {
                continue;
            }
            ++entries;
            const Ref<CustomGameToggle> toggle = entry->get<CustomGameToggle>();
            ASSERT_TRUE(toggle);
            const Rect name = box(toggle->nameLabel->node());
            const Rect info = box(toggle->joyButton);
            EXPECT_FALSE(toggle->nameLabel->text.empty()) << entry->name;
            EXPECT_FALSE(name.overlaps(info)) << entry->name << ": the question mark lies over the name";
            // The shown text is measured against its box, because a name can run out of a box that
            // itself stands in the right place.
            EXPECT_LE(toggle->nameLabel->shownSize().x, name.width) << entry->name;
            const Rect whole = box(entry);
            // Screen rectangles grow upwards.
            EXPECT_LE(whole.max().y, list.max().y + 1) << entry->name << " reaches up out of the list";
            EXPECT_FALSE(whole.overlaps(title)) << entry->name << " lies over the panel's title";
            if (above) {
                EXPECT_FALSE(whole.overlaps(*above)) << entry->name;
            }
            above = whole;
        }
        EXPECT_EQ(entries, 2);
        EXPECT_EQ(content->children()[0]->get<CustomGameToggle>()->nameLabel->text, first);
    };
    menu.OpenCampaignMenu();
    check(menu.campaignMenu, menu.campaignBrowser, menu.campaignBrowserContent, "Night Shift");
    // The question mark opens the map's pad, which the menu made for its lists.
    const Ref<CustomGameToggle> second = menu.campaignBrowserContent->children()[1]->get<CustomGameToggle>();
    second->joyButton->get<Button>()->onClick();
    runFrames(2);
    ASSERT_TRUE(CustomGameInfoPad::Instance);
    EXPECT_TRUE(CustomGameInfoPad::Instance->node()->activeInHierarchy());
    const CustomGameInfoPad& pad = *CustomGameInfoPad::Instance;
    EXPECT_EQ(pad.nameLabel->text, "Country Roads");
    // Its parts stand whole inside its window, the three buttons at the foot side by side.
    const Ref<Node> window = pad.node()->findDeep("InfoWindow");
    const Rect frame = box(window);
    const Rect previous = box(window->findDeep("PreviousButton"));
    const Rect start = box(window->findDeep("StartButton"));
    const Rect next = box(window->findDeep("NextButton"));
    for (const Rect& part : {box(pad.nameLabel->node()), box(pad.authorLabel->node()), box(pad.describeLabel->node()),
                             previous, start, next}) {
        // The upper right corner is drawn in by one unit, so that a part flush with the window's
        // edge still counts as inside.
        EXPECT_TRUE(frame.contains(part.min()) && frame.contains(part.max() - Vec2(1, 1)));
    }
    EXPECT_FALSE(previous.overlaps(start) || start.overlaps(next));
    EXPECT_LE(pad.describeLabel->shownSize().y, box(pad.describeLabel->node()).height);
    // And it has a way back to the list.
    window->findDeep("CloseButton")->get<Button>()->onClick();
    runFrames(1);
    EXPECT_FALSE(pad.node()->activeInHierarchy());
    // The campaign list is closed before the packs open, so that the second check measures a
    // screen with one list on it.
    menu.CloseCampaignMenu();
    menu.OpenChunkPackMenu();
    check(menu.chunkPackMenu, menu.chunkPackBrowser, menu.chunkPackBrowserContent, "Backstreets");
}

/// A built-in campaign started from the phone's title leads to the character select of its run.
TEST_F(GameTest, ABuiltInCampaignStartedFromThePhonesTitleOpensItsCharacterSelect) {
    startOnTitle({.edition = Edition::Phone});
    MenuGUI& menu = *gc->menuGUI;
    menu.OpenCampaignMenu();
    runFrames(3);
    // Collecting starts just before the button is pressed, so errors logged while the title opened
    // are not held against the start.
    LoggedErrors errors;
    menu.PressedStartSelectedCampaignMenu();
    // The start loads a new game, during which gc or its GUI may be missing, so each pointer is
    // tested before the next is read.
    ASSERT_TRUE(
        runUntil([] { return gc && gc->loadComplete && gc->mainGUI && gc->mainGUI->openedCharacterSelect; }, 30s));
    // Errors may still come after the character select has opened, and these two seconds give them
    // time to be logged.
    runFor(2s);
    // The message is built only when the check fails, so the first error is not read from an empty
    // list.
    EXPECT_TRUE(errors.errors.empty()) << errors.errors[0];
}

TEST_F(GameTest, TheChinesePadsStartButtonReadsChinese) {
    startGame({.edition = Edition::Phone, .chinese = true});
    const Ref<CustomGameInfoPad> pad = instantiate("CustomGameInfoPad")->get<CustomGameInfoPad>();
    pad->SetInfo("NightShift", CustomGameType::CampaignData, 0);
    runFrames(1);
    EXPECT_EQ(pad->node()->findDeep("StartButton")->find("Text")->get<Label>()->text, "游玩");
    EXPECT_EQ(pad->nameLabel->text, "夜班") << "the map's own name in the edition's language";
    EXPECT_EQ(pad->describeLabel->text, "三层酒吧、当铺和窝棚，人人都在赶时间。");
}

}  // namespace
}  // namespace gorvanth

namespace gorvanth {
namespace {

class CustomMapsInTheEditor : public LevelEditorContainers {
protected:
    // Replaces the base fixture's start with one that asks for both the phone edition and the
    // editor, and so has to set the editor pointer itself.
    void SetUp() override {
        startGame({.edition = Edition::Phone, .editor = true});
        editor = gc->levelEditor;
        runFrames(2);
    }
};

TEST_F(CustomMapsInTheEditor, OnThePhoneAPlayersOwnPackJoinsTheCampaignFromItsFile) {
    // One readable pack and one folder whose .dat file holds plain text: the list has to take the
    // first and pass over the second without giving up.
    writePackFolder("Mine", "Mine");
    engine::makeFolder(root() + "/ChunkPacks/Broken");
    engine::writeFile(root() + "/ChunkPacks/Broken/Broken.dat", "not a pack");
    // The helper's own ASSERTs would end only the helper. This wrapper stops the test as well,
    // before it goes on with a load menu in an unknown state.
    ASSERT_NO_FATAL_FAILURE(expectOnlyTheReadablePackJoins("Mine", "Broken"));

    editor->DeactivateLoadMenu();
    // Without a Steam login the submission answers with a notification.
    editor->OpenWorkshopSubmission();
    EXPECT_EQ(editor->notificationText->text, gc->nameDB->GetName("NotLoggedIntoSteam", "Interface"));
}

}  // namespace
}  // namespace gorvanth
