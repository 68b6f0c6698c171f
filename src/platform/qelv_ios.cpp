#include "platform/qelv_ios.h"

namespace gorvanth {
namespace {

Ref<QELV_IOS> kept;

}  // namespace

Ref<QELV_IOS> QELV_IOS::Instance() {
    if (!kept) {
        const Ref<Node> holder = Node::create("QELV_IOS");
        holder->keepAcrossScenes();
        kept = holder->add<QELV_IOS>();
    }
    return kept;
}

}  // namespace gorvanth
