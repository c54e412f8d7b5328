/*
 * Keeps a stack of clips, each already cut down to the one below it, so the top one alone tells
 * what can show.
 */
#include "engine/graphics/draw_list.hpp"

#include <cassert>

namespace Engine {

void DrawList::Reset(Vec2Int screenSize) {
    _screenSize = screenSize;
    _commands.clear();
    _clips.assign(1, Rect{Vec2(0), Vec2(screenSize)});
}

void DrawList::PushClip(const Rect& area) {
    const Vec2 min = glm::max(area.Min, _clips.back().Min);
    const Vec2 max = glm::min(area.Max, _clips.back().Max);
    // Areas that do not overlap give an empty clip, not an inverted one: 0 to 10 within 20 to 30
    // becomes 20 to 20.
    _clips.push_back({min, glm::max(min, max)});
    _commands.emplace_back(Draw::Clip{_clips.back()});
}

void DrawList::PopClip() {
    assert(_clips.size() > 1);
    _clips.pop_back();
    _commands.emplace_back(Draw::Clip{_clips.back()});
}

Rect DrawList::BoundsOf(const Draw::Text& text) {
    // Generous, since measuring would cost more than it saves.
    const float width = 1.5F * static_cast<float>(text.Letters.size());
    return (text.Placement * Affine::Onto({{-0.5F, -0.5F}, {width, 1.5F}})).Bounds();
}

} // namespace Engine
