/*
 * Tests how popups queue, overlap, fade and fail. The fixture writes its popup records, boots the
 * game, and each test then asks for popups by name and hides them in turn. Queued popups show one
 * at a time over a shared overlay, while the others open straight away on top. The order in
 * OpenPopups and the state of the overlay tell whether the queue moved on.
 */
#include "engine/async/wait.hpp"
#include "engine/content/fields.hpp"
#include "engine/content/type_table.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/bare_game.hpp"

#include <gmock/gmock.h>

namespace Quillane::Core::PopupManagement {
namespace {

using namespace testing;

// Fails at one of two moments. By default Initialize throws while the popup is being set up. With
// failsLate, Initialize passes and Show throws one frame later, from inside its task, when the
// caller has long gone on.
class FaultyPopup : public BasePopup {
public:
    void Describe(Fields& fields) override { fields("failsLate", _failsLate); }
    void Initialize(const ShowPopupSignal& signal) override {
        if (!_failsLate) {
            throw std::runtime_error("out of ink");
        }
        BasePopup::Initialize(signal);
    }
    Task Show() override {
        co_await Engine::NextFrame();
        throw std::runtime_error("out of ink");
    }

private:
    bool _failsLate = false;
};

class PopupManagerTest : public Test, public Testing::BareGame {
protected:
    PopupManagerTest() : BareGame([](Engine::TypeTable& types) { types.Add<FaultyPopup>(); }) {
        // The flag makes a popup wait its turn in the queue; Top has it off and so needs no
        // overlay. The records are written before Boot so that the game starts with them.
        WritePopup("Slow", true, "BasePopup: {fadeDuration: 0.5}");
        WritePopup("Top", false);
        Boot();
    }

    bool IsOverlayUp() const { return Find("BackgroundOverlay").IsActive(); }
};

TEST_F(PopupManagerTest, QueuedPopupsTakeTurnsOverTheOverlayAndOthersGoOnTop) {
    Request("Top");
    EXPECT_FALSE(IsOverlayUp());
    Request("Pause");
    Request("Rating");
    EXPECT_THAT(OpenPopups(), ElementsAre("TopPopup", "PausePopup"));
    Frames();
    EXPECT_TRUE(IsOverlayUp() && Engine::Global<Engine::Input>().AreGameKeysMuted());

    Popup("Top").Hide();
    Request("Top");
    // Opened again, Top comes last and so lies above Pause, where it was below before.
    EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup", "TopPopup"));
    Popup("Pause").Hide();
    // Hiding Pause brings up Rating at once, without a frame between, so the overlay has no gap in
    // which to drop.
    EXPECT_THAT(OpenPopups(), ElementsAre("TopPopup", "RatingPopup"));
    EXPECT_TRUE(IsOverlayUp());

    Popup("Rating").Hide();
    Frames(2);
    EXPECT_FALSE(IsOverlayUp() || Engine::Global<Engine::Input>().AreGameKeysMuted());
    // Only Top is left: hidden popups must leave the container, not just become invisible.
    EXPECT_THAT(Find("PopupContainer").Children(), SizeIs(1));
}

TEST_F(PopupManagerTest, FadesWhileTimeStandsStillAndClosesOnceHoweverOftenItIsHidden) {
    const auto& closed = Listen<ClosePopupSignal>();
    // With the scale at 0 the fade can only move on if it runs on unscaled time.
    Engine::Time::SetScale(0);
    for (const char* name : {"Slow", "Pause", "Rating"}) {
        Request(name);
    }
    const auto& group = Find<Engine::CanvasGroup>("SlowPopup");
    EXPECT_EQ(group.Alpha(), 0);
    Wait(0.25);
    // Half of the 0.5 s fade has passed, hence an alpha of 0.5.
    EXPECT_NEAR(group.Alpha(), 0.5, 0.05);

    Popup("Slow").Hide();
    Popup("Slow").Hide();
    Wait(0.4);
    // The fade out starts from full alpha, not from the 0.5 reached: 1 - 0.4 / 0.5 = 0.2. The
    // second Hide did not start it over.
    EXPECT_NEAR(group.Alpha(), 0.2, 0.05);
    Popup("Slow").Hide();
    Wait(1);
    ASSERT_THAT(closed, SizeIs(1));
    EXPECT_EQ(closed[0].PopupData, Record<PopupRequestSO>("Slow"));
    EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup"));
}

TEST_F(PopupManagerTest, TheQueueGoesOnPastAPopupThatCannotBeShown) {
    Write("Empty", "!PopupRequestSO {}");
    WritePopup("Misspelt", true, "Nonsense:");
    WritePopup("Early", true, "FaultyPopup:");
    WritePopup("Late", true, "FaultyPopup: {failsLate: true}");

    // Each bad popup is queued between two good ones, so Rating can only appear if the queue steps
    // over the failure. Every round ends with the queue empty for the next.
    for (const auto& [name, error] : {std::pair{"Empty", "Popup prefab is null for 'Empty'"},
                                      {"Misspelt", "Nonsense"},
                                      {"Early", "out of ink"},
                                      {"Late", "out of ink"}}) {
        SCOPED_TRACE(name);
        Request("Pause");
        Request(name);
        Request("Rating");
        Popup("Pause").Hide();
        // Three frames leave room for the late failure, which needs one frame before it throws.
        Frames(3);
        EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr(error)));
        ASSERT_THAT(OpenPopups(), ElementsAre("RatingPopup"));
        Popup("Rating").Hide();
        Frames();
        EXPECT_FALSE(IsOverlayUp());
    }
}

TEST_F(PopupManagerTest, SignalsThatNameNothingAreIgnored) {
    Request("Pause");
    Request("Rating");
    Bus().Fire(ShowPopupSignal{});
    // Firing the close signal by hand neither closes Pause nor lets Rating in.
    Bus().Fire(ClosePopupSignal{.PopupData = Record<PopupRequestSO>("Pause")});
    EXPECT_THAT(Log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(OpenPopups(), ElementsAre("PausePopup"));
}

} // namespace
} // namespace Quillane::Core::PopupManagement
