#pragma once

#include "engine/async/completion_source.hpp"
#include "engine/core/enum_names.hpp"

#include <map>
#include <string>

namespace Engine {

/// Texts by key.
using RemoteValueMap = std::map<std::string, std::string>;

enum class DependencyStatus { Available, Unavailable };

constexpr auto EnumNames(DependencyStatus) {
    return Names("Available", "Unavailable");
}

struct FetchSettings {
    /// 0 stands for the service's own limit.
    int TimeoutMilliseconds = 0;
    /// A fetch this soon after a successful one succeeds without asking again.
    int MinimumIntervalMilliseconds = 0;
};

/// Values that a server can change after the game has shipped: `Global<IRemoteValues>()`. Its tasks end in a later
/// frame.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// Whether everything that a fetch needs is on this machine.
    virtual Future<DependencyStatus> CheckDependencies() = 0;
    /// What `Value` gives for the keys that the server does not define.
    virtual Task SetDefaults(RemoteValueMap defaults) = 0;
    virtual Task Configure(FetchSettings settings) = 0;
    /// Replaces the active values with the server's, for this run and the next. When it fails they stay as they were.
    virtual Task FetchAndActivate() = 0;
    /// The active value, else the default, else an empty text.
    virtual std::string Value(const std::string& key) const = 0;
};

} // namespace Engine
