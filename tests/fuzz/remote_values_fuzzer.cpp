// The input is the server's answer to a fetch of the remote values.

#include "game/monetization/remote_configs.hpp"
#include "platform/services/local_remote_values.hpp"
#include "require.hpp"

namespace Fuzz {
namespace {

using namespace Quillane::Core::Monetization;

template <class Config>
void ApplyTo(std::string_view value) {
    Config config;
    Config copy;
    try {
        ApplyRemoteValue(value, config.ListFields());
    } catch (const BadRemoteValue&) {
        Require(ToRemoteValue(config.ListFields()) == ToRemoteValue(copy.ListFields()), "a bad value changes nothing");
        return;
    }
    // JSON has no way to write a number that is not finite, so this throws if one has got in.
    const std::string applied = ToRemoteValue(config.ListFields());
    ApplyRemoteValue(applied, copy.ListFields());
    Require(ToRemoteValue(copy.ListFields()) == applied, "what has been applied is itself a good value");
}

void Try(std::string_view answer) {
    for (const auto& [key, value] : Platform::ParseRemoteValues(answer).value_or(Engine::RemoteValueMap())) {
        ApplyTo<RemoteAdConfig>(value);
        ApplyTo<RatingConfig>(value);
        ApplyTo<RemoteRewardedAdConfig>(value);
    }
}

} // namespace
} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Fuzz::Try({data, size});
    return 0;
}
