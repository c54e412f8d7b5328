/*
 * Describes an analytics event as a name with typed parameters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct EventParameter {
    std::string Name;
    // Equality includes the kind that is held: an integer 1 does not equal a double 1.0.
    std::variant<std::string, std::int64_t, double> Value;

    bool operator==(const EventParameter&) const = default;
};

/// Takes the game's analytics events: `Global<IEventCollector>()`.
class IEventCollector {
public:
    virtual ~IEventCollector() = default;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

} // namespace Engine
