// Who a user of the messaging service is to friends and chat: the record every list, conversation and window shares,
// and the ordered collections that hold them.
#pragma once

#include <cstdint>
#include <string>

#include "core/fwd.h"
#include "engine/engine.h"

namespace gorvanth {

/// Presence. Sorting by value puts online users first and offline ones last.
enum class IMUserState { None = 0, Online = 1, InRoom = 2, Gaming = 3, Offline = 4 };

std::string_view imUserStateName(IMUserState state);

/// Identity and picture.
struct IMUserBaseInfo {
    std::string UID;  ///< the messaging user id, the key of every collection
    std::string Name;
    /// When not empty, the avatar windows load the picture from here instead of the avatar list.
    std::string AvatarURL;
    int AvatarIndex = 0;

    std::string ToString() const;
    /// Same values, field by field.
    bool Equals(const IMUserBaseInfo& other) const;
};

class IMUserInfo : public Record, public IMUserBaseInfo {
public:
    IMUserState State = IMUserState::None;
    /// The custom status text of the profile: in a network game, players "_" room maximum.
    std::optional<std::string> RoomState;
    std::int64_t RenameTimeStamp = 0;

    IMUserBaseInfo& baseInfo() { return *this; }
    const IMUserBaseInfo& baseInfo() const { return *this; }

    /// The presence text shown beside the user; a gaming user shows the room's fill.
    std::string GetStateString() const;
    static std::string GetStateString(IMUserState state);
    Color GetStateColor() const;
    std::string ToString() const;
    /// The very same record: two records fetched separately for one user are not equal.
    bool Equals(const Shared<IMUserInfo>& other) const;
};

/// Users in insertion order, as the lists of friend data hold them. Lookups find the first of an id.
class UserInfoCollection {
public:
    const List<Shared<IMUserInfo>>& GetList() const { return collection; }
    void SetList(const List<Shared<IMUserInfo>>& list);
    void Add(Shared<IMUserInfo> info);
    void Remove(std::string_view uid);
    /// Replaces the record of that id in place; never adds.
    void Update(Shared<IMUserInfo> info);
    void AddOrUpdate(Shared<IMUserInfo> info);
    Shared<IMUserInfo> Get(std::string_view uid) const;
    bool Contains(std::string_view uid) const { return static_cast<bool>(Get(uid)); }
    void Clear() { collection.clear(); }

private:
    int indexOf(std::string_view uid) const;
    List<Shared<IMUserInfo>> collection;
};

}  // namespace gorvanth
