// Sharing a custom character through the store's workshop: the panel over the editor, its confirmation, and the
// editor's side of the upload, which the store facade calls back.
#include "agents/agent.h"
#include "audio/audio_handler.h"
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/window/open_url.h"
#include "hud/main_gui.h"
#include "menus/characters/character_creation.h"
#include "menus/characters/character_files.h"
#include "menus/characters/character_select.h"
#include "platform/deployment_settings.h"
#include "platform/steam_gog.h"
#include "progression/unlocks.h"
#include "save/save_files.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

/// Where the store keeps its page of the workshop's terms, below its web site.
constexpr std::string_view kAgreementPath = "/sharedfiles/workshoplegalagreement";

std::string interfaceName(std::string_view key) {
    return gc->nameDB->GetName(std::string(key), "Interface");
}

void playOpenMenu() {
    gc->audioHandler->PlayMust(gc->playerAgent, "OpenMenu");
}

void showNode(const Ref<Node>& node, bool shown) {
    if (node) {
        node->setActive(shown);
    }
}

/// The panel's part named first anywhere below it, then the rest of the path from there: "WorkshopTosButton/Text".
Ref<Node> below(const Ref<Node>& under, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Ref<Node> part = findBelow(under, path.substr(0, slash));
    if (!part || slash == std::string_view::npos) {
        return part;
    }
    return part->find(path.substr(slash + 1));
}

void writeLabel(const Ref<Node>& under, std::string_view path, std::string text) {
    const Ref<Node> part = below(under, path);
    if (const Ref<Label> label = part ? part->get<Label>() : Ref<Label>()) {
        label->text = std::move(text);
    }
}

Ref<InputField> panelField(const Ref<Node>& panel, std::string_view name) {
    const Ref<Node> part = below(panel, name);
    return part ? part->get<InputField>() : Ref<InputField>();
}

Ref<Toggle> publishAsNew(const Ref<Node>& panel) {
    const Ref<Node> box = below(panel, "WorkshopPublishAsNew/Checkbox");
    return box ? box->get<Toggle>() : Ref<Toggle>();
}

void showPlaceholder(const Ref<InputField>& field, std::string text) {
    if (field && field->placeholder) {
        field->placeholder->text = std::move(text);
    }
}

std::string fieldText(const Ref<InputField>& field) {
    return field ? field->text() : std::string();
}

void addToCharacterSelect(int slotNumber) {
    if (const Ref<CharacterSelect> select = gc->mainGUI ? gc->mainGUI->characterSelectScript : Ref<CharacterSelect>()) {
        select->AddCustomCharacter(slotNumber);
    }
}

}  // namespace

/// The folder that holds the character's file; all of it becomes the item's content.
std::string CharacterCreation::workshopFolder() const {
    return savePath(characterFolder(fieldText(characterNameField)));
}

void CharacterCreation::OpenWorkshopSubmission() {
    if (gc->usingGog || !gc->sessionDataBig->usingSteam) {
        OpenNotification("NotLoggedIntoSteam");
        return;
    }
    if (!CheckCanSave()) {
        return;
    }
    submittedWorkshopContent = false;
    showNode(workshopSubmission, true);
    writeLabel(workshopSubmission, "WorkshopPublishAsNew/Text", interfaceName("WorkshopPublishAsNew"));
    writeLabel(workshopSubmission, "WorkshopTosButton/TextInstructions", interfaceName("WorkshopTosAgreement"));
    writeLabel(workshopSubmission, "WorkshopTosButton/Text", interfaceName("WorkshopTos"));
    writeLabel(workshopSubmission, "WorkshopSubmitButton/Text", interfaceName("UISubmit"));
    writeLabel(workshopSubmission, "WorkshopCancelButton/Text", interfaceName("Cancel"));
    playOpenMenu();
    // The two fields say what they hold while they are empty: the title that the character went up under last, and
    // the item's description.
    if (const Ref<InputField> name = panelField(workshopSubmission, "WorkshopContentName")) {
        name->setText(curPublishedFileName, Notify::No);
        showPlaceholder(name, "(" + interfaceName("WorkshopNotSharedYet") + ")");
    }
    showPlaceholder(panelField(workshopSubmission, "WorkshopContentDescription"),
                    "(" + interfaceName("WorkshopDescriptionHint") + ")");
    writeLabel(workshopSubmission, "WorkshopContentImage/Text",
               interfaceName("WorkshopContentImage") + "\n" + workshopFolder());
    if (const Ref<Toggle> asNew = publishAsNew(workshopSubmission)) {
        const bool neverShared = curPublishedFileID == kInvalidPublishedFileID;
        asNew->setOn(neverShared, Notify::No);
        asNew->interactable = !neverShared;
    }
}

void CharacterCreation::PressedCloseWorkshopSubmission() {
    CloseWorkshopSubmission();
}

void CharacterCreation::CloseWorkshopSubmission() {
    playOpenMenu();
    showNode(workshopSubmission, false);
}

void CharacterCreation::PressSubmitWorkshopContent() {
    OpenWorkshopSubmitPrompt();
}

void CharacterCreation::OpenWorkshopSubmitPrompt() {
    if (!openPrompt(workshopSubmitPrompt, "WorkshopSubmitPrompt", "")) {
        return;
    }
    std::string message = interfaceName("AreYouSure") + "\n" + interfaceName("SubmitWorkshopContentWarning1");
    const Ref<Toggle> asNew = publishAsNew(workshopSubmission);
    if (curPublishedFileID != kInvalidPublishedFileID && asNew && asNew->isOn()) {
        message += "\n" + interfaceName("SubmitWorkshopContentWarning2");
    }
    writeLabel(workshopSubmitPrompt, "Text", std::move(message));
    writeLabel(workshopSubmissionOverlay, "WorkshopSubmissionOverlayText", interfaceName("SubmittingToWorkshop"));
}

void CharacterCreation::PressSubmitWorkshopTosButton() {
    const std::string site = DeploymentSettings::get("store.webSite");
    if (!site.empty()) {
        engine::openUrl(site + std::string(kAgreementPath));
    }
}

void CharacterCreation::SubmitWorkshopContent() {
    playOpenMenu();
    workshopTitle = fieldText(characterNameField);
    workshopDescription = fieldText(panelField(workshopSubmission, "WorkshopContentDescription"));
    const Ref<Toggle> asNew = publishAsNew(workshopSubmission);
    const bool newItem = (asNew && asNew->isOn()) || curPublishedFileID == kInvalidPublishedFileID;
    if (workshopTitle.empty()) {
        OpenNotification("NeedWorkshopContentName");
        return;
    }
    curPublishedFileName = workshopTitle;
    writeFailedWhileSharing = false;
    start(SubmitWorkshopContentWait(), "SubmitWorkshopContentWait");
    if (newItem) {
        gc->steamGog->CreateItem();
    } else {
        gc->steamGog->myFileId = curPublishedFileID;
        // Else the store would be sent the older file and the share be reported as done.
        if (SaveCharacter()) {
            addToCharacterSelect(slotNumber);
            SubmitWorkshopContent2();
        } else {
            WorkshopFail("GenericWorkshopFail");
        }
    }
    CloseWorkshopSubmitPrompt();
}

Routine CharacterCreation::SubmitWorkshopContentWait() {
    submittingWorkshopContent = true;
    showNode(workshopSubmissionOverlay, true);
    while (submittingWorkshopContent) {
        co_await nextFrame();
    }
    showNode(workshopSubmissionOverlay, false);
}

void CharacterCreation::SubmitWorkshopContent2() {
    gc->steamGog->StartItemUpdate();
}

void CharacterCreation::SubmitWorkshopContent3() {
    SteamGog& store = *gc->steamGog;
    const std::string folder = workshopFolder();
    if (!folderExists(folder)) {
        makeFolder(folder);
    }
    store.SetItemTitle(workshopTitle);
    // The panel asks for a description, so the item carries it, as a shared level does.
    store.SetItemDescription(workshopDescription);
    if (const std::string preview = workshopPreviewIn(folder); !preview.empty()) {
        logInfo("Set Preview Image: " + folder + preview);
        store.SetItemPreview(folder + preview);
    }
    store.SetItemContent(folder);
    store.SetItemTags("Character");
    store.SubmitItemUpdate();
}

Routine CharacterCreation::OpenWorkshopResult(std::string notificationType) {
    while (cantPressButtons) {
        co_await nextFrame();
    }
    OpenNotification(std::move(notificationType));
}

void CharacterCreation::FinishedWorkshopSubmit() {
    start(OpenWorkshopResult("WorkshopSucceed"), "OpenWorkshopResult");
    gc->unlocks->DoUnlockEarly("CreateCustomCharacter", "Extra");
    gc->steamGog->OpenWorkshopItemPage();
}

void CharacterCreation::WorkshopFail(std::string failReason) {
    failedWorkshopContent = true;
    // A write of the character that failed puts up its own notice, which says why; reading it ends the submission
    // as the store's result would.
    if (writeFailedWhileSharing) {
        return;
    }
    start(OpenWorkshopResult(std::move(failReason)), "OpenWorkshopResult");
}

/// Dismissing a notification while a submission runs ends it, whatever its result, and leaves the editor.
void CharacterCreation::endWorkshopSubmission() {
    failedWorkshopContent = false;
    writeFailedWhileSharing = false;
    submittingWorkshopContent = false;
    submittedWorkshopContent = true;
    CloseWorkshopSubmission();
    CloseCharacterCreation(false);
}

}  // namespace gorvanth
