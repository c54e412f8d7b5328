#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

namespace Detail {
/// The generation that is alive in each slot. Slot 0 belongs to nobody and never matches.
extern const std::uint32_t* liveGenerations;
} // namespace Detail

/// Names one tracked object and is never given to another, not even to one at the same address.
struct Identity {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool IsAlive() const { return Detail::liveGenerations[Slot] == Generation; }
    bool operator==(const Identity&) const = default;
};

/// Base of everything that a `Ref`, a `Handler`, a task or a tween may point to: they all notice when it has ended.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Identity Id() const { return _id; }

protected:
    /// Makes the object count as gone ahead of its destructor.
    void EndLife();

private:
    Identity _id;
};

/// A tracked object that a person can tell by its name: an object of a scene, a component or a record.
class Named : public Tracked {
public:
    virtual const std::string& Name() const = 0;
};

} // namespace Engine

template <>
struct std::hash<Engine::Identity> {
    std::size_t operator()(Engine::Identity id) const { return std::size_t{id.Generation} << 32 | id.Slot; }
};
