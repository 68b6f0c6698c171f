// The Chinese column of the name tables: it is read in the Chinese edition, and a translated text carries every
// marker of its English (colour tags, [name] slots, {} slots, escapes and the blanks at its ends) unchanged.
#include <algorithm>
#include <vector>

#include "core/game_controller.h"
#include "core/session_data_big.h"
#include "support/engine_test.h"
#include "support/text_markers.h"
#include "text/name_db.h"
#include "text/text_table.h"

namespace gorvanth {
namespace {

bool hasChinese(std::string_view text) {
    // Every CJK ideograph and CJK punctuation mark is three bytes in UTF-8, led by 0xE3 to 0xE9.
    return std::ranges::any_of(text, [](char byte) {
        const auto lead = static_cast<unsigned char>(byte);
        return lead >= 0xE3 && lead <= 0xE9;
    });
}

TEST(ChineseTexts, EveryTranslatedRowKeepsTheMarkersOfItsEnglish) {
    int translated = 0;
    for (const TextTable* table : nameTables().all()) {
        for (const NameRow& row : table->Rows) {
            if (row._Chinese.empty()) {
                continue;
            }
            ++translated;
            EXPECT_EQ(markersOf(row._Chinese), markersOf(row._English))
                << table->className() << ": " << row._English << " / " << row._Chinese;
            // Interface texts are words of ours; another table may keep a name in Latin letters.
            if (table == &nameTables().InterfaceNames) {
                EXPECT_TRUE(hasChinese(row._Chinese)) << row._English << " / " << row._Chinese;
            }
        }
    }
    EXPECT_GT(translated, 600);
}

// A sign's heading stands on a line of its own in either language: a translation breaks its lines where its English
// does, rather than running the heading into the next sentence.
TEST(ChineseTexts, ATranslationBreaksItsLinesWhereItsEnglishDoes) {
    for (const TextTable* table : nameTables().all()) {
        for (const NameRow& row : table->Rows) {
            if (!row._Chinese.empty()) {
                EXPECT_EQ(std::ranges::count(row._Chinese, '\n'), std::ranges::count(row._English, '\n'))
                    << table->className() << ": " << row._English << " / " << row._Chinese;
            }
        }
    }
}

TEST(ChineseTexts, MarkersOfAMistranslationAreToldApart) {
    const std::pair<const char*, const char*> wrong[] = {
        {"<color=yellow>Co-op is on. </color>", "<color=yellow>合作已开启。"},
        {"[HP] HP for $[Money]", "[HP]点生命换$[money]"},
        {"System: ", "系统："},
        {"Today's run, attempt {}", "今日挑战，第{0}次"},
    };
    for (const auto& [english, chinese] : wrong) {
        EXPECT_NE(markersOf(chinese), markersOf(english)) << english;
    }
    EXPECT_EQ(markersOf("[HP]点生命换$[Money]"), markersOf("[HP] HP for $[Money]"));
}

/// The lookup needs no more of the game than its settings, so the controller's node stays inactive.
class ChineseEditionTest : public EngineTest {
protected:
    ChineseEditionTest() {
        const auto dormant = Node::create("Controller");
        dormant->setActive(false);
        gc = dormant->add<GameController>();
        gc->chineseVersion = true;
        gc->sessionDataBig = dormant->add<SessionDataBig>();
        gc->sessionDataBig->gameLanguage = "schinese";
        names = gc->nameDB = Node::create("ScriptObject")->add<NameDB>();
        names->RealAwake();
    }

    ~ChineseEditionTest() override { gc = {}; }

    Ref<NameDB> names;
};

TEST_F(ChineseEditionTest, EveryTableSpeaksChinese) {
    // The menus, the settings and the HUD; the people over heads, the things in hand and the things on the floor;
    // the tooltips.
    // The Chinese edition's own wording of a trait or a name comes from its "_Chinese" row, and a door's suffix keeps
    // its brackets.
    const struct {
        const char* type;
        const char* key;
        const char* chinese;
    } translatedRows[] = {
        {"Interface", "Health", "生命"},
        {"Interface", "SettingsButton", "设置"},
        {"Interface", "MultiplayerHostButton", "创建游戏"},
        {"Interface", "MusicVolumeButton", "音乐音量"},
        {"Interface", "QuitToMainMenuButton", "主菜单"},
        {"Interface", "MissionComplete", "任务完成"},
        {"Interface", "HostPasswordPlaceholder", "无（仅限数字）"},
        {"Interface", "GeneratingHomeCoop", "<color=yellow>合作已开启。</color>"},
        // What the Alien takes from a machine is a part of its ship, not a part sent off by post.
        {"Interface", "ShipPart", "飞船零件"},
        // A fridge or a security robot hacked to charge off along its facing.
        {"Interface", "RefrigeratorRun", "让它横冲直撞"},
        {"StatusEffect", "Poisoned", "中毒"},
        {"StatusEffect", "StrengthPlus1", "力量+1"},
        {"StatusEffect", "Backstab", "背刺！"},
        {"StatusEffect", "FleshFeast", "吸走精力"},
        {"Unlock", "NoGuns", "禁枪"},
        {"Unlock", "UnlockFloor2", "解锁工厂区"},
        {"Unlock", "CompleteLevel", "通过[level]"},
        {"Unlock", "D_HighCost", "东西贵了40%。"},
        // What people say over their heads, a lesson that keeps its item's slot, and a line of the edition's own.
        {"Dialogue", "Shopkeeper_Bought", "概不退货。欢迎再来。"},
        {"Dialogue", "Clerk_ElectionWinnerIs", "戈凡斯的市长是……"},
        {"Dialogue", "Tut_M_PurchaseItemA", "给你点钱。去跟店主说话，买个[HackingTool]。"},
        {"Dialogue", "NA_CantUseWalkieTalkie_Chinese", "范围内没有治安官。一如既往。"},
        {"Agent", "Shopkeeper", "店主"},
        {"Agent", "Guard2", "资深打手"},
        {"Agent", "Cop", "治安官"},
        {"Agent", "Slavemaster", "招聘官"},
        // The level editor's choice of a wall that a game places only now and then.
        {"Agent", "WallSpawnSometimes", "时有时无的墙"},
        {"Item", "Pistol", "手枪"},
        {"Item", "BaconCheeseburger", "培根芝士汉堡"},
        {"Item", "PoliceBaton", "夜巡棍"},
        {"Item", "Cigarettes", "线香"},
        {"Object", "Safe", "保险箱"},
        {"Object", "DoorHardLocked", "（已锁，钢制）"},
        {"Object", "PoliceStation", "治安官办公室"},
        {"Description", "Money", "能换商品、服务和判决。"},
        {"Description", "Pistol", "一次一发，颇有绅士风度。"},
        {"Description", "FastMelee2", "近战攻击快50%。"},
        {"Description", "Safe", "把贵重物品锁起来。密码、合适的工具或足够的炸药都能打开。"},
        {"Description", "Addict", "得定时吃甜的，否则血糖骤降。"},
    };
    for (const auto& [type, key, chinese] : translatedRows) {
        EXPECT_EQ(names->GetName(key, type), chinese) << type << " " << key;
    }
    // Switches of a fan translation and names of keys are not texts to read, and stay as the English has them.
    for (const char* key : {"SpecialCharacterSizeFitting", "PolishCharacters", "CharacterSelectInstr11", "Esc"}) {
        const NameRow* row = nameTables().InterfaceNames.findRow(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(names->GetName(key, "Interface"), row->_English) << key;
    }
}

}  // namespace
}  // namespace gorvanth
