#include "engine/scene/frame.h"

int main() {
    gorvanth::engine::runFrame();
    gorvanth::engine::resetEngine();
}
