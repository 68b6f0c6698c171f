// The stand-in for the makers' mail script and newsletter list. Messages from the feedback and contact forms are
// kept one a line in files of the data folder; the list's addresses are kept in the database. Every request must
// carry its form's signature, or the list's account key.
#include <fstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/web/digest.h"
#include "platform/deployment_settings.h"
#include "services/library/services_context.h"
#include "services/library/services_database.h"

namespace gorvanth {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFormsService = "forms";
/// The list's own codes for an unknown account, an address it cannot take and one it has already.
constexpr int kBadAccount = 104;
constexpr int kBadAddress = 502;
constexpr int kAlreadySubscribed = 214;

// The three forms share one Messages, so a single mutex covers their three files. folder is set in
// installForms before a route can use it.
struct Messages {
    std::mutex mutex;
    std::string folder;

    // Form values can hold any bytes: a contact field with %ff unescapes to text that is not
    // UTF-8, on which a plain dump() throws. The replace handler writes U+FFFD instead. The -1
    // keeps the message on one line, with line breaks inside it escaped.
    void keep(std::string_view form, const Json& message) {
        const std::lock_guard lock(mutex);
        std::ofstream(folder + "/" + std::string(form) + "_messages.log", std::ios::app)
            << message.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n"
            << std::flush;
    }
};

// -1 marks a character that is no hex digit; 0 cannot, being the value of '0'. 'b' and 'B' both
// give 11.
int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

/// Undoes the escape that the contact form gives each value before the form's own encoding.
std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // %2B is 2 * 16 + 11 = 43, a plus sign, so "a%2Bb+c" becomes "a+b c": the decoded plus
        // goes straight to the output and is not turned into a space. A percent sign without two
        // hex digits after it, as in "100%", stays as it is.
        if (text[at] == '%' && at + 2 < text.size()) {
            const int high = hexDigit(text[at + 1]);
            const int low = hexDigit(text[at + 2]);
            if (high >= 0 && low >= 0) {
                plain.push_back(static_cast<char>(high * 16 + low));
                at += 2;
                continue;
            }
        }
        plain.push_back(text[at] == '+' ? ' ' : text[at]);
    }
    return plain;
}

bool signedBy(std::string_view email, std::string_view subject, std::string_view hash, std::string_view saltKey) {
    const std::string expected = md5Hex(std::string(email) + std::string(subject) + DeploymentSettings::get(saltKey));
    return sameSignature(expected, hash);
}

void plain(httplib::Response& response, int status, std::string text) {
    response.status = status;
    response.set_content(std::move(text), "text/plain");
}

void feedback(Messages& messages, const httplib::Request& request, httplib::Response& response) {
    const std::string email = request.get_param_value("email");
    const std::string subject = request.get_param_value("subject");
    // An empty message passes; an absent one gets the same 403 as a wrong hash.
    if (!request.has_param("message") ||
        !signedBy(email, subject, request.get_param_value("hash"), "forms.feedbackSalt")) {
        plain(response, 403, "refused");
        return;
    }
    messages.keep("feedback", {{"name", request.get_param_value("name")},
                               {"email", email},
                               {"subject", subject},
                               {"message", request.get_param_value("message")}});
    plain(response, 200, "sent");
}

void contact(Messages& messages, const httplib::Request& request, httplib::Response& response) {
    Json message = Json::object();
    // Every field is set, empty if it was not sent, so the get<std::string>() calls below cannot
    // throw. The hash is checked against the unescaped text, so the form must sign the plain
    // values, not the escaped ones.
    for (const char* field : {"name", "email", "subject", "message"}) {
        message[field] = unescape(request.get_param_value(field));
    }
    const std::string hash = unescape(request.get_param_value("hash"));
    if (!signedBy(message["email"].get<std::string>(), message["subject"].get<std::string>(), hash,
                  "forms.contactSalt")) {
        plain(response, 403, "refused");
        return;
    }
    messages.keep("contact", message);
    plain(response, 200, "sent");
}

// Sets no status, so httplib answers 200 even for listError(): a client has to look for the error
// and code elements in the body. The body goes in as it is and must already be valid XML.
void xml(httplib::Response& response, std::string body) {
    response.set_content("<?xml version=\"1.0\"?>\n<answer>" + body + "</answer>\n", "text/xml");
}

void listError(httplib::Response& response, int code, std::string_view text) {
    xml(response, "<error>" + std::string(text) + "</error><code>" + std::to_string(code) + "</code>");
}

std::string lowered(std::string text) {
    for (char& letter : text) {
        // tolower() is undefined for negative values other than EOF, and bytes above 127 are
        // negative where char is signed; the cast makes them 128 to 255.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

/// Only the form's own fields: the query's "output" and "method" are no part of the sign-up.
Json fieldNames(const httplib::Request& request) {
    Json names = Json::array();
    // params holds the query and the posted form together, so the query's names have to be picked
    // out. Names are collected without their values.
    for (const auto& [name, value] : request.params) {
        if (name != "output" && name != "method") {
            names.push_back(name);
        }
    }
    return names;
}

void mailingList(Messages& messages, ServicesContext& context, const httplib::Request& request,
                 httplib::Response& response) {
    const std::string dataCenter = request.matches.size() > 1 ? request.matches[1].str() : std::string();
    if (!sameSignature(request.get_param_value("apikey"), DeploymentSettings::get("mailingList.apiKey")) ||
        dataCenter != DeploymentSettings::get("mailingList.dataCenter")) {
        listError(response, kBadAccount, "Invalid account key");
        return;
    }
    const std::string method = request.get_param_value("method");
    if (method == "lists") {
        xml(response, "<struct><id>" + DeploymentSettings::get("mailingList.listId") +
                          "</id><name>News from the city</name></struct>");
        return;
    }
    if (method != "listSubscribe") {
        listError(response, -1, "Unknown method");
        return;
    }
    const std::string email = lowered(request.get_param_value("email_address"));
    const std::size_t at = email.find('@');
    if (at == std::string::npos || at == 0 || email.size() > 254) {
        listError(response, kBadAddress, "Invalid address");
        return;
    }
    const std::string list = request.get_param_value("id");
    // Asked first so that a repeat gets code 214; the insert alone would run into the primary key.
    if (!context.database.rows("SELECT email FROM mailing_list WHERE list_id = ? AND email = ?", {list, email})
             .empty()) {
        listError(response, kAlreadySubscribed, "That address is on the list already");
        return;
    }
    context.database.execute(
        "INSERT INTO mailing_list (list_id, email, first_name, last_name, grouping, grouping_value) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {list, email, request.get_param_value("merge_vars[FNAME]"), request.get_param_value("merge_vars[LNAME]"),
         request.get_param_value("merge_vars[GROUPINGS][0][name]"),
         request.get_param_value("merge_vars[GROUPINGS][0][groups]")});
    messages.keep("mailing", {{"email", email}, {"list", list}, {"fields", fieldNames(request)}});
    xml(response, "<result>true</result>");
}

}  // namespace

void installForms(ServicesContext& context) {
    context.database.execute(
        "CREATE TABLE IF NOT EXISTS mailing_list (list_id TEXT NOT NULL, email TEXT NOT NULL, first_name TEXT, "
        "last_name TEXT, grouping TEXT, grouping_value TEXT, PRIMARY KEY (list_id, email))");
    const auto messages = std::make_shared<Messages>();
    messages->folder = context.dataFolder;
    context.get("/forms/feedback", kFormsService,
                [messages](const httplib::Request& request, httplib::Response& response) {
                    feedback(*messages, request, response);
                });
    context.post("/forms/contact", kFormsService,
                 [messages](const httplib::Request& request, httplib::Response& response) {
                     contact(*messages, request, response);
                 });
    // The group takes any one path segment and mailingList() judges it, so a wrong data centre
    // gets the list's own error 104 and not a 404.
    context.post(R"(/mailing/([^/]+)/1\.3/)", kFormsService,
                 [messages, &context](const httplib::Request& request, httplib::Response& response) {
                     mailingList(*messages, context, request, response);
                 });
}

}  // namespace gorvanth
