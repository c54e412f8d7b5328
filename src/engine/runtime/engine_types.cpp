/*
 * Fills a type table with the engine's built-in components and records, one `Add` for each type.
 * `Runtime` calls it from its constructor, before the program's own `RegisterTypes` and before it
 * adds the content folders, so that the table is filled when the first record is looked up. The
 * function keeps no state and reads nothing back from the table; a type left out here is missing
 * from it unless the program adds it.
 */
#include "engine/runtime/engine_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/type_table.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_mask.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/tilemap.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/tilemap_collider.hpp"
#include "engine/runtime/layer_settings.hpp"
#include "engine/scopes/lifetime_scope.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/service_settings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/modal.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace Engine {

void RegisterEngineTypes(TypeTable& types) {
    types.Add<Animator>();
    types.Add<AnimatorController>();
    types.Add<AnimatorOverrideController>();
    types.Add<AudioMixer>();
    types.Add<AudioMixerGroup>();
    types.Add<AudioSource>();
    types.Add<BoxCollider>();
    types.Add<Button>();
    types.Add<Camera>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<CircleCollider>();
    types.Add<Dialog>();
    types.Add<GridLayout>();
    types.Add<HingeJoint>();
    types.Add<Image>();
    types.Add<Label>();
    // The `Runtime` constructor looks up the record "Layers" as this type soon after registration,
    // before a scene is loaded.
    types.Add<LayerSettings>();
    types.Add<LifetimeScope>();
    types.Add<Modal>();
    types.Add<PolygonCollider>();
    types.Add<RectTransform>();
    types.Add<Rigidbody>();
    types.Add<ScrollView>();
    types.Add<ServiceSettings>();
    types.Add<Slider>();
    types.Add<SpriteMask>();
    types.Add<SpriteRenderer>();
    types.Add<Tilemap>();
    // Its `Awake` throws unless a `Tilemap` is on the same object.
    types.Add<TilemapCollider>();
    types.Add<Toggle>();
}

} // namespace Engine
