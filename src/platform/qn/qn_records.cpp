/*
 * Ties the SDK's records to their JSON keys and wraps particular SDK operations in typed calls.
 * Each fields() table is what the JSON adapter walks to read and write a record, so a member and
 * its key must be listed there to take part. The reporting calls pack their arguments into a
 * QNParam or a QNRole and send them by operation name. The companion app calls also pass their
 * callback through withRawCode, which changes the result code before the caller sees it. The
 * platform id text is asked for once and then shared through keptPidRaw until forget clears it.
 */
#include "platform/qn/qn_records.h"

#include "platform/qn/qn_sdk.h"

namespace gorvanth {

// The table is built on the first call and shared by all objects of the type. That works because
// an entry names a member of the class, not a place in one object; the adapter asks for the slot
// of a given entity later. The order of the entries is also the order in which the keys are
// written.
const List<QNField>& PlatformInfo::fields() const {
    static const List<QNField> kFields = {
        qnField<&PlatformInfo::qngid>("qngid"),         qnField<&PlatformInfo::qnpid>("qnpid"),
        qnField<&PlatformInfo::qnpidraw>("qnpidraw"),   qnField<&PlatformInfo::qnptag>("qnptag"),
        qnField<&PlatformInfo::qnptagraw>("qnptagraw"), qnField<&PlatformInfo::channelQN>("channelQN"),
        qnField<&PlatformInfo::channelSY>("channelSY"),
    };
    return kFields;
}

const List<QNField>& DeviceInfo::fields() const {
    static const List<QNField> kFields = {
        qnField<&DeviceInfo::deviceId>("deviceId"),       qnField<&DeviceInfo::deviceName>("deviceName"),
        qnField<&DeviceInfo::deviceType>("deviceType"),   qnField<&DeviceInfo::appVersion>("appVersion"),
        qnField<&DeviceInfo::sdkVersion>("sdkVersion"),   qnField<&DeviceInfo::osVersion>("osVersion"),
        qnField<&DeviceInfo::networkName>("networkName"), qnField<&DeviceInfo::operatorName>("operatorName"),
        qnField<&DeviceInfo::packageName>("packageName"),
    };
    return kFields;
}

// Only uid and name are declared; other members of a user's JSON go to the stores, where they can
// be read by key.
const List<QNField>& QNUser::fields() const {
    static const List<QNField> kFields = {qnField<&QNUser::uid>("uid"), qnField<&QNUser::name>("name")};
    return kFields;
}

// Called for its effect: a missing or empty uid is replaced by a fixed one, and the result is true
// in every case. An existing uid stays untouched.
bool QNUser::IsAvail() {
    if (!uid || uid->empty()) {
        uid = "10000000";
    }
    return true;
}

const List<QNField>& OauthInfo::fields() const {
    static const List<QNField> kFields = {
        qnField<&OauthInfo::code>("code"),
        qnField<&OauthInfo::msg>("msg"),
        qnField<&OauthInfo::content>("content"),
    };
    return kFields;
}

// Needs both code 1 and a content record. It is not a pure test: on success it lets the content
// fill in a missing uid, so callers should run it before they read the uid.
bool OauthInfo::isOauthSucc() {
    if (code != 1 || !content) {
        return false;
    }
    content->IsAvail();
    return true;
}

const List<QNField>& QNRole::fields() const {
    static const List<QNField> kFields = {
        qnField<&QNRole::roleId>("roleId"),         qnField<&QNRole::roleName>("roleName"),
        qnField<&QNRole::roleLevel>("roleLevel"),   qnField<&QNRole::serverId>("serverId"),
        qnField<&QNRole::serverName>("serverName"),
    };
    return kFields;
}

const List<QNField>& ShareData::fields() const {
    static const List<QNField> kFields = {
        qnField<&ShareData::url>("url"),         qnField<&ShareData::qrdata>("qrdata"),
        qnField<&ShareData::qrcode>("qrcode"),   qnField<&ShareData::fullurl>("fullurl"),
        qnField<&ShareData::iconurl>("iconurl"), qnField<&ShareData::title>("title"),
        qnField<&ShareData::desc>("desc"),
    };
    return kFields;
}

// An item made by ShareFactory sets only some of these members; strings that stay absent are left
// out of the JSON.
const List<QNField>& ShareItem::fields() const {
    static const List<QNField> kFields = {
        qnField<&ShareItem::shareType>("shareType"), qnField<&ShareItem::title>("title"),
        qnField<&ShareItem::desc>("desc"),           qnField<&ShareItem::link>("link"),
        qnField<&ShareItem::imagePath>("imagePath"), qnField<&ShareItem::imageUrl>("imageUrl"),
        qnField<&ShareItem::thumbPath>("thumbPath"), qnField<&ShareItem::uid>("uid"),
        qnField<&ShareItem::roleId>("roleId"),       qnField<&ShareItem::roleName>("roleName"),
        qnField<&ShareItem::serverId>("serverId"),
    };
    return kFields;
}

// The text travels in desc, not in title. The factory methods differ only in which members they
// fill and in the shareType that goes with them; the rest stays as a new ShareItem has it.
Shared<ShareItem> ShareFactory::createText(std::string text) {
    const auto item = makeShared<ShareItem>();
    item->desc = std::move(text);
    item->shareType = std::string(ShareType::text);
    return item;
}

Shared<ShareItem> ShareFactory::createLink(std::string title, std::string desc, std::string link,
                                           std::string thumbPath) {
    const auto item = makeShared<ShareItem>();
    item->title = std::move(title);
    item->desc = std::move(desc);
    item->link = std::move(link);
    item->thumbPath = std::move(thumbPath);
    // The explicit std::string is needed because a string_view does not convert to a string by
    // itself.
    item->shareType = std::string(ShareType::link);
    return item;
}

Shared<ShareItem> ShareFactory::createImage(std::string imagePath) {
    const auto item = makeShared<ShareItem>();
    item->imagePath = std::move(imagePath);
    item->shareType = std::string(ShareType::image);
    return item;
}

// The accompanying text goes into desc, as in createText, next to the image path.
Shared<ShareItem> ShareFactory::createImageWithText(std::string imagePath, std::string text) {
    const auto item = makeShared<ShareItem>();
    item->imagePath = std::move(imagePath);
    item->desc = std::move(text);
    item->shareType = std::string(ShareType::image_with_text);
    return item;
}

const List<QNField>& QNLocationPOI::fields() const {
    static const List<QNField> kFields = {
        qnField<&QNLocationPOI::name>("name"),         qnField<&QNLocationPOI::address>("address"),
        qnField<&QNLocationPOI::catalog>("catalog"),   qnField<&QNLocationPOI::distance>("distance"),
        qnField<&QNLocationPOI::latitude>("latitude"), qnField<&QNLocationPOI::longitude>("longitude"),
        qnField<&QNLocationPOI::uid>("uid"),           qnField<&QNLocationPOI::direction>("direction"),
    };
    return kFields;
}

const List<QNField>& QNLocationData::fields() const {
    static const List<QNField> kFields = {
        qnField<&QNLocationData::latitude>("latitude"), qnField<&QNLocationData::longitude>("longitude"),
        qnField<&QNLocationData::altitude>("altitude"), qnField<&QNLocationData::accuracy>("accuracy"),
        qnField<&QNLocationData::name>("name"),         qnField<&QNLocationData::address>("address"),
        qnField<&QNLocationData::nation>("nation"),     qnField<&QNLocationData::province>("province"),
        qnField<&QNLocationData::city>("city"),         qnField<&QNLocationData::district>("district"),
        qnField<&QNLocationData::town>("town"),         qnField<&QNLocationData::village>("village"),
        qnField<&QNLocationData::street>("street"),     qnField<&QNLocationData::streetNo>("streetNo"),
        qnField<&QNLocationData::poiList>("poiList"),
    };
    return kFields;
}

// Role reports.

void FLog::logLoginFinish(std::string uid) {
    // A loose parameter map is enough here, because uid is the only value sent.
    QNParam param;
    param.put("uid", std::move(uid));
    QNSDKApi::invoke("logLoginFinish", param);
}

void FLog::logSelectServer(std::string roleLevel, std::string userName, std::string serverId) {
    QNParam param;
    param.put("roleLevel", std::move(roleLevel));
    // The user name is sent under "name", while the reports built from a QNRole use "roleName".
    param.put("name", std::move(userName));
    param.put("serverId", std::move(serverId));
    QNSDKApi::invoke("logSelectServer", param);
}

void FLog::logCreateRole(std::string roleId, std::string roleName, std::string serverId, std::string serverName) {
    QNRole role;
    role.roleId = std::move(roleId);
    role.roleName = std::move(roleName);
    // The caller gives no level, so a new role is reported with level 0, as text like the other
    // role values.
    role.roleLevel = "0";
    role.serverId = std::move(serverId);
    role.serverName = std::move(serverName);
    QNSDKApi::invoke("logCreateRole", role);
}

// Sends the same five members as logCreateRole, but with the caller's level. The keys come from
// the table in QNRole::fields, so a change there changes both reports.
void FLog::logEnterGame(std::string roleId, std::string roleName, std::string roleLevel, std::string serverId,
                        std::string serverName) {
    QNRole role;
    role.roleId = std::move(roleId);
    role.roleName = std::move(roleName);
    role.roleLevel = std::move(roleLevel);
    role.serverId = std::move(serverId);
    role.serverName = std::move(serverName);
    QNSDKApi::invoke("logEnterGame", role);
}

void FLog::logRoleLevel(std::string roleLevel, std::string serverId) {
    QNParam param;
    param.put("roleLevel", std::move(roleLevel));
    param.put("serverId", std::move(serverId));
    QNSDKApi::invoke("logRoleLevel", param);
}

// The companion app.

namespace {

struct AssiFuncName {
    int id = 0;
    std::string_view name;
};

// Ids need not be consecutive, as 3002 is followed by 3004, so the table is searched by id and not
// indexed.
constexpr AssiFuncName kAssiFuncNames[] = {
    {.id = 1001, .name = "分享游戏"}, {.id = 1002, .name = "分享图片"}, {.id = 2001, .name = "通知"},
    {.id = 2002, .name = "图片"},     {.id = 2003, .name = "客服"},     {.id = 3001, .name = "个人中心"},
    {.id = 3002, .name = "论坛"},     {.id = 3004, .name = "官网"},     {.id = 3005, .name = "活动"},
    {.id = 4001, .name = "隐藏"},     {.id = 5001, .name = "圈子"},
};

/// Answers the caller with the companion app's code as the caller reads it.
QNBack withRawCode(QNBack callback) {
    // The callback is captured by value because the answer may come after this function has
    // returned. The returned wrapper is not empty even when the callback is, so the check for an
    // empty one has to be made inside it.
    return [callback](int code, std::optional<std::string> msg, std::optional<std::string> data) {
        if (callback) {
            callback(SpecialApiUtil::GetRawSpecialCode(code), std::move(msg), std::move(data));
        }
    };
}

// One text shared by IsQNPidRaw and forget; it is created on first use and starts empty, which
// means not yet known.
std::string& keptPidRaw() {
    static std::string pid;
    return pid;
}

}  // namespace

// Returns the first entry with this id, such as "客服" for 2003, and a fixed fallback text for an id
// that the table lacks.
std::string SpecialApi7152jm::AssiFunc::getNameById(int id) {
    for (const AssiFuncName& entry : kAssiFuncNames) {
        if (entry.id == id) {
            return std::string(entry.name);
        }
    }
    return "新东西?";
}

bool SpecialApi7152jm::Is7152jm() {
    return SpecialApiUtil::IsQNPidRaw("274");
}

// Common path of the Show methods that open a companion app function by id. The id is sent as
// decimal text and the answer's code is changed before it reaches the callback.
void SpecialApi7152jm::ShowAssiFunc(int id, QNBack callback) {
    QNParam param;
    param.put(KEY_ASSI_FUNCS, std::to_string(id));
    QNSDK::invoke(API_7152AssiSupportFunc, param, withRawCode(std::move(callback)));
}

// Like the four methods after it, this only picks the id; parameters, sending and code conversion
// are left to ShowAssiFunc.
void SpecialApi7152jm::ShowOCS(QNBack callback) {
    ShowAssiFunc(AssiFunc::SHOW_OCS, std::move(callback));
}

void SpecialApi7152jm::ShowWebUser(QNBack callback) {
    ShowAssiFunc(AssiFunc::WEB_USER, std::move(callback));
}

void SpecialApi7152jm::ShowWebBBS(QNBack callback) {
    ShowAssiFunc(AssiFunc::WEB_BBS, std::move(callback));
}

void SpecialApi7152jm::ShowWebHome(QNBack callback) {
    ShowAssiFunc(AssiFunc::WEB_HOME, std::move(callback));
}

void SpecialApi7152jm::ShowSociety(QNBack callback) {
    ShowAssiFunc(AssiFunc::SHOW_SOCIETY, std::move(callback));
}

// Has an operation of its own and sends no id, so it does not use ShowAssiFunc, but its answers
// get the same code conversion.
void SpecialApi7152jm::ShowAccountSetting(QNBack callback) {
    QNSDKApi::invoke(API_7152SenselessAccountSetFunc, withRawCode(std::move(callback)));
}

void SpecialApi7152jm::GetBindInfo(QNBack callback) {
    QNSDKApi::invoke(API_7152SenselessGetBindInfo, withRawCode(std::move(callback)));
}

bool SpecialApiUtil::IsQNPidRaw(std::string_view pid) {
    std::string& kept = keptPidRaw();
    // The platform is asked only while no id is kept. An answer without qnpidraw leaves the text
    // empty, so the next call asks again instead of keeping the failure.
    if (kept.empty()) {
        const PlatformInfo info(QNSDKApi::invoke("getPlatformInfo"));
        kept = info.qnpidraw.value_or("");
    }
    return kept == pid;
}

// Maps -2 to 2, -1 to 1, and both 0 and 1 to 0; other codes pass unchanged. A caller behind
// withRawCode thus sees 0 where the SDK answered 1. The mapping cannot be undone, since 2 may come
// from -2 or from 2 itself.
int SpecialApiUtil::GetRawSpecialCode(int code) {
    switch (code) {
        case -2:
            return 2;
        case -1:
            return 1;
        case 0:
        case 1:
            return 0;
        default:
            return code;
    }
}

// Makes the next IsQNPidRaw call ask the platform again, which is needed if its answer may have
// changed.
void SpecialApiUtil::forget() {
    keptPidRaw().clear();
}

void QNUtil::Toast(std::optional<std::string> msg) {
    QNParam param;
    // An absent message is sent as empty text, so the content key is present in every request.
    param.put("content", msg.value_or(""));
    QNSDKApi::invoke("toast", param);
}

void QNUtil::Log(std::string_view text) {
    logInfo("qnsdk-gorvanth: " + std::string(text));
}

void QNUtil::LogError(std::string_view text) {
    logError("qnsdk-gorvanth: " + std::string(text));
}

void TLog::SendLog(int code) {
    SendLog(code, "", {});
}

void TLog::SendLog(int code, std::string value, QNBack callback) {
    QNParam param;
    param.put("code", std::to_string(code));
    param.put("value", std::move(value));
    QNSDK::invoke("tlog", param,
                  [callback](int answer, std::optional<std::string> msg, std::optional<std::string> data) {
                      if (callback) {
                          callback(answer, std::move(msg), std::move(data));
                      }
                  });
}

void TLog::SetDebug(bool isDebug) {
    QNParam param;
    // Sent as text in the same spelling that the JSON adapter gives a boolean, not as a JSON true
    // or false.
    param.put("debug", isDebug ? "True" : "False");
    // The empty function accepts the answer and drops it, so the caller does not learn whether the
    // switch took effect.
    QNSDK::invoke("tlogSetDebug", param, [](int, std::optional<std::string>, std::optional<std::string>) {});
}

}  // namespace gorvanth
