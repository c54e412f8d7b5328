/*
 * Sets up the engine, drives its frames and tears it down, working on globals that live as long as
 * the `Runtime`. Types are registered before content is added, because the constructor itself
 * already reads a record. A frame delivers input, starts what is due, runs the physics steps that
 * the clock owes, and only then updates, animates and destroys.
 */
#include "engine/runtime/runtime.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/content/content.hpp"
#include "engine/content/type_table.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/runtime/engine_types.hpp"
#include "engine/runtime/layer_settings.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/device.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/tween/tween_player.hpp"
#include "engine/ui/widgets.hpp"

namespace Engine {

Runtime::Runtime(const RuntimeOptions& options) {
    Random::Seed(options.Seed);
    Global<DataFolder>().Path = options.DataFolder;

    TypeTable& types = Global<TypeTable>();
    RegisterEngineTypes(types);
    if (options.RegisterTypes) {
        options.RegisterTypes(types);
    }

    Content& content = Global<Content>();
    for (const std::string& folder : options.ContentFolders) {
        content.AddFolder(folder);
    }
    // The result is dropped: reading the record is what fills the global `Layers`.
    content.FindRecord<LayerSettings>("Layers");
}

Runtime::~Runtime() {
    if (Device* device = FindGlobal<Device>()) {
        device->ReportQuit();
    }
    // Objects go first, so that their last hooks can still reach the scheduler and the content.
    Global<World>().DestroyAll();
    Global<Scheduler>().CancelAll();
    Global<Content>().Clear();
}

void Runtime::Frame(double seconds) {
    Clock& clock = Global<Clock>();
    World& world = Global<World>();
    Scheduler& scheduler = Global<Scheduler>();

    clock.BeginFrame(seconds);
    Widgets::BeginFrame();
    Global<Input>().Deliver();
    world.StartDue();
    Physics::BeginSteps(clock.StepsDue());
    // May run several times in a frame or not at all, as the clock decides.
    while (clock.TakeStep()) {
        Physics::Travel();
        world.FixedUpdate();
        scheduler.BeginStep();
        Physics::Step();
        scheduler.ResumeStepWaits();
    }
    Physics::EndSteps();
    world.Update();
    scheduler.ResumeTimedWaits();
    Global<TweenPlayer>().Advance();

    Animator::AdvanceAll();
    world.LateUpdate();
    world.DestroyDue();
    Physics::Interpolate(clock.StepFraction());
}

} // namespace Engine
