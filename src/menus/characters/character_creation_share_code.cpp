// Share codes: a line of text that carries a custom character's looks, attributes, traits, items, special ability and
// big quest, so that players can pass characters to each other. The name and the description stay out of it.
#include <stdexcept>

#include "core/game_controller.h"
#include "engine/base/base64.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "menus/characters/character_creation.h"
#include "platform/platform_texts.h"
#include "platform/toast_utils.h"
#include "progression/unlock.h"
#include "progression/unlocks.h"
#include "text/name_db.h"

namespace gorvanth {

namespace {

constexpr int kLookBytes = 10;
constexpr int kFirstFieldBytes = 14;
constexpr int kFields = 5;
/// A code is far shorter; the field takes no more than this.
constexpr int kShareCodeLimit = 2000;

/// The toasts: the phone's fixed texts, and on the desktop the interface table's texts of these keys.
constexpr PlatformNotice kCopied{"ShareCodeCopied", "已复制分享码"};
constexpr PlatformNotice kCopyFailed{"ShareCodeCopyFailed", "复制分享码失败"};
constexpr PlatformNotice kApplied{"ShareCodeApplied", "读取分享码成功"};
constexpr PlatformNotice kBadCode{"ShareCodeUnreadable", "读取失败,分享码错误"};

void toast(const PlatformNotice& text) {
    ToastUtils::showToast(platformNotice(text));
}

List<std::string> unlockNames(const List<Shared<Unlock>>& unlocks) {
    List<std::string> names;
    for (const Shared<Unlock>& unlock : unlocks) {
        names.add(unlock->unlockName);
    }
    return names;
}

/// Blanks and line breaks inside a field are skipped, so that a pasted code with a closing line break still reads.
std::string decodedField(std::string_view field) {
    std::string letters;
    for (const char c : field) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            letters += c;
        }
    }
    const std::optional<std::string> bytes = decodeBase64Exactly(letters);
    if (!bytes) {
        throw std::runtime_error("a field of the share code is not Base64");
    }
    return *bytes;
}

List<std::string> decodedFields(std::string_view code) {
    const List<std::string> parts = split(code, '-');
    if (parts.size() < kFields) {
        throw std::runtime_error("the share code has fewer than five fields");
    }
    List<std::string> fields;
    for (int i = 0; i < kFields; ++i) {
        fields.add(decodedField(parts[i]));
    }
    if (fields[0].size() < kFirstFieldBytes) {
        throw std::runtime_error("the share code's first field is too short");
    }
    return fields;
}

int byteAt(const std::string& bytes, int index) {
    return static_cast<unsigned char>(bytes[index]);
}

void labelShareCodeButtons(const Ref<Node>& bar, const Ref<Node>& panel) {
    const std::pair<Ref<Node>, std::string_view> buttons[] = {
        {bar, "ShareCodeButton"},
        {panel, "ShareCodeAnswers/CopyShareCodeButton"},
        {panel, "ShareCodeAnswers/ApplyShareCodeButton"},
        {panel, "ShareCodeAnswers/CloseShareCodeButton"},
    };
    for (const auto& [under, path] : buttons) {
        const Ref<Node> text = under ? under->find(std::string(path) + "/Text") : Ref<Node>();
        if (const Ref<Label> label = text ? text->get<Label>() : Ref<Label>()) {
            label->text = gc->nameDB->GetName(std::string(path.substr(path.rfind('/') + 1)), "Interface");
        }
    }
}

/// The line over the panel's field: what a code is for, or, once one is applied, what it left as it was.
void showShareCodeHint(const Ref<Node>& panel, std::string_view key) {
    const Ref<Node> hint = panel ? panel->find("ShareCodeText") : Ref<Node>();
    if (const Ref<Label> label = hint ? hint->get<Label>() : Ref<Label>()) {
        label->text = gc->nameDB->GetName(key, "Interface");
    }
}

}  // namespace

void CharacterCreation::ShareCodePannel_OnClick() {
    labelShareCodeButtons(saveCharacterButton ? saveCharacterButton->parent() : Ref<Node>(), ShareCodePannel);
    // The panel says what a code is for, and its field what goes in it.
    showShareCodeHint(ShareCodePannel, "ShareCodeHint");
    if (ShareCodeInputField) {
        ShareCodeInputField->characterLimit = kShareCodeLimit;
        if (ShareCodeInputField->placeholder) {
            ShareCodeInputField->placeholder->text = "(" + gc->nameDB->GetName("ShareCodePaste", "Interface") + ")";
        }
    }
    if (ShareCodePannel) {
        ShareCodePannel->setActive(!ShareCodePannel->activeSelf());
    }
}

std::string CharacterCreation::shareCode() {
    std::string bytes;
    for (const AppearanceRow& row : appearanceRows()) {
        bytes += static_cast<char>(*row.position & 0xFF);
    }
    for (const int level : {endurance, speed, strength, accuracy}) {
        bytes += static_cast<char>(level & 0xFF);
    }
    const std::string fields[] = {bytes, join(unlockNames(traitsChosen), ","), join(unlockNames(itemsChosen), ","),
                                  abilityChosen, bigQuestChosen};
    std::string code;
    for (const std::string& field : fields) {
        code += (code.empty() ? "" : "-") + encodeBase64(field);
    }
    return code;
}

void CharacterCreation::GetShareCode() {
    try {
        toast(Input::setClipboard(shareCode()) ? kCopied : kCopyFailed);
    } catch (const std::exception& error) {
        logError(std::string("Couldn't copy the share code: ") + error.what());
        toast(kCopyFailed);
    }
}

void CharacterCreation::SetShareCode(std::string baseString) {
    if (baseString.empty() && ShareCodeInputField) {
        baseString = ShareCodeInputField->text();
    }
    try {
        const List<std::string> fields = decodedFields(baseString);
        checkLookPositions(fields[0]);
        applyShareCode(fields);
        toast(kApplied);
        // A code has no room for a name or a description, so the player is told why those did not come along.
        showShareCodeHint(ShareCodePannel, "ShareCodeKeptName");
    } catch (const std::exception& error) {
        logError(std::string(error.what()) + " 读取失败,分享码错误");
        toast(kBadCode);
    }
}

/// A code that fails at a look changes nothing, so every position is checked before any is taken.
void CharacterCreation::checkLookPositions(const std::string& bytes) {
    const List<AppearanceRow> rows = appearanceRows();
    for (int i = 0; i < kLookBytes; ++i) {
        if (byteAt(bytes, i) >= rows[i].choices->size()) {
            throw std::runtime_error("the share code names a look past the end of " + std::string(rows[i].name));
        }
    }
}

void CharacterCreation::applyShareCode(const List<std::string>& fields) {
    const std::string& bytes = fields[0];
    const List<AppearanceRow> rows = appearanceRows();
    for (int i = 0; i < kLookBytes; ++i) {
        *rows[i].position = byteAt(bytes, i);
        *rows[i].value = (*rows[i].choices)[byteAt(bytes, i)];
    }
    RefreshText();
    endurance = byteAt(bytes, 10);
    speed = byteAt(bytes, 11);
    strength = byteAt(bytes, 12);
    accuracy = byteAt(bytes, 13);
    showLevelsOnSliders();
    takeAbilityBigQuestAndEyes(fields[3], fields[4]);
    showNameAndDescription();
    showAttributeAmounts();
    traitsChosen.clear();
    itemsChosen.clear();
    applySavedTraits(split(fields[1], ','));
    applySavedItems(split(fields[2], ','));
    ShowSlotAgent();
    markChosenRows();
    CreatePointTallyText();
}

}  // namespace gorvanth
