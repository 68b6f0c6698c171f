// The last lines of the game's own progress reports, drawn over the screen.
#include "hud/widgets/on_screen_log.h"

#include <cstdio>

#include "core/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/widget.h"

namespace gorvanth {
namespace {

using engine::Align;
using engine::Widget;

/// Over every panel and cover of the screen.
constexpr int kSortingOrder = 2000;
constexpr float kFrameCountInset = 100;

}  // namespace

void buildOnScreenLog(Ref<Node> root) {
    const Widget layer = Widget(root).group("OnScreenLog").fill().canvas(kSortingOrder);
    OnScreenLog& screenLog = *layer.node()->add<OnScreenLog>();
    const Widget lines = layer.label("Lines").fill().align(Align::TopLeft).passive();
    lines.fontSize(static_cast<float>(OnScreenLog::fontSize)).noWrap().outlined();
    // The count begins a little in from the right edge and a little above the bottom of the screen.
    const Widget frames = layer.label("FrameCount").size({200, 40}).at(Align::BottomRight).align(Align::TopLeft);
    frames.rect()->setPivot({0, 1});
    frames.rect()->setAnchoredPosition({-kFrameCountInset, kFrameCountInset});
    frames.passive().outlined();
    screenLog.linesText = lines.get<Label>();
    screenLog.frameText = frames.get<Label>();
    // A report for those who test the game: it stands over the screen only in the debug mode.
    layer.node()->setActive(gc && gc->debugMode);
}

void OnScreenLog::Add(std::string msg) {
    for (char& c : msg) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    std::printf("[APP] %s\n", msg.c_str());
    std::fflush(stdout);
    log.add(std::move(msg));
    msgCount += 1;
    if (msgCount > maxLines) {
        log.removeAt(0);
    }
}

void OnScreenLog::onUpdate() {
    frameCount += 1;
    std::string text;
    for (const std::string& line : log) {
        text += " " + line + "\n";
    }
    if (linesText) {
        linesText->text = std::move(text);
    }
    if (frameText) {
        frameText->text = std::to_string(frameCount);
    }
}

}  // namespace gorvanth
