/*
 * Plays short scripts through the complete command line and checks the exit status, the printed
 * output and the error text. The fixture keeps two temporary folders: one is laid over the shipped
 * content, the other holds the script and any picture that it draws. Run builds the argument list,
 * and leaves both streams in _out and _err for the checks that follow. Status 0 means that the
 * script played through, 1 that the game did not do what a step expected, and 2 that the input
 * could not be used.
 */
#include "playtest/command_line.hpp"

#include "engine/storage/temporary_folder.hpp"
#include "platform/picture/snapshot.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace Playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A falling body, a switch that lights a lamp, and another switch under a cover.
constexpr const char* Playground = R"(
objects:
  - {name: Camera, Camera: {backgroundColor: "#336699"}}
  - {name: Faller, tag: Player, position: [2, 0], Rigidbody: {}}
  - name: Canvas
    Canvas:
    children:
      - name: Switch
        RectTransform: {anchor: Center, size: [200, 100]}
        Image: {color: "#FF0000"}
        Toggle: {isOn: false, whenOn: Lamp}
      - {name: Lamp, Label: {text: 'Say "đèn"'}}
      - name: CoveredSwitch
        RectTransform: {anchor: Center, position: [400, 0], size: [200, 100]}
        Toggle: {isOn: false, whenOn: CoveredLamp}
        children: [{name: CoveredLamp}]
      - name: Cover
        RectTransform: {anchor: Center, position: [400, 0], size: [300, 200]}
        Image:
)";

/// Runs the runner's whole command line on a first scene of the test's own unless told otherwise.
class CommandLineTest : public testing::Test {
protected:
    // The content folder is laid over the shipped one, so this file takes the place of the first
    // scene there.
    CommandLineTest() { _content.Write("Boot.yaml", Playground); }

    // Puts the program name and the content folder before the caller's options and the script
    // after them. A second --content from the caller adds a folder and does not replace this one.
    // _out and _err are overwritten, so check them before the next call.
    int Run(const std::string& script, std::vector<const char*> options = {}) {
        // The argument list holds bare pointers into this string, so it has to live until
        // RunCommandLine returns.
        const std::string path = _scripts.Path() + "/script";
        _scripts.Write("script", script);
        options.insert(options.begin(), {"quillane-playtest", "--content", _content.Path().c_str()});
        options.push_back(path.c_str());
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCommandLine(static_cast<int>(options.size()), options.data(), out, err);
        _out = out.str();
        _err = err.str();
        return status;
    }

    /// Goes back to the shipped first scene, and adds a scene to jump to.
    void UseTheGame() {
        std::filesystem::remove(_content.Path() + "/Boot.yaml");
        // The scene step takes the name of a record, Attic_Data, which in turn refers to the scene
        // Attic.
        _content.Write("Attic_Data.yaml", "!SceneDataSO {sceneReference: Attic, theme: NotebookTheme}");
        _content.Write("Attic.yaml", "objects: [{name: Trunk, Camera: }]");
    }

    Engine::TemporaryFolder _content;
    Engine::TemporaryFolder _scripts;
    std::string _out;
    std::string _err;
};

TEST_F(CommandLineTest, ClicksTouchesAndKeysReachWidgetsThroughHitTesting) {
    // Mouse, finger 3 and keyboard toggle the switch in turn, and a wait on the lamp confirms
    // each. Finger 1 then presses it, but focus is lost before the finger lifts, so that press
    // must not count as a click. The last click aims at a switch that lies wholly under the larger
    // Cover.
    const std::string script = R"(
        until hidden Lamp
        click Switch
        until shown Lamp
        print Lamp
        touch 3 down 0.5 0.5
        touch 3 up
        until hidden Lamp
        tap Tab
        tap Enter
        until shown Lamp

        touch 1 down 0.5 0.5
        focus off
        touch 1 up
        print Lamp
        click CoveredSwitch
        print CoveredLamp
        print Switch)";

    ASSERT_EQ(Run(script, {"--screen", "2400x1080"}), 0) << _err;
    // The label holds quotes and letters outside ASCII: the quotes come out escaped, the letters
    // as they are.
    EXPECT_THAT(_out, HasSubstr(R"("text":"Say \"đèn\""})"));
    // Switch is anchored to the centre, which on a screen of 2400x1080 is (1200, 540).
    EXPECT_THAT(_out, HasSubstr(R"("position":[1200.0,540.0])"));
    // Both prints of Lamp must show it lit, the second one after the touch that lost focus.
    EXPECT_THAT(_out, Not(HasSubstr(R"("name":"Lamp","active":false)")));
    // The cover took the click, so the switch beneath it stayed off.
    EXPECT_THAT(_out, HasSubstr(R"(state: {"name":"CoveredLamp","active":false)"));
}

TEST_F(CommandLineTest, AWaitCoversTheSameTimeAtAnyFrameRate) {
    for (const char* fps : {"30", "60", "144"}) {
        // One second is 30, 60 or 144 whole frames, and a fall from rest has then reached 9.81
        // units a second. The wait on y names no object, so it follows the body tagged Player,
        // which is Faller. The last wait names it, and holds because the body falls straight down
        // from x = 2.
        ASSERT_EQ(Run("wait 1\nprint Faller\nuntil y < -20\nuntil x > 1.9 of Faller", {"--fps", fps}), 0) << _err;
        EXPECT_THAT(_out, HasSubstr(R"("scale":[1.0,1.0],"velocity":[0.0,-9.81]})")) << fps;
    }
}

TEST_F(CommandLineTest, DrawsAShotAtTheSizeOfTheScreen) {
    const std::string path = _scripts.Path() + "/shot.png";
    ASSERT_EQ(Run("wait 0.1\nshot " + path, {"--screen", "320x180"}), 0) << _err;

    const Platform::Snapshot shot = Platform::Snapshot::LoadPng(path);
    EXPECT_EQ(shot.Size(), Engine::Vec2Int(320, 180));
    // The corner shows the camera's background, and the middle of the 320x180 picture shows the
    // red switch.
    EXPECT_EQ(shot.At({5, 5}), 0x336699);
    EXPECT_EQ(shot.At({160, 90}), 0xFF0000);
}

TEST_F(CommandLineTest, TheMonkeyPressesButtonsAndRepeatsItselfForOneSeed) {
    std::string script;
    // One print tells only whether the lamp is on or off at that moment, so twenty of them, two
    // seconds apart, make a record long enough to tell two seeds apart.
    for (int round = 0; round < 20; ++round) {
        script += "monkey 2\nprint Lamp\n";
    }
    const auto play = [&](const char* seed) {
        EXPECT_EQ(Run(script, {"--seed", seed}), 0) << _err;
        return _out;
    };

    const std::string first = play("7");
    // The lamp starts unlit, so an active one proves that a press landed on the switch.
    EXPECT_THAT(first, HasSubstr(R"("active":true)"));
    EXPECT_EQ(play("7"), first);
    EXPECT_NE(play("8"), first);
}

TEST_F(CommandLineTest, TellsAFailedStepFromUnusableInput) {
    struct Case {
        std::string Script;
        std::vector<const char*> Options;
        int Status;
        std::string Message;
    };
    // The first five scripts or shots fail or are refused for what they ask; the last three cases
    // have an empty script and a bad option. Faller stays at x = 2, so its wait for x > 3 runs the
    // full 30 seconds.
    const Case cases[] = {
        {"wait 0\nuntil x > 3",
         {},
         1,
         "script:2: until x > 3: it did not come about within 30 seconds; Faller is at (2"},
        {"wait 0.1\nclick Lamp", {}, 1, "no active object"},
        {"print Nobody", {}, 1, "no object"},
        {"shot /nowhere/shot.png", {}, 1, "/nowhere/shot.png"},
        {"print Lamp\njump", {}, 2, "script:2: expected a step"},
        {"until scene Nowhere_Data", {}, 2, "no scene record"},
        {"", {"--fps", "0"}, 2, "--fps"},
        {"", {"--screen", "wide"}, 2, "--screen"},
        {"", {"--content", "/nowhere"}, 2, "/nowhere"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Run(each.Script, each.Options), each.Status) << each.Message;
        EXPECT_THAT(_err, HasSubstr(each.Message));
        // No case may print a state. For "print Lamp" followed by "jump" this shows that the whole
        // script is parsed before its first step runs.
        EXPECT_THAT(_out, Not(HasSubstr("state: ")));
    }
}

TEST_F(CommandLineTest, JumpsToASceneAndMatchesEachLogLineOnce) {
    UseTheGame();
    EXPECT_EQ(Run("scene Attic_Data\nprint Trunk\nuntil scene Attic_Data\nuntil log First run detected"), 0) << _err;
    // MainMenu_Data is a known record that just never starts here, hence 1 and not the 2 of an
    // unknown name.
    EXPECT_EQ(Run("scene Attic_Data\nuntil scene MainMenu_Data"), 1);
    EXPECT_EQ(Run("until log First run detected\nuntil log First run detected"), 1);
    EXPECT_THAT(_err, HasSubstr("script:2: "));
}

TEST_F(CommandLineTest, KeepsStateInTheDataFolderAndFailsOnAnErrorLineUnlessAllowed) {
    UseTheGame();
    // Both runs share this folder: what the first one saves makes the second no longer a first
    // run.
    const Engine::TemporaryFolder data;
    EXPECT_EQ(Run("until log First run detected", {"--data-dir", data.Path().c_str()}), 0) << _err;
    EXPECT_EQ(Run("until log Not the first run", {"--data-dir", data.Path().c_str()}), 0) << _err;

    // /dev/null is not a folder, so nothing can be saved beneath it. The script itself succeeds;
    // the error line in the log is what turns the status to 1.
    EXPECT_EQ(Run("scene Attic_Data", {"--data-dir", "/dev/null/data"}), 1);
    EXPECT_THAT(_err, HasSubstr("the log says \"error: Could not write"));
    EXPECT_EQ(Run("scene Attic_Data", {"--data-dir", "/dev/null/data", "--allow-errors"}), 0) << _err;
}

TEST_F(CommandLineTest, BrokenContentIsUnusableInputWheneverItIsLoaded) {
    UseTheGame();
    // With only Attic.yaml broken, the fault appears at the jump, in the middle of the script.
    // Boot.yaml is broken on the second pass, and is loaded before any step, so its name is the
    // one reported although Attic.yaml is still faulty.
    for (const std::string file : {"Attic.yaml", "Boot.yaml"}) {
        _content.Write(file, "objects: [{name: Typo, postion: [1, 1]}]");
        EXPECT_EQ(Run("scene Attic_Data"), 2);
        EXPECT_THAT(_err, HasSubstr(file + ":1"));
    }
}

} // namespace
} // namespace Playtest
