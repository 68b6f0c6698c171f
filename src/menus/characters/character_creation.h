#pragma once

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// The screen on which a custom character is built, saved and loaded.
class CharacterCreation : public Component {
public:
    CharacterCreation();
    ~CharacterCreation() override;

    Ref<Agent> agent;
    Ref<PlayfieldObject> otherObject;
    int slotNumber = 0;         ///< counted from the first custom slot
    std::string selectedSpace;  ///< the section or prompt that has the focus
    float timeOnMenu = 0.0f;
    bool showingCharacterCreation = false;
    bool loadedCharacter = false;
    bool refreshing = false;
    bool justClosed = false;
    bool canPressButtons = false;
    bool cantPressButtons = false;
    bool sortByName = false;
    bool submittingWorkshopContent = false;
    bool submittedWorkshopContent = false;
    Ref<InputField> characterNameField;
    Ref<InputField> descriptionField;
    Ref<Node> workshopSubmission;
    Ref<Node> workshopSubmitPrompt;
    const Sprite* solidObjectButton = nullptr;

    // The five lists
    List<Shared<ButtonData>> buttonsDataLoad;
    List<Shared<ButtonData>> buttonsDataTraits;
    List<Shared<ButtonData>> buttonsDataItems;
    List<Shared<ButtonData>> buttonsDataAbilities;
    List<Shared<ButtonData>> buttonsDataBigQuests;
    float numButtonsLoad = 0.0f;
    float numButtonsTraits = 0.0f;
    float numButtonsItems = 0.0f;
    float numButtonsAbilities = 0.0f;
    float numButtonsBigQuests = 0.0f;
    Ref<ScrollBar> scrollBarLoad;
    Ref<ScrollBar> scrollBarTraits;
    Ref<ScrollBar> scrollBarItems;
    Ref<ScrollBar> scrollBarAbilities;
    Ref<ScrollBar> scrollBarBigQuests;
    Ref<ScrollView> scrollViewLoad;
    Ref<ScrollView> scrollViewTraits;
    Ref<ScrollView> scrollViewItems;
    Ref<ScrollView> scrollViewAbilities;
    Ref<ScrollView> scrollViewBigQuests;
    Ref<ScrollerController> scrollerControllerLoad;
    Ref<ScrollerController> scrollerControllerTraits;
    Ref<ScrollerController> scrollerControllerItems;
    Ref<ScrollerController> scrollerControllerAbilities;
    Ref<ScrollerController> scrollerControllerBigQuests;
    Ref<Selectable> curSelectedTraits;
    Ref<Selectable> curSelectedItems;
    Ref<Selectable> curSelectedAbilities;
    Ref<Selectable> curSelectedBigQuests;
    int curSelectedChildTraits = 0;
    int curSelectedChildItems = 0;
    int curSelectedChildAbilities = 0;
    int curSelectedChildBigQuests = 0;

    /// With `resetting` the character under edit is kept.
    void OpenCharacterCreation(bool resetting = false);
    Routine ScrollingMenuCoroutine();
    void PushedButton(Ref<ButtonHelper> myButton, bool isDelete);
    void ShowDetails(Ref<ButtonHelper> myButton);
    void IncreaseAppearance(std::string statName);
    void DecreaseAppearance(std::string statName);
    void RandomizeAppearance();
    void IncreaseStat(std::string statName);
    void DecreaseStat(std::string statName);
    void LoadCharacterLight(int slotNum, bool secondTry);
    void SaveCharacter();

    // Prompts
    void OpenCancelPrompt();
    void DoSave();
    void DoDelete();
    void DoClearCharacter();
    void CloseFromCancelPrompt();
    void CloseLoad();
    void CloseCancelPrompt();
    void CloseSavePrompt();
    void CloseDeletePrompt();
    void CloseClearCharacterPrompt();
    void CloseWorkshopSubmitPrompt();
    void CloseWorkshopSubmission();
    void CloseNotification();
    void CloseAll();
};

}  // namespace gorvanth
