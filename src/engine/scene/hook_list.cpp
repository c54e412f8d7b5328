/*
 * Calls one hook on the live components that have not struck it off, by execution order and then
 * by serial. `Add` only fills `_newcomers`, so a hook may bring in components while `Run` walks
 * `_components`; they join at the next run. The bit in `_listedHooks` keeps a component from being
 * listed twice.
 */
#include "engine/scene/hook_list.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <utility>

namespace Engine {

HookList::HookList(std::uint8_t bit, void (Component::*hook)()) : _bit(bit), _hook(hook) {
    constexpr std::size_t EnoughForALevel = 512;
    _components.reserve(EnoughForALevel);
    _newcomers.reserve(EnoughForALevel);
}

void HookList::Add(Component& component) {
    if (((component._unusedHooks | component._listedHooks) & _bit) == 0) {
        component._listedHooks |= _bit;
        _newcomers.emplace_back(&component);
    }
}

void HookList::Run() {
    MergeNewcomers();
    std::size_t kept = 0;
    for (const Ref<Component> listed : _components) {
        Component* component = listed.Get();
        if (!component) {
            continue;
        }
        if (component->_isLive) {
            Guarded([&] { (component->*_hook)(); }, component);
        }
        if (component->_isLive && (component->_unusedHooks & _bit) == 0) {
            // Closes gaps in place: if the second of three is dropped, the third moves to index 1
            // and two remain.
            _components[kept++] = listed;
        } else {
            // Lets `Add` list it again later.
            component->_listedHooks &= ~_bit;
        }
    }
    _components.resize(kept);
}

bool HookList::RunsBefore(const Component* first, const Component* second) {
    return std::pair(first->ExecutionOrder(), first->_serial) < std::pair(second->ExecutionOrder(), second->_serial);
}

void HookList::MergeNewcomers() {
    if (_newcomers.empty()) {
        return;
    }
    _components.insert(_components.end(), _newcomers.begin(), _newcomers.end());
    _newcomers.clear();
    // Must precede the sort, because `RunsBefore` dereferences both pointers.
    std::erase_if(_components, [](const Ref<Component>& component) { return !component; });
    std::ranges::sort(_components, RunsBefore, &Ref<Component>::Get);
}

} // namespace Engine
