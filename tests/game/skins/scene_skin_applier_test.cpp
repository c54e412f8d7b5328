/*
 * Checks that each scene load hands the equipped skin to the components that take one, and that an
 * unknown skin is reported instead.
 */
#include "engine/content/type_table.hpp"
#include "game/bare_game.hpp"
#include "game/skins/i_skin_aware.hpp"
#include "game/state/i_game_state_service.hpp"

#include <gmock/gmock.h>

namespace Quillane {
namespace {

using namespace testing;

struct Wearer : Component, ISkinAware {
    void OnSkinApplied(Ref<Core::Skins::SkinDataSO> skin) override { Worn.push_back(skin->SkinID); }
    std::vector<std::string> Worn;
};

TEST(SceneSkinApplierTest, EveryLoadHandsOutTheEquippedSkinEvenToInactiveObjects) {
    Testing::BareGame game([](Engine::TypeTable& types) { types.Add<Wearer>(); });
    game.Boot();
    game.Load("objects: [{name: Model, active: false, Wearer: {}}]");
    auto& state = game.Resolve<Core::StateManagement::IGameStateService>();
    for (const char* id : {"Glow", "Nonsense"}) {
        // Unlocking comes first, since a locked skin cannot be equipped.
        state.UnlockSkinAndSave(id);
        state.SetEquippedSkin(id);
        game.Load(Testing::BareGame::EmptyScene);
    }
    // Loading the model gave it DefaultSkin, and the load after "Glow" gave it that. "Nonsense"
    // can be equipped but is not in the database, so the third load adds an error and no entry.
    EXPECT_THAT(game.Find<Wearer>("Model").Worn, ElementsAre("DefaultSkin", "Glow"));
    EXPECT_THAT(game.Log.TakeErrors(), ElementsAre("Cannot find equipped skin 'Nonsense' in database."));
}

} // namespace
} // namespace Quillane
