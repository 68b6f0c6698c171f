#include "hud/main_gui.h"
#include "hud/widgets/dialogue_box.h"

namespace gorvanth {

MainGUI::MainGUI() = default;

MainGUI::~MainGUI() = default;

void MainGUI::RealAwake() NOT_BUILT()

void MainGUI::RealStart() NOT_BUILT()

void MainGUI::RealAwakeB() NOT_BUILT()

void MainGUI::RealStartB() NOT_BUILT()

void MainGUI::HideEverything() NOT_BUILT()

void MainGUI::ToggleInventory() NOT_BUILT()

void MainGUI::ShowInventory(Ref<InvSlot> currentSelect) NOT_BUILT()

void MainGUI::HideInventory() NOT_BUILT()

void MainGUI::ShowUseOnInventory(Ref<Node> object, Ref<Agent> interactingAgent, std::string useOnType) NOT_BUILT()

void MainGUI::HideUseOnInventory() NOT_BUILT()

void MainGUI::ToggleCharacterSheet() NOT_BUILT()

void MainGUI::ShowCharacterSheet() NOT_BUILT()

void MainGUI::HideCharacterSheet() NOT_BUILT()

void MainGUI::HideCharacterSheet2() NOT_BUILT()

void MainGUI::ToggleQuestSheet() NOT_BUILT()

void MainGUI::ShowQuestSheet(Ref<Agent> questGiver) NOT_BUILT()

void MainGUI::HideQuestSheet() NOT_BUILT()

void MainGUI::ToggleFromButton(std::string myButton) NOT_BUILT()

Routine MainGUI::PlayerSayHowToUseInventoryM(std::optional<List<std::string>> talks) NOT_BUILT({})

Routine MainGUI::ShowInventory2() NOT_BUILT({})

Routine MainGUI::HideInventory2() NOT_BUILT({})

Routine MainGUI::HideInventory3() NOT_BUILT({})

float MainGUI::ToolbarAlpha() const NOT_BUILT(0)

void MainGUI::setToolbarAlpha(float alpha) NOT_BUILT()

void MainGUI::ShowToolbar() NOT_BUILT()

void MainGUI::HideToolbar() NOT_BUILT()

void MainGUI::ShowToolbarAndOtherInfo() NOT_BUILT()

void MainGUI::HideToolbarAndOtherInfo() NOT_BUILT()

void MainGUI::HeldExtraInfo() NOT_BUILT()

void MainGUI::ReleasedExtraInfo() NOT_BUILT()

void MainGUI::ShowMinimap() NOT_BUILT()

void MainGUI::HideMinimap(bool teleportClose) NOT_BUILT()

void MainGUI::HideExtraInfoAndMinimap() NOT_BUILT()

void MainGUI::ShowDialogueBox() NOT_BUILT()

void MainGUI::HideDialogueBox() NOT_BUILT()

void MainGUI::ShowBigImage(std::string textName, std::string imageName, std::string special,
    Ref<PlayfieldObject> otherObject) NOT_BUILT()

void MainGUI::HideBigImage() NOT_BUILT()

void MainGUI::ShowBigMessage(std::string textName, std::string imageName, std::string special,
    Ref<PlayfieldObject> otherObject) NOT_BUILT()

void MainGUI::HideBigMessage() NOT_BUILT()

void MainGUI::ShowSetSeed(Ref<PlayfieldObject> otherObject) NOT_BUILT()

void MainGUI::HideSetSeed(bool cleanUp) NOT_BUILT()

void MainGUI::ShowMainMenu() NOT_BUILT()

void MainGUI::HideMainMenu() NOT_BUILT()

Routine MainGUI::ClosingMenu() NOT_BUILT({})

Routine MainGUI::JustOpenedClosedMenuYield(bool isOpen) NOT_BUILT({})

void MainGUI::HideCharacterSelect() NOT_BUILT()

void MainGUI::HideCharacterSelect(bool doAnnounce) NOT_BUILT()

Routine MainGUI::InitialCharacterSelect() NOT_BUILT({})

Routine MainGUI::SetupCharacters() NOT_BUILT({})

void MainGUI::ShowCharacterCreation(Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent, int slotNumber) NOT_BUILT()

void MainGUI::HideCharacterCreation() NOT_BUILT()

void MainGUI::ShowScrollingMenu(std::string type, Ref<PlayfieldObject> otherObject, Ref<Agent> myAgent) NOT_BUILT()

void MainGUI::HideScrollingMenu() NOT_BUILT()

void MainGUI::ShowScrollingMenuPersonal(std::string type, Ref<PlayfieldObject> otherObject) NOT_BUILT()

void MainGUI::HideScrollingMenuPersonal() NOT_BUILT()

void MainGUI::HideLocalCoopStuff() NOT_BUILT()

void MainGUI::RemoveQuestNotificationEndGame() NOT_BUILT()

void MainGUI::ReturnQuestNotificationEndGame() NOT_BUILT()

void MainGUI::ShowStatsScreen() NOT_BUILT()

void MainGUI::HideStatsScreen() NOT_BUILT()

void MainGUI::ShowCreditsList() NOT_BUILT()

void MainGUI::HideCreditsList() NOT_BUILT()

void MainGUI::ShowArcadeGUI(std::string textName, std::string imageName, std::string special,
    Ref<PlayfieldObject> otherObject) NOT_BUILT()

void MainGUI::HideArcadeGUI() NOT_BUILT()

bool MainGUI::dPadDir(std::string_view dir) const NOT_BUILT(false)

void MainGUI::KeyboardNav() NOT_BUILT()

void MainGUI::GamepadNav() NOT_BUILT()

void MainGUI::CharacterCreationCurSelected() NOT_BUILT()

void MainGUI::QuestButtonSelect(std::string myDir) NOT_BUILT()

Ref<Selectable> MainGUI::findSelectable(std::string dir) NOT_BUILT({})

void MainGUI::FakeSelectNewSelection(Ref<Selectable> newSelection) NOT_BUILT()

void MainGUI::ReSelect() NOT_BUILT()

Routine MainGUI::ShowInterfaceAnim(std::string interfaceType) NOT_BUILT({})

Routine MainGUI::HideInterfaceAnim(std::string interfaceType) NOT_BUILT({})

void MainGUI::ClearInterfaceAnimsPlaying() NOT_BUILT()

Routine MainGUI::Start2() NOT_BUILT({})

Routine MainGUI::HideToolbarLate() NOT_BUILT({})

Routine MainGUI::ShowCharacterSelect1() NOT_BUILT({})

Routine MainGUI::ShowCharacterSelect2() NOT_BUILT({})

Routine MainGUI::ShowCharacterSelectBox() NOT_BUILT({})

Routine MainGUI::ShowCharacterCreation2() NOT_BUILT({})

Routine MainGUI::ShowScrollingMenuAsync(std::string type, Ref<Agent> myAgent) NOT_BUILT({})

}  // namespace gorvanth
