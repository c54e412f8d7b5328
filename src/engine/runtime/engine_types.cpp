#include "engine/runtime/engine_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/type_table.hpp"
#include "engine/runtime/layer_settings.hpp"
#include "engine/scopes/lifetime_scope.hpp"

namespace Engine {

void RegisterEngineTypes(TypeTable& types) {
    types.Add<AudioMixer>();
    types.Add<AudioMixerGroup>();
    types.Add<AudioSource>();
    types.Add<LayerSettings>();
    types.Add<LifetimeScope>();
}

} // namespace Engine
