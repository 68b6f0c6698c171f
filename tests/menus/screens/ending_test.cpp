// The end of a run: the record of how the mayor lost office, the speech with and without a crowd, the dark end, and
// the speech online.
#include "menus/screens/ending.h"

#include <regex>

#include "core/session_data_big.h"
#include "effects/status_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/window/screen.h"
#include "hud/main_gui.h"
#include "hud/maingui/hud_layout.h"
#include "hud/widgets/dialogue_box.h"
#include "hud/widgets/talk_text.h"
#include "input/touch/mobile_controller_manager.h"
#include "menus/screens/credits_list.h"
#include "net/object_mult_agent.h"
#include "platform/services_link.h"
#include "progression/unlocks.h"
#include "save/save_game.h"
#include "support/game_test.h"
#include "support/lan_host_test.h"
#include "support/services_process.h"
#include "support/wall_clock.h"
#include "text/name_db.h"
#include "tutorial/cinematics.h"
#include "world/objects/machines/podium.h"

namespace gorvanth {
namespace {

class EndingTest : public GameTest {
protected:
    static Ending& ending() { return *gc->ending; }

    /// Reads the dialogue box's lines as the cinematic's player does, clicking on to the next once each is typed out,
    /// until the credits show.
    List<std::string> readLines() {
        List<std::string> lines;
        for (int frame = 0; frame < 60 * 120 && ending().endingState < 2; ++frame) {
            const Ref<DialogueBox> box = gc->mainGUI->dialogueBoxScript;
            const bool waiting =
                box && box->IsShowing() && !box->writingText && !box->finished && !box->TextFully().empty();
            if (waiting) {
                lines.add(box->TextFully());
                mouseButton(0, true);
                runFrames(1);
                mouseButton(0, false);
            }
            runFrames(1);
        }
        return lines;
    }

    static List<std::string> texts(std::initializer_list<const char*> keys) {
        List<std::string> shown;
        for (const char* key : keys) {
            shown.add(gc->nameDB->GetName(key, "Dialogue"));
        }
        return shown;
    }

    Ref<Agent> speakAtPodium(std::string character, StartOptions options = {}) {
        const Ref<Agent> player = startInArena(std::move(character), std::move(options));
        spawnObject("Podium", at(0, 4));
        place(player, at(0, 3));
        return player;
    }
};

TEST_F(EndingTest, TheMayorsTurnoverKeepsTheDeedThatTookTheHatOverTheMayorsFate) {
    const struct {
        const char* first;
        const char* then;
        const char* kept;
    } rows[] = {
        {"StoleHat", "Dead", "StoleHat"},
        {"Dead", "BoughtHat", "BoughtHat"},
        {"Zombified", "Dead", "Zombified"},
        {"Dead", "Zombified", "Zombified"},
        {"WonElection", "Zombified", "WonElection"},
        {"WonElection", "Enslaved", "Enslaved"},
        {"StoleHat", "KnockedOut", "StoleHat"},
        {"Dead", "PlayedEvidence", ""},
        {"Dead", "NoSuchReason", ""},
    };
    startInArena("Soldier", {.players = 2});
    for (const auto& row : rows) {
        ending().SetMayorTurnover("");
        ending().SetMayorTurnover(row.first);
        ending().SetMayorTurnover(row.then);
        for (const Ref<Agent> player : gc->playerAgentList) {
            EXPECT_EQ(Ending::TurnoverName(player->oma->mayorTurnover()), row.kept)
                << row.first << " then " << row.then << ", player " << player->isPlayer;
        }
    }
}

TEST_F(EndingTest, ACrowdGathersBelowThePodiumListensToTheSpeechAndDancesBeforeTheCredits) {
    const Ref<Agent> player = speakAtPodium("Soldier");
    List<Ref<Agent>> people;
    for (int i = 0; i < 4; ++i) {
        people.add(spawnAgent("SlumDweller", at(static_cast<float>(i * 2 - 3), -4)));
    }
    ending().SetMayorTurnover("StoleHat");
    ending().setEnabled(true);
    ending().StartCinematics(player);
    EXPECT_EQ(ending().endingState, 1);
    EXPECT_EQ(ending().winnerAgent, player);
    EXPECT_EQ(gc->cinematics->currentCinematic, "Ending");
    ASSERT_TRUE(runUntil([] { return ending().crowdAgentsListening.size() >= 3; }, 25s)) << "the crowd came";
    for (const Ref<Agent> listener : ending().crowdAgentsListening) {
        EXPECT_EQ(listener->oma->endingCrowdAgent(), 2);
        const Vec3 spot = listener->podiumPos;
        const Vec3 podium = gc->objectRealList.last()->node()->position();
        EXPECT_LE(std::abs(spot.x - podium.x), 2.01F);
        EXPECT_LE(spot.y, podium.y - 0.99F) << "the crowd stands below the podium";
    }
    const List<std::string> lines = readLines();
    EXPECT_EQ(lines, texts({"EndingStoleHat", "EndingDialog1", "EndingDialog2", "EndingDialog3", "EndingDialog4",
                            "EndingDialog5", "EndingDialog6", "EndingDialog7"}));
    EXPECT_TRUE(ending().readyForDancing);
    EXPECT_EQ(ending().endingState, 2);
    EXPECT_TRUE(gc->mainGUI->openedCreditsList);
    int dancing = 0;
    for (const Ref<Agent> listener : ending().crowdAgentsListening) {
        dancing += listener->dancing() ? 1 : 0;
    }
    EXPECT_GE(dancing, 1) << "the crowd dances to the end";
}

TEST_F(EndingTest, WithNobodyNearTheSpeechEndsAloneWithoutDancing) {
    const Ref<Agent> player = speakAtPodium("Soldier");
    ending().setEnabled(true);
    ending().StartCinematics(player);
    const List<std::string> lines = readLines();
    EXPECT_EQ(lines, texts({"EndingDialog2", "EndingDialog3", "EndingDialog4", "EndingDialog5", "EndingDialog6",
                            "EndingDialog7", "EndingNoOneNearby2"}));
    EXPECT_TRUE(ending().crowdAgents.empty());
    EXPECT_FALSE(ending().readyForDancing);
    EXPECT_EQ(ending().endingState, 2);
}

TEST_F(EndingTest, TheDarkEndBlacksOutTheScreenTellsFiveLinesAndUnlocksItself) {
    const Ref<Agent> player = startInArena("Soldier");
    ending().setEnabled(true);
    ending().StartCinematics2(player);
    EXPECT_TRUE(ending().badEnding);
    runFrames(3);
    const Ref<Node> cover = gc->mainGUI->fader2;
    ASSERT_TRUE(cover);
    EXPECT_FLOAT_EQ(cover->get<CanvasGroup>()->alpha, 1);
    const List<std::string> lines = readLines();
    EXPECT_EQ(lines, texts({"HatGoneEndingDialog1", "HatGoneEndingDialog2", "HatGoneEndingDialog3",
                            "HatGoneEndingDialog4", "HatGoneEndingDialog5"}));
    EXPECT_TRUE(gc->unlocks->IsUnlocked("BadEnding", "Extra"));
    EXPECT_EQ(ending().endingState, 2);
    EXPECT_FALSE(ending().readyForDancing) << "the dark end has no dancing";
}

/// Light pixels inside the label's rectangle on the screen: the words of a light text over a dark ground.
int lightPixelsOf(const Ref<Label>& text) {
    const engine::Texture picture = engine::Renderer::capture();
    const Rect area = text->node()->get<RectNode>()->screenRect();
    int light = 0;
    for (int x = std::max(0, toInt(area.x)); x < std::min(engine::Screen::width(), toInt(area.max().x)); x += 2) {
        for (int y = std::max(0, toInt(area.y)); y < std::min(engine::Screen::height(), toInt(area.max().y)); y += 2) {
            light += picture.pixel(x, engine::Screen::height() - 1 - y).g > 120 ? 1 : 0;
        }
    }
    return light;
}

// The dark end's black hides the floor, but its lines and the credits after them stand over it, in both editions.
TEST_F(EndingTest, TheDarkEndsLinesAndCreditsAreSeenOverItsBlack) {
    for (const Edition edition : {Edition::Desktop, Edition::Phone}) {
        SCOPED_TRACE(edition == Edition::Phone ? "phone" : "desktop");
        const Ref<Agent> player = startInArena("Soldier", {.edition = edition});
        ending().setEnabled(true);
        ending().StartCinematics2(player);
        int seen = 0;
        for (int frame = 0; frame < 60 * 120 && ending().endingState < 2; ++frame) {
            const Ref<DialogueBox> box = gc->mainGUI->dialogueBoxScript;
            if (box && box->IsShowing() && !box->writingText && !box->finished && !box->TextFully().empty()) {
                EXPECT_GT(lightPixelsOf(box->myText), 50) << box->TextFully();
                ++seen;
                mouseButton(0, true);
                runFrames(1);
                mouseButton(0, false);
            }
            runFrames(1);
        }
        EXPECT_EQ(seen, 5);
        ASSERT_EQ(ending().endingState, 2);
        runFor(8s);
        const Ref<Label> credits = gc->mainGUI->creditsListScript->myText;
        ASSERT_TRUE(gc->mainGUI->creditsListScript->rollingCredits);
        EXPECT_GT(lightPixelsOf(credits), 50) << "the credits roll over the black";
        // Once they have rolled, the new game's black of the giant bomb covers the panels again.
        ASSERT_TRUE(runUntil([] { return gc->levelType == "HomeBase" && levelIsPlayable(); }, 400s));
        EXPECT_EQ(gc->mainGUI->fader2->get<Canvas>()->sortingOrder, hud_order::kFader);
    }
}

// The dark end lets the speech's track run out and closes on its jingle, but it never dances, so the credits have no
// music of their own; with the music off it plays none at all. A console keeps its saved run.
TEST_F(EndingTest, TheDarkEndRollsTheCreditsWithoutTheirMusicAndAConsoleKeepsItsSavedRun) {
    const struct {
        bool music;
        bool console;
    } rows[] = {{.music = true, .console = false}, {.music = false, .console = true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.music ? "music on" : "music off");
        const Ref<Agent> player = startInArena("Soldier");
        gc->sessionDataBig->musicOn = row.music;
        gc->consoleVersion = row.console;
        ending().setEnabled(true);
        ending().StartCinematics2(player);
        EXPECT_EQ(gc->saveGame->invalidating, !row.console) << "a finished run cannot be continued";
        readLines();
        ASSERT_EQ(ending().endingState, 2);
        EXPECT_EQ(ending().startedEndingMusic, row.music);
        EXPECT_FALSE(ending().endingMusic);
        runFor(3s);
        const AudioClip* credits = gc->sessionDataBig->musicTrackDic.getOr("Credits", nullptr);
        ASSERT_TRUE(credits);
        EXPECT_FALSE(gc->musicPlayer->clip == credits && gc->musicPlayer->isPlaying());
    }
}

// Declaring the credits over finishes the floor for every local player the game seats, and for nobody else.
TEST_F(EndingTest, FinishedCreditsFinishTheFloorForEachSeatedPlayer) {
    for (const int players : {1, 2, 3, 4}) {
        SCOPED_TRACE(players);
        startGame({.character = "Soldier", .floor = 1, .players = players});
        ASSERT_TRUE(gc->exitPoint);
        ending().CreditsFinished();
        EXPECT_EQ(ending().endingState, 3);
        for (int number = 1; number <= 4; ++number) {
            const Ref<MainGUI> gui = gc->mainGUIOf(number);
            const Ref<Agent> player = gui ? gui->agent : Ref<Agent>();
            EXPECT_EQ(player && player->finishedLevelImmediate, number <= players) << "player " << number;
        }
    }
}

TEST_F(EndingTest, ThePhonesCreditsReportTheFinishedGameOnceWithNoStartRecorded) {
    const Ref<Agent> player = speakAtPodium("Soldier", {.edition = Edition::Phone});
    ending().setEnabled(true);
    ending().StartCinematics(player);
    readLines();
    const std::string file = ServicesLink::embeddedFolder() + "/analytics.log";
    ASSERT_TRUE(runFramesUntil([&] { return !writtenLines(file).empty(); }));
    const List<std::string> lines = writtenLines(file);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(
        std::regex_match(lines[0], std::regex(R"(\{"eventName":"finish_game","match_id":"battle_[-0-9 :]+_[0-9]*",)"
                                              R"("character_id":"Soldier","player_number":"1",)"
                                              R"("clear_time":"-1","mode_type":"battle"\})")))
        << lines[0];
}

// On the phone the speech's lines stand at the foot of the screen, where a floor's interact button stands; the
// button stays up through the scene, beside the box and on the screen, and is back at its place once the box is down.
TEST_F(EndingTest, OnThePhoneTheInteractButtonStandsBesideTheSpeechesLinesAndGoesBackAfterThem) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        const Ref<Agent> player = speakAtPodium("Soldier", {.edition = Edition::Phone, .chinese = chinese});
        const Ref<Node> interact = MobileControllerManager::Instance()->node()->findDeep("ButtonInteract");
        ASSERT_TRUE(interact);
        runFor(1s);
        const Rect atItsPlace = interact->get<RectNode>()->screenRect();
        ending().SetMayorTurnover("StoleHat");
        ending().setEnabled(true);
        ending().StartCinematics(player);
        const Ref<DialogueBox> box = gc->mainGUI->dialogueBoxScript;
        ASSERT_TRUE(runUntil([box] { return box && box->IsShowing() && !box->writingText; }, 30s));
        runFor(1s);
        const Rect lines = gc->mainGUI->dialogueBox->get<RectNode>()->screenRect();
        ASSERT_TRUE(lines.overlaps(atItsPlace)) << "the box stands where the button would";
        ASSERT_TRUE(interact->activeInHierarchy());
        const Rect beside = interact->get<RectNode>()->screenRect();
        EXPECT_FALSE(beside.overlaps(lines)) << "the button covers the box's words";
        EXPECT_GE(beside.x, lines.max().x);
        EXPECT_LE(beside.max().x, static_cast<float>(Screen::width())) << "the button left the screen";
        readLines();
        ASSERT_TRUE(runUntil([box] { return !box->IsShowing(); }, 10s));
        runFrames(2);
        EXPECT_EQ(interact->get<RectNode>()->screenRect(), atItsPlace);
    }
}

// The bouncer calls on the band two lines into the speech: a musician hired by then answers, though none stood there
// when the speech began.
TEST_F(EndingTest, TheBouncersBandAnswersWhenItsTurnComesWhoeverPlaysForHimByThen) {
    const Ref<Agent> player = speakAtPodium("Bouncer");
    for (int i = 0; i < 4; ++i) {
        spawnAgent("SlumDweller", at(static_cast<float>(i * 2 - 3), -4));
    }
    ending().setEnabled(true);
    ending().StartCinematics(player);
    const auto says = [](const Ref<Agent>& agent, std::string_view key) {
        return agent && agent->hasTalkText && agent->talkText && agent->talkText->TextString() == lineOf(agent, key);
    };
    ASSERT_TRUE(runUntil([&] { return says(player, "Win2"); }, 40s)) << "the speech began";
    const Ref<Agent> musician = spawnAgent("Musician", at(2, 3));
    musician->employer = player;
    EXPECT_TRUE(runUntil([&] { return says(musician, "Win1"); }, 15s)) << "the band answers";
}

// A winner promoted by its big quest speaks the lines of the character it came from; the cop and the hobo take their
// new names back after the speech, the guard keeps the old one.
TEST_F(EndingTest, APromotedWinnerSpeaksAsTheCharacterItCameFrom) {
    const struct {
        const char* character;
        const char* promoted;
        const char* speaksAs;
        const char* after;
    } rows[] = {
        {"Cop", "Cop2", "Cop", "Cop2"},
        {"Guard", "Guard2", "Guard", "Guard"},
        {"Hobo", "UpperCruster", "Hobo", "UpperCruster"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.promoted);
        const Ref<Agent> player = speakAtPodium(row.character);
        player->setAgentName(row.promoted);
        for (int i = 0; i < 4; ++i) {
            spawnAgent("SlumDweller", at(static_cast<float>(i * 2 - 3), -4));
        }
        ending().setEnabled(true);
        ending().StartCinematics(player);
        const std::string last = gc->nameDB->GetName(std::string(row.speaksAs) + "_Win4", "Dialogue");
        ASSERT_FALSE(last.starts_with("E_"));
        const auto saysLast = [&] {
            return player->hasTalkText && player->talkText && player->talkText->TextString() == last;
        };
        ASSERT_TRUE(runUntil(saysLast, 60s)) << "the last line of the speech";
        EXPECT_EQ(player->agentName(), row.speaksAs) << "during the speech";
        readLines();
        EXPECT_EQ(ending().endingState, 2);
        EXPECT_EQ(player->agentName(), row.after) << "after the speech";
    }
}

// A gorilla that nobody understands waits 3 s after its first grunt while the crowd wonders; with a translator it is
// understood, and its second line says so.
TEST_F(EndingTest, TheGorillasCrowdWondersUnlessItCarriesATranslator) {
    for (const bool translator : {false, true}) {
        SCOPED_TRACE(translator ? "with a translator" : "without");
        const Ref<Agent> player = speakAtPodium("Gorilla");
        ASSERT_TRUE(player->statusEffects->hasTrait("CantSpeakEnglish"));
        if (translator) {
            give(player, "Translator");
        }
        List<Ref<Agent>> crowd;
        for (int i = 0; i < 4; ++i) {
            crowd.add(spawnAgent("SlumDweller", at(static_cast<float>(i * 2 - 3), -4)));
        }
        ending().setEnabled(true);
        ending().StartCinematics(player);
        const auto says = [](const Ref<Agent>& agent, const std::string& text) {
            return agent && agent->hasTalkText && agent->talkText && agent->talkText->TextString() == text;
        };
        const std::string grunt = gc->nameDB->GetName("Gorilla_Win1", "Dialogue");
        ASSERT_TRUE(runUntil([&] { return says(player, grunt); }, 40s)) << "the speech began";
        const std::string wondering = lineOf(crowd[0], "QuestionMarks");
        const auto crowdWonders = [&] {
            for (const Ref<Agent>& person : crowd) {
                if (says(person, wondering)) {
                    return true;
                }
            }
            return false;
        };
        const std::string second = gc->nameDB->GetName(translator ? "Gorilla_Win5" : "Gorilla_Win2", "Dialogue");
        bool wondered = false;
        const float began = Time::time();
        ASSERT_TRUE(runUntil(
            [&] {
                wondered = wondered || crowdWonders();
                return says(player, second);
            },
            20s))
            << "the second line";
        EXPECT_EQ(wondered, !translator);
        EXPECT_NEAR(Time::time() - began, translator ? 4.5F + 5.5F : 3 + 3, 0.2F);
    }
}

// The ending online: the host starts it, a guest in a process of its own plays its own copy with the crowd that the
// host gathered, and when the winner's game dies the host gives up the speech and rolls the credits.
class EndingOnline : public LanHostTest {};

TEST_F(EndingOnline, AGuestPlaysItsOwnCopyWithTheHostsCrowdAndALostWinnerLeavesTheHostTheCredits) {
    const Ref<Agent> host = startGame({.character = "Hobo", .seed = "speech", .hostLan = 0, .playerName = "Hostess"});
    ASSERT_TRUE(host);
    games.start("Ana", joiningHere("Ana", "9000"));
    ASSERT_TRUE(arrives(2));
    const Ref<Agent> ana = playerOfColour(2);
    const Vec2 podium = host->tr->position().xy() + Vec2(0, 1);
    const Ref<ObjectReal> stand = spawnObject("Podium", podium);
    for (int i = 0; i < 4; ++i) {
        spawnAgent("SlumDweller", podium + Vec2(static_cast<float>(i) - 1.5F, -4));
    }
    runFor(1s);
    // Ana speaks with the hat: her game asks the host, which runs the podium's action for her.
    give(ana, "MayorHat");
    stand->ObjectAction("MakeSpeech", "", 0, ana, {});
    ASSERT_EQ(gc->ending->winnerAgent, ana);

    // The guest logs its crowd once it has waited for it: the agents that the host's synchronised roles named.
    const std::regex speech(R"(EndingCinematic 2 \d+ - Soldier - (\d+) - )");
    std::smatch found;
    std::string text;
    const bool spoke = runFramesUntil(
        [&] {
            text = games.log("Ana");
            return std::regex_search(text, found, speech);
        },
        wallClockLimit(60s));
    ASSERT_TRUE(spoke) << "the guest never came to the speech";
    EXPECT_GE(std::stoi(found[1].str()), 3) << "the guest knows the crowd that the host gathered";
    EXPECT_NE(text.find("StartCinematics"), std::string::npos);

    games.killNow("Ana");
    ASSERT_TRUE(leaves(2));
    EXPECT_TRUE(runUntil([] { return gc->mainGUI->openedCreditsList; }, 40s))
        << "the speech music ends and the credits roll without the winner";
    EXPECT_EQ(gc->ending->endingState, 1) << "a lost winner does not count as a speech made";
    EXPECT_TRUE(gc->ending->readyForDancing);
}

}  // namespace
}  // namespace gorvanth
