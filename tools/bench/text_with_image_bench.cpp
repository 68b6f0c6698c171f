// The typing text with pictures: a step of its typing must not read the text's tags again.
#include <benchmark/benchmark.h>

#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "engine/ui/label.h"
#include "menus/widgets/text_with_image.h"

namespace gorvanth {
namespace {

/// 200 characters, a picture counting as one, with five coin pictures among them.
std::string pricedText() {
    std::string text;
    for (int price = 0; price < 5; ++price) {
        text += "A fine thing for the road, for just <quad name=Icon/Coin size=40 width=1 offset=4 />";
        text += std::to_string(10 + price);
        text += " ";
    }
    return text;
}

/// A thousand steps of the typing over one text (its tags are read once, before the timing).
void TypingSteps(benchmark::State& state) {
    resetEngine();
    setLogLevel(LogLevel::Off);
    const Ref<Node> node = Node::create("PricedText");
    node->add<Label>();
    const Ref<TextWithImage> text = node->add<TextWithImage>();
    text->setText(pricedText());
    for ([[maybe_unused]] auto round : state) {
        text->DisplayCountZero();
        for (int step = 0; step < 1000; ++step) {
            text->DisplayCountAddOne();
        }
        benchmark::DoNotOptimize(node->get<Label>()->visibleCharacters);
    }
    state.counters["glyphs"] = text->glyphCount();
    state.counters["pictures"] = text->_images_vertex_index.size();
    destroyNow(node);
}
BENCHMARK(TypingSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorvanth
