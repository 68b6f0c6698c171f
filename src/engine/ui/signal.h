// What a widget announces: `button->onClick.add([menu] { menu->Close(); });`. Listeners capture handles, not `this`.
#pragma once

#include <functional>
#include <vector>

namespace gorvanth::engine {

/// Whether a change made by code is announced like one made by the player.
enum class Notify { No, Yes };

template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    /// An empty listener is left out.
    void add(Listener listener) {
        if (listener) {
            listeners_.push_back(std::move(listener));
        }
    }
    void clear() { listeners_.clear(); }

    /// Listeners may add and clear; that counts from the next time.
    void operator()(Arguments... arguments) const {
        for (const Listener& listener : std::vector<Listener>(listeners_)) {
            listener(arguments...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace gorvanth::engine
