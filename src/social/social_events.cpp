/*
 * Keeps the spare events and the observers by type, and offers the two senders that the rest of
 * the module calls. An event is taken from the pool by Create, filled, sent through
 * CoreEntry::Event, and put back once its receivers have run. The pool is one for the whole
 * process, while observers belong to their EventComponent.
 */
#include "social/social_events.h"

#include "platform/toast_utils.h"
#include "social/core_entry.h"

namespace gorvanth {
namespace {

List<std::pair<std::type_index, std::deque<std::shared_ptr<IEvent>>>>& pools() {
    static List<std::pair<std::type_index, std::deque<std::shared_ptr<IEvent>>>> instance;
    return instance;
}

}  // namespace

std::deque<std::shared_ptr<IEvent>>& EventPool::queueOf(std::type_index type) {
    auto& all = pools();
    for (auto& [kind, queue] : all.items()) {
        if (kind == type) {
            return queue;
        }
    }
    all.add({type, {}});
    return all.last().second;
}

void EventPool::SetEvent(std::shared_ptr<IEvent> evt) {
    if (!evt) {
        return;
    }
    evt->Clear();
    // typeid on a reference to a polymorphic object gives its dynamic type, so the event lands in
    // the queue that GetEvent of that type reads. The static cast there relies on this.
    const IEvent& kind = *evt;
    queueOf(typeid(kind)).push_back(std::move(evt));
}

void EventPool::forget() {
    pools().clear();
}

std::unique_ptr<IEventObserver>& EventComponent::observerOf(std::type_index type) {
    for (auto& [kind, observer] : eventDict.items()) {
        if (kind == type) {
            return observer;
        }
    }
    // The new slot is null; RegisterEvent fills it at once, and Clear relies on that when it calls
    // every observer.
    eventDict.add({type, nullptr});
    return eventDict.last().second;
}

IEventObserver* EventComponent::findObserver(std::type_index type) const {
    for (const auto& [kind, observer] : eventDict.items()) {
        if (kind == type) {
            return observer.get();
        }
    }
    return nullptr;
}

void EventComponent::Clear() {
    for (auto& entry : eventDict.items()) {
        entry.second->Clear();
    }
    eventDict.clear();
}

std::shared_ptr<DataUpdatedEvent> DataUpdatedEvent::Create(gorvanth::DataMask dataMask) {
    std::shared_ptr<DataUpdatedEvent> evt = EventPool::GetEvent<DataUpdatedEvent>();
    // A reused event still holds its last mask, as this type does not override Clear. After a
    // ChatInfo notice that is 32, until this line overwrites it.
    evt->DataMask = static_cast<int>(dataMask);
    return evt;
}

std::shared_ptr<ToastUpdatedEvent> ToastUpdatedEvent::Create(std::string msg) {
    std::shared_ptr<ToastUpdatedEvent> evt = EventPool::GetEvent<ToastUpdatedEvent>();
    evt->Message = std::move(msg);
    return evt;
}

void sendDataUpdated(DataMask mask) {
    if (CoreEntry::Event) {
        CoreEntry::Event->SendEvent(DataUpdatedEvent::Create(mask));
    }
}

void showSocialToast(std::string message) {
    // SendEvent does nothing without an observer, so the message would be lost if this were not
    // asked first.
    if (CoreEntry::Event && CoreEntry::Event->listens<ToastUpdatedEvent>()) {
        logInfo("toast: " + message);
        CoreEntry::Event->SendEvent(ToastUpdatedEvent::Create(std::move(message)));
        return;
    }
    ToastUtils::showToast(std::move(message));
}

}  // namespace gorvanth
