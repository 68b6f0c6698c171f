// The audio panel: the music and sound volumes and sound in the background; and the menu's own music switch.
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/menu_gui.h"
#include "menus/options/settings_panel.h"

namespace gorvanth {
namespace {

constexpr int kVolumeStep = 5;
constexpr int kVolumeTop = 99;    ///< the last value that may still go up
constexpr int kVolumeBottom = 1;  ///< the last value that may still go down
constexpr int kDefaultMusicVolume = 60;
constexpr int kDefaultSFXVolume = 70;

int volumeUp(int volume) {
    return volume <= kVolumeTop ? volume + kVolumeStep : volume;
}

int volumeDown(int volume) {
    return volume >= kVolumeBottom ? volume - kVolumeStep : volume;
}

/// A volume row's value reaches the session, the controller and the sound at once, changed or not.
void applyMusicVolume(MenuGUI& menu) {
    gc->sessionDataBig->musicVolume = menu.musicVol;
    gc->musicVolume = static_cast<float>(menu.musicVol);
    gc->audioHandler->SetMusicVol();
    menu.SetMusicVolText();
}

void applySFXVolume(MenuGUI& menu) {
    gc->sessionDataBig->SFXVolume = menu.SFXVol;
    gc->SFXVolume = static_cast<float>(menu.SFXVol);
    gc->audioHandler->ChangeAllSoundVolumes();
    menu.SetSFXVolText();
}

/// How far the computer's layout raises the volume rows, and then stacks the others under them.
constexpr float kComputerRowsRaised = 40;

constexpr options::SettingsRow kAudioRows[] = {
    {.name = "MusicVolumeButton", .press = &MenuGUI::PressedIncreaseMusicVolume},
    {.name = "SFXVolumeButton", .press = &MenuGUI::PressedIncreaseSFXVolume},
    {.name = "SoundWhenUnfocusedButton", .press = &MenuGUI::PressedIncreaseSoundWhenUnfocused},
    {.name = "ResetDefaultsButtonAudio", .press = &MenuGUI::PressedResetDefaultsAudio, .hasValue = false},
    {.name = "DoneButtonAudio", .press = &MenuGUI::PressedCloseSettingsAudio, .hasValue = false},
};

}  // namespace

void options::buildAudioRows(const Widget& menu, Ref<MenuGUI> gui) {
    const Widget content = menu["SettingsAudio/ScrollView/Content"];
    placeSettingsRows(content, gui, kAudioRows);
    if (!options::phoneLayout()) {
        // The computer's layout raises the rows afterwards; they start lower by as much, so that they end up where
        // the rows of the other panels stand, inside the list. The phone's lays them out afresh.
        for (const options::SettingsRow& row : kAudioRows) {
            const Ref<RectNode> rect = content[row.name].rect();
            rect->setAnchoredPosition(rect->anchoredPosition() - Vec2{0, kComputerRowsRaised});
        }
    } else {
        // A phone's game is silent while another app is in front.
        hideOnPhone(content, gui, {"SoundWhenUnfocusedButton"});
    }
}

// Opening, closing and reset

void MenuGUI::PressedSettingsAudio() {
    options::playMenuSound("OpenMenu");
    OpenSettingsAudio();
}

void MenuGUI::OpenSettingsAudio() {
    options::openSubPanel(*this, settingsAudio, settingsAudioContent,
                          {.firstRow = "MusicVolumeButton", .numChoices = 4});
    SetMusicVolText();
    SetSFXVolText();
    if (!gc->consoleVersion) {
        SetSoundWhenUnfocusedText();
    }
}

void MenuGUI::PressedCloseSettingsAudio() {
    options::playMenuSound("OpenMenu");
    CloseSettingsAudio();
}

void MenuGUI::CloseSettingsAudio() {
    options::closeSubPanel(*this, settingsAudio, settingsAudioContent, "AudioButton", true);
}

void MenuGUI::PressedResetDefaultsAudio() {
    options::playMenuSound("OpenMenu");
    ResetDefaultsAudio();
}

void MenuGUI::ResetDefaultsAudio() {
    musicVol = kDefaultMusicVolume;
    applyMusicVolume(*this);
    SFXVol = kDefaultSFXVolume;
    applySFXVolume(*this);
    if (!gc->consoleVersion) {
        gc->sessionDataBig->soundWhenUnfocused = false;
        gc->soundWhenUnfocused = false;
        SetSoundWhenUnfocusedText();
    }
}

// Rows

void MenuGUI::PressedIncreaseMusicVolume() {
    options::playMenuSound("MenuMove");
    musicVol = volumeUp(musicVol);
    applyMusicVolume(*this);
}

void MenuGUI::PressedDecreaseMusicVolume() {
    options::playMenuSound("MenuMove");
    musicVol = volumeDown(musicVol);
    applyMusicVolume(*this);
}

void MenuGUI::PressedIncreaseSFXVolume() {
    options::playMenuSound("MenuMove");
    SFXVol = volumeUp(SFXVol);
    applySFXVolume(*this);
}

void MenuGUI::PressedDecreaseSFXVolume() {
    options::playMenuSound("MenuMove");
    SFXVol = volumeDown(SFXVol);
    applySFXVolume(*this);
}

/// Both actions flip it.
void MenuGUI::PressedIncreaseSoundWhenUnfocused() {
    options::playMenuSound("MenuMove");
    gc->soundWhenUnfocused = !gc->soundWhenUnfocused;
    gc->sessionDataBig->soundWhenUnfocused = gc->soundWhenUnfocused;
    SetSoundWhenUnfocusedText();
}

// Texts

void MenuGUI::SetMusicVolText() {
    options::setRowText(settingsAudioContent, "MusicVolumeButton", std::to_string(musicVol));
}

void MenuGUI::SetSFXVolText() {
    options::setRowText(settingsAudioContent, "SFXVolumeButton", std::to_string(SFXVol));
}

void MenuGUI::SetSoundWhenUnfocusedText() {
    options::setRowText(settingsAudioContent, "SoundWhenUnfocusedButton",
                        options::onOffText(gc->sessionDataBig->soundWhenUnfocused));
}

// The menu's music switch, which no file keeps

void MenuGUI::PressedMusicSetting() {
    options::playMenuSound("MenuMove");
    const bool on = !gc->musicOn;
    gc->musicOn = on;
    gc->sessionDataBig->musicOn = on;
    if (on) {
        gc->audioHandler->MusicPlay();
    } else if (gc->musicPlayer) {
        gc->musicPlayer->stop();
    }
    if (const Ref<Label> text = componentOf<Label>(findBelow(findBelow(node(), "MusicSetting"), "Text"))) {
        text->text = on ? "Music: On" : "Music: Off";
    }
}

}  // namespace gorvanth
