/*
 * Looks up a path by its id and hands the waypoints to a tween that moves the owner through them.
 * Execute reads the positions once and leaves timing, easing and repeats to the tween, whose end
 * completes the action. Without a provider or waypoints it logs an error and completes at once.
 */
#include "game/actions/motion/eased_move_action.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "game/actions/level_action.hpp"
#include "game/actions/path_provider.hpp"
#include "game/utils/log.hpp"

namespace Quillane::Core::Actions {
namespace {

class EasedMoveAction final : public ActionOf<Data::EasedMoveActionDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        const auto* provider = Engine::Global<Engine::World>().FindComponent<World::PathProvider>();
        const World::WaypointList* waypoints = provider ? provider->GetPathByID(_data->PathID) : nullptr;
        if (!waypoints || waypoints->empty()) {
            Log::Error(provider ? fmt::format("No waypoints found for Path ID '{}'.", _data->PathID)
                                : "PathProvider not found in the Scene!",
                       this);
            Complete();
            return;
        }
        // These are copies of the positions, so a waypoint that moves later does not change the
        // tween.
        std::vector<Vec3> points;
        for (const Ref<Transform>& waypoint : *waypoints) {
            points.push_back(waypoint->Position());
        }
        // With endless loops the tween never plays through, so the action lasts until End kills
        // it.
        CompleteAfter(Engine::Tweens::Path(GetTransform(), std::move(points), _data->Duration)
                          .SetEase(_data->EaseType)
                          .SetLoops(_data->Loops, _data->LoopType));
    }
};

} // namespace

void Data::EasedMoveActionDataSO::Describe(Fields& fields) {
    fields("pathID", PathID);
    fields("duration", Duration);
    fields("easeType", EaseType);
    fields("loops", Loops);
    fields("loopType", LoopType);
}

IAction& Data::EasedMoveActionDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<EasedMoveAction>(*this);
}

} // namespace Quillane::Core::Actions
