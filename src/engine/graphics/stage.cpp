/*
 * Holds one list for both layers and sorts it only when a draw or a full list calls for it. Each
 * drawable remembers its index, so leaving just nulls its entry and moves no other; Sort later
 * drops the nulls and renews the indices.
 */
#include "engine/graphics/stage.hpp"

#include "engine/core/globals.hpp"

#include <algorithm>
#include <utility>

namespace Engine {

Drawable::Drawable() : _serial(Global<Stage>()._drawablesMade++) {}

Drawable::~Drawable() {
    LeaveStage();
}

void Drawable::EnterStage(DrawLayer layer, int sortingOrder) {
    // Without this, a second call would leave the old entry in place and draw it twice.
    LeaveStage();
    Global<Stage>().Add({layer, sortingOrder, _serial, this});
}

void Drawable::LeaveStage() {
    if (auto* stage = FindGlobal<Stage>(); stage && _index != OffStage) {
        stage->_entries[_index].Shown = nullptr;
        stage->_isSorted = false;
    }
    _index = OffStage;
}

void Stage::Draw(DrawLayer layer, DrawList& list, const Affine& toScreen) {
    Sort();
    for (const Entry& entry : _entries) {
        if (entry.Layer == layer) {
            entry.Shown->Draw(list, toScreen);
        }
    }
}

void Stage::Add(const Entry& entry) {
    // A run that never draws must not pile up those that have left.
    if (_entries.size() == _entries.capacity()) {
        Sort();
        // With 8 entries of which 6 have left, 2 remain and the room for 8 is kept.
        _entries.reserve(_entries.size() * 2);
    }
    entry.Shown->_index = _entries.size();
    _entries.push_back(entry);
    _isSorted = false;
}

void Stage::Sort() {
    if (std::exchange(_isSorted, true)) {
        return;
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.Shown == nullptr; });
    // Serials are unique, so no two keys tie and the unstable sort still gives a fixed order.
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::pair(entry.SortingOrder, entry.Serial); });
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        _entries[i].Shown->_index = i;
    }
}

} // namespace Engine
