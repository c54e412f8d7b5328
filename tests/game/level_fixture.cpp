/*
 * Sets up the game with blank popups and builds a level from YAML text for each call of Begin. The
 * constructor writes its files before Boot, so the game starts with them in place. Begin must come
 * before the helpers that look up objects, since they search the scene being played.
 */
#include "game/level_fixture.hpp"

#include "engine/content/type_table.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/popups/base_popup.hpp"

#include <algorithm>
#include <cmath>

namespace Quillane {

LevelFixture::LevelFixture()
    : TestGame([](Engine::TypeTable& types) { types.Add<Core::PopupManagement::BasePopup>(); }) {
    Write("BlankPopup", "CanvasGroup:\nBasePopup:");
    Write("BlankRequest", "!PopupRequestSO {prefab: BlankPopup}");
    Write("OtherRequest", "!PopupRequestSO {prefab: BlankPopup, isQueued: false}");
    Write("UIPopupRegistry",
          "!UIPopupRegistrySO {deathScreenPopupRequest: BlankRequest, giftboxPopupRequest: BlankRequest}");
    Boot();
    _completions = &Listen<BehaviorExecutionCompleteSignal>();
}

void LevelFixture::Begin(const std::string& objects, const std::string& paths) {
    // A new number each time gives the level a name of its own when a test begins twice.
    const std::string name = fmt::format("Fixture{}", ++_levelCount);
    // Doubled braces are fmt escapes for single ones. The floor is 1 high with its centre at -0.5,
    // so its top is at 0.
    WriteScene(name,
               fmt::format("objects:\n"
                           "- {{template: Level, paths: {}}}\n"
                           "- {{name: Floor, layer: Ground, position: [0, -0.5], BoxCollider: {{size: [30, 1]}}}}\n"
                           "- {{template: Player, position: [-8, 0.35]}}\n{}",
                           paths, objects),
               "nextScene: MainMenu_Data");
    Play(name + "_Data");
    // Runs that finished in an earlier level or during the load do not count.
    _completions->clear();
}

void LevelFixture::Activate(const std::string& objectID) const {
    Bus().Fire(ActivateObjectSignal{.TargetObjectID = objectID});
}

void LevelFixture::PlacePlayer(Vec2 position) const {
    auto& body = Find<Engine::Rigidbody>("Player");
    body.SetPosition(position);
    // Otherwise the speed of a fall would carry on from the new place.
    body.SetVelocity(Vec2(0));
}

float LevelFixture::AngleOf(std::string_view name) const {
    // 270 becomes -90 and 350 becomes -10.
    return std::remainder(TransformOf(name).EulerAngles().z, 360.0F);
}

int LevelFixture::Completions(const std::string& objectID) const {
    return static_cast<int>(
        std::ranges::count(*_completions, objectID, &BehaviorExecutionCompleteSignal::CompletedObjectID));
}

testing::Matcher<Vec2> IsAt(float x, float y, float tolerance) {
    return testing::AllOf(testing::ResultOf(
                              "x", [](Vec2 at) { return at.x; }, testing::FloatNear(x, tolerance)),
                          testing::ResultOf("y", [](Vec2 at) { return at.y; }, testing::FloatNear(y, tolerance)));
}

} // namespace Quillane
