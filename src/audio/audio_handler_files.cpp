// Sound files read from the folder that holds the data folder, in place of the game's own clips.
#include "audio/audio_handler.h"
#include "audio/audio_tables.h"
#include "audio/sound_helper.h"
#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "engine/audio/wav.h"
#include "engine/io/files.h"
#include "engine/scene/object_pool.h"

namespace gorvanth {
namespace {

/// Clips of the table that have no file of their own.
constexpr std::string_view kWithoutFiles[] = {"FlamethrowerFire-Old",
                                              "FreezeRayFireOld",
                                              "MeleeHitAgentCutSmall2",
                                              "MeleeHitMelee2-Old",
                                              "MeleeHitMelee3-Old",
                                              "RobotWalk2",
                                              "RobotWalk3",
                                              "RobotWalk4",
                                              "RobotWalkLoop",
                                              "TreeHit",
                                              "TreeHit2",
                                              "WerewolfSlash1-Old",
                                              "WerewolfSlash2-Old",
                                              "Whoosh2"};
/// Files that the table has no clip for.
constexpr std::string_view kOnlyFiles[] = {"BadMusic1", "BadMusic2", "SellItem"};
/// These are asked for a second time; the second load keeps nothing.
constexpr std::string_view kAskedTwice[] = {"ClubMusic", "MovieScreen", "Rimshot", "SlideWhistle"};

/// The folder that contains the data folder.
std::string soundFileFolder() {
    const std::string& data = dataFolder();
    // Cuts the last path part off: "/games/run/Data" gives "/games/run".
    return data.substr(0, data.rfind('/'));
}

}  // namespace

// Lists table clips first, in table order and without those that lack a file, then the two extra
// groups. SetupDics starts one LoadFile for each entry, so a name that stands here twice is read
// twice.
List<std::string> soundFileNames() {
    List<std::string> names;
    for (const std::string_view name : clipTable()) {
        if (std::ranges::find(kWithoutFiles, name) == std::end(kWithoutFiles)) {
            names.add(std::string(name));
        }
    }
    for (const std::span<const std::string_view> extra :
         {std::span<const std::string_view>(kOnlyFiles), std::span<const std::string_view>(kAskedTwice)}) {
        for (const std::string_view name : extra) {
            names.add(std::string(name));
        }
    }
    return names;
}

// The returned pointer is borrowed: fileClips_ owns the clip and keeps it as long as this handler
// lives. Each successful call reads the file again and stores a further clip, even for a name it
// has read before.
const AudioClip* AudioHandler::ReadSoundFile(const std::string& clipName) {
    const std::string path = soundFileFolder() + "/" + clipName + ".wav";
    if (!fileExists(path)) {
        return nullptr;
    }
    try {
        // The vector holds pointers to the clips, not the clips themselves, so its growth leaves
        // clips handed out earlier where they are. When reading throws, nothing has been added
        // yet.
        fileClips_.push_back(std::make_unique<AudioClip>(readWav(readFile(path), clipName)));
    } catch (const std::exception& error) {
        logWarning("The sound file {} cannot be read: {}", path, error.what());
        return nullptr;
    }
    return fileClips_.back().get();
}

Routine AudioHandler::LoadFile(std::string clipName) {
    // Like a file request, the load completes in a later frame.
    co_await nextFrame();
    // The name joins the list only if the map took it as new. A clip's number is its place in that
    // list, so a repeated name would shift the number of every clip after it.
    if (const AudioClip* clip = ReadSoundFile(clipName); clip != nullptr && audioClipDic.add(clipName, clip)) {
        audioClipList.add(clipName);
    }
}

// Both parameters are taken by value because the routine outlives the call that starts it and
// still needs them after the first wait.
Routine AudioHandler::PlayFile(std::string clipName, Vec3 pos) {
    co_await nextFrame();
    const AudioClip* clip = ReadSoundFile(clipName);
    if (clip == nullptr) {
        co_return;
    }
    // This player is set up by hand rather than through PlayClipAt, so the name lists that record
    // sounds under way do not learn of it.
    const Ref<Node> node = pool::take(*soundHelperPrefab, {.position = pos, .parent = soundHelpersNestTransform});
    const Ref<SoundHelper> player = node->get<SoundHelper>();
    player->audioSource->clip = clip;
    player->audioSource->spatialBlend = 1;
    player->audioSource->outputAudioMixerGroup = &threeDSounds;
    player->audioSource->play();
    co_await seconds(clip->length);
    // The player can be gone, or on its way out, once the clip's length has passed; only one that
    // is still in use goes back to the pool.
    if (player && !player->destroying) {
        pool::giveBack(node);
    }
}

// The track goes into the session's map, from which MusicLoad2 picks, and its name into both name
// lists. The map holds a borrowed pointer, since the clip itself stays with this handler.
Routine AudioHandler::LoadMusicFile(std::string clipName) {
    co_await nextFrame();
    if (const AudioClip* clip = ReadSoundFile(clipName)) {
        gc->sessionDataBig->musicTrackDic.add(clipName, clip);
        gc->sessionDataBig->musicTracks.addOnce(clipName);
        musicTracks.addOnce(clipName);
    }
}

}  // namespace gorvanth
