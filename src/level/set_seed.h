#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel in which the player types the seed of the next run.
class SetSeed : public Component {
public:
    void onCreate() override;
    void onDisable() override;
    void RealStart();
    void RealStartB();
    Routine SetSeedCoroutine();

    // The entry
    const std::string& SeedText() const;
    void setSeedText(std::string value);
    void SelectInputField();
    void FinishedEntry();
    void TextChanged();
    void AfterInputSeed(std::string seed);
    void CheckWordsAfterInputseed(std::string seed);
    void RandomSeed();

    // Random seeds
    static std::string GetRandomSeed();
    static std::string GetENRandomSeed();
    static std::string GetCNRandomSeed();

    // Who opened it
    Ref<Agent> agent;
    Ref<MainGUI> myMainGUI;
    Ref<PlayfieldObject> otherObject;

    // Parts
    Ref<Label> myText;
    Ref<Label> instructionText1;
    Ref<Label> instructionText2;
    Ref<InputField> setSeedInputField;
    Ref<Image> backgroundImage;
    Ref<Image> panelEdges;
    Ref<Image> instructionTextImage1;
    Ref<Image> instructionTextImage2;

    // The layout to restore at each level start
    Vec2 backgroundImageSize;
    Vec2 panelEdgesSize;
    Vec2 backgroundImagePos;
    Vec2 textPos;
    Vec2 textPivot;
    Vec2 panelEdgesPos;
    Vec2 originalPos;
};

/// Lays out the panel's title, entry, buttons and hint row, and binds the entry's events.
void buildSetSeed(Ref<Node> panel);

}  // namespace gorvanth
