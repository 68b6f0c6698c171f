/*
 * Queues save faults until the interface texts are loaded, then shows each as a toast and empties
 * the queue. A new fault is tried at once; the hook at the frame's end tries again for those that
 * had to wait, and the reset hook drops them.
 */
#include "save/save_notices.h"

#include "core/game_controller.h"
#include "engine/scene/frame.h"
#include "engine/ui/widgets/toast.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

/// Long enough to be read whole over a level's fade.
constexpr float kNoticeSeconds = 7;

struct Fault {
    std::string key;
    std::string detail;
};

List<Fault>& waiting() {
    // Made at first use, so it does not depend on the order in which static objects of different
    // files are set up.
    static List<Fault> faults;
    return faults;
}

bool textsReady() {
    return gc && gc->nameDB && gc->nameDB->setupNameDB;
}

std::string noticeText(const Fault& fault) {
    std::string text = gc->nameDB->GetName(fault.key, "Interface");
    // Only the first "{0}" is replaced; a text without one leaves the detail out.
    if (const std::size_t mark = text.find("{0}"); mark != std::string::npos) {
        text.replace(mark, 3, fault.detail);
    }
    return text;
}

void showWaiting() {
    if (waiting().empty() || !textsReady()) {
        return;
    }
    for (const Fault& fault : waiting()) {
        engine::Toast::show(noticeText(fault), kNoticeSeconds);
    }
    waiting().clear();
}

void forget() {
    waiting().clear();
}

const PhaseHook kShow(Phase::FrameEnd, showWaiting);
const PhaseHook kForget(Phase::Reset, forget);

}  // namespace

void tellSaveFault(std::string key, std::string detail) {
    for (const Fault& fault : waiting()) {
        if (fault.key == key && fault.detail == detail) {
            return;
        }
    }
    logWarning("Told the player: " + key + (detail.empty() ? "" : " (" + detail + ")"));
    waiting().add({std::move(key), std::move(detail)});
    showWaiting();
}

std::string faultReason(std::string_view message) {
    // Cuts after the last ": ", so "save: write: disk full" gives "disk full". A message without
    // one comes back whole.
    const std::size_t colon = message.rfind(": ");
    return std::string(colon == std::string_view::npos ? message : message.substr(colon + 2));
}

List<std::string> pendingSaveFaults() {
    List<std::string> keys;
    for (const Fault& fault : waiting()) {
        keys.add(fault.key);
    }
    return keys;
}

}  // namespace gorvanth
