#pragma once

#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The panel of the quest sheet that tells a player's big quest and how it stands: a line for the run, one for the
/// area and one for the floor, each coloured by how it goes. Its opacity says whether a big quest shows at all.
class QuestSlotBig : public Component {
public:
    void onStart() override;
    /// Rebuilds the whole panel from the current counts and statuses; may be called as often as wanted.
    void GetQuestInfo();
    std::string GetLevelName() const;

    // The lines of the run and the area; each appends one line to the description
    void DisplayBasicRunMessage();
    void DisplayBasicThemeMessage();
    void DisplayCounterRunMessage(int objectCount, int myTotal, std::string_view pointsType, bool useRed,
                                  bool useWaitForNextGame);
    void DisplayCounterThemeMessage(int objectCount, int myTotal, std::string_view pointsType, bool useRed,
                                    bool useWaitForNextTheme);
    void DisplayDollarRunMessage(int objectCount, int myTotal, bool useRed, bool useWaitForNextGame);
    void DisplayDollarThemeMessage(int objectCount, int myTotal, bool useRed, bool useWaitForNextTheme);
    void DisplayBasicRunMessageIgnoreFloor();
    void DisplayBasicThemeMessageIgnoreFloor();
    void DisplayRunFail();
    void DisplayThemeFail();

    Ref<Agent> agent;
    bool endlessMode = false;
    std::string colonTxt = ": ";

    // Parts
    Ref<QuestSheet> questSheet;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> questBackground;
    Ref<Image> questColorIndicator;
    Ref<Node> questColorIndicatorTr;
    Ref<Label> questTitle;
    Ref<Label> questDescription;
    Ref<Label> questDescriptionPro;  ///< only on layouts that show the skin's progress
    Ref<Label> optionalText;

private:
    void append(const std::string& line);
    void writeCharacterLines();
    void writeSkinQuest();
};

/// Adds the big quest's panel, with the parts it looks for, under the quest sheet.
Ref<QuestSlotBig> buildQuestSlotBig(Ref<Node> sheet);

}  // namespace gorvanth
