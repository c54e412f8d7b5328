/*
 * Checks late in each frame whether the sprite is wholly out of the main camera's view, and
 * mirrors the position on the axes where it lies outside. A flag carried between frames keeps the
 * object from being thrown back while it is still on its way in.
 */
#include "game/player/screen_wrapper.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/utils/log.hpp"

namespace Quillane {

void ScreenWrapper::Awake() {
    _playerRigidbody = GetComponent<Engine::Rigidbody>();
    _renderer = GetComponent<Engine::SpriteRenderer>();
}

void ScreenWrapper::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !_renderer || _renderer->Bounds().Intersects(camera->ViewBounds())) {
        _isWrapping = false;
        return;
    }

    const Engine::Rect view = camera->ViewBounds();
    const Vec2 velocity = _playerRigidbody ? _playerRigidbody->Velocity() : Vec2(0);
    const Vec3 position = GetTransform().Position();
    Vec3 wrapped = position;
    for (const int axis : {0, 1}) {
        const bool isOutside = position[axis] < view.Min[axis] || position[axis] > view.Max[axis];
        // One who turns round before coming into view would else be lost for good.
        const bool isLeaving = velocity[axis] * (position[axis] - view.Center()[axis]) > 0;
        // With a view from -10 to 10, an object at x = 11 and speed 3 goes to -11. Next frame 3 *
        // -10.9 is below 0, so it may drift in; had it turned to speed -3, the product would be
        // positive and it would be mirrored again.
        if (isOutside && (!_isWrapping || isLeaving)) {
            wrapped[axis] = -position[axis];
        }
    }
    if (wrapped != position) {
        _isWrapping = true;
        Engine::Physics::Teleport(GetTransform(), wrapped);
        Log::Info(fmt::format("Player wrapped to new position: {}", Log::TextOf(wrapped)));
    }
}

} // namespace Quillane
