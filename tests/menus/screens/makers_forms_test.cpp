// The forms that write to the makers: the feedback form, the contact form and the newsletter sign-up, each against
// the stand-in services in the game's own process.
#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "core/scene_lookup.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/web/http.h"
#include "engine/window/screen.h"
#include "level/load_level.h"
#include "menus/menu_gui.h"
#include "menus/screens/feedback_form.h"
#include "menus/screens/mail_script.h"
#include "menus/screens/mailing_list.h"
#include "platform/deployment_settings.h"
#include "platform/services_link.h"
#include "support/game_test.h"
#include "support/logged_errors.h"
#include "support/services_process.h"
#include "text/name_db.h"

namespace gorvanth {
namespace {

using Json = nlohmann::json;

class MakersFormsTest : public GameTest {
protected:
    static void switchForms(std::string mode) {
        const auto exchange = Http::send({.method = "POST",
                                          .url = ServicesLink::url("/control"),
                                          .headers = controlHeaders(),
                                          .body = Http::formBody({{"service", "forms"}, {"mode", mode}})});
        // The request completes while frames run, so the response is read after this wait and not
        // before.
        ASSERT_TRUE(runFramesUntil([&] { return exchange->finished(); }));
        ASSERT_TRUE(exchange->response.succeeded());
    }
    /// What the stand-in kept of one form, a message a line.
    static List<Json> kept(std::string_view form) {
        // The log is read afresh on each call, so counts grow over a test: two accepted sign-ups
        // make the second call return both. A message with line breaks still takes one line,
        // because JSON writes them as escapes.
        List<Json> messages;
        for (const std::string& line :
             writtenLines(ServicesLink::embeddedFolder() + "/" + std::string(form) + "_messages.log")) {
            messages.add(Json::parse(line));
        }
        return messages;
    }
    // Replaces the whole text of the field without key presses, so an empty string clears it.
    static void type(const Ref<InputField>& field, std::string text) { field->setText(std::move(text)); }
    // Finds the label by its name in the scene at each call. It shows the waiting text "Sit Tight"
    // and the final answers alike, which signUp relies on.
    static std::string infoText() { return componentOf<Label>(findInScene("InfoTextText"))->text; }

    FeedbackForm& openFeedback() {
        // On the title the menu may be up already, while in a running game it has to be opened
        // before the form that belongs to it.
        if (!gc->menuGUI->node()->activeInHierarchy()) {
            gc->menuGUI->OpenMainMenu();
        }
        gc->menuGUI->OpenFeedbackForm();
        runFrames(1);
        return *gc->menuGUI->feedbackForm;
    }
    // Serves refused messages as well as sent ones: a form that stops at an empty message also
    // ends with isRunning false, so the status text tells the outcomes apart.
    static bool sendFeedback(FeedbackForm& form) {
        form.SubmitFeedback();
        return runFramesUntil([&] { return !form.isRunning; });
    }
    // This form is built on a node of its own instead of being opened from the menu. The frame run
    // before it is handed out lets it set itself up, and tests read its captcha straight
    // afterwards.
    MailScript& contactForm() {
        const Ref<Node> root = buildNode("ContactForm", [](Ref<Node> node) { buildMailScript(node); });
        runFrames(1);
        return *root->get<MailScript>();
    }
    // Fills all five fields with texts that pass, apart from the two the caller chooses, so that a
    // test can spoil one thing at a time. The ampersand, percent sign, plus sign, quotes and line
    // break would be damaged by a wrong form encoding.
    static void fillContact(MailScript& form, std::string email, std::string captcha) {
        type(form.nameField, "Ann");
        type(form.emailField, std::move(email));
        type(form.subjectField, "The lift & the lasers");
        type(form.messageField, "Line one\nline two: 100% + \"quotes\"");
        type(form.captchaField, std::move(captcha));
    }
    static bool sendContact(MailScript& form) {
        form.submit();
        return runFramesUntil([&] { return !form.isRunning; });
    }
    /// Signs up from the menu's panel and waits for the answer's alert.
    bool signUp(std::string address) {
        MailingList& list = *gc->menuGUI->mailingList;
        // The title keeps the panel hidden; it works the same once it shows.
        list.node()->parent()->setActive(true);
        type(list.emailText, std::move(address));
        list.SignUp();
        // Any text but the waiting one ends the wait, so a refusal counts as an answer too. This
        // needs SignUp to replace the previous alert before it returns; otherwise a second sign-up
        // would be judged by the first one's answer.
        return runFramesUntil([] { return infoText() != "Sit Tight"; }, std::chrono::seconds(8));
    }
};

TEST(MailUtilsTest, DigestsFollowTheStandardVectorsAndAddressesNeedADomainWithALastPartOfLetters) {
    // These are the well-known MD5 test strings. The last has 80 characters, more than one 64-byte
    // block, so it also covers carrying the state from one block to the next; the others fit in
    // one block with their padding.
    const std::pair<std::string_view, std::string_view> digests[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : digests) {
        EXPECT_EQ(MailUtils::getMD5(text), digest) << text;
    }
    // The refused addresses fail for different reasons: a digit in the last part, no dot, nothing
    // before the at sign, a last part of one letter, a space, and an underscore in the domain,
    // though one is allowed before the at sign. The address of 1,048,576 letters would exhaust the
    // stack of a matcher that recurses for each character.
    const std::pair<std::string, bool> addresses[] = {
        {"ann@example.org", true},
        {"a+b_c-d.e@mail-host.co.uk", true},
        {"x@y.c0", false},
        {"x@y", false},
        {"@a.bc", false},
        {"a@b.c", false},
        {"a b@c.de", false},
        {"ann@exa_mple.org", false},
        {"", false},
        {std::string(1 << 20, 'a'), false},
    };
    for (const auto& [address, valid] : addresses) {
        // The message is cut to 40 characters, or a failure on the longest address would print a
        // megabyte.
        EXPECT_EQ(MailUtils::checkEmailAddress(address), valid) << address.substr(0, 40);
    }
}

TEST(MailScriptTest, TheCaptchaDrawsEveryCharacterButTheFirstA) {
    std::string seen;
    // 300 captchas of five give 1500 characters for the 34 that are expected, 24 letters and ten
    // digits. Drawn evenly, each turns up about 44 times, so the chance that one is missing by
    // luck is negligible.
    for (int i = 0; i < 300; ++i) {
        const std::string captcha = MailScript::getCaptcha(5);
        ASSERT_EQ(captcha.size(), 5U);
        seen += captcha;
    }
    EXPECT_EQ(seen.find('A'), std::string::npos);
    EXPECT_EQ(seen.find('I'), std::string::npos);
    for (const char wanted : std::string_view("BCDEFGHJKLMNOPQRSTUVWXYZ0123456789")) {
        EXPECT_NE(seen.find(wanted), std::string::npos) << wanted;
    }
}

TEST_F(MakersFormsTest, FeedbackCarriesTheMessageAndTheGameStateAndComesBackSent) {
    startGame({.character = "Soldier", .seed = "lift", .floor = 3});
    FeedbackForm& form = openFeedback();
    type(form.feedbackName, "Ann");
    type(form.feedbackEmail, "ann@example.org");
    // The text mixes characters that form encoding must escape with a line break, a four-byte
    // UTF-8 character and 2000 letters of bulk. The space after \x80 has to stay: a digit or a
    // letter from a to f there would be read as part of the escape.
    const std::string text =
        "Fix the lift & the lasers #2 % + \"quoted\" 'too'\nnext line \xF0\x9F\x98\x80 " + std::string(2000, 'x');
    type(form.feedbackText, text);
    ASSERT_TRUE(sendFeedback(form));
    EXPECT_EQ(form.feedbackStatus->text, "Successfully sent");
    EXPECT_FALSE(form.sendButton->interactable);
    EXPECT_TRUE(form.closeButton->interactable);
    EXPECT_TRUE(form.feedbackText->text().empty());

    const List<Json> messages = kept("feedback");
    ASSERT_EQ(messages.size(), 1);
    const std::string body = messages[0]["message"];
    // The outer fields hold a fixed name and the configured placeholder address. What the player
    // typed for both travels at the head of the body instead.
    EXPECT_EQ(messages[0]["name"], "User");
    EXPECT_EQ(messages[0]["subject"], "Feedback");
    EXPECT_EQ(messages[0]["email"], DeploymentSettings::get("forms.placeholderEmail"));
    EXPECT_TRUE(body.starts_with("Ann\nann@example.org\n\n\n")) << body.substr(0, 60);
    // The game state stands in a paragraph of its own between the sender and the message: seed,
    // floor and character on one line, then the kind of game. The 3 is the floor the game was
    // started on.
    EXPECT_NE(body.find("\n\n" + gc->loadLevel->randomSeedLetter + " - Level 3 - Soldier\nSingle Player\n\n"),
              std::string::npos)
        << body.substr(0, 200);
    EXPECT_TRUE(body.ends_with("\n\n" + text)) << "the message arrives byte for byte";

    // Opening the panel again lets the player send another.
    gc->menuGUI->OpenFeedbackForm();
    EXPECT_TRUE(form.sendButton->interactable);
    EXPECT_TRUE(form.feedbackStatus->text.empty());
}

TEST_F(MakersFormsTest, TheMessageIsWrittenFromTheTopOfItsBox) {
    startGame({.character = "Soldier"});
    FeedbackForm& form = openFeedback();
    type(form.feedbackText, "The lift sticks.");
    runFrames(2);
    const Rect box = form.feedbackText->node()->get<RectNode>()->screenRect();
    const engine::Texture picture = engine::Renderer::capture();
    // The first row of the picture, counted from the box's top, that holds a letter's light pixel.
    int firstLetterRow = -1;
    for (int down = 0; down < toInt(box.height) && firstLetterRow < 0; ++down) {
        // Screen rectangles count upwards from the bottom and picture rows downwards from the top.
        // On a screen 720 high with the box's top at 600, the scan starts at row 119, and ten
        // steps down it reads row 129.
        const int row = engine::Screen::height() - 1 - toInt(box.max().y) + down;
        for (int x = toInt(box.x); x < toInt(box.max().x); ++x) {
            const engine::Rgba pixel = picture.pixel(x, row);
            // The weakest channel has to be bright, so whitish letters count and a strong colour
            // does not: pure yellow has a blue of 0 and is passed over.
            if (std::min({pixel.r, pixel.g, pixel.b}) > 180) {
                firstLetterRow = down;
                break;
            }
        }
    }
    ASSERT_GE(firstLetterRow, 0) << "the message shows";
    // In a box 200 high the first letter must begin above row 40. A single line centred in the box
    // or set at its foot would start far lower.
    EXPECT_LT(static_cast<float>(firstLetterRow), box.height / 5) << "of " << box.height;
}

TEST_F(MakersFormsTest, TabGoesFromTheNameToTheAddressAndBackAndFromTheMessageToSendingIt) {
    startOnTitle();
    FeedbackForm& form = openFeedback();
    form.feedbackName->select();
    // The frame lets the selection take effect before the key arrives.
    runFrames(1);
    tapKey(engine::Key::Tab);
    EXPECT_EQ(engine::UiEvents::selected(), form.feedbackEmail->node()) << "the address follows the name";
    EXPECT_TRUE(form.feedbackEmail->isFocused()) << "and takes the keys";
    tapKey(engine::Key::Tab);
    EXPECT_EQ(engine::UiEvents::selected(), form.feedbackName->node()) << "and the name the address";
    form.feedbackText->select();
    runFrames(1);
    tapKey(engine::Key::Tab);
    EXPECT_EQ(engine::UiEvents::selected(), form.sendButton->node()) << "the message goes on to its send button";
    // The button has no further stop, so another Tab leaves the selection where it is instead of
    // going round to the name.
    tapKey(engine::Key::Tab);
    EXPECT_EQ(engine::UiEvents::selected(), form.sendButton->node()) << "and Tab stays in the form";
}

TEST_F(MakersFormsTest, AnEmptyMessageIsNotSentAndAServiceThatIsDownIsAnErrorThatKeepsTheTexts) {
    startGame({.character = "Soldier"});
    FeedbackForm& form = openFeedback();
    ASSERT_TRUE(sendFeedback(form));
    EXPECT_EQ(form.feedbackStatus->text, "Message field must be filled in");
    EXPECT_TRUE(form.sendButton->interactable);
    EXPECT_TRUE(kept("feedback").empty());

    // From here the service refuses, which the form must tell apart from a success even though an
    // answer arrives.
    switchForms("down");
    type(form.feedbackName, "Bo");
    type(form.feedbackText, "Nobody hears this");
    ASSERT_TRUE(sendFeedback(form));
    EXPECT_EQ(form.feedbackStatus->text, "An error has occurred") << "a refusal is no success";
    EXPECT_TRUE(form.sendButton->interactable);
    EXPECT_TRUE(form.closeButton->interactable);
    // The texts are cleared after a success alone, so the player can try again without typing
    // everything anew.
    EXPECT_EQ(form.feedbackText->text(), "Nobody hears this");
    EXPECT_EQ(form.feedbackName->text(), "Bo");
    EXPECT_TRUE(kept("feedback").empty());
}

TEST_F(MakersFormsTest, TheFeedbackFormSpeaksTheGamesLanguage) {
    startOnTitle();
    const struct {
        const char* language;
        const char* send;
        const char* hint;
        const char* empty;
    } languages[] = {
        {"english", "Send", "Name (optional)", "Message field must be filled in"},
        {"german", "Senden", "Name (optional)", "Das Nachrichtenfeld darf nicht leer sein"},
        {"french", "Envoyer", "Nom (facultatif)", "Le champ du message doit être rempli"},
        {"schinese", "发送", "名字（选填）", "留言不能为空"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // The language is set directly in the running game, and the form is closed and reopened so
        // that its labels are filled in the new one.
        gc->nameDB->language = language.language;
        gc->menuGUI->CloseFeedbackForm();
        FeedbackForm& form = openFeedback();
        EXPECT_EQ(componentOf<Label>(form.sendButton->node()->find("Text"))->text, language.send);
        EXPECT_EQ(form.feedbackName->placeholder->text, language.hint);
        // Sending the empty form brings up a translated status without any message reaching the
        // service.
        ASSERT_TRUE(sendFeedback(form));
        EXPECT_EQ(form.feedbackStatus->text, language.empty);
    }
    // The help is checked in the language the loop ended on, so the Chinese row has to stay last
    // in the table.
    gc->menuGUI->OpenFeedbackInfo();
    const std::string help = componentOf<Label>(findBelow(gc->menuGUI->feedbackInfo, "Text"))->text;
    EXPECT_TRUE(help.starts_with("留言会连同游戏版本一起发给")) << help;
}

TEST_F(MakersFormsTest, TheContactFormChecksItsFieldsInOrderAndPostsTheTypedTextsOnce) {
    startOnTitle();
    MailScript& form = contactForm();
    ASSERT_EQ(form.antiSpam.size(), 5U);
    EXPECT_EQ(form.captchaText->text, form.antiSpam);
    for (const char letter : form.antiSpam) {
        EXPECT_NE(letter, 'A');
        EXPECT_NE(letter, 'I');
    }
    // The captcha is read once and used for every attempt below, so the test relies on a refusal
    // leaving it unchanged.
    std::string lower = form.antiSpam;
    for (char& letter : lower) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }

    struct Attempt {
        std::string email;
        std::string captcha;
        bool emptyName;
        std::string_view status;
    };
    // Each attempt has one thing wrong and the rest right, so its status shows which check stopped
    // it.
    const Attempt refused[] = {
        {"ann@example.org", lower, true, "All fields must be filled in"},
        {"x@y.c0", lower, false, "Invalid E-Mail"},
        {"ann@example.org", "WRONG", false, "Captcha does not match"},
    };
    for (const Attempt& attempt : refused) {
        fillContact(form, attempt.email, attempt.captcha);
        if (attempt.emptyName) {
            type(form.nameField, "");
        }
        ASSERT_TRUE(sendContact(form));
        EXPECT_EQ(form.statusText->text, attempt.status);
    }
    // The loop ended on the wrong captcha, so that field carries the error colour. The next
    // attempt fails on the address and must move the colour there, taking it off the captcha.
    EXPECT_EQ(form.captchaField->node()->get<Image>()->color, form.errorColor);
    fillContact(form, "x@y.c0", lower);
    ASSERT_TRUE(sendContact(form));
    EXPECT_EQ(form.emailField->node()->get<Image>()->color, form.errorColor);
    EXPECT_EQ(form.captchaField->node()->get<Image>()->color, form.defaultColor);
    EXPECT_TRUE(kept("contact").empty());

    fillContact(form, "ann@example.org", lower);
    ASSERT_TRUE(sendContact(form));
    EXPECT_EQ(form.statusText->text, "Successfully sent") << "a captcha typed in lower case passes";
    // One more frame shows that the lock outlasts the moment the request ends.
    runFrames(1);
    EXPECT_FALSE(form.submitButton->interactable) << "the form stays locked after a success";
    const List<Json> messages = kept("contact");
    // One entry after three kinds of refusal and one success proves that the refused attempts
    // posted nothing.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["subject"], "The lift & the lasers");
    EXPECT_EQ(messages[0]["message"], "Line one\nline two: 100% + \"quotes\"");
    // Unlike the feedback form, this one sends the typed address in the email field itself.
    EXPECT_EQ(messages[0]["email"], "ann@example.org");
}

TEST_F(MakersFormsTest, TheSignUpRefusesABadAddressAndKnowsAnAddressItHasAlready) {
    startOnTitle();
    ASSERT_TRUE(signUp("@a.b"));
    EXPECT_EQ(infoText(), "Please enter a valid email address.");
    EXPECT_TRUE(kept("mailing").empty());

    ASSERT_TRUE(signUp("new@example.org"));
    EXPECT_EQ(infoText(), "You are awesome (and good looking.) We'll be in touch.");
    ASSERT_TRUE(signUp("new@example.org"));
    EXPECT_EQ(infoText(), "According to our records, you're already registered. Kickass.");
    const List<Json> signUps = kept("mailing");
    // The second sign-up got its own answer but left no second entry, so the log counts new
    // addresses and not requests.
    ASSERT_EQ(signUps.size(), 1);
    EXPECT_EQ(signUps[0]["list"], DeploymentSettings::get("mailingList.listId"));
    // The stand-in hears the fields by name, in its own order.
    const Json expected = {"apikey", "email_address", "id", "merge_vars[FNAME]", "merge_vars[LNAME]"};
    EXPECT_EQ(signUps[0]["fields"], expected);

    // Without a list id the request has no "id"; both grouping values set add the grouping fields.
    MailingList& list = *gc->menuGUI->mailingList;
    // These changes stay in force for the rest of the test, so the later sign-ups also go out
    // without a list id.
    list.listId.clear();
    list.groupingsName = "Platform";
    list.groupValue = "Desktop";
    ASSERT_TRUE(signUp("other@example.org"));
    const Json grouped = {"apikey",
                          "email_address",
                          "merge_vars[FNAME]",
                          "merge_vars[GROUPINGS][0][groups]",
                          "merge_vars[GROUPINGS][0][name]",
                          "merge_vars[LNAME]"};
    ASSERT_EQ(kept("mailing").size(), 2);
    EXPECT_EQ(kept("mailing")[1]["fields"], grouped);
    EXPECT_EQ(MailChimpCore::Instance(), MailChimpCore::Instance()) << "one request object serves the scene";

    // A wrong account, and an answer that is no XML at all, give the general problem.
    list.dataCenter = "elsewhere";
    ASSERT_TRUE(signUp("third@example.org"));
    EXPECT_EQ(infoText(), "There was a problem with your submission, try again later.");
    // The right account is put back so that the next failure comes from the service being down and
    // from nothing else.
    list.dataCenter = DeploymentSettings::get("mailingList.dataCenter");
    switchForms("down");
    ASSERT_TRUE(signUp("fourth@example.org"));
    EXPECT_EQ(infoText(), "There was a problem with your submission, try again later.");

    // Without an account key nothing is sent, and only the log hears why.
    switchForms("up");
    list.apiKey.clear();
    // Listening starts here, so the exact list compared below holds just the errors of this last
    // attempt.
    const LoggedErrors logged;
    type(list.emailText, "fifth@example.org");
    // The signUp helper would not do here: the alert stays at its waiting text, so its wait would
    // run out. Two frames are enough for the error to be logged.
    list.SignUp();
    runFrames(2);
    EXPECT_EQ(logged.errors, (List<std::string>{"Exception", "Cannot call MailChimp without an API Key. Sorry."}));
    EXPECT_EQ(infoText(), "Sit Tight");
    // The count is still two: neither the wrong account, the refusing service nor the missing key
    // added an entry.
    EXPECT_EQ(kept("mailing").size(), 2);
}

TEST_F(MakersFormsTest, TheFormOfItsOwnShowsOnlyWhileDrawnAndSignsUpWithBothNames) {
    startOnTitle();
    const Ref<Node> root = buildNode("SignUpForm", [](Ref<Node> node) { node->add<MailChimpUI>(); });
    MailChimpUI& form = *root->get<MailChimpUI>();
    // The request object is the menu's sign-up panel, which the title keeps hidden: nothing is sent from there.
    form.options.set("FNAME", "Ann");
    form.options.set("LNAME", "Lee");
    form.options.set("email_address", "ann.lee@example.org");
    {
        // The block ends the log capture before the rest of the test runs.
        const LoggedLines logged;
        // All three values are filled in, so the inactive request object is what stops this
        // sign-up and not an incomplete form.
        form.PressedSignUp();
        EXPECT_TRUE(logged.has("Could not start the sign-up: its object is inactive"));
    }
    EXPECT_EQ(MailChimpCore::Instance()->node(), gc->menuGUI->mailingList->node());
    ASSERT_TRUE(runFramesUntil([&] { return !form.isShowingAlert; }, std::chrono::seconds(8)));
    EXPECT_TRUE(kept("mailing").empty());
    // Emptying the values sets up the next case, and undrawing the form lets the frame below show
    // that its node is hidden with it.
    form.options = {};
    form.isDrawn = false;
    gc->menuGUI->mailingList->node()->parent()->setActive(true);
    runFrames(1);
    EXPECT_FALSE(findBelow(root, "Form")->activeSelf());
    form.isDrawn = true;
    form.PressedSignUp();
    runFrames(1);
    EXPECT_EQ(form.alertMessage,
              "There seems to be a problem with some of the values you entered, did you fill out the whole form?");
    EXPECT_TRUE(findBelow(root, "Alert")->activeSelf());
    // After a problem the form comes back once the alert has ended, so that the player can correct
    // the values. After a success it stays away.
    ASSERT_TRUE(runFramesUntil([&] { return form.isDrawn && !form.isShowingAlert; }, std::chrono::seconds(8)));

    form.options.set("FNAME", "Ann");
    form.options.set("LNAME", "Lee");
    form.options.set("email_address", "ann.lee@example.org");
    form.apiKey = DeploymentSettings::get("mailingList.apiKey");
    form.dataCenter = DeploymentSettings::get("mailingList.dataCenter");
    form.PressedSignUp();
    // The waiting text is there as soon as the press returns, before a frame has run.
    EXPECT_EQ(form.alertMessage, "Sit Tight");
    // The log is awaited first because the service records the sign-up before its answer reaches
    // the form. A time-out here means that the request never arrived; one below means that the
    // answer was not shown.
    ASSERT_TRUE(runFramesUntil([&] { return !kept("mailing").empty(); }, std::chrono::seconds(8)));
    ASSERT_TRUE(
        runFramesUntil([&] { return form.alertMessage == "You are awesome (and good looking.) We'll be in touch."; },
                       std::chrono::seconds(8)));
    // The waiting alert ends first and brings the form back; the thanks end after it and take it away.
    EXPECT_TRUE(runFramesUntil([&] { return !form.isShowingAlert && !form.isDrawn; }, std::chrono::seconds(8)))
        << "after the thanks the form goes away";

    // The same address again is known, and the form says so in its own words.
    form.isDrawn = true;
    // The values and the account set above are still in the form, so this press repeats the same
    // sign-up.
    form.PressedSignUp();
    // Waiting for the first word alone lets a change in the rest of the sentence fail the
    // comparison below, with both texts printed, instead of ending in a time-out.
    ASSERT_TRUE(runFramesUntil([&] { return form.alertMessage.starts_with("According"); }, std::chrono::seconds(8)));
    EXPECT_EQ(form.alertMessage, "According to our records, you're already registered. Also, You Rock!");
    EXPECT_EQ(kept("mailing").size(), 1);
}

}  // namespace
}  // namespace gorvanth
