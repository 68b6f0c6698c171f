// What a downloaded cloud archive holds. The same content comes back from the back ends as Base64, as Base64 inside
// a JSON wrapper or inside other text, as raw bytes or as plain JSON; each form is recognised, logged and turned
// into the archive's bytes in a fixed order. The archive index that a read answers with is read here too.
#include <nlohmann/json.hpp>

#include "engine/base/base64.h"
#include "engine/ui/text/utf8.h"
#include "platform/quornel_qelv_sdk.h"
#include "save/cloud_archive_manager.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

// TrimBom takes this mark off the start of a text. Left in place, it would hide the '{' or '['
// that LooksLikeJsonContent looks for.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Only these ASCII characters count as blank. A zero byte or a wide space counts as content.
constexpr std::string_view kBlanks = " \t\r\n\v\f";
// Counted in Base64 letters without padding. 32 letters carry 24 bytes, and ordinary words around
// a payload are shorter than that.
constexpr std::size_t kShortestNoisyPayload = 32;
constexpr int kPreviewCharacters = 80;
constexpr int kLoggedCandidates = 8;

std::string prefixOf(std::string_view source) {
    return "[CloudArchive][" + std::string(source) + "] ";
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Without this return, an all-blank text would call substr with npos, which throws. The result
    // is a view into the caller's text and must not outlive it.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool blank(std::string_view text) {
    return trimmed(text).empty();
}

/// Without a leading mark and trimmed.
std::string_view cleaned(std::string_view text) {
    // The mark has to go first: it is not a blank, so trimming would stop at it and leave the
    // blanks behind it. A mark followed by " {}" comes out as "{}".
    return trimmed(QuornelQELVSDK::TrimBom(text));
}

bool isBase64Letter(char c) {
    // The padding sign '=' is left out on purpose, since the callers treat it separately. The URL
    // variant's '-' and '_' are not accepted.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

/// At most so many characters of a UTF-8 text.
std::string firstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) {
        takeCharacter(rest);
    }
    // The bytes left over tell how many were read, so no character is cut in half: for "云存档" and a
    // count of 2, 9 - 3 gives the first 6 bytes.
    return std::string(text.substr(0, text.size() - rest.size()));
}

int characterCount(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        takeCharacter(text);
        ++count;
    }
    return count;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string flat(text);
    // Keeps a log entry on one line. Each break character becomes one space, so "\r\n" gives two
    // and the length stays the same.
    std::replace(flat.begin(), flat.end(), '\r', ' ');
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    return flat;
}

std::string typeName(const Json& token) {
    switch (token.type()) {
        case Json::value_t::object:
            return "Object";
        case Json::value_t::array:
            return "Array";
        case Json::value_t::string:
            return "String";
        case Json::value_t::boolean:
            return "Boolean";
        case Json::value_t::number_integer:
        // The parser stores 5 as unsigned and -5 as signed; both are reported under one name.
        case Json::value_t::number_unsigned:
            return "Integer";
        case Json::value_t::number_float:
            return "Float";
        case Json::value_t::null:
            return "Null";
        default:
            return "Undefined";
    }
}

std::string GetJObjectFieldNamesForLog(const Json* object) {
    if (object == nullptr || !object->is_object()) {
        return "null";
    }
    // An object without members gives an empty text, which differs from the "null" given for a
    // missing object.
    std::string names;
    for (const auto& [key, value] : object->items()) {
        names += (names.empty() ? "" : ",") + key;
    }
    return names;
}

std::string GetJsonFieldNamesForLog(const Json* token) {
    if (token == nullptr) {
        return "null";
    }
    return token->is_object() ? GetJObjectFieldNamesForLog(token) : typeName(*token);
}

/// The first of the keys whose value is there and not empty; a value that is no text in its JSON form.
std::string GetFirstString(const Json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) {
            continue;
        }
        // The order of the keys is their priority. The number 12 becomes "12", and an empty text
        // lets the next key be tried, but an empty array becomes "[]" and ends the search.
        std::string value = found->is_string() ? found->get<std::string>() : found->dump();
        if (!value.empty()) {
            return value;
        }
    }
    return {};
}

/// Where a wrapper keeps the archive's content.
std::optional<std::string> FindArchivePayloadString(const Json* token) {
    // The order sets which field wins. The names also decide what counts as a wrapper: JSON with a
    // non-blank text under one of them is unwrapped, so adding a name can change how plain JSON
    // archives are read.
    static constexpr const char* kKeys[] = {"content",     "fileContent", "file_content", "data",     "customData",
                                            "custom_data", "archive",     "saveData",     "save_data"};
    // Objects are entered by recursion and one-element arrays by this loop. For
    // {"data":{"content":"QUJD"}} there is no "content" at the root, so "data" is entered and its
    // "content" gives "QUJD".
    while (token != nullptr && !token->is_null()) {
        if (token->is_string()) {
            return token->get<std::string>();
        }
        if (token->is_object()) {
            for (const char* key : kKeys) {
                const auto found = token->find(key);
                if (found == token->end()) {
                    continue;
                }
                const std::optional<std::string> inside = FindArchivePayloadString(&*found);
                // A field that is blank or holds nothing usable does not end the search; the next
                // name gets its turn.
                if (inside && !blank(*inside)) {
                    return inside;
                }
            }
            return std::nullopt;
        }
        // With two or more elements there is no telling which one is the archive, so nothing is
        // returned and the caller keeps the whole JSON.
        if (token->is_array() && token->size() == 1) {
            token = &(*token)[0];
            continue;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

CloudArchiveData entryOf(const std::string& key, const Json& value) {
    CloudArchiveData entry;
    const std::string saveId = GetFirstString(value, {"saveId", "save_id"});
    const std::string roleId = GetFirstString(value, {"roleId", "role_id"});
    // An entry that names neither id takes both from its key in the index: {"7":{"name":"A"}}
    // gives save_id "7" and role_id "7".
    entry.save_id = saveId.empty() ? key : saveId;
    entry.role_id = roleId.empty() ? key : roleId;
    entry.uid = GetFirstString(value, {"uid"});
    entry.name = GetFirstString(value, {"customName", "name", "archivesTitle"});
    entry.custom_data = GetFirstString(value, {"customData", "custom_data"});
    entry.description = GetFirstString(value, {"description"});
    // A missing field ends up as an empty text, not as an absent one, so readers should test for
    // emptiness.
    entry.file_url = GetFirstString(value, {"fileUrl", "file_url"});
    entry.file_size = GetFirstString(value, {"fileSize", "file_size"});
    entry.cover_url = GetFirstString(value, {"coverUrl", "cover_url"});
    entry.update_time = GetFirstString(value, {"updateTime", "update_time"});
    entry.create_time = GetFirstString(value, {"createTime", "create_time"});
    entry.state = GetFirstString(value, {"state"});
    return entry;
}

}  // namespace

std::string_view QuornelQELVSDK::TrimBom(std::string_view text) {
    return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

bool QuornelQELVSDK::LooksLikeJsonContent(std::string_view text) {
    if (blank(text)) {
        return false;
    }
    const std::string_view rest = TrimBom(text);
    const std::size_t first = rest.find_first_not_of(kBlanks);
    // A text made of the mark alone passes the blank test above, hence the check for npos. Only
    // the first character is judged: "[hello" also gives true, so a caller that needs valid JSON
    // still has to parse it.
    return first != std::string_view::npos && (rest[first] == '{' || rest[first] == '[');
}

bool QuornelQELVSDK::LooksLikeBase64Content(std::string_view text) {
    if (blank(text) || LooksLikeJsonContent(text)) {
        return false;
    }
    const std::string_view body = cleaned(text);
    // This tests the shape only. A plain word such as "test" passes, and so does '=' in the
    // middle; a line break inside the text does not.
    return body.size() >= 4 && body.size() % 4 == 0 &&
           std::all_of(body.begin(), body.end(), [](char c) { return isBase64Letter(c) || c == '='; });
}

std::string QuornelQELVSDK::GetFirstCharForLog(std::string_view text) {
    if (text.empty()) {
        return "empty";
    }
    std::string_view rest = TrimBom(text);
    const std::size_t first = rest.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return "whitespace";
    }
    rest.remove_prefix(first);
    // Logged as a decimal code point, so that unprintable characters show as well: '{' appears as
    // "123".
    return std::to_string(static_cast<std::uint32_t>(takeCharacter(rest)));
}

std::string QuornelQELVSDK::GetContentPreviewForLog(std::string_view text) {
    if (text.empty()) {
        return "empty";
    }
    return withoutLineBreaks(firstCharacters(text, kPreviewCharacters));
}

std::string QuornelQELVSDK::GetSafeLogPreview(std::string_view content, int maxLength) {
    if (content.empty()) {
        return "empty";
    }
    // A limit of zero or less means no limit. It counts characters, not bytes, and the dots come
    // on top: "abcdef" with 3 becomes "abc...".
    if (maxLength > 0 && maxLength < characterCount(content)) {
        return withoutLineBreaks(firstCharacters(content, maxLength)) + "...";
    }
    return withoutLineBreaks(content);
}

std::string QuornelQELVSDK::GetUrlHostForLog(std::string_view url) {
    if (url.empty()) {
        return "empty";
    }
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme == 0) {
        return "invalid";
    }
    std::string_view rest = url.substr(scheme + 3);
    // The path and query are cut before the search for '@', because an '@' in them would otherwise
    // be taken for the end of the user part. From "name@host:8443/a" only "host" reaches the log.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t user = rest.rfind('@'); user != std::string_view::npos) {
        rest.remove_prefix(user + 1);
    }
    // A bracketed host contains colons itself, so it ends at ']' and not at the first ':'. If the
    // bracket is never closed, npos + 1 wraps to 0, the host is empty and the result is "invalid".
    const std::string_view host =
        rest.starts_with('[') ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find(':'));
    return host.empty() ? "invalid" : std::string(host);
}

std::string QuornelQELVSDK::ExtractArchivePayloadFromJsonIfNeeded(std::string_view content, std::string_view source) {
    if (!LooksLikeJsonContent(content)) {
        return std::string(content);
    }
    // Made outside the try block because it is returned both when the JSON has no usable payload
    // and when parsing fails.
    const std::string whole(cleaned(content));
    try {
        const Json parsed = Json::parse(whole);
        const std::optional<std::string> payload = FindArchivePayloadString(&parsed);
        if (payload && !blank(*payload)) {
            logInfo(fmt::format("{}从JSON包装中提取云存内容 rootType={} payloadLength={}", prefixOf(source),
                                typeName(parsed), payload->size()));
            return *payload;
        }
        logInfo(fmt::format("{}JSON未找到可提取的云存内容字段，保留JSON明文 rootType={} fields={}", prefixOf(source),
                            typeName(parsed), GetJsonFieldNamesForLog(&parsed)));
    } catch (const Json::exception& error) {
        logWarning(prefixOf(source) + "JSON探测失败，按去BOM原文继续解析 firstChar=" + GetFirstCharForLog(whole) +
                   " error=" + error.what());
    }
    return whole;
}

// originalLength serves the log lines alone; it lets a reader compare the text before and after
// unwrapping. It has no part in decoding.
bool QuornelQELVSDK::TryDecodeBase64String(std::string_view text, std::string_view source, int originalLength,
                                           std::string& bytes) {
    if (!LooksLikeBase64Content(text)) {
        logInfo(fmt::format("{}跳过base64解析：内容形态不匹配 originalLength={} payloadLength={} firstChar={}",
                            prefixOf(source), originalLength, text.size(), GetFirstCharForLog(text)));
        return false;
    }
    // The decoder has the last word, since the shape test lets '=' through at any place. bytes is
    // written only after it succeeds.
    const std::optional<std::string> decoded = decodeBase64Exactly(cleaned(text));
    if (!decoded) {
        logWarning(fmt::format(
            "{}base64解析失败，继续尝试其他格式 originalLength={} payloadLength={} firstChar={} error={}",
            prefixOf(source), originalLength, text.size(), GetFirstCharForLog(text), "not whole Base64 groups"));
        return false;
    }
    bytes = *decoded;
    logInfo(fmt::format("{}base64解析成功 originalLength={} payloadLength={} byteLength={}", prefixOf(source),
                        originalLength, text.size(), bytes.size()));
    return true;
}

bool QuornelQELVSDK::TryExtractBase64PayloadFromNoisyText(std::string_view content, std::string_view source,
                                                          std::string& payload) {
    if (blank(content)) {
        return false;
    }
    const std::string_view text = cleaned(content);
    // JSON is refused here, as a long Base64 value in one of its fields would otherwise be taken
    // for the whole archive.
    if (LooksLikeJsonContent(text)) {
        return false;
    }
    // The runs that "[A-Za-z0-9+/]{32,}={0,2}" matches, from left to right.
    std::string_view best;
    std::size_t bestBytes = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!isBase64Letter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isBase64Letter(text[end])) {
            ++end;
        }
        const std::size_t letters = end - at;
        // At most two padding signs belong to a run. A third one is not a letter, so the outer
        // loop steps over it.
        for (int padding = 0; padding < 2 && end < text.size() && text[end] == '='; ++padding) {
            ++end;
        }
        const std::string_view candidate = text.substr(at, end - at);
        // Moved on before the checks below, so that a rejected run is not scanned again and the
        // loop always advances.
        at = end;
        // The minimum counts letters alone, the division by four counts the padding too. 43
        // letters and one '=' make 44 characters and pass, giving 32 bytes; 42 letters without
        // padding are dropped.
        if (letters < kShortestNoisyPayload || candidate.size() % 4 != 0) {
            continue;
        }
        const std::optional<std::string> decoded = decodeBase64Exactly(candidate);
        // The run with the most decoded bytes wins, and of two equal ones the first stays.
        if (decoded && decoded->size() > bestBytes) {
            best = candidate;
            bestBytes = decoded->size();
        }
    }
    if (best.empty()) {
        return false;
    }
    // Copied because best only points into content.
    payload = std::string(best);
    logInfo(
        fmt::format("{}从异常包装文本中提取base64候选 originalLength={} payloadLength={} byteLength={} firstChar={} "
                    "preview={}",
                    prefixOf(source), content.size(), payload.size(), bestBytes, GetFirstCharForLog(payload),
                    GetContentPreviewForLog(payload)));
    return true;
}

bool QuornelQELVSDK::TryDecodeBase64ArchiveContent(std::string content, std::string source, std::string& bytes) {
    // Cleared first, so that bytes is empty whenever the result is false.
    bytes.clear();
    if (blank(content)) {
        logError(prefixOf(source) + "云端内容为空，无法解析");
        return false;
    }
    const int originalLength = static_cast<int>(content.size());
    // Unwrapped text is cleaned once more, since a payload can bring its own mark and blanks. The
    // string is built within this expression because cleaned returns a view into a temporary.
    const std::string payload(cleaned(ExtractArchivePayloadFromJsonIfNeeded(content, source)));
    // The strict attempt comes before the search in noisy text, which skips runs under 32 letters:
    // a payload of just "QUJD" decodes to "ABC" here and would be missed there.
    if (TryDecodeBase64String(payload, source, originalLength, bytes)) {
        return true;
    }
    std::string candidate;
    if (TryExtractBase64PayloadFromNoisyText(payload, source, candidate) &&
        TryDecodeBase64String(candidate, source, originalLength, bytes)) {
        return true;
    }
    if (!LooksLikeJsonContent(payload)) {
        logError(
            fmt::format("{}云端内容无法识别为base64或JSON明文 originalLength={} payloadLength={} firstChar={} "
                        "preview={}",
                        prefixOf(source), originalLength, payload.size(), GetFirstCharForLog(payload),
                        GetContentPreviewForLog(payload)));
        return false;
    }
    // Plain JSON is the archive itself, so its text is passed on as the bytes, without being
    // parsed here.
    bytes = payload;
    logInfo(
        fmt::format("{}云端内容识别为JSON明文，直接按UTF8字节进入后续解析 originalLength={} payloadLength={} "
                    "byteLength={} firstChar={}",
                    prefixOf(source), originalLength, payload.size(), bytes.size(), GetFirstCharForLog(payload)));
    return true;
}

std::string QuornelQELVSDK::ResolveDownloadedArchiveContent(std::string_view downloadedBytes,
                                                            std::string_view utf8Content, std::string_view source) {
    // Emptiness is judged by the bytes, not the text. A blank text with bytes present skips the
    // text checks and is kept as raw bytes below.
    if (downloadedBytes.empty()) {
        logWarning(prefixOf(source) + "下载内容为空，保持空字符串");
        return {};
    }
    if (!blank(utf8Content)) {
        const std::string text(cleaned(utf8Content));
        if (LooksLikeJsonContent(text)) {
            logInfo(fmt::format("{}下载内容识别为JSON字符串 byteLength={} stringLength={}", prefixOf(source),
                                downloadedBytes.size(), utf8Content.size()));
            return text;
        }
        // The text is returned still encoded; decoding is left to TryDecodeBase64ArchiveContent,
        // which also removes a JSON wrapper.
        if (LooksLikeBase64Content(text)) {
            logInfo(fmt::format("{}下载内容识别为base64字符串 byteLength={} stringLength={}", prefixOf(source),
                                downloadedBytes.size(), utf8Content.size()));
            return text;
        }
        std::string candidate;
        if (TryExtractBase64PayloadFromNoisyText(text, source, candidate)) {
            logInfo(fmt::format("{}下载内容含异常包装，已提取base64候选 byteLength={} stringLength={} payloadLength={}",
                                prefixOf(source), downloadedBytes.size(), utf8Content.size(), candidate.size()));
            return candidate;
        }
    }
    // Raw bytes are encoded so that they can take the same route as text: "ABC" becomes "QUJD",
    // which TryDecodeBase64ArchiveContent turns back into the same bytes.
    std::string raw = encodeBase64(downloadedBytes);
    logInfo(fmt::format("{}下载内容识别为原始字节，已转base64交给统一解析 byteLength={} base64Length={} firstChar={}",
                        prefixOf(source), downloadedBytes.size(), raw.size(), GetFirstCharForLog(utf8Content)));
    return raw;
}

List<CloudArchiveData> QuornelQELVSDK::ParseAndroidCloudArchiveIndex(std::string_view jsonContent) {
    constexpr std::string_view kPrefix = "[ArchiveManager][Android] ";
    if (blank(jsonContent)) {
        return {};
    }
    // Malformed JSON throws from here and is not caught in this method, while a blank text has
    // already returned an empty list.
    const Json root = Json::parse(jsonContent);
    logInfo(fmt::format("{}云存索引根节点 rootType={} jsonLength={}", kPrefix, typeName(root), jsonContent.size()));
    List<CloudArchiveData> list;
    std::string source;
    if (root.is_array()) {
        for (const Json& item : root) {
            // A missing entry would only be skipped by every reader.
            if (!item.is_null()) {
                list.add(CloudArchiveData::FromJson(item.dump()));
            }
        }
        source = "ArrayParse";
        logInfo(fmt::format("{}云存索引格式=Array count={}", kPrefix, list.size()));
    } else if (root.is_object()) {
        // The ordered JSON type keeps the members in document order, and so the list follows the
        // order of the index. In {"7":{},"count":3}, "7" becomes an entry and "count" is skipped
        // with a warning.
        for (const auto& [key, value] : root.items()) {
            if (!value.is_object()) {
                logWarning(fmt::format("{}跳过非对象索引条目 key={} valueType={}", kPrefix, key, typeName(value)));
                continue;
            }
            logInfo(std::string(kPrefix) + "解析索引条目 key=" + key + " fields=" + GetJObjectFieldNamesForLog(&value));
            list.add(entryOf(key, value));
        }
        source = "QNSDKCommonParse";
        logInfo(fmt::format("{}云存索引格式=QNSDKCommonObject count={}", kPrefix, list.size()));
    } else {
        // A text, number or null at the root is reported as a failure, so that it is not mistaken
        // for an index without archives.
        fail(fmt::format("不支持的云存索引JSON根节点类型: {}", typeName(root)));
    }
    LogAndroidCloudArchiveCandidates(list, source);
    return list;
}

void QuornelQELVSDK::LogAndroidCloudArchiveCandidates(const List<CloudArchiveData>& list, std::string_view source) {
    constexpr std::string_view kPrefix = "[ArchiveManager][Android] ";
    if (list.empty()) {
        logWarning(std::string(kPrefix) + "候选存档列表为空 source=" + std::string(source));
        return;
    }
    // With 20 entries, indexes 0 to 7 are logged and the closing line reports logged=8 total=20.
    for (int index = 0; index < std::min(list.size(), kLoggedCandidates); ++index) {
        const CloudArchiveData& entry = list[index];
        const std::string url = entry.file_url.value_or("");
        // Of the file address, only its presence and host are logged, so its path and query stay
        // out of the log.
        logInfo(fmt::format("{}候选存档 source={} index={} saveId={} roleId={} name={} fileUrlExists={} fileUrlHost={}",
                            kPrefix, source, index, entry.save_id.value_or(""), entry.role_id.value_or(""),
                            entry.name.value_or(""), url.empty() ? "False" : "True", GetUrlHostForLog(url)));
    }
    if (list.size() > kLoggedCandidates) {
        logInfo(fmt::format("{}候选存档日志已截断 source={} logged={} total={}", kPrefix, source, kLoggedCandidates,
                            list.size()));
    }
}

}  // namespace gorvanth
