// The editor's set-up when its screen is made: its parts, the choices of each look, and the machinery of its lists.
#include "menus/characters/character_creation.h"

#include "core/game_controller.h"
#include "core/game_resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "menus/lists/button_data.h"
#include "menus/lists/button_helper.h"
#include "menus/lists/scroller_controller.h"
#include "progression/unlock.h"

namespace gorvanth {

namespace {

// clang-format off
/// The bodies, then the second set of bodies, which has no form of "Guard2", "ButlerBot", "RobotPlayer" or "Alien".
constexpr std::string_view kBodyTypes[] = {
    "Assassin", "Athlete", "Bartender", "Bouncer", "Businessman", "Cannibal", "Comedian", "Cop", "Doctor", "DrugDealer",
    "Gangbanger", "Generic", "Gorilla", "Guard", "Guard2", "Hacker", "Hobo", "OfficeDrone", "ResistanceLeader",
    "Robot", "Scientist", "ShapeShifter", "Shopkeeper", "Slave", "Slavemaster", "Soldier", "Thief", "Vampire",
    "WerewolfB", "Worker", "Wrestler", "UpperCruster", "Mafia", "Cop2", "Musician", "Clerk", "ButlerBot", "CopBot",
    "RobotPlayer", "Alien", "Firefighter", "Mayor", "Courier", "MechPilot", "Mech", "Demolitionist",
    "G_Assassin", "G_Athlete", "G_Bartender", "G_Bouncer", "G_Businessman", "G_Cannibal", "G_Comedian", "G_Cop",
    "G_Doctor", "G_DrugDealer", "G_Gangbanger", "G_Generic", "G_Gorilla", "G_Guard", "G_Hacker", "G_Hobo",
    "G_OfficeDrone", "G_ResistanceLeader", "G_Robot", "G_Scientist", "G_Shopkeeper", "G_Slave", "G_Slavemaster",
    "G_Soldier", "G_Thief", "G_Vampire", "G_WerewolfB", "G_Worker", "G_Wrestler", "G_UpperCruster", "G_Mafia",
    "G_Cop2", "G_Musician", "G_Clerk", "G_CopBot", "G_Firefighter", "G_Mayor", "G_Courier", "G_MechPilot", "G_Mech",
    "G_Demolitionist",
};
/// Clothes, then skins; the legs take the same.
constexpr std::string_view kBodyColors[] = {
    "White", "Black", "Grey", "Brown", "Blonde", "Orange", "Red", "Green", "Blue", "Purple", "Pink", "SuperPaleSkin",
    "PaleSkin", "WhiteSkin", "PinkSkin", "GoldSkin", "MixedSkin", "LightBlackSkin", "BlackSkin", "GorillaSkin",
    "WerewolfSkin", "ZombieSkin1", "ZombieSkin2", "MechSkin",
};
/// Hair, then masks, the hood and the styles that replace the whole head.
constexpr std::string_view kHairTypes[] = {
    "Afro", "Bald", "Balding", "BangsLong", "BangsMedium", "Curtains", "Cutoff", "FlatLong", "Leia", "HoboBeard",
    "MessyLong", "Military", "Mohawk", "Normal", "NormalHigh", "Pompadour", "Ponytail", "PuffyLong", "PuffyShort",
    "Sidewinder", "Spiky", "SpikyShort", "Suave", "Wave", "SlavemasterMask", "AssassinMask", "Hoodie", "GorillaHead",
    "RobotHead", "CopBotHead", "RobotPlayerHead", "ButlerBotHead", "WerewolfHead", "AlienHead",
};
// Entries are addressed by position, so a new one belongs at the end: "MustacheCircus" is 2 here,
// and an entry put in front of it would turn a stored 2 into "Mustache".
constexpr std::string_view kFacialHairTypes[] = {"None", "Mustache", "MustacheCircus", "MustacheRedneck", "Beard"};
// The same eleven names as the eye colours but in another order, so positions cannot be carried
// between the two: "Red" is 5 here and 6 in `kEyesColors`.
constexpr std::string_view kHairColors[] = {
    "Brown", "Black", "Blonde", "Orange", "Grey", "Red", "Green", "Purple", "Pink", "Blue", "White",
};
// The 24 names of `kBodyColors` with the skins moved to the front. "White" is 0 there and 12 here,
// while "MechSkin" is 23 in both.
constexpr std::string_view kSkinColors[] = {
    "SuperPaleSkin", "PaleSkin", "WhiteSkin", "PinkSkin", "GoldSkin", "MixedSkin", "LightBlackSkin", "BlackSkin",
    "GorillaSkin", "WerewolfSkin", "ZombieSkin1", "ZombieSkin2", "White", "Black", "Grey", "Brown", "Blonde", "Orange",
    "Red", "Green", "Blue", "Purple", "Pink", "MechSkin",
};
constexpr std::string_view kEyesTypes[] = {"Eyes", "EyesWide", "EyesNarrow", "EyesCannibal", "EyesZombie", "EyesDead"};
constexpr std::string_view kEyesColors[] = {
    "White", "Brown", "Black", "Blonde", "Orange", "Grey", "Red", "Green", "Purple", "Pink", "Blue",
};
/// The first is none.
constexpr std::string_view kStartingHeadPieces[] = {
    "", "CopHat", "DoctorHeadLamp", "HatBlue", "HatRed", "Sunglasses", "HackerGlasses", "ThiefHat", "Fedora",
    "FireHelmet", "Cop2Hat", "Headphones",
};
// clang-format on

template <std::size_t N>
void fill(List<std::string>& list, const std::string_view (&entries)[N]) {
    // Emptied first, so that filling a list a second time replaces its entries instead of doubling
    // them.
    list.clear();
    for (const std::string_view entry : entries) {
        // The tables hold views of literals, while the lists hold strings of their own, hence the
        // explicit copy.
        list.add(std::string(entry));
    }
}

// Finds a node by its slash-separated path and takes the component of type `T` from it. A null
// parent or a missing node gives a null reference instead of a failure, so lookups can be chained,
// one result serving as the next one's parent.
template <class T>
Ref<T> partAt(Ref<Node> under, std::string_view path) {
    const Ref<Node> found = under ? under->find(path) : Ref<Node>();
    return found ? found->get<T>() : Ref<T>();
}

// The same lookup for callers that need the node itself, with the same null result when the parent
// or the path is missing.
Ref<Node> nodeAt(Ref<Node> under, std::string_view path) {
    return under ? under->find(path) : Ref<Node>();
}

// Accepts null, so a part that was not found in the scene can be passed on without a check at the
// call.
void hide(Ref<Node> node) {
    if (node) {
        node->setActive(false);
    }
}

}  // namespace

// Defaulted here together with the destructor, where the headers of the widgets are included; the
// class's own header brings in little more than `core/fwd.h`.
CharacterCreation::CharacterCreation() = default;

CharacterCreation::~CharacterCreation() = default;

// The order matters: `takeParts` fills the panel fields that `takeListControllers` searches under
// and that `hidePanels` switches off. Run earlier, those two would work on null references.
void CharacterCreation::onCreate() {
    takeParts();
    yOffset = 46;
    numButtonsOnScreen = 16;
    canPressButtons = true;
    sortByName = true;
    menuType = "CharacterCreation";
    fillChoiceLists();
    guarded("Error finding the character creation lists: ", this, [&] { takeListControllers(); });
    takeRowSprites();
    hidePanels();
    usingEfficientScroller = true;
    curPublishedFileID = kInvalidPublishedFileID;
}

/// Every part by its name below the editor; the workshop, load and share-code controls are hidden where they do not
/// serve.
void CharacterCreation::takeParts() {
    // All paths below are relative to the node this component sits on, so renaming or moving a
    // child in the scene breaks its lookup without a compile error: the field is simply left null.
    const Ref<Node> root = node();
    titleText = partAt<Label>(root, "CharacterCreationTitle");
    menuSelector = nodeAt(root, "MenuSelector");
    padSelection = nodeAt(root, "PadSelection");
    menuSelectorText = partAt<Label>(menuSelector, "Text2");
    // The markers are numbered from 0, "Tabs/Tab0/Selected" to "Tabs/Tab6/Selected", one for each
    // entry of `kTabs`. The array's size of 7 has to stay in step with that list.
    for (int index = 0; index < SelectMenuSelectorButtons.size(); index++) {
        SelectMenuSelectorButtons[index] = nodeAt(menuSelector, fmt::format("Tabs/Tab{}/Selected", index));
    }
    // Each row pairs the address of a field with the name of its node. The two often differ, as
    // with `itemsMenu` and "ItemSelection", so search the scene for the text and not for the
    // field's name.
    const std::pair<Ref<Node>*, std::string_view> panels[] = {
        {&attributesMenu, "Attributes"},
        {&savePrompt, "SavePrompt"},
        {&workshopSubmitPrompt, "WorkshopSubmitPrompt"},
        {&clearCharacterPrompt, "ClearCharacterPrompt"},
        {&cancelPrompt, "CancelPrompt"},
        {&notification, "Notification"},
        {&deletePrompt, "DeletePrompt"},
        {&traitsMenu, "TraitSelection"},
        {&itemsMenu, "ItemSelection"},
        {&basicDetails, "BasicDetails"},
        {&appearance, "Appearance"},
        {&pointTally, "PointTally"},
        {&abilitiesMenu, "AbilitiesSelection"},
        {&bigQuestsMenu, "BigQuestsSelection"},
        {&loadMenu, "LoadSelection"},
        {&workshopSubmission, "WorkshopSubmission"},
        {&workshopSubmissionOverlay, "WorkshopSubmissionOverlay"},
        {&ShareCodePannel, "ShareCodePannel"},
        {&instructionText, "InstructionText"},
        {&nuggetSlot, "NuggetSlot"},
    };
    // The table is constant but the pointers in it lead to the editor's fields, so the assignment
    // writes straight into them.
    for (const auto& [field, name] : panels) {
        *field = nodeAt(root, name);
    }
    // From here on the lookups start from panels that the loop above has just stored. Moved in
    // front of it, they would search under null parents and every one of them would come back
    // null.
    loadMenuTitleText = partAt<Label>(loadMenu, "LoadSelectionTitle");
    ShareCodeInputField = partAt<InputField>(ShareCodePannel, "ShareCodeInput/ShareCodeInputField");
    pointTallyText = partAt<Label>(pointTally, "ScrollView/Viewport/Content/Image/DetailsText");
    takeAttributeParts();
    takeAppearanceParts();
    takeButtons();
    takeListParts();
    takeInstructionParts();
    slotAgent = nodeAt(appearance, "CharacterCreationBigSlot/SlotAgent");
    detailsSlotAgent = nodeAt(basicDetails, "BasicCharacterCreationBigSlot/SlotAgent");
    // Hidden here because `hidePanels` does not cover this panel.
    hide(ShareCodePannel);
}

void CharacterCreation::takeAttributeParts() {
    // The number is the slider's place in `Sliders`: endurance 0, speed 1, strength 2, accuracy 3.
    // This is not the order in which the level fields are declared, so an index must not be
    // derived from those.
    const std::tuple<Ref<Node>*, Ref<Label>*, std::string_view, int> rows[] = {
        {&enduranceButton, &enduranceTextAmount, "Endurance", 0},
        {&speedButton, &speedTextAmount, "Speed", 1},
        {&strengthButton, &strengthTextAmount, "Strength", 2},
        {&accuracyButton, &accuracyTextAmount, "Accuracy", 3},
    };
    // The button is stored first, because its amount label and its slider are looked up beneath
    // it.
    for (const auto& [button, amount, name, slider] : rows) {
        *button = nodeAt(attributesMenu, name);
        *amount = partAt<Label>(*button, "Text2");
        Sliders[slider] = partAt<Slider>(*button, "Slider");
    }
    detailsAttributes = nodeAt(attributesMenu, "Details");
    detailsTitleAttributes = partAt<Label>(detailsAttributes, "DetailsTitle");
    detailsTextAttributes = partAt<Label>(detailsAttributes, "DetailsText");
}

void CharacterCreation::takeAppearanceParts() {
    // Unlike in `appearanceRows`, the order of these rows has no effect, since each part is found
    // by its name.
    const std::tuple<Ref<Node>*, Ref<Label>*, std::string_view> rows[] = {
        {&bodyTypeButton, &bodyTypeText, "BodyType"},
        {&bodyColorButton, &bodyColorText, "BodyColor"},
        {&hairTypeButton, &hairTypeText, "HairType"},
        {&hairColorButton, &hairColorText, "HairColor"},
        {&facialHairButton, &facialHairText, "FacialHair"},
        {&skinColorButton, &skinColorText, "SkinColor"},
        {&legsColorButton, &legsColorText, "LegsColor"},
        {&eyesTypeButton, &eyesTypeText, "EyesType"},
        {&eyesColorButton, &eyesColorText, "EyesColor"},
        {&startingHeadPieceButton, &startingHeadPieceText, "StartingHeadPiece"},
    };
    // Each row's "Text2" label is searched under the button assigned just before it, so a missing
    // button leaves its label null as well.
    for (const auto& [button, text, name] : rows) {
        *button = nodeAt(appearance, name);
        *text = partAt<Label>(*button, "Text2");
    }
    randomizeButton = nodeAt(appearance, "Randomize");
}

// Collects controls from three places: the shared "Buttons" bar, the load list and the basic
// details page. The last two come from fields, so the panels must have been stored before this
// runs.
void CharacterCreation::takeButtons() {
    const Ref<Node> root = node();
    const Ref<Node> buttons = nodeAt(root, "Buttons");
    saveCharacterButton = nodeAt(buttons, "SaveCharacterButton");
    sortByButton = nodeAt(buttons, "SortByButton");
    // The label is a child of the bar and not of the sort button, so hiding the button alone does
    // not hide its text.
    sortByText = partAt<Label>(buttons, "SortByText");
    clearCharacterButton = nodeAt(buttons, "ClearCharacterButton");
    cancelButton = nodeAt(buttons, "Cancel");
    loadButton = nodeAt(buttons, "LoadCharacterButton");
    // On other platforms the field is left null, so code that uses it has to allow for that.
    if (gc->phoneVersion) {
        phoneAcceptButton = nodeAt(buttons, "AcceptButton");
    }
    deleteButton = nodeAt(loadMenu, "LoadButtons/DeleteCharacterButton");
    // Both cancel buttons have a node named "Cancel"; the parent tells them apart, this one
    // belonging to the load list and `cancelButton` to the bar.
    cancelButton2 = nodeAt(loadMenu, "LoadButtons/Cancel");
    workshopSubmitButton = nodeAt(basicDetails, "WorkshopSubmit");
    characterName = nodeAt(basicDetails, "CharacterName");
    characterDescription = nodeAt(basicDetails, "CharacterDescription");
    characterNameField = partAt<InputField>(characterName, "CharacterNameField");
    descriptionField = partAt<InputField>(characterDescription, "CharacterDescriptionField");
    // Any one of the six conditions is enough. A desktop build with `allowLevelEditor` off loses
    // the submit button just as a phone does.
    const bool noWorkshop =
        gc->phoneVersion || gc->consoleVersion || gc->usingGog || gc->usingUWP || gc->usingGDK || !gc->allowLevelEditor;
    if (noWorkshop) {
        hide(workshopSubmitButton);
    }
    // Tested separately from the workshop, because the two sets differ: a phone loses the submit
    // button but keeps the load button.
    if (gc->consoleVersion) {
        hide(loadButton);
    }
}

void CharacterCreation::takeListParts() {
    // The panel is held by value and is read when the table is built, so it must be filled
    // already. The other members are addresses of fields that the loop fills. `textPath` exists
    // because the load list keeps its text one level deeper, under "Image".
    const struct {
        Ref<Node> panel;
        Ref<ScrollView>* view;
        Ref<RectNode>* content;
        Ref<ScrollBar>* bar;
        Ref<Node>* details;
        Ref<Label>* title;
        Ref<Label>* text;
        Ref<Image>* image;
        std::string_view textPath;
    } lists[] = {
        {loadMenu, &scrollViewLoad, &contentLoad, &scrollBarLoad, &detailsLoad, &detailsTitleLoad, &detailsTextLoad,
         &detailsImageLoad, "Image/DetailsText"},
        {traitsMenu, &scrollViewTraits, &contentTraits, &scrollBarTraits, &detailsTraits, &detailsTitleTraits,
         &detailsTextTraits, &detailsImageTraits, "DetailsText"},
        {itemsMenu, &scrollViewItems, &contentItems, &scrollBarItems, &detailsItems, &detailsTitleItems,
         &detailsTextItems, &detailsImageItems, "DetailsText"},
        {abilitiesMenu, &scrollViewAbilities, &contentAbilities, &scrollBarAbilities, &detailsAbilities,
         &detailsTitleAbilities, &detailsTextAbilities, &detailsImageAbilities, "DetailsText"},
        {bigQuestsMenu, &scrollViewBigQuests, &contentBigQuests, &scrollBarBigQuests, &detailsBigQuests,
         &detailsTitleBigQuests, &detailsTextBigQuests, &detailsImageBigQuests, "DetailsText"},
    };
    // The steps depend on each other: the content comes from the view just found, and the title,
    // text and image are searched under the details node just found. Without a view the content is
    // set to null instead of being read through it.
    for (const auto& list : lists) {
        *list.view = partAt<ScrollView>(list.panel, "ScrollView");
        *list.content = *list.view ? (*list.view)->content : Ref<RectNode>();
        *list.bar = partAt<ScrollBar>(list.panel, "ScrollView/Scrollbar");
        *list.details = nodeAt(list.panel, "Details");
        *list.title = partAt<Label>(*list.details, "DetailsTitle");
        *list.text = partAt<Label>(*list.details, list.textPath);
        *list.image = partAt<Image>(*list.details, "DetailsImage");
    }
}

// The main line sits directly under the editor, while the numbered labels and the button images
// sit under `instructionText`. Switching that node off therefore leaves the main line alone.
void CharacterCreation::takeInstructionParts() {
    instructionTextMain = partAt<Label>(node(), "InstructionTextMain");
    const std::pair<Ref<Label>*, std::string_view> labels[] = {
        {&instructionText1, "InstructionTextPlace1/InstructionText1"},
        {&instructionText2, "InstructionTextPlace2/InstructionText2"},
        {&instructionText3, "InstructionTextPlace3/InstructionText3"},
    };
    for (const auto& [field, name] : labels) {
        *field = partAt<Label>(instructionText, name);
    }
    const std::pair<Ref<Image>*, std::string_view> images[] = {
        {&instructionTextImage1, "InstructionTextImage1"},   {&instructionTextImage2, "InstructionTextImage2"},
        {&instructionTextImage3, "InstructionTextImage3"},   {&instructionTextImage4, "InstructionTextImage4"},
        {&instructionTextImageLB, "InstructionTextImageLB"}, {&instructionTextImageRB, "InstructionTextImageRB"},
    };
    for (const auto& [field, name] : images) {
        *field = partAt<Image>(instructionText, name);
    }
}

void CharacterCreation::fillChoiceLists() {
    fill(bodyTypes, kBodyTypes);
    fill(bodyColors, kBodyColors);
    fill(hairTypes, kHairTypes);
    fill(facialHairTypes, kFacialHairTypes);
    fill(hairColors, kHairColors);
    fill(skinColors, kSkinColors);
    // Legs get their own copy of the body colours, so a position means the same in both lists: 7
    // is "Green" for body and legs, but "BlackSkin" in `skinColors`.
    fill(legsColors, kBodyColors);
    fill(eyesTypes, kEyesTypes);
    fill(eyesColors, kEyesColors);
    fill(startingHeadPieces, kStartingHeadPieces);
}

// Ties each list's controller to this editor and to its kind. The kind is a key and has to match
// the spelling used in `choiceLists`: it is "BigQuest", although the panel is named
// "BigQuestsSelection".
void CharacterCreation::takeListControllers() {
    const std::tuple<Ref<Node>, Ref<ScrollerController>*, std::string_view> lists[] = {
        {loadMenu, &scrollerControllerLoad, "Load"},
        {traitsMenu, &scrollerControllerTraits, "Traits"},
        {itemsMenu, &scrollerControllerItems, "Items"},
        {abilitiesMenu, &scrollerControllerAbilities, "Abilities"},
        {bigQuestsMenu, &scrollerControllerBigQuests, "BigQuest"},
    };
    for (const auto& [panel, field, kind] : lists) {
        *field = partAt<ScrollerController>(panel, "ScrollerController");
        ScrollerController& controller = **field;
        controller.menuType = kind;
        controller.characterCreation = this;
        // A scroller that is already set is kept. Otherwise it is taken from the "ScrollView"
        // node, the same one on which `takeListParts` looks for the `ScrollView` component.
        if (!controller.myScroller) {
            controller.myScroller = partAt<RecyclingList>(panel, "ScrollView");
        }
    }
}

void CharacterCreation::takeRowSprites() {
    const IndexedSprites& gui = gc->gameResources->gui;
    // Each look takes two neighbouring sprites, the plain field and the one ending in 2, such as
    // 17 with 18 or 51 with 52. Inserting a sprite into the sheet's order shifts all of these
    // indices.
    const std::pair<const Sprite**, int> sprites[] = {
        {&solidObjectButton, 17},          {&solidObjectButton2, 18},      {&solidObjectButtonSelected, 29},
        {&solidObjectButtonSelected2, 30}, {&solidObjectButtonLocked, 22}, {&solidObjectButtonLocked2, 23},
        {&solidObjectButtonRed, 27},       {&solidObjectButtonRed2, 28},   {&solidObjectButtonGrey, 51},
        {&solidObjectButtonGrey2, 52},
    };
    for (const auto& [field, index] : sprites) {
        *field = gui[index];
    }
}

// Covers the seven tab pages, the load list, the prompts, the notification and the workshop panel.
// A new page or prompt has to be added here, or it starts in whatever state the scene gives it.
void CharacterCreation::hidePanels() {
    // The workshop panel too: left open when a lost pad closed the editor, it would lie over the next opening.
    for (const Ref<Node> panel : {basicDetails, appearance, savePrompt, workshopSubmitPrompt, clearCharacterPrompt,
                                  cancelPrompt, notification, deletePrompt, attributesMenu, loadMenu, traitsMenu,
                                  itemsMenu, abilitiesMenu, bigQuestsMenu, workshopSubmission}) {
        hide(panel);
    }
}

// Builds the descriptions afresh on each call. Rows, unlocks, counts and remembered selections are
// pointers into this editor, so writing through them changes its fields, and a description must
// not outlive it. The bar, controller and detail parts are references copied at the time of the
// call, so a description made before `onCreate` has run holds nulls there.
List<CharacterCreation::ChoiceList> CharacterCreation::choiceLists() {
    return {
        {"Traits", traitsMenu, &buttonsDataTraits, &listUnlocksTraits, &numButtonsTraits, scrollBarTraits,
         scrollerControllerTraits, &curSelectedTraits, &curSelectedChildTraits, detailsTitleTraits, detailsTextTraits,
         detailsImageTraits, true},
        {"Items", itemsMenu, &buttonsDataItems, &listUnlocksItems, &numButtonsItems, scrollBarItems,
         scrollerControllerItems, &curSelectedItems, &curSelectedChildItems, detailsTitleItems, detailsTextItems,
         detailsImageItems, true},
        {"Abilities", abilitiesMenu, &buttonsDataAbilities, &listUnlocksAbilities, &numButtonsAbilities,
         scrollBarAbilities, scrollerControllerAbilities, &curSelectedAbilities, &curSelectedChildAbilities,
         detailsTitleAbilities, detailsTextAbilities, detailsImageAbilities, false},
        {"BigQuest", bigQuestsMenu, &buttonsDataBigQuests, &listUnlocksBigQuests, &numButtonsBigQuests,
         scrollBarBigQuests, scrollerControllerBigQuests, &curSelectedBigQuests, &curSelectedChildBigQuests,
         detailsTitleBigQuests, detailsTextBigQuests, detailsImageBigQuests, false},
    };
}

// Compares the kind exactly. "Load" gives no result, because the load list is not among the four,
// and neither do tabs without a list, such as "Appearance".
std::optional<CharacterCreation::ChoiceList> CharacterCreation::choiceList(std::string_view kind) {
    for (const ChoiceList& list : choiceLists()) {
        if (list.kind == kind) {
            // Returned as a copy, since the list being walked is a temporary that ends with the
            // loop.
            return list;
        }
    }
    return std::nullopt;
}

Shared<ButtonData> CharacterCreation::rowOf(Ref<ButtonHelper> view) {
    const List<Shared<ButtonData>>* rows = listRowsNamed(view->menuType, {}, this);
    const int row = view->scrollingButtonNum;
    // The tests run from left to right, so the size is read only once the rows are known to exist.
    // With 5 rows the numbers 0 to 4 give a row, while -1 and 5 give null, which callers must
    // expect. The view itself is read before this and must not be null.
    return rows && row >= 0 && row < rows->size() ? (*rows)[row] : Shared<ButtonData>();
}

}  // namespace gorvanth
