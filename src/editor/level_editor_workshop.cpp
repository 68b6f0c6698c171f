// Sharing a campaign or a chunk pack through the store's workshop: the panel, the checks before it opens, and the
// editor's side of the upload, which the store facade calls back.
#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "core/session_data_big.h"
#include "editor/level_editor.h"
#include "editor/level_editor_paths.h"
#include "editor/level_editor_ui.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/window/open_url.h"
#include "platform/deployment_settings.h"
#include "platform/steam_gog.h"

namespace gorvanth {
namespace {

// Looks only below the submission panel. The result may be empty, so OpenWorkshopSubmission tests
// it before writing to the field.
Ref<InputField> panelField(const LevelEditor& editor, std::string_view name) {
    return componentOf<InputField>(findBelow(editor.workshopSubmission, name));
}

// The toggle may sit on the row's "Checkbox" child or on the row itself; the child wins. It is
// empty when neither carries one.
Ref<Toggle> publishAsNew(const LevelEditor& editor) {
    const Ref<Node> row = findBelow(editor.workshopSubmission, "WorkshopPublishAsNew");
    const Ref<Toggle> box = componentOf<Toggle>(findBelow(row, "Checkbox"));
    return box ? box : componentOf<Toggle>(row);
}

/// The folder whose files become the item: the pack's or the campaign's own.
std::string itemFolder(const LevelEditor& editor) {
    // The name field is read afresh at each call. The closing slash matters:
    // SubmitWorkshopContent3 appends the preview's file name directly to this path.
    return levelEditorDataRoot() + (editor.campaignMode ? "/Campaigns/" : "/ChunkPacks/") +
           textOf(editor.chunkNameField) + "/";
}

bool storeUsable() {
    const GameController& game = *gc;
    return !game.usingGog && !game.usingUWP && !game.usingGDK && game.sessionDataBig->usingSteam;
}

/// False when the file could not be written: the folder then holds an older edition, or none.
bool saveSharedContent(LevelEditor& editor) {
    if (editor.campaignMode) {
        return bool(editor.SaveCampaign(true));
    }
    if (editor.chunkPacksMode) {
        return bool(editor.SaveChunkPack(true));
    }
    // With neither mode on there is nothing to write, and that counts as success, so the upload is
    // not stopped.
    return true;
}

}  // namespace

void LevelEditor::OpenWorkshopSubmission() {
    if (!storeUsable()) {
        OpenNotification("NotLoggedIntoSteam");
        return;
    }
    if (!CheckCanSave()) {
        return;
    }
    setShown(workshopSubmission, true);
    if (const Ref<InputField> name = panelField(*this, "WorkshopContentName")) {
        name->setText(curPublishedFileName, Notify::No);
    }
    if (const Ref<Label> hint =
            componentOf<Label>(findBelow(findBelow(workshopSubmission, "WorkshopContentImage"), "Text"))) {
        hint->text = interfaceText("WorkshopContentImage") + "\n" + itemFolder(*this);
    }
    if (const Ref<Toggle> asNew = publishAsNew(*this)) {
        // An ID of 0 means there is no item to update, so the box is ticked and locked. With an ID
        // of 42, say, it starts unticked but can be changed, which makes updating the default.
        const bool neverShared = curPublishedFileID == 0;
        asNew->setOn(neverShared, Notify::No);
        asNew->interactable = !neverShared;
    }
    setShown(findBelow(workshopSubmission, "WorkshopTosButton"),
             !DeploymentSettings::get("workshop.agreementUrl").empty());
}

void LevelEditor::CloseWorkshopSubmission() {
    setShown(workshopSubmission, false);
}

void LevelEditor::PressSubmitWorkshopContent() {
    OpenYesNoSelection("SubmitWorkshopContent");
}

void LevelEditor::PressSubmitWorkshopTosButton() {
    const std::string page = DeploymentSettings::get("workshop.agreementUrl");
    if (!page.empty()) {
        engine::openUrl(page);
    }
}

// Takes the texts from the panel, then either asks the store for a new item or saves and updates
// the known one. An ID of 0 forces a new item even when the toggle is absent or off.
void LevelEditor::SubmitWorkshopContent() {
    workshopTitle = textOf(panelField(*this, "WorkshopContentName"));
    workshopDescription = textOf(panelField(*this, "WorkshopContentDescription"));
    const Ref<Toggle> asNew = publishAsNew(*this);
    const bool newItem = (asNew && asNew->isOn()) || curPublishedFileID == 0;
    // Tested before the flag is set and the overlay starts, so leaving here needs no tidying up.
    if (workshopTitle.empty()) {
        OpenNotification("NeedWorkshopContentName");
        return;
    }
    curPublishedFileName = workshopTitle;
    submittingWorkshopContent = true;
    start(SubmitWorkshopContentWait(), "SubmitWorkshopContentWait");
    if (newItem) {
        logInfo("CREATE NEW ITEM ID");
        gc->steamGog->CreateItem();
        return;
    }
    logInfo("HAS EXISTING ITEM ID");
    // StartItemUpdate is given no ID, so the store must hold it before SubmitWorkshopContent2
    // runs.
    gc->steamGog->myFileId = curPublishedFileID;
    // Else the folder would go up without what the editor holds, and the share be reported as done.
    if (!saveSharedContent(*this)) {
        // Also clears the flag that keeps the overlay up; a bare return would leave the wait
        // running.
        WorkshopFail("GenericWorkshopFail");
        return;
    }
    SubmitWorkshopContent2();
}

// Holds the overlay up until FinishedWorkshopSubmit or WorkshopFail clears the flag. Any new way
// for a submission to end has to clear it too.
Routine LevelEditor::SubmitWorkshopContentWait() {
    submittingWorkshopContent = true;
    setShown(workshopSubmissionOverlay, true);
    while (submittingWorkshopContent) {
        co_await nextFrame();
    }
    setShown(workshopSubmissionOverlay, false);
}

void LevelEditor::SubmitWorkshopContent2() {
    gc->steamGog->StartItemUpdate();
}

// Fills in the update that StartItemUpdate opened; SubmitItemUpdate must come last, because it
// sends what the setters gathered.
void LevelEditor::SubmitWorkshopContent3() {
    SteamGog& store = *gc->steamGog;
    const std::string folder = itemFolder(*this);
    store.SetItemTitle(workshopTitle);
    store.SetItemDescription(workshopDescription);
    // The preview is optional: an empty name skips it and the item is sent without setting one.
    if (const std::string preview = workshopPreviewIn(folder); !preview.empty()) {
        logInfo("Set Preview Image: " + folder + preview);
        store.SetItemPreview(folder + preview);
    }
    store.SetItemContent(folder);
    store.SetItemTags(campaignMode ? "Campaign" : "Chunk Pack");
    store.SubmitItemUpdate();
}

void LevelEditor::FinishedWorkshopSubmit() {
    OpenNotification("WorkshopSucceed");
    submittingWorkshopContent = false;
    setShown(workshopSubmission, false);
    gc->steamGog->OpenWorkshopItemPage();
}

// Leaves the panel open, unlike a success, so the texts are still there for another try.
void LevelEditor::WorkshopFail(std::string failReason) {
    OpenNotification(std::move(failReason));
    submittingWorkshopContent = false;
}

}  // namespace gorvanth
