// The four attributes of a custom character, each a level 0 to 3 that is shown one higher.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "engine/ui/widgets/slider.h"
#include "menus/characters/character_creation.h"

namespace gorvanth {

namespace {

constexpr int kHighestLevel = 3;

}  // namespace

/// The level of an attribute by its name, and its slider; none for another name.
std::optional<std::pair<int*, Ref<Slider>>> CharacterCreation::attribute(std::string_view statName) {
    // The last number is an index into Sliders, so that list must keep the order Endurance, Speed,
    // Strength, Accuracy. The pointer leads to the member itself, which lets changeStat write the
    // level directly.
    const std::tuple<std::string_view, int*, int> attributes[] = {
        {"Endurance", &endurance, 0},
        {"Speed", &speed, 1},
        {"Strength", &strength, 2},
        {"Accuracy", &accuracy, 3},
    };
    for (const auto& [name, level, slider] : attributes) {
        if (name == statName) {
            return std::pair{level, Sliders[slider]};
        }
    }
    return std::nullopt;
}

void CharacterCreation::IncreaseStat(std::string statName) {
    // Stops at the top: 2 becomes 3, and 3 stays 3.
    changeStat(
        statName, [](int level, Ref<Slider>) { return level + 1 >= kHighestLevel ? kHighestLevel : level + 1; }, true);
}

void CharacterCreation::DecreaseStat(std::string statName) {
    changeStat(statName, [](int level, Ref<Slider>) { return level - 1 < 0 ? 0 : level - 1; }, true);
}

void CharacterCreation::SetStat(std::string statName) {
    changeStat(
        statName,
        [](int level, Ref<Slider> slider) {
            // The cast drops the fraction, so 2.7 gives level 2. Without a slider the level stays
            // as it is. The slider is the source here, so changeStat is told not to move it.
            return slider ? clamp(static_cast<int>(slider->value()), 0, kHighestLevel) : level;
        },
        false);
}

void CharacterCreation::changeStat(const std::string& statName, const std::function<int(int, Ref<Slider>)>& change,
                                   bool moveSlider) {
    gc->audioHandler->PlayMust(gc->playerAgent, "MenuMove");
    if (const auto found = attribute(statName)) {
        const auto& [level, slider] = *found;
        *level = change(*level, slider);
        // The slider follows a level changed by button, without a notification that would report
        // the move as a new change.
        if (moveSlider && slider) {
            slider->setValue(static_cast<float>(*level), Notify::No);
        }
    }
    // The amounts and the point tally are refreshed even when the name matched no attribute.
    showAttributeAmounts();
    CreatePointTallyText();
}

}  // namespace gorvanth
