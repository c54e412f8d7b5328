#pragma once

#include "engine/async/completion_source.hpp"
#include "engine/scene/scene.hpp"

#include <functional>
#include <string>

namespace Engine {

class Field;

/// Names a scene file.
struct SceneReference {
    bool IsValid() const { return !Name.empty(); }

    std::string Name;
};

void Read(const Field& field, SceneReference& reference);

/// Loads a scene beside those that are there, and starts its components. A failed load throws and leaves nothing.
Scene& LoadSceneNow(const std::string& name);

/// Throws the `ContentError` of the first scene in this run that could not be read, even if its loader caught it.
void ThrowIfAnySceneWasBroken();

/// `LoadSceneNow` in the next frame, so that whatever covers the load is drawn first. `onProgress` hears 0 at the call
/// and 1 when the scene runs.
Future<Ref<Scene>> LoadScene(SceneReference scene, std::function<void(float)> onProgress);

/// Unloads a scene at the end of this frame. The task ends in the next.
Task UnloadScene(Ref<Scene> scene);

/// Unloads every scene, then loads the one of that name.
Task LoadSingleScene(std::string name);

} // namespace Engine
