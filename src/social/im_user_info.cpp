/*
 * Turns user records into the texts and colour shown for them, and keeps records in lists looked
 * up by UID. Localised texts and the state colour come through CoreEntry::Config, which must be
 * set up before they are asked for. Changes by id all go through indexOf, a walk from the front.
 * Nothing here sends an event, so whoever changes a list has to announce it.
 */
#include "social/im_user_info.h"

#include <stdexcept>

#include "social/config_component.h"
#include "social/core_entry.h"
#include "social/social_extensions.h"
#include "social/ui_common_windows.h"
#include "text/fixed_texts.h"

namespace gorvanth {

std::string_view imUserStateName(IMUserState state) {
    switch (state) {
        case IMUserState::None:
            return "None";
        case IMUserState::Online:
            return "Online";
        case IMUserState::InRoom:
            return "InRoom";
        case IMUserState::Gaming:
            return "Gaming";
        case IMUserState::Offline:
            return "Offline";
    }
    // Reached only by a number outside the enum, such as one cast from an int. GetStateString
    // throws for the same input.
    return "";
}

std::string IMUserBaseInfo::ToString() const {
    return fmt::format("UID:{},Name:{},AvatarIndex:{},AvatarURL:{}", UID, Name, AvatarIndex, AvatarURL);
}

bool IMUserBaseInfo::Equals(const IMUserBaseInfo& other) const {
    return UID == other.UID && Name == other.Name && AvatarURL == other.AvatarURL && AvatarIndex == other.AvatarIndex;
}

// RoomState counts only while the state is Gaming, so a text left from an earlier game does not
// show. With "2_4" the result is the gaming text followed by 2/4 in brackets.
std::string IMUserInfo::GetStateString() const {
    if (State != IMUserState::Gaming) {
        return GetStateString(State);
    }
    const std::string room = RoomState.value_or("");
    const std::size_t split = room.find('_');
    const std::string playing = GetStateString(IMUserState::Gaming);
    // Another client may write a room text of its own making: without two parts it shows as a plain game.
    if (room.empty() || split == std::string::npos) {
        return playing;
    }
    // Further parts are ignored: "3_8_x" has split 1 and secondEnd 3, so one character from index
    // 2 gives "8". For "3_8" the search returns npos, the length becomes huge, and substr stops at
    // the end of the text.
    const std::size_t secondEnd = room.find('_', split + 1);
    const std::string count = room.substr(0, split) + "/" + room.substr(split + 1, secondEnd - split - 1);
    // Chinese sets its brackets close.
    return playing + (gameInChinese() ? "(" : " (") + count + ")";
}

std::string IMUserInfo::GetStateString(IMUserState state) {
    switch (state) {
        case IMUserState::None:
            return "";
        case IMUserState::Online:
            return Extensions::ToLocalize("#D_STATE_ONLINE");
        case IMUserState::InRoom:
            return Extensions::ToLocalize("#D_STATE_INROOM");
        case IMUserState::Gaming:
            return Extensions::ToLocalize("#D_STATE_GAMING");
        case IMUserState::Offline:
            return Extensions::ToLocalize("#D_STATE_OFFLINE");
    }
    throw std::out_of_range("state");
}

Color IMUserInfo::GetStateColor() const {
    return CoreEntry::Config->ThemeConfig->GetColorByState(State);
}

std::string IMUserInfo::ToString() const {
    return IMUserBaseInfo::ToString() + ",State:" + std::string(imUserStateName(State));
}

bool IMUserInfo::Equals(const Shared<IMUserInfo>& other) const {
    return other && other.get() == this;
}

void UserInfoCollection::SetList(const List<Shared<IMUserInfo>>& list) {
    logInfo("这里设置列表{}", list.size());
    collection = list;
}

// Does not look for an existing UID. If an id is added twice, Remove takes out the first record
// and Get then finds the second.
void UserInfoCollection::Add(Shared<IMUserInfo> info) {
    collection.add(std::move(info));
}

int UserInfoCollection::indexOf(std::string_view uid) const {
    // Null entries are skipped, since Add and SetList do not keep them out.
    return collection.findIndex([&](const Shared<IMUserInfo>& info) { return info && info->UID == uid; });
}

void UserInfoCollection::Remove(std::string_view uid) {
    const int index = indexOf(uid);
    if (index >= 0) {
        collection.removeAt(index);
    }
}

void UserInfoCollection::Update(Shared<IMUserInfo> info) {
    if (!info) {
        return;
    }
    // The index is found before the move, because info can no longer supply its UID afterwards.
    const int index = indexOf(info->UID);
    if (index >= 0) {
        collection[index] = std::move(info);
    }
}

void UserInfoCollection::AddOrUpdate(Shared<IMUserInfo> info) {
    if (info && indexOf(info->UID) >= 0) {
        Update(std::move(info));
    } else {
        Add(std::move(info));
    }
}

Shared<IMUserInfo> UserInfoCollection::Get(std::string_view uid) const {
    const int index = indexOf(uid);
    return index >= 0 ? collection[index] : Shared<IMUserInfo>();
}

}  // namespace gorvanth
