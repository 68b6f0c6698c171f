// The event bus of friends and chat: data managers announce what changed, windows listen while they are shown.
// Events are pooled by type, so that the frequent data notices allocate nothing once the pool holds some.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

class IEvent {
public:
    virtual ~IEvent() = default;
    /// Runs as the event goes back to the pool.
    virtual void Clear() {}
};

/// Which data of friends and chat changed; one bit each.
enum class DataMask : int {
    MyInfo = 2,
    FriendListInfo = 4,
    FriendRequestInfo = 8,
    FriendSearchInfo = 16,
    ChatInfo = 32,
};

/// A receiver: a named target and its method. Two receivers are equal when both are.
template <class T>
struct EventAction {
    const void* target = nullptr;
    std::string_view method;
    std::function<void(T&)> call;

    bool operator==(const EventAction& other) const { return target == other.target && method == other.method; }
};

class IEventObserver {
public:
    virtual ~IEventObserver() = default;
    virtual void Clear() = 0;
};

/// Spare events by type, handed out oldest first. It never shrinks: it holds as many as were once in flight.
class EventPool {
public:
    template <class T>
    static std::shared_ptr<T> GetEvent() {
        std::deque<std::shared_ptr<IEvent>>& queue = queueOf(typeid(T));
        if (queue.empty()) {
            return std::make_shared<T>();
        }
        std::shared_ptr<IEvent> spare = std::move(queue.front());
        queue.pop_front();
        return std::static_pointer_cast<T>(spare);
    }
    static void SetEvent(std::shared_ptr<IEvent> evt);
    template <class T>
    static int QueryEventCount() {
        return static_cast<int>(queueOf(typeid(T)).size());
    }
    /// Empties every queue, as the engine resets.
    static void forget();

private:
    static std::deque<std::shared_ptr<IEvent>>& queueOf(std::type_index type);
};

template <class T>
class EventObserver : public IEventObserver {
public:
    void AddReceiver(EventAction<T> action) { receivers.add(std::move(action)); }
    void RemoveReceiver(const EventAction<T>& action) { receivers.remove(action); }
    /// Receivers run in the order they registered; the event goes back to the pool after the last.
    void InvokeReceiver(const std::shared_ptr<T>& evt) {
        for (int index = 0; index < receivers.size(); ++index) {
            receivers[index].call(*evt);
        }
        EventPool::SetEvent(evt);
    }
    void Clear() override { receivers.clear(); }
    int count() const { return receivers.size(); }

private:
    List<EventAction<T>> receivers;
};

class EventComponent : public Component {
public:
    template <class T>
    void RegisterEvent(EventAction<T> action) {
        std::unique_ptr<IEventObserver>& observer = observerOf(typeid(T));
        if (!observer) {
            observer = std::make_unique<EventObserver<T>>();
        }
        static_cast<EventObserver<T>&>(*observer).AddReceiver(std::move(action));
    }
    template <class T>
    void UnregisterEvent(const EventAction<T>& action) {
        if (IEventObserver* observer = findObserver(typeid(T))) {
            static_cast<EventObserver<T>*>(observer)->RemoveReceiver(action);
        }
    }
    /// Nothing when nobody listens for that type; the event then stays out of the pool.
    template <class T>
    void SendEvent(const std::shared_ptr<T>& evt) {
        if (IEventObserver* observer = findObserver(typeid(T))) {
            static_cast<EventObserver<T>*>(observer)->InvokeReceiver(evt);
        }
    }
    void Clear();
    /// Whether anyone has registered for events of that type.
    template <class T>
    bool listens() const {
        const IEventObserver* observer = findObserver(typeid(T));
        return observer != nullptr && static_cast<const EventObserver<T>*>(observer)->count() > 0;
    }

private:
    std::unique_ptr<IEventObserver>& observerOf(std::type_index type);
    IEventObserver* findObserver(std::type_index type) const;
    List<std::pair<std::type_index, std::unique_ptr<IEventObserver>>> eventDict;
};

class DataUpdatedEvent : public IEvent {
public:
    int DataMask = 0;

    static std::shared_ptr<DataUpdatedEvent> Create(gorvanth::DataMask dataMask);
    /// Every bit of `element` is set; 0 always is.
    bool ContainsDataMask(gorvanth::DataMask element) const {
        return (DataMask & static_cast<int>(element)) == static_cast<int>(element);
    }
};

class ToastUpdatedEvent : public IEvent {
public:
    std::string Message;

    static std::shared_ptr<ToastUpdatedEvent> Create(std::string msg);
};

/// Sends on the module's bus when it is up.
void sendDataUpdated(DataMask mask);
/// The notice of friends and chat: an event for the toast window, or the game's own toast while none listens.
void showSocialToast(std::string message);

}  // namespace gorvanth
