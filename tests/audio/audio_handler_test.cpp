// Sounds and music in the running game.
#include "audio/audio_handler.h"

#include "agents/agent.h"
#include "audio/audio_tables.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/io/files.h"
#include "engine/scene/time.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

// Plays sounds by name on agents in a running arena and checks what the audio handler makes of
// each call: refused, started, followed up, faded, paused or stopped. A sound shows in three
// places that have to agree: the controller's list of sound helpers, the audio source of each
// helper, and the handler's list of names playing. Much of the behaviour depends on frames, so the
// frames run between calls are part of what is tested. Several tests change switches on the shared
// controller and set them back before they end.
class AudioHandlerTest : public GameTest {
protected:
    AudioHandlerTest() {
        player = startInArena();
        audio = gc->audioHandler;
        // Full settings make the squared factor 1, so a test that sets no volume of its own hears
        // the base volumes.
        gc->SFXVolume = 100;
        gc->musicVolume = 100;
    }

    static List<Ref<SoundHelper>> playing(std::string_view clipName) {
        List<Ref<SoundHelper>> found;
        // Counts helpers by clip name on whatever object they play, and includes those still
        // fading out. Empty entries are passed over.
        for (const Ref<SoundHelper> helper : gc->soundHelperList) {
            if (helper && helper->clipName == clipName) {
                found.add(helper);
            }
        }
        return found;
    }

    Ref<Agent> player;
    Ref<AudioHandler> audio;
};

TEST_F(AudioHandlerTest, TheVolumeIsTheBaseVolumeTimesTheSettingSquared) {
    struct Row {
        std::string_view name;
        float effects;
        float music;
        float volume;
    };
    // The rows separate the two settings. UseWalkieTalkie at half effects gives 0.5 squared times
    // a base of 0.64, which is 0.16. SpeechEnding follows the music setting: 0.8 squared is 0.64,
    // whatever the effects are at. DoorOpen stays at 1 with the music at zero, and Countdown shows
    // its bare base, 0.49.
    for (const Row& row : {Row{"UseWalkieTalkie", 50, 100, 0.16f}, Row{"SpeechEnding", 50, 80, 0.64f},
                           Row{"DoorOpen", 100, 0, 1}, Row{"Countdown", 100, 100, 0.49f}}) {
        SCOPED_TRACE(row.name);
        gc->SFXVolume = row.effects;
        gc->musicVolume = row.music;
        audio->Play(player, std::string(row.name));
        ASSERT_EQ(playing(row.name).size(), 1);
        EXPECT_NEAR(playing(row.name)[0]->audioSource->volume, row.volume, 0.001f);
    }
    gc->SFXVolume = 50;
    gc->musicVolume = 90;
    // No frame has passed, so the sounds of the rows still play and must be rescaled in place: 0.5
    // squared for the door, 0.9 squared for the speech.
    audio->ChangeAllSoundVolumes();
    EXPECT_NEAR(playing("DoorOpen")[0]->audioSource->volume, 0.25f, 0.001f);
    EXPECT_NEAR(playing("SpeechEnding")[0]->audioSource->volume, 0.81f, 0.001f);
}

// The flamethrower's own firing needs parts of the game that are not there yet, so this holds it as the gun does:
// each frame it starts the first sound unless the first or the loop plays, and letting go fades both.
TEST_F(AudioHandlerTest, AHeldFlamethrowerStartsThenLoopsAndEndsWhenLetGo) {
    const auto hold = [&](Duration time) {
        // Rounding matters because 0.1 times 60 can fall just short of 6 in floats, and cutting it
        // off would lose a frame.
        for (int frame = 0; frame < roundToInt(time.count() * 60); ++frame) {
            if (!audio->IsPlaying(player, "FlamethrowerFire") && !audio->IsPlaying(player, "FlamethrowerLoop")) {
                audio->Play(player, "FlamethrowerFire");
            }
            runFrames(1);
        }
    };
    hold(0.1s);
    EXPECT_TRUE(audio->IsPlaying(player, "FlamethrowerFire"));
    EXPECT_FALSE(audio->IsPlaying(player, "FlamethrowerLoop"));
    // The lambda never plays the loop itself, so a loop heard after this can only be the follow-up
    // of the first sound.
    hold(0.5s);
    EXPECT_FALSE(audio->IsPlaying(player, "FlamethrowerFire"));
    EXPECT_TRUE(audio->IsPlaying(player, "FlamethrowerLoop"));
    hold(3s);
    EXPECT_TRUE(audio->IsPlaying(player, "FlamethrowerLoop"));
    // After three more seconds there is still one helper, so the loop neither ran out nor piled
    // up.
    EXPECT_EQ(playing("FlamethrowerLoop").size(), 1);
    audio->Fade(player, "FlamethrowerFire");
    // Fading the loop silences it at once and starts its end sound in the same call; no frame is
    // needed in between.
    audio->Fade(player, "FlamethrowerLoop");
    EXPECT_FALSE(audio->IsPlaying(player, "FlamethrowerLoop"));
    EXPECT_TRUE(audio->IsPlaying(player, "FlamethrowerEnd"));
    runFor(1s);
    EXPECT_FALSE(audio->IsPlaying(player, "FlamethrowerEnd"));
    EXPECT_TRUE(audio->soundsPlaying.empty());
}

TEST_F(AudioHandlerTest, ANameSoundsOnceAFrameUnlessItCarriesFartherOrNearer) {
    const Ref<Agent> other = spawnAgent("Cop", at(3));
    audio->Play(player, "MeleeHitAgentSmall");
    audio->Play(other, "MeleeHitAgentSmall");
    audio->Play(player, "FireConstant");
    audio->Play(other, "FireConstant");
    // Two agents in one frame give a single MeleeHitAgentSmall but two of FireConstant, so the
    // limit goes by name and not by object, and some names are exempt.
    EXPECT_EQ(playing("MeleeHitAgentSmall").size(), 1);
    EXPECT_EQ(playing("FireConstant").size(), 2);
    // One frame is enough to lift the limit; the next hit then sounds beside the first, which
    // still plays.
    runFrames(1);
    audio->Play(other, "MeleeHitAgentSmall");
    EXPECT_EQ(playing("MeleeHitAgentSmall").size(), 2);
    // A name held back for the frame does not sound at all.
    audio->preventPlaying.add("SelectItem");
    audio->Play(player, "SelectItem");
    EXPECT_TRUE(playing("SelectItem").empty());
}

TEST_F(AudioHandlerTest, GuardsComeBeforeSideEffectsWhichComeBeforeTheRefusals) {
    audio->Play(player, "BloodSuck");
    audio->Play(player, "BloodSuck");
    // The second call is refused as a sound, yet its blood is counted: two calls at 4 each make 8,
    // with one helper.
    EXPECT_EQ(player->bloodTaken, 8);
    EXPECT_EQ(playing("BloodSuck").size(), 1);
    gc->SFXOn = false;
    // With effects switched off the call ends before its side effect, so the count stays at 8.
    audio->Play(player, "BloodSuck");
    EXPECT_EQ(player->bloodTaken, 8);
    gc->SFXOn = true;
    gc->levelEnded = true;
    // An ended level silences even PlayMust.
    audio->PlayMust(player, "OpenMenu");
    EXPECT_TRUE(playing("OpenMenu").empty());
    gc->levelEnded = false;
    gc->loadCompleteReally = false;
    // While loading is unfinished, Play is refused but PlayMust, called next, gets through. That
    // is the difference between the two that callers rely on.
    audio->Play(player, "OpenMenu");
    EXPECT_TRUE(playing("OpenMenu").empty());
    audio->PlayMust(player, "OpenMenu");
    EXPECT_EQ(playing("OpenMenu").size(), 1);
    gc->loadCompleteReally = true;
}

TEST_F(AudioHandlerTest, ARepeatedKnockWaitsAndASameSoundIsRefusedUntilItFades) {
    audio->Play(player, "DoorKnock");
    runFor(0.2s);
    audio->Play(player, "DoorKnock");
    EXPECT_EQ(playing("DoorKnock").size(), 1);
    // The third knock comes 0.4 s after the first but only 0.2 s after the refused one. That it
    // sounds shows that a refused knock does not start the wait anew.
    runFor(0.2s);
    audio->Play(player, "DoorKnock");
    EXPECT_TRUE(audio->JustStartedPlaying(player, "DoorKnock"));

    audio->Play(player, "QuestFail");
    runFrames(1);
    audio->Play(player, "QuestFail");
    EXPECT_EQ(playing("QuestFail").size(), 1);
    // Once the old sound is fading, the same name may start again on the same object. The count of
    // two below is the fading helper and the new one.
    audio->Fade(player, "QuestFail");
    runFrames(1);
    audio->Play(player, "QuestFail");
    EXPECT_EQ(playing("QuestFail").size(), 2);
}

TEST_F(AudioHandlerTest, StoppingAndFadingEndSoundsAndTheirFollowUps) {
    const Ref<Agent> other = spawnAgent("Cop", at(3));
    audio->Play(other, "TVAmbience");
    runFrames(1);
    audio->Fade(other, "TVAmbience");
    const float before = playing("TVAmbience")[0]->audioSource->volume;
    // The fade runs over several frames: after five the helper is still there but quieter, after
    // eleven it is gone and its name is off the list.
    runFrames(5);
    ASSERT_EQ(playing("TVAmbience").size(), 1);
    EXPECT_LT(playing("TVAmbience")[0]->audioSource->volume, before);
    runFrames(6);
    EXPECT_TRUE(playing("TVAmbience").empty());
    EXPECT_FALSE(audio->soundsPlaying.contains("TVAmbience"));

    // A loop with an end stops at once and starts the end; a fading one ends without it.
    audio->Play(other, "WaterCannonLoop");
    audio->Fade(other, "WaterCannonLoop");
    EXPECT_FALSE(audio->IsPlaying(other, "WaterCannonLoop"));
    EXPECT_TRUE(audio->IsPlaying(other, "WaterCannonEnd"));
    runFrames(1);
    audio->Play(other, "FlamethrowerLoop");
    // Setting the field directly puts the loop into its fading state without going through Fade,
    // which would start the end sound itself.
    playing("FlamethrowerLoop")[0]->fadeOut = 2;
    audio->Stop(other, "FlamethrowerLoop");
    EXPECT_FALSE(audio->IsPlaying(other, "FlamethrowerEnd"));

    audio->Play(player, "LevelUp");
    audio->Play(other, "GeneratorAmbience");
    audio->Play(other, "ComputerAmbience");
    // LevelUp is spared, while both ambiences and the water cannon's end sound go at once. The
    // helper list and the name list are checked together, since a name left behind would claim a
    // sound that is gone.
    audio->StopAllSounds();
    EXPECT_EQ(gc->soundHelperList.size(), 1);
    EXPECT_TRUE(audio->IsPlaying(player, "LevelUp"));
    ASSERT_EQ(audio->soundsPlaying.size(), 1);
    EXPECT_EQ(audio->soundsPlaying[0], "LevelUp");
}

TEST_F(AudioHandlerTest, PausingSparesTheInterfaceAndStopsWhatFades) {
    audio->Play(player, "BuyItem");
    audio->Play(player, "GeneratorAmbience");
    audio->Play(player, "TVAmbience");
    // A sound on its way out is stopped by the pause instead of being held, so it does not come
    // back on resuming.
    audio->Fade(player, "TVAmbience");
    audio->PauseAllSounds();
    EXPECT_TRUE(playing("BuyItem")[0]->audioSource->isPlaying());
    EXPECT_TRUE(playing("GeneratorAmbience")[0]->audioSource->isPaused());
    EXPECT_TRUE(playing("TVAmbience").empty());
    audio->UnPauseAllSounds();
    EXPECT_TRUE(playing("GeneratorAmbience")[0]->audioSource->isPlaying());
}

// Stopping a fading sound ends the others of its name on its object too, some of them earlier in the list.
TEST_F(AudioHandlerTest, APauseThatStopsAFadingSoundStillPausesEveryOtherSound) {
    const Ref<Agent> other = spawnAgent("Cop", at(3));
    audio->Play(player, "DoorOpen");
    // Lets the second DoorOpen past the limit of one sound per name and frame.
    runFrames(1);
    audio->Play(player, "DoorOpen");
    audio->Play(other, "GeneratorAmbience");
    const List<Ref<SoundHelper>> doors = playing("DoorOpen");
    ASSERT_EQ(doors.size(), 2);
    // Picks whichever door sound stands later in the controller's list and marks it as fading; a
    // fadeOut of 0 already counts. Stopping it also removes the earlier one, which shifts the
    // entries during the pause. A walk by plain index could then step over the generator, which is
    // what the checks below look for.
    doors[gc->soundHelperList.indexOf(doors[0]) < gc->soundHelperList.indexOf(doors[1]) ? 1 : 0]->fadeOut = 0;
    audio->PauseAllSounds();
    EXPECT_TRUE(playing("DoorOpen").empty());
    ASSERT_EQ(playing("GeneratorAmbience").size(), 1);
    EXPECT_TRUE(playing("GeneratorAmbience")[0]->audioSource->isPaused());
    audio->UnPauseAllSounds();
}

TEST_F(AudioHandlerTest, HalfSpeedSlowMotionTakesShortStepsAndLowersPositionalSoundsButAPauseStillStopsTime) {
    const Ref<Agent> other = spawnAgent("Thief", at(2));
    runFrames(2);
    audio->Play(other, "GeneratorAmbience");
    audio->Play(other, "AgentAlert");
    const Ref<SoundHelper> lowered = playing("GeneratorAmbience")[0];
    const Ref<SoundHelper> exempt = playing("AgentAlert")[0];
    // The two sounds are chosen for their flags, and the test means nothing if the tables change
    // them: the first must be open to slowing, the second exempt.
    ASSERT_FALSE(lowered->noSlowdown || lowered->twoDSound);
    ASSERT_TRUE(exempt->noSlowdown);
    const float normalStep = Time::fixedDeltaTime();

    // Asks for half speed for one second of game time.
    gc->start(gc->SetSecondaryTimeScale(0.5f, 1), "SetSecondaryTimeScale");
    runFrames(1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.01f);
    // The pitch is taken from originalPitch and not from the current pitch, so repeated updates do
    // not lower it further.
    EXPECT_FLOAT_EQ(lowered->audioSource->pitch, lowered->originalPitch * 0.5f);
    EXPECT_FLOAT_EQ(exempt->audioSource->pitch, exempt->originalPitch);
    // A sound that starts during slow motion must come up lowered already, without waiting for a
    // later change of speed.
    audio->Play(other, "DoorOpen");
    const Ref<SoundHelper> startedSlowed = playing("DoorOpen")[0];
    EXPECT_FLOAT_EQ(startedSlowed->audioSource->pitch, startedSlowed->originalPitch * 0.5f);

    gc->SetTimeScaleZero();
    runFrames(1);
    EXPECT_EQ(Time::timeScale(), 0);
    // Ends the pause but not the slow motion, whose remaining time did not run while time stood
    // still.
    gc->mainTimeScale = gc->selectedTimeScale;
    // A second of slowed game time is two on the clock.
    runFor(1.8s);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // Together with the 1.8 s before it this makes 2.2 s on the clock, just past the two that one
    // slowed second takes.
    runFor(0.4s);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::fixedDeltaTime(), normalStep);
    EXPECT_FLOAT_EQ(lowered->audioSource->pitch, lowered->originalPitch);
}

TEST_F(AudioHandlerTest, ASoundHasJustStartedUntilItsFirstFrameAndFreezesBringItsFollowUpNearer) {
    audio->Play(player, "OpenMenu");
    EXPECT_TRUE(audio->JustStartedPlaying(player, "OpenMenu"));
    EXPECT_FALSE(audio->JustStartedPlaying(player, "CloseMenu"));
    runFrames(1);
    EXPECT_TRUE(audio->IsPlaying(player, "OpenMenu"));
    EXPECT_FALSE(audio->JustStartedPlaying(player, "OpenMenu"));

    audio->Play(player, "WaterCannonFire");
    const Ref<SoundHelper> start = playing("WaterCannonFire")[0];
    const Ref<SoundHelper> menu = playing("OpenMenu")[0];
    start->playOnEndTime = 0.5f;
    // Zero means that no follow-up is waiting. The freeze must leave it at zero and not push it
    // below.
    menu->playOnEndTime = 0;
    runFrames(1);
    // Read after the frame, because that frame has itself counted the wait down.
    const float pending = start->playOnEndTime;
    // With a step of zero the comparison below would hold even if nothing were subtracted.
    ASSERT_GT(Time::deltaTime(), 0);
    audio->AccountForFreezeFrames(3);
    // Three freeze frames take off four steps, one more than the number passed in.
    EXPECT_NEAR(start->playOnEndTime, pending - 4 * Time::deltaTime(), 1e-6);
    EXPECT_EQ(menu->playOnEndTime, 0);
}

TEST_F(AudioHandlerTest, AFollowUpIsNotLostToALongFrameNorASoundToAPause) {
    audio->Play(player, "WaterCannonFire");
    const Ref<SoundHelper> start = playing("WaterCannonFire")[0];
    // A frame longer than what is left of the clip and of its wait for the follow-up.
    start->clipLength = 0.005f;
    // One frame lasts about 0.017 s, longer than both values, so clip and wait run out together.
    // The follow-up has to start before the finished helper is dropped.
    start->playOnEndTime = 0.002f;
    runFrames(1);
    EXPECT_TRUE(audio->IsPlaying(player, "WaterCannonLoop"));
    EXPECT_FALSE(audio->IsPlaying(player, "WaterCannonFire"));

    gc->mainTimeScale = 0;
    gc->SetTimeScale();
    runFrames(1);
    // Game time stands still here, yet the click must play out and leave both lists within 0.3 s,
    // so its end cannot hang on scaled time.
    audio->Play(player, "ClickButton");
    EXPECT_TRUE(audio->soundsPlaying.contains("ClickButton"));
    runFor(0.3s);
    EXPECT_TRUE(playing("ClickButton").empty());
    EXPECT_FALSE(audio->soundsPlaying.contains("ClickButton"));
    gc->mainTimeScale = 1;
    gc->SetTimeScale();
}

TEST_F(AudioHandlerTest, AFollowUpStartsOnlyWhileItsObjectIsActive) {
    const Ref<Agent> other = spawnAgent("Cop", at(3));
    // A follow-up comes due a frame before its clip ends, or only with the clip's end in a long frame.
    for (const bool active : {true, false}) {
        // With 1 s left the follow-up comes due while the clip still plays; with 0.005 s left both
        // end in the same frame. The active check has to hold on either path.
        for (const float clipLeft : {1.0f, 0.005f}) {
            SCOPED_TRACE(testing::Message() << "active " << active << ", clip left " << clipLeft);
            audio->Play(other, "WaterCannonFire");
            ASSERT_EQ(playing("WaterCannonFire").size(), 1);
            playing("WaterCannonFire")[0]->clipLength = clipLeft;
            playing("WaterCannonFire")[0]->playOnEndTime = 0.002f;
            other->node()->setActive(active);
            runFrames(1);
            // Switched back on before the checks, so that the next row starts from an active
            // agent.
            other->node()->setActive(true);
            EXPECT_EQ(audio->IsPlaying(other, "WaterCannonLoop"), active);
            // Clears the loop and whatever is left of the first sound, so that the next row again
            // finds exactly one; the frame after it lifts the limit per name.
            audio->StopObjectSounds(other);
            runFrames(1);
        }
    }
}

TEST_F(AudioHandlerTest, InSplitScreenASoundNearerPlayerTwoIsHeardAsPlayerTwoHearsIt) {
    const Vec2 first = player->tr->position().xy();
    const Ref<Agent> second = spawnAgent("Cop", first + Vec2{6, 0});
    // It stands 7 from player one but only 1 from player two, so its sound is placed 1 from player
    // one, as player two would hear it.
    const Ref<Agent> near = spawnAgent("Cop", first + Vec2{7, 0});
    // Halfway, 3 from each. A tie stays with player one, so this sound keeps its own place; heard
    // as player two it would lie at -3.
    const Ref<Agent> between = spawnAgent("Cop", first + Vec2{3, 0});
    gc->splitScreen = true;
    gc->coopMode = true;
    gc->playerAgent2 = second;
    audio->Play(near, "DoorOpen");
    audio->Play(between, "DoorClose");
    // The place of a sound is settled when it starts, so the switches can go back before the
    // positions are read.
    gc->splitScreen = false;
    gc->coopMode = false;
    gc->playerAgent2 = {};
    EXPECT_LT(distance(playing("DoorOpen")[0]->tr->position(), Vec3{first + Vec2{1, 0}, 0}), 0.001f);
    EXPECT_LT(distance(playing("DoorClose")[0]->tr->position().xy(), first + Vec2{3, 0}), 0.001f);
}

TEST_F(AudioHandlerTest, ASoundAtThePlayerIsHeardAndOneFarOffIsNot) {
    ASSERT_TRUE(Audio::openMemoryDevice());
    const auto loudness = [this] {
        // Gives the sources a frame to take up their place and volume before samples are drawn.
        runFrames(1);
        float peak = 0;
        for (const float sample : Audio::renderToMemory(0.2f)) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    };
    // Silence is measured first, so that later peaks come from the explosions alone.
    EXPECT_LT(loudness(), 0.001f);
    const Ref<Agent> far = spawnAgent("Cop", at(4));
    place(far, player->tr->position().xy() + Vec2{0, 22});
    audio->Play(far, "Explosion");
    const float distant = loudness();
    // The distant explosion must be gone before the near one is measured, or it would add to that
    // peak.
    audio->StopAllSounds();
    audio->Play(player, "Explosion");
    const float near = loudness();
    Audio::closeDevice();
    EXPECT_GT(near, 0.1f);
    EXPECT_LT(distant, 0.3f * near);
    // The player stands far from the world's origin. A listener left there would hear the near
    // explosion from afar, so the loud result shows that hearing follows the player.
    EXPECT_GT(player->tr->position().xy().length(), 25);
}

TEST_F(AudioHandlerTest, SoundFilesBesideTheDataFolderLoadAndPlay) {
    const std::string folder = dataFolder().substr(0, dataFolder().rfind('/'));
    // 2205 samples at 22050 a second last 0.1 s, the length checked below.
    writeFile(folder + "/TestChirp.wav", wavBytes(std::vector<float>(2205, 0.5f), 22050));
    writeFile(folder + "/TestBroken.wav", "RIFF....WAVE");
    player->start(audio->LoadFile("TestChirp"));
    // Loaded a second time on purpose: the name must still be listed only once.
    player->start(audio->LoadFile("TestChirp"));
    player->start(audio->LoadFile("TestBroken"));
    player->start(audio->LoadFile("TestMissing"));
    player->start(audio->LoadMusicFile("TestChirp"));
    player->start(audio->PlayFile("TestChirp", player->tr->position()));
    runFrames(1);
    // Removed before the first check, so that a failing assertion leaves no files behind.
    removeFile(folder + "/TestChirp.wav");
    removeFile(folder + "/TestBroken.wav");
    ASSERT_TRUE(audio->audioClipDic.contains("TestChirp"));
    EXPECT_NEAR(audio->audioClipDic["TestChirp"]->length, 0.1f, 0.0001f);
    EXPECT_EQ(audio->audioClipList.count([](const std::string& name) { return name == "TestChirp"; }), 1);
    // The 396 clips of the table plus TestChirp; the broken and the missing file add nothing.
    EXPECT_EQ(audio->audioClipList.size(), 397);
    EXPECT_TRUE(gc->sessionDataBig->musicTrackDic.contains("TestChirp"));
    EXPECT_TRUE(gc->soundHelperList.any([](const Ref<SoundHelper>& helper) {
        return helper->audioSource->clip != nullptr && helper->audioSource->clip->name == "TestChirp";
    }));
    runFor(0.2s);
    EXPECT_TRUE(gc->soundHelperList.empty());
    expectGuards(0);
    EXPECT_EQ(soundFileNames().size(), 396 - 14 + 3 + 4);
}

TEST_F(AudioHandlerTest, ClipsAreNumberedByTheTable) {
    EXPECT_EQ(audio->FindClipNum("AddTrait"), 0);
    EXPECT_EQ(audio->FindClipNum("LaserGunFireEmpty"), 395);
    // Gives 0 just as AddTrait does, so a result of 0 alone does not prove that AddTrait was asked
    // for.
    EXPECT_EQ(audio->FindClipNum("Punch1"), 0);
    EXPECT_EQ(audio->FindClipName(168), "MeleeHitAgentSmall");
    // Valid numbers run from 0 to 395; the first one past either end throws.
    EXPECT_ANY_THROW(audio->FindClipName(396));
    EXPECT_ANY_THROW(audio->FindClipName(-1));
    // Running the setup again must rebuild the list, not append to it: it stays at 396.
    audio->SetupDics();
    EXPECT_EQ(audio->audioClipList.size(), 396);
    EXPECT_TRUE(audio->newTolvar);
}

TEST_F(AudioHandlerTest, EachFloorHasItsTrackAndTheMusicFadesByItsSteps) {
    struct Row {
        std::string levelType;
        int floor;
        std::string_view track;
    };
    // Floor 4 appears twice to show that the level type goes before the floor number, and floor
    // 17, past the last row with a track of its own, falls back to Intro_Loop.
    for (const Row& row :
         {Row{"Normal", 4, "Level2_1"}, Row{"Normal", 16, "Level6"}, Row{"HomeBase", 4, "Home_Base_v2"},
          Row{"Tutorial", 1, "Intro_Loop"}, Row{"Normal", 17, "Intro_Loop"}}) {
        SCOPED_TRACE(row.track);
        gc->levelType = row.levelType;
        gc->sessionDataBig->curLevel = row.floor;
        audio->MusicLoad();
        // The track is loaded over some frames, so the clip is not looked at right after the call.
        runFor(0.2s);
        ASSERT_NE(gc->musicPlayer->clip, nullptr);
        EXPECT_EQ(gc->musicPlayer->clip->name, row.track);
    }
    gc->levelType = "Normal";

    gc->musicOn = true;
    gc->musicVolume = 50;
    audio->MusicPlay();
    EXPECT_NEAR(gc->musicPlayer->volume, 0.25f, 0.0001f);
    EXPECT_TRUE(gc->musicPlayer->isPlaying());
    audio->MusicFade();
    runFrames(7);
    // Seven frames are expected to make eight steps of 0.035, the first taken on the call itself.
    // That puts 0.25 at -0.03, so the fade is not held at zero.
    EXPECT_NEAR(gc->musicPlayer->volume, 0.25f - 8 * 0.035f, 0.0001f);
    // The player stops only some frames after the volume has passed zero.
    runFrames(12);
    EXPECT_FALSE(gc->musicPlayer->isPlaying());
    audio->SetMusicVol();
    audio->MusicFadeIn();
    // The fade-in takes its first small step at once and then climbs to the full 0.25 within a
    // second.
    EXPECT_NEAR(gc->musicPlayer->volume, 0.005f, 0.0001f);
    runFor(1s);
    EXPECT_NEAR(gc->musicPlayer->volume, 0.25f, 0.0001f);
}

}  // namespace
}  // namespace gorvanth
