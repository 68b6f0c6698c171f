// The list of the enabled components of one class, which the renderer walks in place of the scene's tree.
#pragma once

#include <vector>

namespace gorvanth::engine {

/// `T` derives from this, enlists when it is enabled and delists when it is disabled.
template <class T>
class Roster {
public:
    /// In no order. Nothing may be enabled or disabled during a walk.
    static const std::vector<T*>& enlisted() { return members_; }

protected:
    void enlist() {
        if (place_ < 0) {
            place_ = static_cast<int>(members_.size());
            members_.push_back(static_cast<T*>(this));
        }
    }

    void delist() {
        if (place_ >= 0) {
            members_[place_] = members_.back();
            static_cast<Roster*>(members_.back())->place_ = place_;
            members_.pop_back();
            place_ = -1;
        }
    }

private:
    static inline std::vector<T*> members_;
    int place_ = -1;
};

}  // namespace gorvanth::engine
