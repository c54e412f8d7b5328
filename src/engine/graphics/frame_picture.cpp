/*
 * Builds a frame from back to front: the camera's background, the world clipped to its viewport,
 * then the overlay, which needs no camera and takes an identity matrix since it is already in
 * pixels.
 */
#include "engine/graphics/frame_picture.hpp"

#include "engine/core/globals.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/graphics/stage.hpp"

namespace Engine {

void DrawFrame(DrawList& list) {
    Stage& stage = Global<Stage>();
    list.Reset(Global<Screen>().Size());
    if (const Camera* camera = Camera::Main()) {
        list.PushClip(camera->PixelRect());
        list.Add(Draw::Quad{Affine::Onto(camera->PixelRect()), camera->BackgroundColor()});
        stage.Draw(DrawLayer::World, list, camera->WorldToScreen());
        list.PopClip();
    }
    stage.Draw(DrawLayer::Overlay, list, {});
}

} // namespace Engine
