#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace Engine {

/// The components that are due one of the per-frame hooks, in execution order.
class HookList {
public:
    HookList(std::uint8_t bit, void (Component::*hook)());

    /// Lists a component that is live and has started, from the next `Run` on.
    void Add(Component& component);
    /// Calls the hook of each, and drops those that are no longer live or turn out not to have it.
    void Run();

    /// The order of all hooks: by execution order, then by age.
    static bool RunsBefore(const Component* first, const Component* second);

private:
    void MergeNewcomers();

    std::uint8_t _bit;
    void (Component::*_hook)();
    std::vector<Ref<Component>> _components;
    std::vector<Ref<Component>> _newcomers;
};

} // namespace Engine
