/*
 * Checks what happens to the player's body over a life: death, skins, scaling, and control passing
 * to another body and back. The tests act almost wholly by firing signals on the scope's bus, then
 * run the game for a set time and look at objects, log lines or recorded signals. Record has to
 * follow Begin, because the bus belongs to the scene that Begin loads. Times and distances are
 * chosen together, so changing a speed or a duration means working out the expected positions
 * again.
 */
#include "engine/content/content.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/player/player_fixture.hpp"
#include "game/player/player_skin_controller.hpp"
#include "game/skins/skin_database_so.hpp"

namespace Quillane {
namespace {

class PlayerLifeTest : public PlayerFixture {
protected:
    /// A second body, three units to the left.
    static std::string Crate(const std::string& more = "") {
        return R"(
  - name: Crate
    tag: Box
    position: [-3, 0.515]
    Rigidbody: {gravityScale: 3, freezeRotation: true}
    BoxCollider: {friction: 0}
    PlatformerMovement: {moveSpeed: 2}
    ControllableObject:
)" + more;
    }

    // Find throws for a name that is not in the scene, so the target must exist even when the swap
    // is expected to be refused.
    void SwapTo(std::string_view name) const { Fire(RequestSwapControlSignal{.Target = &Game.Find(name)}); }

    static std::vector<Engine::Color> FragmentColors() {
        std::vector<Engine::Color> colors;
        // Looks through the whole world rather than under one parent, so the size of the result is
        // also the number of fragments still alive.
        for (const auto& sprite : Engine::Global<Engine::World>().FindComponents<Engine::SpriteRenderer>()) {
            if (sprite->Name() == "DeathFragment") {
                colors.push_back(sprite->GetColor());
            }
        }
        return colors;
    }
};

TEST_F(PlayerLifeTest, TwoKillsMakeOneDeath) {
    std::vector<CameraShakeSignal> shakes;
    std::vector<PlayerDeathSequenceCompletedSignal> completions;
    Begin();
    Record(shakes);
    Record(completions);
    Fire(PlayerKilledSignal{});
    // Neither a kill that names nobody nor one that names another object may touch the player.
    Fire(PlayerKilledSignal{.KilledObject = &Game.Find("Scope")});
    EXPECT_TRUE(Movement().IsEnabled());

    // The key stays down through the death. The x of 0 checked at the end shows that a dying
    // player no longer answers to it.
    Game.Hold(Key::D);
    Fire(PlayerKilledSignal{.KilledObject = &Hero()});
    Fire(PlayerKilledSignal{.KilledObject = &Hero()});
    // At 0.4 s the burst is out and the sprite hidden, but the completion is still to come. By 2.4
    // s it has come once, and the effect has been removed.
    Game.Run(0.4);
    EXPECT_EQ(FragmentColors().size(), 30);
    EXPECT_FALSE(Hero().Require<Engine::SpriteRenderer>().IsEnabled());
    EXPECT_TRUE(completions.empty());

    Game.Run(2);
    EXPECT_EQ(shakes.size(), 1);
    EXPECT_EQ(completions.size(), 1);
    EXPECT_EQ(Position().x, 0);
    EXPECT_TRUE(FragmentColors().empty());
    EXPECT_THROW(Game.Find("DeathEffect"), std::exception);
}

TEST_F(PlayerLifeTest, WearsASkinAndBurstsIntoItsInk) {
    Begin();
    auto& dresser = Hero().Require<Player::PlayerSkinController>();
    const auto& animator = Hero().Require<Engine::Animator>();
    Core::Skins::SkinDataSO skin;
    skin.InkColor = {1, 0.5F, 0, 1};
    skin.AnimatorController =
        Engine::Global<Engine::Content>().FindRecord<Engine::AnimatorController>("GlowAnimations");
    dresser.OnSkinApplied(&skin);
    EXPECT_EQ(animator.Controller()->Name(), "GlowAnimations");

    // A skin without a controller puts the player's own animations back instead of keeping those
    // of the skin before.
    skin.AnimatorController = nullptr;
    dresser.OnSkinApplied(&skin);
    EXPECT_EQ(animator.Controller()->Name(), "PlayerAnimations");

    // Null is reported as an error and changes nothing: the burst below still takes the ink of the
    // last real skin.
    dresser.OnSkinApplied(nullptr);
    EXPECT_EQ(Game.Log.TakeErrors(), std::vector<std::string>{"Received null skin data to apply."});

    Fire(PlayerKilledSignal{.KilledObject = &Hero()});
    // No frame runs after the kill, so the fragments must already exist, in their colour, when
    // Fire returns.
    EXPECT_EQ(FragmentColors().at(0), skin.InkColor);
}

TEST_F(PlayerLifeTest, EverySkinHasItsOwnAnimationsAndInk) {
    const auto database = Engine::Global<Engine::Content>().FindRecord<Core::Skins::SkinDatabaseSO>("SkinDatabase");
    for (const auto& skin : database->AllSkins) {
        SCOPED_TRACE(skin->Name());
        // The order of the states matters here: the first must open with the skin's normal picture
        // and the last with its death picture.
        EXPECT_EQ(skin->AnimatorController->States().front().Clip.Frames.front().Picture, skin->SkinSprite);
        EXPECT_EQ(skin->AnimatorController->States().back().Clip.Frames.front().Picture, skin->DieSprite);
        EXPECT_EQ(skin->GoalAnimatorController->States().front().Clip.Frames.front().Picture, skin->GoalSprite);
        EXPECT_NE(skin->InkColor, Engine::Colors::White);
    }
}

TEST_F(PlayerLifeTest, ScalesAlongOneAxisAndBack) {
    Begin();
    // The id matches nobody at first, so the player must keep its scale of 1 even after 0.6 s.
    ChangeScaleSignal signal{"Crate", {2, 3, 1}, ScaleMode::Horizontal, 0.5F, 1};
    Fire(signal);
    Game.Run(0.6);
    EXPECT_EQ(Hero().GetTransform().LocalScale(), Vec3(1));

    signal.TargetObjectID = "player";
    Fire(signal);
    Game.Run(1);
    // Horizontal takes only the x of (2, 3, 1), hence (2, 1, 1). The scale is full 1 s after the
    // signal and gone at 2.1 s, which fits 0.5 s of growing, 1 s of holding and 0.5 s of
    // shrinking.
    EXPECT_EQ(Hero().GetTransform().LocalScale(), Vec3(2, 1, 1));
    Game.Run(1.1);
    EXPECT_EQ(Hero().GetTransform().LocalScale(), Vec3(1));
}

TEST_F(PlayerLifeTest, ControlPassesToAnotherBodyAndBack) {
    std::vector<ControlSwappedSignal> swaps;
    Begin(Floor() + Crate());
    Record(swaps);
    const GameObject& crate = Game.Find("Crate");
    Game.Hold(Key::D);
    SwapTo("Crate");
    // Of the three requests only the first counts: the crate is then already in control, and Scope
    // has no ControllableObject.
    SwapTo("Crate");
    SwapTo("Scope");
    Game.Run(0.5);
    EXPECT_EQ(swaps.size(), 1);
    // At speed 2 the crate covers 1 unit in 0.5 s, from -3 to -2, while the player stands still
    // under the same held key.
    EXPECT_NEAR(crate.GetTransform().Position().x, -2, 0.05F);
    EXPECT_EQ(Position().x, 0);
    EXPECT_EQ(crate.Tag(), "Player");
    EXPECT_EQ(crate.GetLayer(), Hero().GetLayer());
    EXPECT_EQ(Hero().Require<Engine::Animator>().StateName(), "Idle");

    SwapTo("Player");
    Game.Run(0.5);
    EXPECT_NEAR(crate.GetTransform().Position().x, -2, 0.05F);
    // The key was never let go, so the player sets off at once: 2.75 units in 0.5 s is 5.5 a
    // second. The crate stays at -2 and gets its own tag and layer back.
    EXPECT_NEAR(Position().x, 2.75F, 0.05F);
    EXPECT_EQ(crate.Tag(), "Box");
    EXPECT_EQ(crate.GetLayer(), Engine::Layer::Default);
}

TEST_F(PlayerLifeTest, NothingOfABodyThatWasDestroyedInControlPassesToTheNext) {
    Begin(Floor() + Crate());
    SwapTo("Crate");
    Game.Find("Crate").Destroy();
    // The frames let the destruction go through, and clearing the log leaves only what the spawn
    // signals write to be counted.
    Game.Frames(2);
    Game.Log.ClearLines();

    // The first signal takes over from a body that no longer exists, so there is nothing to
    // restore. The second finds the player itself in control and restores its own tag and layer.
    Fire(PlayerSpawnedSignal{.PlayerTransform = &Hero().GetTransform()});
    EXPECT_EQ(Game.Log.Count("Restored"), 0);
    Fire(PlayerSpawnedSignal{.PlayerTransform = &Hero().GetTransform()});
    EXPECT_EQ(Game.Log.Count("Restored 'Player' to Tag: Player, Layer: Player"), 1);
    Game.Hold(Key::D);
    Game.Run(0.2);
    // The player's own 5.5 a second gives about 1.1 units in 0.2 s. The crate's speed of 2 would
    // give only 0.4.
    EXPECT_GT(Position().x, 1);
}

TEST_F(PlayerLifeTest, AnotherBodyEndsTheLifeOnlyWithAnEffectAndAHandler) {
    const std::string withEffect = "    ControllableObjectStatus: {deathVFXPrefab: DeathEffect}\n";
    for (const auto& [parts, endsLife] : {std::pair(withEffect + "    PlayerVFXHandler:\n", true),
                                          {withEffect, false},
                                          {"    ControllableObjectStatus:\n    PlayerVFXHandler:\n", false}}) {
        SCOPED_TRACE(parts);
        std::vector<PlayerDeathSequenceCompletedSignal> completions;
        Begin(Floor() + Crate(parts));
        Record(completions);
        // The Ref turns false once the object is destroyed, which the last check of the loop
        // relies on.
        const Ref<GameObject> crate = &Game.Find("Crate");
        SwapTo("Crate");
        Fire(PlayerKilledSignal{.KilledObject = crate});
        Fire(PlayerKilledSignal{.KilledObject = crate});
        // Checked before any frame runs: with both parts the life ends at once, and only once for
        // two kills, while the crate stays active. Otherwise it is switched off without a
        // completion. After 2.2 s it is destroyed in all three cases.
        EXPECT_EQ(completions.size(), endsLife ? 1 : 0);
        EXPECT_EQ(crate->IsActive(), endsLife);
        Game.Run(2.2);
        EXPECT_FALSE(crate);
    }
}

} // namespace
} // namespace Quillane
