// The input is a YAML file among the shipped content. It is read as a record, a template and a scene, and whatever
// objects that gives are also woken, run and drawn.

#include "engine/content/content.hpp"
#include "engine/content/object_builder.hpp"
#include "engine/content/scene_loading.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/frame_picture.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/temporary_folder.hpp"
#include "game/installers/game_types.hpp"
#include "platform/headless/headless_devices.hpp"
#include "platform/share_folder.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t capacity);

namespace Fuzz {
namespace {

using namespace Engine;

constexpr const char* FileName = "Fuzzed";
/// What takes its place is loaded by the game itself, with all services.
constexpr const char* OpeningScene = "MainMenu";
// Long frames, for more of the play at the same cost in drawing.
constexpr int FramesToRun = 10;
constexpr double FrameSeconds = 0.1;

/// Refusing the input is fine, but only with a `ContentError`, which tells its author where to look.
template <class Load>
bool IsAccepted(Load load) {
    try {
        load();
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

/// Most inputs are refused, so the engine is launched anew only after one that was not.
class ContentTrial {
public:
    ContentTrial() {
        Write(FileName, "");
        Write(OpeningScene, "");
        Launch();
    }

    void Try(std::string_view input) {
        Write(FileName, input);
        if (IsAccepted([] { BuildTemplate(FileName); })) {
            Play(fmt::format("objects: [{{template: Level}}, {{template: Player}}, {{template: {}}}]", FileName));
        } else if (Scene scene(FileName); IsAccepted([&] { BuildScene(FileName, scene); })) {
            Play(input);
        } else {
            IsAccepted([] { Global<Content>().LoadRecord(FileName); });
            Global<Content>().Clear();
        }
    }

private:
    void Write(const std::string& name, std::string_view text) const {
        _folder.Write(name + ".yaml", std::string(text));
    }

    void Launch() {
        _runtime.emplace(RuntimeOptions{.ContentFolders = {Platform::ShareFolder(), _folder.Path()},
                                        .RegisterTypes = Quillane::RegisterGameTypes});
        Platform::ProvideHeadlessDevices();
    }

    /// Objects that lack a service or a neighbour may throw as they wake or run. They may not crash or hang.
    void Play(std::string_view scene) {
        Write(OpeningScene, scene);
        LoadSceneNow(Quillane::FirstScene);
        DrawList picture;
        for (int frame = 0; frame < FramesToRun; ++frame) {
            _runtime->Frame(FrameSeconds);
            DrawFrame(picture);
        }
        Launch();
    }

    LogListener _silence{[](const LogEntry& /*entry*/) {}};
    TemporaryFolder _folder;
    std::optional<Runtime> _runtime;
};

/// Changing bytes at random nearly always spoils the YAML, and then no component sees the result. This keeps it whole:
/// it replaces one value by an extreme, or by another word of the same file.
void ReplaceValue(std::string& text, std::minstd_rand& random) {
    constexpr std::array Extremes{"0",    "-1",         "0.0001",      "1e-40", "1e9", "3e38", "-3e38", "2147483647",
                                  "self", "4294967296", "-2147483648", "true",  "[]",  "{}",   "~",     "''"};
    const auto wordAround = [&](std::size_t at) {
        constexpr std::string_view Separators = " \n,:[]{}";
        const std::size_t first = text.find_last_of(Separators, at) + 1;
        return std::pair(first, std::min(text.find_first_of(Separators, first), text.size()) - first);
    };
    const auto [otherFirst, otherLength] = wordAround(random() % text.size());
    const std::string other = text.substr(otherFirst, otherLength);
    const std::size_t lead = text.find_first_of(":,", random() % text.size());
    const auto [first, length] = wordAround(text.find_first_not_of(":, \n[", lead));
    text.replace(first, length, random() % 4 == 0 ? other : Extremes[random() % Extremes.size()]);
}

} // namespace
} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Fuzz::ContentTrial trial;
    trial.Try({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t capacity, unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 2 == 0) {
        return LLVMFuzzerMutate(data, size, capacity);
    }
    std::string text(data, size);
    Fuzz::ReplaceValue(text, random);
    return text.copy(data, capacity);
}
