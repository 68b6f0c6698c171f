#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/scene/frame.h"

namespace gorvanth {

/// Base of a manager that the scene holds once. It is found on first use and never made.
template <class T>
class SingletonMB : public Component {
public:
    /// Empty when the scene has no active one.
    static Ref<T> Instance() {
        const std::scoped_lock held(lock);
        if (!instance) {
            const List<Ref<T>> all = findAllOfType<T>();
            instance = all.empty() ? Ref<T>() : all.first();
            if (all.size() > 1) {
                logWarning("There is more than one manager of this type in this scene : {}", typeid(T).name());
            }
        }
        return instance;
    }

    static void SetActive(bool active) { Instance()->node()->setActive(active); }
    static bool isQuitting() { return quitRequested(); }

    void onDestroy() final { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

private:
    static inline Ref<T> instance;
    static inline std::mutex lock;
};

}  // namespace gorvanth
