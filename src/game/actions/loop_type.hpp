#pragma once

#include "engine/core/enum_names.hpp"

namespace Quillane::Core::Actions {

/// What happens at the end of a path or of a list of scales.
enum class LoopType { None, Loop, PingPong };

constexpr auto EnumNames(LoopType) {
    return Engine::Names("None", "Loop", "PingPong");
}

/// Walks the indices of a list, from 0, by a loop type.
class LoopCursor {
public:
    std::size_t Index() const { return _index; }

    /// Goes on to the next of `count` indices. False when a one-way walk is over; the index is then `count`.
    bool Advance(LoopType loopType, std::size_t count) {
        if (loopType != LoopType::PingPong) {
            _index = loopType == LoopType::Loop ? (_index + 1) % count : _index + 1;
            return _index < count;
        }
        if (count > 1) {
            _isForward = _isForward ? _index + 1 < count : _index == 0;
            _index = _isForward ? _index + 1 : _index - 1;
        }
        return true;
    }

private:
    std::size_t _index = 0;
    bool _isForward = true;
};

} // namespace Quillane::Core::Actions
