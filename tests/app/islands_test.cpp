// Every component class of the game is made by something of the game: a scene, a template or a builder outside the
// tests. The classes are read from the sources under src, and so are their makers, so that a new class that nothing
// makes fails here, until it is wired in or stands in the table below with its reason.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include "engine/io/files.h"
#include "support/game_test.h"

namespace gorvanth {
namespace {

namespace fs = std::filesystem;

/// The calls through which the game makes a component of the class in their first template argument (or, for
/// `addEach`, in each of them): added to a node, made by a template or a builder, found or made.
const char* const kMakers[] = {
    "add",     "addComponent", "addUnlessKept", "addScreen",         "addEach", "ObjectTemplate", "addPanel",
    "addPart", "findOrMake",   "findOrCreate",  "GetOrAddComponent", "linkTo",  "getOrAdd",       "operator\\(\\)",
};

struct Unmade {
    const char* name;
    const char* reason;
};

/// Component classes that the game has, and that by their own description nothing of the running game makes.
const Unmade kMadeByNothing[] = {
    {"ChooseQuestButton",
     "a mission choice button that the quest sheet never makes: its list starts empty and only loses buttons"},
    {"CloudArchiveManager",
     "its calls to the cloud archives work without an object of their own, and the phone's start-up sets the archives "
     "up itself"},
    {"Demo",
     "a sample that opens the generic copy of the touch layout editor with two sticks; the game's own editor is the "
     "one of the touch controls"},
    {"EdgeCollider", "an engine collider with no inside; the level's edges are trigger boxes, which a line cannot be"},
    {"InitialSceneSwitch",
     "a bare first screen that goes straight on to the game; each edition opens on its own start screen, which loads "
     "the game itself"},
    {"InputActionAssetSwitch",
     "switches a set of input actions that the game never reads: its keys and pads come through its own mapping"},
    {"LineOfSight", "a sight probe whose record nothing reads; the people see through their own sight tests"},
    {"LinuxServerDisabled", "an empty marker"},
    {"LinuxServerStart", "an empty marker"},
    {"LocationCopy", "a motion helper for scene events, which nothing calls"},
    {"LoopCheckTrigger",
     "passes each frame on to handlers that a screen would bind to it, and no screen of the game binds any"},
    {"MailChimpUI",
     "a stand-alone sign-up form that shows only when a screen asks for it; players sign up on the menu's own panel"},
    {"MapChunk1", "holds a fixed map's cell and does nothing"},
    {"MobileJoyStickListener", "a readout of the pads' axes and buttons for trying pads out, which no player reaches"},
    {"MobileMover",
     "moves a part of a screen to its phone place as the screen opens; here every screen is laid out for the phone as "
     "it is made"},
    {"MobileRectScaller",
     "eases a set of frames between two recorded sizes; no screen of the game names the frames or what sets their "
     "size"},
    {"MobileSwitch",
     "hides and shows parts of a screen for the phone as the screen opens; here every screen is laid out for the phone "
     "as it is made, so nothing is left for it to switch"},
    {"MyInputModule", "keeps selected a target that a screen names, and no screen of the game names one"},
    {"OpenURL", "a button's link to a web page; the game's few links open their pages by their own menus' rules"},
    {"OverHoleProtector", "an area over a hole that no chunk or template of the game places"},
    {"PS4Functions", "marks the platform object of a console that the game does not run on"},
    {"PlatformAdapt",
     "hides its object on a platform whose screen asks for it; it shows everything unless asked, and nothing asks"},
    {"PlatformAdjust_Transform",
     "moves a panel to its place on one kind of phone; the game's phone screens are laid out in place as they are "
     "built"},
    {"PositionCopier", "a motion helper that no scene or template of the game carries"},
    {"QELVLogOut", "hides its own object as soon as it starts and does nothing else"},
    {"RectTransformAdjuster", "sets one frame's width from another's; no screen of the game names the two frames"},
    {"RectTransformChecker",
     "copies a rectangle's measures into fields for a developer to look at; nothing reads them"},
    {"ResizeSetting",
     "a sample that opens the generic copy of the touch layout editor; the game's own editor is the one of the touch "
     "controls"},
    {"Rotate", "a motion helper that no scene or template of the game carries"},
    {"SDKManager", "has neither fields nor behaviour"},
    {"SafeAreaScaler",
     "watches the screen's safe area to refit a canvas, a refit that changes nothing in this edition; the touch "
     "controls keep to the safe area by their own anchoring"},
    {"SimpleAnimation", "a motion helper that no scene or template of the game carries"},
    {"SimpleTimeEditor", "a developer's test panel for the live events' times, which no player reaches"},
    {"Spinner", "a motion helper that no scene or template of the game carries"},
    {"SwitchFunctions", "marks the platform object of a console that the game does not run on"},
    {"Test", "a developer's check of number conversions"},
    {"TestAI", "a developer's test walker, which nothing else uses"},
    {"TestGamepads", "a developer's test of the pads' keys, which no player reaches"},
    {"TouchCheckLayer",
     "tells listeners whether a finger is on an area; no screen of the game names the area or the listeners"},
    {"TouchChecker",
     "tells listeners of a press and its release; no screen of the game names the listeners, and the touch controls' "
     "own hold helper does this job"},
    {"TouchController_IOSAdapt",
     "holds a group of the touch controls for another phone system's fitting, and does nothing"},
    {"TouchRegionAdapt",
     "keeps the left stick's touch area at its size while the size bar scales what holds it; here the area stands "
     "beside the controls that the bar scales, not inside them"},
    {"UISettingWindow",
     "a generic copy of the touch layout editor, without modes, pictures or storage, that only its two samples open; "
     "the game's own editor is the one of the touch controls"},
    {"UISmoothMover",
     "slides the objects that a screen gives it, driven by that screen's buttons; no screen of the game gives it any "
     "or drives it"},
    {"WeaponSlot", "a simpler slot than the one the HUD's weapon slot carries, which nothing shows"},
    {"WebView", "does nothing"},
    {"Wife", "a kind of person that nothing of the game creates"},
    {"XboxFunctions", "marks the platform object of a console that the game does not run on"},
    {"XboxSaveLoad", "marks the platform object of a console that the game does not run on"},
};

/// Component classes that the running game does not make yet, with where they belong: none is left. A class put here
/// is still to be wired into the scene, template or builder of its description, and fails the test once it gains a
/// maker, until it is struck from here.
constexpr std::span<const Unmade> kNotYetMade{};

struct Declared {
    std::string base;
    std::string file;
};

std::string readWhole(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Every source file under src, by its path from the project's root.
std::map<std::string, std::string> gameSources() {
    const fs::path root = fs::path(engine::assetPath()).parent_path();
    std::map<std::string, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
            sources[fs::relative(path, root).string()] = readWhole(path);
        }
    }
    return sources;
}

std::map<std::string, Declared> declaredClasses(const std::map<std::string, std::string>& sources) {
    static const std::regex declaration(R"(class\s+([A-Z]\w*)\s*(?:final\s*)?:\s*public\s+(?:engine::)?(\w+))");
    std::map<std::string, Declared> classes;
    for (const auto& [file, text] : sources) {
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
            classes.try_emplace((*it)[1].str(), Declared{(*it)[2].str(), file});
        }
    }
    return classes;
}

bool isComponent(const std::map<std::string, Declared>& classes, std::string name) {
    for (int depth = 0; depth < 32; ++depth) {
        if (name == "Component") {
            return true;
        }
        const auto found = classes.find(name);
        if (found == classes.end()) {
            return false;
        }
        name = found->second.base;
    }
    return false;
}

/// The classes in the template arguments of every making call, with the first file that makes each.
std::map<std::string, std::string> madeClasses(const std::map<std::string, std::string>& sources) {
    std::string makers;
    for (const char* maker : kMakers) {
        makers += (makers.empty() ? "" : "|") + std::string(maker);
    }
    const std::regex call("(?:^|[^\\w])(?:" + makers + ")\\s*<([^;{}()<>]*)>");
    static const std::regex word(R"([A-Z]\w*)");
    std::map<std::string, std::string> made;
    for (const auto& [file, text] : sources) {
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string arguments = (*it)[1].str();
            for (std::sregex_iterator name(arguments.begin(), arguments.end(), word); name != end; ++name) {
                made.try_emplace(name->str(), file);
            }
        }
    }
    return made;
}

TEST(Islands, EveryComponentClassOfTheGameIsMadeByTheGameOrListedWithItsReason) {
    const std::map<std::string, std::string> sources = gameSources();
    ASSERT_GT(sources.size(), 500U) << "the sources are found beside the assets";
    const std::map<std::string, Declared> classes = declaredClasses(sources);
    std::set<std::string> bases;
    for (const auto& [name, declared] : classes) {
        bases.insert(declared.base);
    }
    const std::map<std::string, std::string> made = madeClasses(sources);
    std::set<std::string> listed;
    for (const auto& table : {std::span<const Unmade>(kMadeByNothing), kNotYetMade}) {
        for (const Unmade& unmade : table) {
            EXPECT_TRUE(listed.insert(unmade.name).second) << unmade.name << " is listed twice";
            EXPECT_TRUE(classes.contains(unmade.name)) << unmade.name << " is no longer a class of the game";
        }
    }

    int components = 0;
    for (const auto& [name, declared] : classes) {
        // A base class is made through the classes that derive from it.
        if (!isComponent(classes, name) || bases.contains(name)) {
            continue;
        }
        ++components;
        const auto maker = made.find(name);
        if (listed.contains(name)) {
            EXPECT_TRUE(maker == made.end())
                << name << " is made in " << maker->second << " now: strike it from the list of those not made";
        } else {
            EXPECT_TRUE(maker != made.end()) << name << " (" << declared.file
                                             << ") is made by nothing of the game: wire it into its scene or template";
        }
    }
    EXPECT_GT(components, 300) << "the component classes are found";
}

}  // namespace
}  // namespace gorvanth
