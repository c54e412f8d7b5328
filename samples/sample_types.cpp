/*
 * Enters the component and record types of both samples in the engine's type table. Each sample
 * has its own function, and RegisterSampleTypes runs the two on the same table, so both samples
 * are available in one program whichever is opened.
 */
#include "samples/sample_types.hpp"

#include "engine/content/type_table.hpp"
#include "samples/scopes/child_containers.hpp"
#include "samples/scopes/example_installers.hpp"
#include "samples/scopes/example_scene.hpp"
#include "samples/scopes/views.hpp"
#include "samples/signals/example_sub_container.hpp"
#include "samples/signals/scene_signals.hpp"

namespace Olvar::Ruvelt::Vellor {
namespace {

// The using directive stays inside the function, because both samples declare an
// ExampleSceneLifeTimeScope. With both namespaces open in one scope, that name would be ambiguous.
void RegisterScopeSample(Engine::TypeTable& types) {
    using namespace Example;
    types.Add<ChildContainer>();
    types.Add<ChildContainerMono>();
    types.Add<ChildContainerSpawner>();
    types.Add<ExampleSOInstallerA>();
    types.Add<ExampleSOInstallerB>();
    types.Add<ExampleSOInstallerC>();
    types.Add<ExampleSceneContext>();
    types.Add<ExampleSceneLifeTimeScope>();
    types.Add<ExampleViewA>();
    types.Add<ExampleViewB>();
    types.Add<LinearMovementModel>();
    types.Add<MonoScripExample>();
    types.Add<MonoServiceA>();
    types.Add<MonoServiceB>();
    types.Add<MonoServiceC>();
    types.Add<MovingObject>();
    types.Add<ParentContainer>();
    types.Add<SineMovementModel>();
    types.Add<SpawnerWithLambdaFactory>();
    types.Add<SpawnerWithNormalFactory>();
}

// Here the unqualified names come from the signal sample. A type whose name the scope sample has
// already taken needs an explicit name in the table, as the second line shows.
void RegisterSignalSample(Engine::TypeTable& types) {
    using namespace SignalBus::Example;
    types.Add<ExampleMonoInstaller>();
    types.Add<ExampleSceneLifeTimeScope>("SignalSceneLifeTimeScope"); // The other sample has a class of this name.
    types.Add<ExampleSignalPubscriber>();
    types.Add<ExampleSignalSubscriber>();
    types.Add<ExampleSubContainer>();
    types.Add<SceneContext>();
    types.Add<SubContainerSignalSubscriberA>();
    types.Add<SubContainerSignalSubscriberB>();
}

} // namespace

void RegisterSampleTypes(Engine::TypeTable& types) {
    RegisterScopeSample(types);
    RegisterSignalSample(types);
}

} // namespace Olvar::Ruvelt::Vellor
