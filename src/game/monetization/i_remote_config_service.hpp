#pragma once

#include "engine/core/event.hpp"
#include "game/utils/engine_names.hpp"

#include <string>

namespace Quillane::Core::Monetization {

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    Engine::Event<> OnFetchAndActivateSuccess;

    /// Empty when there is neither a value nor a default.
    virtual std::string GetValue(const std::string& key) const = 0;
    /// Fetches and activates. A failure is logged, and the task succeeds all the same.
    virtual Task FetchDataAsync() = 0;
};

} // namespace Quillane::Core::Monetization
