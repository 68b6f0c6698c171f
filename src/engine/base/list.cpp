/*
 * Links each running walk into a chain that starts in its list, so that the list can correct their
 * positions when it changes and cut them loose when it dies.
 */
#include "engine/base/list.h"

namespace gorvanth::engine::detail {

Walk::Walk(const Walks& list) : list_(&list), next_(list.first_) {
    list.first_ = this;
}

Walk::~Walk() {
    if (list_ == nullptr) {
        return;
    }
    // Walks inside routines end in any order.
    Walk** link = &list_->first_;
    while (*link != this) {
        link = &(*link)->next_;
    }
    *link = next_;
}

Walks::~Walks() {
    for (Walk* walk = first_; walk != nullptr; walk = walk->next_) {
        walk->list_ = nullptr;
    }
}

void Walks::noteInserted(int index) {
    for (Walk* walk = first_; walk != nullptr; walk = walk->next_) {
        if (index <= walk->index_) {
            ++walk->index_;
        }
    }
}

void Walks::noteRemoved(int index, int count) {
    for (Walk* walk = first_; walk != nullptr; walk = walk->next_) {
        if (index <= walk->index_) {
            // Steps back to just before the gap, since the loop's increment follows: with 3
            // removed at 2, a walk at 3 goes to 1 and continues at 2.
            walk->index_ = std::max(index - 1, walk->index_ - count);
        }
    }
}

}  // namespace gorvanth::engine::detail
