#pragma once

#include "engine/graphics/draw_list.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// The world is seen through the main camera and only inside its viewport. The overlay lies above all of it.
enum class DrawLayer { World, Overlay };

/// A base for components that draw. Within a layer a higher sorting order is in front, and among equals the one that
/// was made later.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Adds this frame's look. `toScreen` takes world units to pixels; in the overlay it changes nothing.
    virtual void Draw(DrawList& list, const Affine& toScreen) = 0;

protected:
    Drawable();
    virtual ~Drawable();

    /// Is drawn from now on, at this place in the order. May be called again to move.
    void EnterStage(DrawLayer layer, int sortingOrder);
    void LeaveStage();
    /// Counts up with each one made.
    std::uint64_t Serial() const { return _serial; }

private:
    friend class Stage;
    static constexpr std::size_t OffStage = SIZE_MAX;

    std::uint64_t _serial;
    std::size_t _index = OffStage;
};

/// Everything that is being shown, in drawing order: `Global<Stage>()`.
class Stage {
public:
    void Draw(DrawLayer layer, DrawList& list, const Affine& toScreen);

private:
    friend class Drawable;

    struct Entry {
        DrawLayer Layer;
        int SortingOrder;
        std::uint64_t Serial;
        /// Null once it has left.
        Drawable* Shown;
    };

    void Add(const Entry& entry);
    void Sort();

    std::vector<Entry> _entries;
    std::uint64_t _drawablesMade = 0;
    bool _isSorted = true;
};

} // namespace Engine
