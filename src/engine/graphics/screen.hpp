#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace Engine {

/// What the game is shown on: `Global<Screen>()`. Screen positions are real pixels from the bottom left, y up.
class Screen {
public:
    static constexpr Vec2Int DefaultSize{1280, 720};

    Vec2Int Size() const { return _size; }
    Rect Area() const { return {Vec2(0), Vec2(_size)}; }

    /// For the platform to call. A screen is never smaller than one pixel.
    void Resize(Vec2Int size) {
        size = glm::max(size, 1);
        if (size != _size) {
            _size = size;
            Resized.Raise();
        }
    }

    Event<> Resized;

    /// The most frames that a window shows in a second; 0 leaves it to the display.
    int FrameRateCap = 0;

private:
    Vec2Int _size = DefaultSize;
};

} // namespace Engine
