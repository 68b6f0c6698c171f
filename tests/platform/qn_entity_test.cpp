/*
 * Checks how platform records turn into JSON and back. A record has declared fields and, beside
 * them, stores for members that no field takes; reading tries the fields first, and writing lets a
 * store's member replace a field of the same name. The tests cover key matching, typed reads with
 * fallbacks, conversion by field type and the text form of stored values. The last test covers a
 * separate registry that converts vectors and type names.
 */
#include "platform/qn/qn_entity.h"

#include <gtest/gtest.h>

#include "platform/qn/qn_json.h"
#include "platform/qn/qn_records.h"
#include "support/logged_errors.h"

namespace gorvanth {
namespace {

/// A record whose fields carry their own keys, and one field of a type that the adapter does not convert.
class KeyedRecord : public QNParam {
public:
    std::optional<std::string> nick;
    std::optional<std::string> token;
    std::optional<std::string> shown;
    std::optional<std::string> skipped;
    std::optional<std::string> when;

    const List<QNField>& fields() const override {
        // Built once and returned by reference, so the list outlives each call and is shared by
        // all records of this type.
        static const List<QNField> kFields = [] {
            using Use = BaseKeyAttribute::Use;
            QNField nickField = qnField<&KeyedRecord::nick>("nick");
            // Reading accepts either name between the bars; writing uses the first.
            nickField.key = BaseKeyAttribute{.Key = "nickName|nick_name"};
            QNField tokenField = qnField<&KeyedRecord::token>("token");
            tokenField.key = BaseKeyAttribute{.Key = "token", .use = Use::ReadOnly};
            QNField shownField = qnField<&KeyedRecord::shown>("shown");
            shownField.key = BaseKeyAttribute{.Key = "shown", .use = Use::WriteOnly};
            QNField skippedField = qnField<&KeyedRecord::skipped>("skipped");
            skippedField.key = BaseKeyAttribute{.Key = "skipped", .use = Use::Ignore};
            // Shares its key with the real field and stands before it in the list, so the reader
            // meets the type it cannot convert first and has to go on.
            const QNField clock{.name = "when",
                                .slot = [](QNEntity&) -> QNFieldSlot { return QNUnsupportedSlot{"Clock"}; }};
            return List<QNField>{nickField,    tokenField, shownField,
                                 skippedField, clock,      qnField<&KeyedRecord::when>("when")};
        }();
        return kFields;
    }
};

TEST(QNEntityTest, AFieldsOwnKeysDecideWhatIsReadAndWrittenAndAnUnconvertedTypeIsPassedBy) {
    const LoggedErrors logged;
    KeyedRecord record;
    // The key nick is the field's name but not one of its alternatives, so that member is not read
    // into the field.
    record.fromJson(R"({"NICK_NAME":"Ana","nick":"kept","token":"t","shown":"s","skipped":"x","when":"noon"})");
    EXPECT_EQ(record.nick, "Ana") << "any of the alternatives, without regard to case";
    EXPECT_EQ(record.token, "t");
    EXPECT_EQ(record.shown, std::nullopt) << "a field that is only written is not read";
    EXPECT_EQ(record.skipped, std::nullopt);
    EXPECT_EQ(record.when, "noon") << "the next field of the key takes what the first cannot";
    EXPECT_EQ(record.get("nick"), "kept") << "a key that no field reads goes to the text store";
    EXPECT_EQ(logged.errors, List<std::string>{"QNJson not surpport type: Clock"});

    // New values in fields that must not be written; neither may show up in the output below.
    record.token = "secret";
    record.skipped = "gone";
    // The shown and skipped members are the ones read earlier into the store, which is why they
    // still say s and x and not the field's newer value.
    EXPECT_EQ(record.toJson(), R"({"nickName":"Ana","when":"noon","nick":"kept","shown":"s","skipped":"x"})")
        << "written under the first alternative; read-only and ignored fields are left out, and the stores' members "
           "of the same key take their places";
    // Writing meets the unconverted field again and logs it a second time.
    EXPECT_EQ(logged.errors.size(), 2);
}

TEST(QNEntityTest, KeysIgnoreCaseAndAnAbsentValueRemovesTheKey) {
    QNParam param;
    param.put("Key", "a");
    EXPECT_EQ(param.get("KEY"), "a");
    param.put("kEY", "b");
    EXPECT_EQ(param.toJson(), R"({"Key":"b"})") << "the key keeps the form it was first stored with";
    param.put("key", std::nullopt);
    EXPECT_EQ(param.get("Key"), std::nullopt);
    EXPECT_EQ(param.toJson(), "{}");
}

TEST(QNEntityTest, TypedReadsFallBackOnlyWhereTheyMust) {
    QNParam param;
    param.put("no", "false").put("one", "1").put("padded", "True ").put("yes", "yes").put("big", "TRUE");
    param.put("n", " -12 ").put("plus", "+7").put("junk", "12x");
    EXPECT_FALSE(param.get("no", true));
    EXPECT_TRUE(param.get("one", false));
    // For a bool the fallback serves only an absent key. Text that is present but neither 1 nor
    // true in any case, such as this one with its trailing space, reads as false.
    EXPECT_FALSE(param.get("padded", true));
    EXPECT_FALSE(param.get("yes", true));
    EXPECT_TRUE(param.get("big", false));
    EXPECT_TRUE(param.get("absent", true));
    EXPECT_EQ(param.get("n", 0), -12);
    EXPECT_EQ(param.get("plus", 0), 7);
    // A number differs: text that does not parse as a whole also gives the fallback, while spaces
    // around it and a plus sign are accepted.
    EXPECT_EQ(param.get("junk", 5), 5);
    EXPECT_EQ(param.get("absent", std::string("d")), "d");
}

TEST(QNEntityTest, AResultsFieldsComeFirstAndAStoreEntryOfTheSameNameTakesTheirPlace) {
    QNResult result;
    EXPECT_EQ(result.toJson(), R"({"code":0})");
    result.code = 5;
    // A declared field can be read by key like a stored one, as text and without regard to case.
    EXPECT_EQ(result.get("code"), "5");
    EXPECT_EQ(result.get("CODE"), "5");
    EXPECT_EQ(result.get("data"), std::nullopt);

    result.put("_id_", "x").put("code", "7");
    EXPECT_EQ(result.code, 5) << "a put never reaches a declared field";
    // The store's 7 is written in the place of the field's 5, although the field itself is
    // unchanged.
    EXPECT_EQ(result.toJson(), R"({"code":"7","_id_":"x"})");
}

TEST(QNEntityTest, AParamKeepsTextThatIsNoObjectUnderResult) {
    // A lone brace, an array and a bare number are kept as they came; empty text stores nothing.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"ok", "ok"}, {"{", "{"}, {"[1,2]", "[1,2]"}, {"123", "123"}, {"", std::nullopt}};
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(QNParam(text).get(QNParam::KEY_RESULT), kept) << text;
    }
    // Text that starts like an object but does not parse is an error, not plain text.
    EXPECT_THROW(QNParam("{not json"), std::exception);
}

TEST(QNJsonTest, MembersGoToFieldsOrToTheStoreThatTheirShapeSays) {
    QNUser user(R"({"UID": 7, "extra": {"a": 1}, "gone": null, "none": [], "ints": [1, 2.5], "floats": [2.5, 1],
                    "texts": ["a", "b"], "flags": [true, false], "maps": [{"k": "v"}], "deep": [[1]], "flag": true,
                    "half": 2.50, "long": 12345678901234567, "small": 0.00001})");
    EXPECT_EQ(user.uid, "7");
    EXPECT_EQ(user.get("uid"), "7");
    EXPECT_EQ(user.getDictionary().find("UID"), nullptr) << "the field took it";
    // Inside a stored object the number becomes text.
    EXPECT_EQ(user.get("extra"), R"({"a":"1"})");
    EXPECT_EQ(user.get("gone"), std::nullopt);
    EXPECT_EQ(user.get("none"), std::nullopt);
    // The first element sets the type of the whole list: 1 makes it a list of whole numbers, so
    // 2.5 becomes 2, while a leading 2.5 keeps the fractions.
    EXPECT_EQ(user.get("ints"), "[1,2]");
    EXPECT_EQ(user.get("floats"), "[2.5,1]");
    EXPECT_EQ(user.get("texts"), "[a,b]");
    EXPECT_EQ(user.get("flags"), "[True,False]");
    EXPECT_EQ(user.get("maps"), R"([{"k":"v"}])");
    // A list of lists has no text form here and leaves no entry.
    EXPECT_EQ(user.get("deep"), std::nullopt);
    EXPECT_EQ(user.get("flag"), "True");
    EXPECT_TRUE(user.get("flag", false));
    EXPECT_EQ(user.get("half"), "2.5");
    // Numbers keep fifteen significant digits, so 12345678901234567 is rounded and goes to
    // exponent form.
    EXPECT_EQ(user.get("long"), "1.23456789012346E+16");
    EXPECT_EQ(user.get("small"), "1E-05");
}

TEST(QNJsonTest, FieldsConvertAsTheirTypesSay) {
    // Text in a number field is parsed and cut, 12.9 to 12, and an object in a text field is kept
    // as compact JSON.
    const OauthInfo cut(R"({"code": "12.9", "msg": {"a": [1]}, "content": {"uid": "u", "name": "n"}})");
    EXPECT_EQ(cut.code, 12);
    EXPECT_EQ(cut.msg, R"({"a":[1]})");
    ASSERT_TRUE(cut.content);
    EXPECT_EQ(cut.content->name, "n");
    // A value that gives no number leaves the code at 0 without an error.
    EXPECT_EQ(OauthInfo(R"({"code": true})").code, 0);
    EXPECT_EQ(OauthInfo(R"({"code": "many"})").code, 0);

    const QNLocationData place(R"({"city": "c", "poiList": [{"name": "p1"}, 3, {"name": "p3"}]})");
    ASSERT_TRUE(place.poiList);
    // The element that is no object still takes its place, so the others keep their positions.
    ASSERT_EQ(place.poiList->size(), 3);
    EXPECT_EQ((*place.poiList)[2]->name, "p3");
    EXPECT_EQ((*place.poiList)[1]->name, std::nullopt) << "an element that is no object gives an empty record";
    EXPECT_EQ(place.toJson(), R"({"city":"c","poiList":[{"name":"p1"},{},{"name":"p3"}]})");
    EXPECT_FALSE(QNLocationData(R"({"poiList": "x"})").poiList) << "a list field takes only an array";
}

TEST(QNJsonTest, WritingIsCompactEscapedAndLeavesOutWhatIsAbsent) {
    QNRole role;
    // Quote, backslash, line break and a bare control character each need their own escape.
    role.roleId = "a\"b\\c\n\x01";
    role.serverName = "服";
    role.put("serverName", "store");
    EXPECT_EQ(role.toJson(), R"({"roleId":"a\"b\\c\n\u0001","serverName":"store"})");
    EXPECT_EQ(QNJsonUtil::QNEntityToJsonStringWithoutNull(nullptr), "{}");
    EXPECT_EQ(QNEntity::listToString(QNObject(List<std::string>())), "[]");
}

TEST(JsonWriterExtendTest, VectorsFloatsAndTypeNamesGoOutAndComeBack) {
    JsonWriterExtend::Register();
    // Registering again must not add the conversions twice.
    JsonWriterExtend::Register();
    EXPECT_EQ(JsonWriterExtend::registered().size(), 5);
    EXPECT_EQ(JsonWriterExtend::write(Vec2{1, 2.5F}), R"({"x":1.0,"y":2.5})");
    EXPECT_EQ(std::any_cast<Vec3>(JsonWriterExtend::read(typeid(Vec3), R"({"x":1,"y":2,"z":3})")), (Vec3{1, 2, 3}));
    // Only w is given, so members absent from the text must not make the read fail.
    const auto turned = std::any_cast<JsonWriterExtend::Quaternion>(
        JsonWriterExtend::read(typeid(JsonWriterExtend::Quaternion), R"({"w":0.5})"));
    EXPECT_FLOAT_EQ(turned.w, 0.5F);
    EXPECT_EQ(JsonWriterExtend::write(std::string("no conversion")), std::nullopt);

    // A name that two types share reads back as the game's own.
    JsonWriterExtend::knowType(typeid(int), "Thing", false);
    // Known second and marked as the game's own, it wins the name over the type known before it.
    JsonWriterExtend::knowType(typeid(QNParam), "Thing", true);
    EXPECT_EQ(JsonWriterExtend::write(std::type_index(typeid(QNParam))), R"("Thing")");
    EXPECT_EQ(std::any_cast<std::type_index>(JsonWriterExtend::read(typeid(std::type_index), R"("Thing")")),
              std::type_index(typeid(QNParam)));
}

}  // namespace
}  // namespace gorvanth
