/*
 * Follows a skin from the gift box or the shop through unlocking and equipping to the places where
 * it is worn, again by scripted play. The helpers open the shop or the gift box, look for the
 * skin's pictures in the menu, a level and the death screen, and go through the popup that waits
 * for the network. Pictures are found by the skin's name plus a suffix such as "Idle", "Goal" or
 * "Die". Relaunching before a check makes the result depend on the save.
 */
#include "engine/content/content.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "game/popups/popup_request_so.hpp"
#include "game/signals/signals.hpp"
#include "play/flows/flow_fixture.hpp"

namespace {

class SkinFlowTest : public Testing::FlowFixture {
protected:
    void OpenShopAt(const std::string& skin) {
        DoubleClick("SkinshopButton");
        // A slot is found by its picture: for "Sticky" the one that shows "StickyIdle".
        ClickShowing(skin + "Idle");
        EXPECT_EQ(TextOf("SkinNameText"), skin);
    }

    // Walks on with D held until the gift popup appears, and lets go of the key so that it does
    // not stay down for the rest of the test.
    void OpenGiftBox() { Play("scene Level_3_Data\ndown D\nuntil shown GiftboxPopup\nup D\nwait 0.4"); }

    /// From the main menu: there, in a level and on the death screen.
    void ExpectWornEverywhere(const std::string& skin) {
        const auto expectDropAndGoal = [&] {
            EXPECT_EQ(PicturesOf(skin + "Goal"), 1);
            EXPECT_EQ(PicturesOf(skin), 2);
            // No picture of the default skin may be left beside the new one.
            EXPECT_EQ(PicturesOf("Default"), 0);
        };
        // Has to start in the main menu, since PressPlay comes next and Die needs the level that
        // it opens.
        expectDropAndGoal();
        PressPlay();
        expectDropAndGoal();
        Die();
        Play("wait 0.1");
        EXPECT_EQ(PicturesOf(skin + "Die"), 1);
    }

    /// The no-internet popup is up: it shakes and holds time until the network is back.
    void ExpectHeldUntilOnline() {
        // A second press while offline must shake the popup again, not just the first.
        for (int press = 0; press < 2; ++press) {
            Play("click TryAgainButton\nwait 0.08");
            EXPECT_GT(glm::length(Shown("ContainerRect").GetTransform().LocalPosition()), 1);
        }
        Play("wait 1");
        EXPECT_NEAR(glm::length(Shown("ContainerRect").GetTransform().LocalPosition()), 0, 0.01);
        // Time stands still here, yet the shake has played and settled, so it must not depend on
        // the time scale.
        EXPECT_EQ(Engine::Time::Scale(), 0);

        Play("network on");
        DoubleClick("TryAgainButton");
        EXPECT_FALSE(IsShown("NoInternetPopup"));
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }
};

TEST_F(SkinFlowTest, AGiftIsUnlockedEquippedAndWorn) {
    OpenGiftBox();
    EXPECT_EQ(TextOf("SkinNameText"), "Majesty");
    DoubleClick("UnlockButton");
    Play("until shown RewardSkinPopup\nwait 0.4");
    DoubleClick("EquipButton");
    // The overlay must go away with the popup, and the double click must equip the skin once.
    EXPECT_FALSE(IsShown("BackgroundOverlay"));
    EXPECT_EQ(Count("is now equipped"), 1);
    Launch();
    ExpectWornEverywhere("Majesty");
}

TEST_F(SkinFlowTest, ADeclinedGiftUnlocksNothingEvenWhileItShrinks) {
    OpenGiftBox();
    // The unlock button is clicked right after the close button, while the popup is still on its
    // way out. That late click must not unlock anything.
    Play("click CloseButton\nclick UnlockButton\nwait 1");
    EXPECT_FALSE(IsShown("BackgroundOverlay"));
    EXPECT_EQ(Count("unlocked!"), 0);
}

TEST_F(SkinFlowTest, PopupsWithoutASkinComplainAndCanStillBeClosed) {
    using Quillane::Core::PopupManagement::PopupRequestSO;
    // This test provokes errors on purpose, so they are allowed before the game starts again.
    Options.AllowsErrors = true;
    Launch();
    // Both requests are fired at once without a skin. The second popup is awaited after the first
    // is closed.
    for (const char* request : {"GiftboxPopupRequest", "RewardSkinPopupRequest"}) {
        Bus().Fire(Quillane::ShowPopupSignal{
            .PopupData = Engine::Global<Engine::Content>().FindRecord<PopupRequestSO>(request)});
    }
    Play("wait 0.4\nclick UnlockButton\nwait 0.4\nclick CloseButton\nuntil shown RewardSkinPopup");
    Play("click EquipButton\nuntil hidden BackgroundOverlay");
    EXPECT_EQ(Count("requires a SkinDataSO payload"), 2);
    // One complaint for each popup and no further error, so the clicks on unlock and equip add
    // none.
    EXPECT_EQ(Count("error:"), 2);
}

TEST_F(SkinFlowTest, TheShopUnlocksAndEquips) {
    OpenShopAt("Default");
    EXPECT_EQ(TextOf("ActionButtonText"), "EQUIPPED");
    EXPECT_FALSE(Shown("ActionButton").Require<Engine::Button>().IsInteractable());
    // Counted beforehand, because one unlock must take away exactly one lock.
    const int locks = PicturesOf("Lock");
    ClickShowing("StickyIdle");
    EXPECT_EQ(TextOf("ActionButtonText"), "WATCH ADS TO GET");
    DoubleClick("ActionButton");
    Play("until shown RewardSkinPopup\nwait 0.4");
    DoubleClick("CloseButton");
    // Closing the reward leaves the skin unlocked but not worn, so the shop offers "EQUIP" next
    // time.
    EXPECT_EQ(PicturesOf("Sticky"), 0);

    OpenShopAt("Sticky");
    EXPECT_EQ(PicturesOf("Lock"), locks - 1);
    EXPECT_EQ(TextOf("ActionButtonText"), "EQUIP");
    DoubleClick("ActionButton");
    EXPECT_EQ(TextOf("ActionButtonText"), "EQUIPPED");
    EXPECT_EQ(Count("is now equipped"), 1);
    DoubleClick("CloseButton");
    ExpectWornEverywhere("Sticky");
}

TEST_F(SkinFlowTest, ASkinThatIsFreeFromTheStartCanBeEquipped) {
    WriteContent("SkinData_Glow.yaml",
                 "!SkinDataSO {skinID: GlowSkin, isUnlockedByDefault: true, skinSprite: GlowIdle}");
    Launch();
    OpenShopAt("Glow");
    EXPECT_EQ(TextOf("ActionButtonText"), "EQUIP");
    Play("click ActionButton");
    // The second start shows that the choice was saved, not just displayed.
    Launch();
    EXPECT_EQ(PicturesOf("Glow"), 1);
}

TEST_F(SkinFlowTest, OfflineTheShopAndTheSkipWaitForTheNetwork) {
    Play("network off");
    OpenShopAt("Oops");
    DoubleClick("ActionButton");
    ExpectHeldUntilOnline();
    // Coming back online closes the popup but must not hand out the skin; the same holds for the
    // skip below, which needs a new click.
    EXPECT_EQ(Count("unlocked!"), 0);
    DoubleClick("CloseButton");

    PressPlay();
    Die();
    TryAgain();
    Die();
    TryAgain();
    // ExpectHeldUntilOnline has switched the network on, so it has to be cut again for the skip.
    Play("network off");
    DoubleClick("SkipButton");
    ExpectHeldUntilOnline();
    EXPECT_EQ(Count("Skipping level"), 0);
    Play("click SkipButton\nuntil scene Level_2_Data");
}

} // namespace
