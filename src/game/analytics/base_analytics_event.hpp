#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quillane {

/// An event that also tells how often one of its name has been tracked on this device, itself included.
class IAccumulatedEvent {
public:
    virtual ~IAccumulatedEvent() = default;
    virtual int AccumulatedCount() const = 0;
    virtual void SetAccumulatedCount(int count) = 0;
};

} // namespace Quillane

namespace Quillane::Core::Analytics {

/// The first alternative is no value at all.
using ParameterValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double>;

/// Names with their values, in the order in which the providers pass them on.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

/// Numbers in decimal, truth as "True" or "False", and no value as "null".
std::string TextOf(const ParameterValue& value);

class BaseAnalyticsEvent {
public:
    virtual ~BaseAnalyticsEvent() = default;
    virtual std::string EventName() const = 0;
    virtual Parameters GetParameters() const { return {}; }
};

} // namespace Quillane::Core::Analytics
