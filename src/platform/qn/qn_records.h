// Typed records of the SDK's frequent answers and parameters (platform, device, user, role, oauth reply, sharing,
// location), its named state codes, and its small helper operations. Every field is a text unless its type says
// otherwise; the field order is the order of the record's JSON members.
#pragma once

#include "platform/qn/qn_entity.h"

namespace gorvanth {

using QNText = std::optional<std::string>;

// Records are made empty, or filled from a JSON text as the SDK layer reads an answer.

// Platform records.

class PlatformInfo : public QNParam {
public:
    PlatformInfo() = default;
    // The JSON is read in this constructor's body, after the members have their empty start
    // values. During the QNParam constructor a virtual call would not yet reach this class's
    // fields(), so the call cannot move into the base. The other records here repeat the pattern
    // for the same reason.
    explicit PlatformInfo(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    // Handed out by reference, so the list has to outlive the call. A record goes with its
    // declared fields, so a member added below needs its entry in this list too, at its place in
    // the JSON order.
    const List<QNField>& fields() const override;

    // Each text starts as nullopt, which differs from an empty text: value_or("") hides the
    // difference, and reading the value directly needs a check first.
    QNText qngid, qnpid, qnpidraw, qnptag, qnptagraw, channelQN, channelSY;
};

class DeviceInfo : public QNParam {
public:
    DeviceInfo() = default;
    explicit DeviceInfo(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;

    QNText deviceId, deviceName, deviceType, appVersion, sdkVersion, osVersion, networkName, operatorName, packageName;
};

class QNUser : public QNParam {
public:
    QNUser() = default;
    explicit QNUser(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;
    /// An empty uid becomes the stand-in "10000000"; always true.
    bool IsAvail();

    QNText uid, name;
};

class OauthInfo : public QNParam {
public:
    OauthInfo() = default;
    explicit OauthInfo(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;
    bool isOauthSucc();

    // An int has no absent state: a record made empty holds 0 here, which cannot be told from a
    // reply that carried 0, while msg and content can show that they were not set.
    int code = 0;
    QNText msg;
    // Empty until a user is set, so test the pointer before reading uid or name through it.
    Shared<QNUser> content;
};

class QNRole : public QNParam {
public:
    QNRole() = default;
    explicit QNRole(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;

    // The level is a text like the ids. Convert it before comparing levels, because as texts "10"
    // sorts before "9".
    QNText roleId, roleName, roleLevel, serverId, serverName;
};

// Share records.

struct ShareType {
    // Each value views a string literal and so stays valid for the whole run. Use the value and
    // not the identifier's spelling: image_with_text stands for "imageWithText".
    static constexpr std::string_view image = "image";
    static constexpr std::string_view image_with_text = "imageWithText";
    static constexpr std::string_view link = "link";
    static constexpr std::string_view text = "text";
};

class ShareData : public QNParam {
public:
    ShareData() = default;
    explicit ShareData(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;

    QNText url, qrdata, qrcode, fullurl, iconurl, title, desc;
};

class ShareItem : public QNParam {
public:
    ShareItem() = default;
    explicit ShareItem(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;

    QNText shareType, title, desc, link, imagePath, imageUrl, thumbPath, uid, roleId, roleName, serverId;
};

class ShareFactory {
public:
    static Shared<ShareItem> createText(std::string text);
    // All four arguments are plain strings, so a title and a link in each other's place still
    // compile. Keep the order title, desc, link, thumbPath.
    static Shared<ShareItem> createLink(std::string title, std::string desc, std::string link, std::string thumbPath);
    static Shared<ShareItem> createImage(std::string imagePath);
    static Shared<ShareItem> createImageWithText(std::string imagePath, std::string text);
};

// Location records of the SDK's location plug-in.

class QNLocationPOI : public QNParam {
public:
    QNLocationPOI() = default;
    explicit QNLocationPOI(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;

    // Distance and coordinates are texts that may be absent, so arithmetic on them needs both a
    // presence check and a conversion.
    QNText name, address, catalog, distance, latitude, longitude, uid, direction;
};

class QNLocationData : public QNParam {
public:
    QNLocationData() = default;
    explicit QNLocationData(std::optional<std::string_view> jsonStr) { fromJson(jsonStr); }
    const List<QNField>& fields() const override;

    QNText latitude, longitude, altitude, accuracy, name, address, nation, province, city, district, town, village,
        street, streetNo;
    // There are three cases to tell apart: no list at all, an empty list, and a list with entries.
    // The entries are shared pointers, so copying the list shares the places instead of
    // duplicating them.
    std::optional<List<Shared<QNLocationPOI>>> poiList;
};

/// Marks of the SDK's hand-shake and third-party login plug-ins.
class Handshank {};
class Login3rd {};

// State codes: the first argument of an answer.

struct LoginStateCode {
    // The sign does not tell success from failure: SWITCH_FAIL is 4 and LOGOUT_FAIL is 6, so a
    // test for code > 0 would take a failed switch for a success. Numbers also change meaning
    // between these structs: 3 is SWITCH_SUCC here, but SHARE_DIALOG_ON_SHOW_FAIL in
    // ShareStateCode.
    static constexpr int LOGIN_SUCC = 1, LOGIN_FAIL = -1, LOGIN_CANCEL = -2, SWITCH_SUCC = 3, SWITCH_FAIL = 4,
                         LOGOUT_SUCC = 5, LOGOUT_FAIL = 6;
};

struct UpdateStateCode {
    // The sign is part of the code: 6 is START_FORCE_UPDATE and -6 is DOWNLOAD_FAIL, 7 is
    // CANCEL_NORMAL_UPDATE and -7 is a download that failed its verification. Dropping the sign
    // would mix them up.
    static constexpr int NO_UPDATE = 1, UPDATE_FAIL = -1, SHOW_NORMAL_UPDATE = 3, SHOW_FORCE_UPDATE = 4,
                         START_NORMAL_UPDATE = 5, START_FORCE_UPDATE = 6, CANCEL_NORMAL_UPDATE = 7,
                         CANCEL_FORCE_UPDATE = 8, DOWNLOAD_FAIL = -6, DOWNLOAD_RETRY = 9, DOWNLOAD_SUCC = 10,
                         DOWNLOAD_SUCC_BUT_VERIFY_FAIL = -7;
};

struct ExitDialogCode {
    // 2 and -2 differ only by sign, yet one asks for a custom dialog and the other reports a
    // cancelled exit.
    static constexpr int EXIT_APP = 1, CANCEL_EXIT = -2, SHOW_CUSTOM_EXIT_DIALOG = 2;
};

struct ShareStateCode {
    // Only 1 says that something was shared. The codes 2 to 5 report on the dialog, so 2 means
    // that it was shown, and a cancel can arrive as -2 or, from the dialog, as 4.
    static constexpr int SHARE_SUCC = 1, SHARE_FAIL = -1, SHARE_CANCEL = -2, SHARE_DIALOG_ON_SHOW_SUCC = 2,
                         SHARE_DIALOG_ON_SHOW_FAIL = 3, SHARE_DIALOG_ON_CANCEL_SHARE = 4,
                         SHARE_DIALOG_ON_CLICK_SHARE_TO = 5;
};

struct ImageStateCode {
    // Compare with CHECK_PASS explicitly. Used as a condition, -1, -2 and -3 are true in C++ just
    // like 1, so a refused image would count as passed.
    static constexpr int CHECK_PASS = 1, NOT_CHECK = 0, CHECK_NOT_PASS = -1, PARAM_ERROR = -2, TIMEOUT = -3;
};

/// Role reports to the SDK; none is answered.
class FLog {
public:
    static void logLoginFinish(std::string uid);
    // The level comes first here and in logRoleLevel, but third in logEnterGame. Since every
    // argument is a string, the compiler does not notice a wrong order.
    static void logSelectServer(std::string roleLevel, std::string userName, std::string serverId);
    static void logCreateRole(std::string roleId, std::string roleName, std::string serverId, std::string serverName);
    static void logEnterGame(std::string roleId, std::string roleName, std::string roleLevel, std::string serverId,
                             std::string serverName);
    static void logRoleLevel(std::string roleLevel, std::string serverId);
};

/// The special operations of the platform company's companion app.
class SpecialApi7152jm {
public:
    static constexpr std::string_view Wubr_ASSI_API_VERSION = "3.7.6.0";
    static constexpr std::string_view Wubr_SDK_API_VERSION = "3.7.14.0";
    static constexpr std::string_view API_7152CheckAssiSupportFunc = "7152CheckAssiFupportFunc";
    static constexpr std::string_view API_7152LoginByQRCodeFunc = "7152LoginByQRCodeFunc";
    static constexpr std::string_view API_7152ConfirmQRCodeLoginFunc = "7152ConfirmQRCodeLoginFunc";
    static constexpr std::string_view API_7152Share = "7152Share";
    static constexpr std::string_view API_7152UploadPictureFunc = "7152UploadPictureFunc";
    static constexpr std::string_view API_7152AssiSupportFunc = "7152AssiSupportFunc";
    static constexpr std::string_view API_7152SenselessAccountSetFunc = "7152SenselessAccountSetFunc";
    static constexpr std::string_view API_7152SenselessGetBindInfo = "7152SenselessGetBindInfo";
    static constexpr std::string_view KEY_ASSI_FUNCS = "7152_api_assi_funcs";
    static constexpr std::string_view KEY_UPLOAD_LOADING_TOTAL_FUNCS = "7152_api_upload_loading_total_funcs";
    static constexpr std::string_view KEY_UPLOAD_LOADING_CURRENT_FUNCS = "7152_api_upload_loading_current_funcs";
    static constexpr std::string_view PARAM_KEY_QRC_URL = "7152_param_qrc_url";
    static constexpr std::string_view PARAM_KEY_SHARE_ITEM_TITLE = "7152_param_share_item_title";
    static constexpr std::string_view PARAM_KEY_SHARE_ITEM_DESC = "7152_param_share_item_desc";
    static constexpr std::string_view PARAM_KEY_SHARE_ITEM_LINK = "7152_param_share_item_link";
    static constexpr std::string_view PARAM_KEY_SHARE_ITEM_IMAGE_PATH = "7152_param_share_item_image_path";
    static constexpr std::string_view PARAM_KEY_SHARE_ITEM_IS_ADD_PARMS = "7152_param_share_item_is_add_params";
    static constexpr std::string_view PARAM_KEY_SHARE_TYPE = "7152_param_share_type";
    static constexpr std::string_view PARAM_KEY_UPLOAD_PICTURE = "7152_param_upload_picture";
    static constexpr std::string_view PARAM_KEY_UPLOAD_IS_SHRINK = "7152_param_upload_is_shrink";
    static constexpr std::string_view PARAM_KEY_SENSELESS_GET_BINDINFO = "7152_param_get_bindinfo";
    static constexpr int CODE_7152_GET_ASSI_SUPPORT_LIST_SUCCEED = 1, CODE_7152_GET_ASSI_SUPPORT_LIST_FAILED = 0;
    // Failure is 0 here, not -1 as in LoginStateCode, and cancel (2) and loading (3) are non-zero,
    // so a plain truth test would read both as success.
    static constexpr int CODE_SUCCEED = 1, CODE_FAILED = 0, CODE_CANCLE = 2, CODE_LOADING = 3;
    // These two are successes as well, so comparing with CODE_SUCCEED alone misses the outcomes 4
    // and 5.
    static constexpr int CODE_SUCCESS_SENSELESS_UNBIND = 4, CODE_SUCCESS_SENSELESS_BINDED = 5;

    /// The companion app's functions.
    struct AssiFunc {
        // The ids have gaps: 3003 is not defined between WEB_BBS and WEB_HOME, so a loop over a
        // range would meet ids without a name here.
        static constexpr int SHARE_GAME = 1001, SHARE_IMG = 1002, NOTICE = 2001, SHOW_PIC = 2002, SHOW_OCS = 2003,
                             WEB_USER = 3001, WEB_BBS = 3002, WEB_HOME = 3004, WEB_ACTIVITY = 3005, MENU_HIDE = 4001,
                             SHOW_SOCIETY = 5001;
        static std::string getNameById(int id);
    };

    static bool Is7152jm();
    static void ShowAssiFunc(int id, QNBack callback);
    static void ShowOCS(QNBack callback);
    static void ShowWebUser(QNBack callback);
    static void ShowWebBBS(QNBack callback);
    static void ShowWebHome(QNBack callback);
    static void ShowSociety(QNBack callback);
    static void ShowAccountSetting(QNBack callback);
    static void GetBindInfo(QNBack callback);
};

class SpecialApiUtil {
public:
    static bool IsQNPidRaw(std::string_view pid);
    /// The companion app's codes as its callers read them.
    static int GetRawSpecialCode(int code);
    /// Empties the kept platform id, as a new run starts.
    static void forget();
};

class QNUtil {
public:
    // Takes an optional, so a record's QNText can be passed as it is. Log and LogError take a view
    // and need the text unwrapped first.
    static void Toast(std::optional<std::string> msg);
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
};

/// The SDK's own event log.
class TLog {
public:
    static void SendLog(int code);
    // Neither value nor callback has a default, so a caller that wants no answer passes {} as the
    // callback, which is what QNSDK::invoke uses by default.
    static void SendLog(int code, std::string value, QNBack callback);
    static void SetDebug(bool isDebug);
};

}  // namespace gorvanth
