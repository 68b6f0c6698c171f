// The audio manager's set-up: the one instance, the clip table and the translation between clip names and numbers.
#include "audio/audio_handler.h"

#include "audio/audio_tables.h"
#include "audio/sound_helper.h"
#include "camera/camera_script.h"
#include "core/game_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_book.h"
#include "engine/render/camera.h"

namespace gorvanth {
namespace {

/// What the scene supplies with the manager: the clips of both tables in their order, and the players' template.
void buildAudioHandler(Ref<Node> root) {
    const Ref<AudioHandler> handler = root->add<AudioHandler>();
    const SoundBook& book = SoundBook::standard();
    for (const std::string_view name : clipTable()) {
        handler->audioClipRealList.add(book.clip(name));
    }
    for (const std::string_view name : musicTrackTable()) {
        handler->musicTrackRealList.add(book.music(name));
    }
    handler->soundHelperPrefab = &Template::named("SoundHelper");
    handler->ear = root->addChild("Ear");
    handler->ear->add<AudioListener>();
    handler->newTolvar = true;
}

void buildSoundHelper(Ref<Node> root) {
    root->add<AudioSource>();
    root->add<SoundHelper>();
}

const Template kAudioHandler("AudioHandler", buildAudioHandler);
const Template kSoundHelper("SoundHelper", buildSoundHelper);

}  // namespace

AudioHandler::AudioHandler() = default;

AudioHandler::~AudioHandler() = default;

void AudioHandler::RealAwake() {
    if (audioHandler && audioHandler != Ref<AudioHandler>(this)) {
        destroy(node());
        return;
    }
    audioHandler = this;
    node()->keepAcrossScenes();
    if (gc) {
        soundHelpersNestTransform = gc->soundHelpersNest;
    }
}

void AudioHandler::SetupDics() {
    if (loadedDics) {
        return;
    }
    loadedDics = true;
    if (readInFiles) {
        // Each load numbers its clip as it completes.
        for (const std::string& name : soundFileNames()) {
            start(LoadFile(name));
        }
        return;
    }
    const std::span<const std::string_view> names = clipTable();
    if (audioClipRealList.size() != static_cast<int>(names.size())) {
        logError("The scene supplies {} sound clips where the clip table has {}; peers cannot agree on clip numbers.",
                 audioClipRealList.size(), names.size());
    }
    for (int index = 0; index < audioClipRealList.size() && index < static_cast<int>(names.size()); ++index) {
        if (const AudioClip* clip = audioClipRealList[index]) {
            audioClipDic.add(std::string(names[static_cast<std::size_t>(index)]), clip);
        }
    }
    for (const auto& [name, clip] : audioClipDic) {
        audioClipList.add(name);
    }
    // Where sounds are heard, they are made ahead of their first play; a silent run never makes them.
    if (Audio::hasDevice()) {
        for (const std::string& name : audioClipList) {
            SoundBook::standard().prepareSound(name);
        }
    }
}

void AudioHandler::onLateUpdate() {
    if (gc && gc->cameraScript && gc->cameraScript->actualCamera) {
        ear->setPosition(gc->cameraScript->actualCamera->node()->position());
    }
}

void AudioHandler::AudioHandlerLateUpdate() {
    soundList.clear();
    preventPlaying.clear();
}

int AudioHandler::FindClipNum(std::string_view clipName) const {
    return std::max(audioClipList.indexOf(clipName), 0);
}

std::string AudioHandler::FindClipName(int clipNum) const {
    return audioClipList[clipNum];
}

}  // namespace gorvanth
