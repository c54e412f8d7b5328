/*
 * Answers requests for a type by walking from the container asked up through its parents, and
 * makes, keeps and disposes the instances behind the answers. The constructor indexes the
 * registrations by the types they are exposed as; Find and FindAll look there and go through
 * InstanceOf, which reuses a kept instance or has Make build one. A factory gets the container
 * back to resolve its own dependencies, so these calls nest, and one chain shared by all
 * containers records the nesting.
 */
#include "engine/di/resolver.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/di/entry_points.hpp"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// The registrations whose instances are being made right now, outermost first, over all containers.
struct Chain {
    std::string ToString() const {
        std::string text;
        for (const Detail::Registration* registration : Links) {
            text += SimpleName(registration->Type) + " -> ";
        }
        return text;
    }

    std::vector<const Detail::Registration*> Links;
};

// Holds a registration in the chain while its factory runs, also when that throws. If A needs B
// and B needs A, the second link for A throws "Circular dependency: A -> B -> A." instead of
// recursing without end. A constructor that throws has pushed nothing and its destructor does not
// run, so pushes and pops stay paired.
class ChainLink {
public:
    explicit ChainLink(const Detail::Registration& registration) {
        if (std::ranges::find(_chain.Links, &registration) != _chain.Links.end()) {
            throw ResolutionError(
                fmt::format("Circular dependency: {}{}.", _chain.ToString(), SimpleName(registration.Type)));
        }
        _chain.Links.push_back(&registration);
    }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;
    ~ChainLink() { _chain.Links.pop_back(); }

private:
    Chain& _chain = Global<Chain>();
};

} // namespace

Resolver::Resolver(Detail::ContainerPlan plan, Resolver* parent, Tracked* owner)
    : _plan(std::move(plan)), _parent(parent), _owner(owner) {
    // `_sources` and `_kept` hold the addresses of these elements, so the vector must not change
    // from here on.
    for (const Detail::Registration& registration : _plan.Registrations) {
        if (registration.Exposures.empty()) {
            _sources[registration.Type].push_back({&registration, [](void* instance) { return instance; }});
        }
        for (const Detail::Exposure& exposure : registration.Exposures) {
            _sources[exposure.Type].push_back({&registration, exposure.Convert});
        }
    }
}

Resolver::~Resolver() {
    Dispose();
    // An instance may refer to its dependencies, which stand before it, so the newest is released
    // first.
    while (!_made.empty()) {
        _made.pop_back();
    }
}

void Resolver::RunBuildCallbacks() {
    // Taken out of the plan first, so that a second call does not run them again.
    for (const auto& callback : std::exchange(_plan.BuildCallbacks, {})) {
        callback(*this);
    }
}

std::vector<EntryPoint> Resolver::ResolveEntryPoints() {
    std::vector<EntryPoint> entryPoints;
    for (const Detail::Registration& registration : _plan.Registrations) {
        if (registration.AsEntryPoint) {
            entryPoints.push_back(registration.AsEntryPoint(InstanceOf(registration, *this)));
        }
    }
    return entryPoints;
}

void Resolver::Dispose() {
    // Set before anything runs, so that a callback which disposes the container again returns at
    // once.
    if (std::exchange(_isDisposed, true)) {
        return;
    }
    for (const auto& callback : _plan.DisposeCallbacks) {
        Guarded([&] { callback(*this); });
    }
    for (std::size_t i = _made.size(); i-- > 0;) {
        // A copy, because a Dispose that resolves something can make `_made` grow and move its
        // elements.
        const Detail::Instance instance = _made[i];
        if (instance.Disposable) {
            Guarded([&] { instance.Disposable->Dispose(); });
        }
        // A pointer that shares no ownership has a use count of zero, so the tasks of somebody
        // else's object are left running.
        const bool isOwned = instance.Object.use_count() > 0;
        if (isOwned && instance.Id.IsAlive()) {
            Global<Scheduler>().CancelTasksOf(instance.Id);
        }
    }
}

void* Resolver::Find(std::type_index type, bool isRequired) {
    for (Resolver* registrar = this; registrar; registrar = registrar->_parent.Get()) {
        if (const auto found = registrar->_sources.find(type); found != registrar->_sources.end()) {
            const Source& source = found->second.back();
            // InstanceOf runs on the container asked, not on the registrar, because a scoped
            // instance belongs to the former.
            return source.Convert(InstanceOf(*source.Registration, *registrar));
        }
    }
    if (isRequired) {
        const std::string name = SimpleName(type);
        // The chain ends in an arrow: with A and B being made and C missing, the message is "C is
        // not registered: A -> B -> C."
        const std::string chain = Global<Chain>().ToString();
        throw ResolutionError(chain.empty() ? fmt::format("{} is not registered.", name)
                                            : fmt::format("{0} is not registered: {1}{0}.", name, chain));
    }
    return nullptr;
}

std::vector<void*> Resolver::FindAll(std::type_index type) {
    std::vector<Resolver*> registrars;
    for (Resolver* registrar = this; registrar; registrar = registrar->_parent.Get()) {
        registrars.insert(registrars.begin(), registrar);
    }
    std::vector<void*> all;
    for (Resolver* registrar : registrars) {
        if (const auto found = registrar->_sources.find(type); found != registrar->_sources.end()) {
            for (const Source& source : found->second) {
                all.push_back(source.Convert(InstanceOf(*source.Registration, *registrar)));
            }
        }
    }
    return all;
}

void* Resolver::InstanceOf(const Detail::Registration& registration, Resolver& registrar) {
    if (registration.Lifetime == Lifetime::Transient) {
        return Make(registration).Object.get();
    }
    // A singleton is made by its registrar and so finds its dependencies there, never in a child
    // that asks for it. A scoped one is made by the container asked, so two children of the
    // registrar get one each.
    Resolver& keeper = registration.Lifetime == Lifetime::Singleton ? registrar : *this;
    if (!keeper._kept.contains(&registration)) {
        keeper.Make(registration);
        // An index and not a pointer, as `_made` moves its elements when it grows. Make appends
        // the instance after its dependencies, so it is the last one.
        keeper._kept[&registration] = keeper._made.size() - 1;
    }
    const Detail::Instance& instance = keeper._made[keeper._kept[&registration]];
    if (instance.Id != Identity{} && !instance.Id.IsAlive()) {
        throw ResolutionError(fmt::format("The registered {} has been destroyed.", SimpleName(registration.Type)));
    }
    return instance.Object.get();
}

const Detail::Instance& Resolver::Make(const Detail::Registration& registration) {
    const ChainLink link(registration);
    // The factory runs before the instance is added, which puts dependencies ahead of what uses
    // them; Dispose and the destructor rely on that order. The returned reference holds only until
    // `_made` grows again.
    Detail::Instance instance = registration.Make(*this, registration.Parameters);
    return _made.emplace_back(std::move(instance));
}

} // namespace Engine
