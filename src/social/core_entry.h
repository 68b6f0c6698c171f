// The root of friends and chat: one node kept for the whole run, whose components every part of the module and the
// game reach through these statics. They are empty until the root has been made.
#pragma once

#include <optional>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class ConfigComponent;
class FontComponent;
class SDKAgentComponent;
class EventComponent;
class DirtyWordComponent;

class CoreEntry : public Component {
public:
    static inline Ref<ConfigComponent> Config;
    static inline Ref<UIComponent> UI;
    static inline Ref<ManagerComponent> Manager;
    static inline Ref<FontComponent> Font;
    static inline Ref<SDKAgentComponent> SDKAgent;
    static inline Ref<EventComponent> Event;
    static inline Ref<DirtyWordComponent> DirtyWord;
    static inline Ref<IMComponent> IM;

    void onCreate() override { InitComponents(); }
    /// Finds each component on the root and its active children, and keeps the root across scenes.
    void InitComponents();

    /// Makes the root with its components, once; the phone edition's start-up calls it.
    static Ref<CoreEntry> ensureRoot();
    /// The friends and chat windows speak the edition's language: their texts come in Chinese and in English.
    static void followEdition(bool chinese);
    /// Forgets the root, as the engine resets.
    static void forget();

private:
    /// The language a scene named for the edition; none until one has.
    static inline std::optional<bool> editionChinese;
    static void speakEditionsLanguage();
};

}  // namespace gorvanth
