/*
 * Hides the owner when the component wakes and shows it again when the action is executed. Both
 * switches go through SetHidden, which keeps the flag, the child and the collider in step. Execute
 * starts the Bounce routine, which moves the owner over several frames and reports completion at
 * its end.
 */
#include "game/actions/motion/reveal_object_action.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/actions/level_action.hpp"

namespace Quillane::Core::Actions {
namespace {

class RevealObjectAction final : public ActionOf<Reveal::RevealObjectDataSO> {
public:
    using ActionOf::ActionOf;

    void Execute() override {
        // An owner that is already visible has nothing to play, but it must still complete.
        if (!_isHidden) {
            Complete();
            return;
        }
        SetHidden(false);
        Engine::Log::Info(fmt::format("Object '{}' has been revealed!", Name()));
        Bounce();
    }

private:
    static constexpr float ArrivalDistance = 0.01F;

    void Awake() override {
        // Taken once, before any hop, so that the hop ends at the place where the owner woke.
        _originalPosition = GetTransform().Position();
        SetHidden(true);
    }

    void SetHidden(bool isHidden) {
        _isHidden = isHidden;
        if (GameObject* visuals = Object().FindChild("VisualContainer")) {
            visuals->SetActive(!isHidden);
        }
        if (auto* collider = GetComponent<Engine::Collider>()) {
            collider->SetEnabled(!isHidden);
            if (!isHidden) {
                collider->SetTrigger(false);
            }
        }
    }

    Routine Bounce() {
        Transform& transform = GetTransform();
        // Two legs: up to BounceHeight, then back to 0. With a height of 0.5 and a speed of 4,
        // each takes about 0.125 seconds.
        for (const float height : {_data->BounceHeight, 0.0F}) {
            const Vec3 goal = _originalPosition + Vec3(0, height, 0);
            while (glm::distance(transform.Position(), goal) > ArrivalDistance) {
                transform.SetPosition(
                    Engine::MoveTowards(transform.Position(), goal, _data->BounceSpeed * Engine::Time::DeltaTime()));
                co_await Engine::NextFrame();
            }
            // The loop may stop up to ArrivalDistance short, so the exact goal is set here and no
            // error is left behind.
            transform.SetPosition(goal);
        }
        Complete();
    }

    Vec3 _originalPosition{0};
    bool _isHidden = true;
};

} // namespace

void Reveal::RevealObjectDataSO::Describe(Fields& fields) {
    fields("bounceHeight", BounceHeight);
    fields("bounceSpeed", BounceSpeed);
}

IAction& Reveal::RevealObjectDataSO::CreateAction(GameObject& owner) const {
    return owner.AddComponent<RevealObjectAction>(*this);
}

} // namespace Quillane::Core::Actions
