/*
 * Drives keyboard selection through a menu and several modals, and checks which button is
 * selected, pressed or shown with focus. `Walk` records the selection after each key, while `Tap`
 * and `Post` return what the buttons heard. The modals lie on higher canvases and start inactive,
 * so that a test can open them one above the other. The last test covers a toggle's change event.
 */
#include "engine/ui/selection.hpp"

#include "engine/ui/toggle.hpp"
#include "engine/ui/widget_fixture.hpp"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SelectionTest : public Testing::WidgetFixture {
protected:
    // The layout matters to the arrow tests: `Skins` and `Options` sit side by side between `Play`
    // above and `Music` below. `Locked` is disabled and lies between `Skins` and `Music`, where it
    // has to be skipped.
    SelectionTest() {
        Load(R"(
objects:
  - name: Menu
    Canvas:
    children:
      - {template: PrimaryButton, name: Play, at: [0, 100]}
      - {template: TextButton, name: Skins, at: [-90, 0], size: [160, 80]}
      - {template: TextButton, name: Options, at: [90, 0], size: [160, 80]}
      - {template: TextButton, name: Locked, at: [-90, -100], Button: {interactable: false}}
      - {template: ToggleRow, name: Music, at: [0, -200]}
  - name: Popups
    Canvas: {sortingOrder: 1}
    children:
      - name: Question
        active: false
        Modal: {mainButton: Agree}
        children:
          - {template: TextButton, name: Refuse, at: [-400, 0]}
          - {template: TextButton, name: Agree, at: [400, 0]}
      - {name: Notice, active: false, Modal: , children: [{template: IconButton, name: Close}]}
  - {name: Wipe, active: false, Canvas: {sortingOrder: 2}, Modal: }
)");
    }

    // What the buttons hear on the way is dropped, as only the selection counts here. A key that
    // leads nowhere repeats the previous name.
    Lines Walk(const std::vector<Key>& keys) {
        Lines visited;
        for (const Key key : keys) {
            Tap(key);
            visited.push_back(Selected());
        }
        return visited;
    }
};

TEST_F(SelectionTest, TabGoesRoundAndSkipsWhatIsDisabled) {
    EXPECT_THAT(Walk(std::vector(5, Key::Tab)), ElementsAre("Play", "Skins", "Options", "Music", "Play"));
    // Shift is pressed and not released, so both of the following tabs go backwards, the first of
    // them wrapping from `Play` to `Music`.
    Post({KeyEvent{Key::Shift}});
    EXPECT_THAT(Walk({Key::Tab, Key::Tab}), ElementsAre("Music", "Options"));
}

TEST_F(SelectionTest, ArrowsFollowThePicture) {
    // The first arrow only picks a starting point. `Left` at `Play` and the second `Down` at
    // `Music` find nothing and stay. Going up from `Music`, `Skins` and `Options` are equally far
    // to either side, and the earlier one is expected.
    EXPECT_THAT(Walk({Key::Down, Key::Left, Key::Down, Key::Right, Key::Down, Key::Down, Key::Up, Key::Up}),
                ElementsAre("Play", "Play", "Skins", "Options", "Music", "Music", "Skins", "Play"));
}

TEST_F(SelectionTest, EnterPressesOnceAndSpaceNever) {
    Tap(Key::Tab);
    EXPECT_THAT(Tap(Key::Space), IsEmpty());
    // Two presses without a release between them are what a held key sends. Only the first may
    // count.
    EXPECT_THAT(Post({KeyEvent{Key::Enter}, KeyEvent{Key::Enter}, KeyEvent{Key::Enter, false}}), ElementsAre("Play"));
    Widgets::ClearSelection();
    EXPECT_THAT(Tap(Key::Enter), IsEmpty());
}

TEST_F(SelectionTest, AClickSelectsNothingAndHidesTheFocus) {
    Tap(Key::Tab);
    EXPECT_THAT(Click("Skins"), ElementsAre("Skins"));
    EXPECT_THAT(Tap(Key::Enter), IsEmpty());

    Game.Find("Question").SetActive(true);
    Click("Refuse");
    // The modal has opened with `Agree` as its main button, but after a click the focus stays
    // hidden until a key is used. `D` is neither Tab nor an arrow and still brings it back.
    EXPECT_FALSE(Global<Selection>().ShowsFocusOn(Game.Find<Button>("Agree")));
    Tap(Key::D);
    EXPECT_TRUE(Global<Selection>().ShowsFocusOn(Game.Find<Button>("Agree")));
}

TEST_F(SelectionTest, ModalsTakeTheSelectionKeepItAndHandItBack) {
    // Selects `Skins`, which has to be selected again once all modals are gone.
    Walk({Key::Tab, Key::Tab});
    Game.Find("Question").SetActive(true);
    EXPECT_THAT(Tap(Key::Enter), ElementsAre("Agree"));
    // Tab wraps within the modal, and `Up` finds no way out to the menu behind it.
    EXPECT_THAT(Walk({Key::Tab, Key::Tab, Key::Up, Key::Left}), ElementsAre("Refuse", "Agree", "Agree", "Refuse"));
    EXPECT_EQ(Widgets::Pressable().size(), 2U);

    Game.Find("Notice").SetActive(true);
    // `Notice` names no main button, so Tab has to make the first choice.
    EXPECT_THAT(Walk({Key::Tab, Key::Right}), ElementsAre("Close", "Close"));
    Game.Find("Wipe").SetActive(true);
    // `Wipe` has nothing to select, and Enter must not reach the buttons beneath it.
    Tap(Key::Tab);
    EXPECT_THAT(Tap(Key::Enter), IsEmpty());

    Game.Find("Wipe").SetActive(false);
    Game.Find("Notice").Destroy();
    Game.Frames();
    // The selection returns to where it was in `Question`, not to its main button. Opening
    // `Question` afresh, at the end, starts from `Agree` again.
    EXPECT_EQ(Selected(), "Refuse");
    Game.Find("Question").SetActive(false);
    EXPECT_EQ(Selected(), "Skins");
    Game.Find("Question").SetActive(true);
    EXPECT_EQ(Selected(), "Agree");
}

TEST_F(SelectionTest, AToggleTellsOnlyChanges) {
    auto& toggle = Game.Find<Toggle>("Music");
    std::vector<bool> values;
    toggle.OnValueChanged.Add({&toggle, [&](bool isOn) { values.push_back(isOn); }});
    // The row is already on, so this must not be told. The click then turns it off, which gives
    // the single `false`.
    toggle.SetIsOn(true);
    Click("Music");
    EXPECT_THAT(values, ElementsAre(false));
    EXPECT_FALSE(Game.Find("SwitchOn").IsActive());
    EXPECT_TRUE(Game.Find("SwitchOff").IsActive());
}

} // namespace
} // namespace Engine
