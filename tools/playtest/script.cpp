/*
 * Turns script text into a flat list of steps, line by line. `Append` wraps a line in `Words`, and
 * `ParseOneOf` looks up its first word among the commands and lets that entry's parser read on;
 * `until` does the same again with the conditions. An `include` recurses into the same list, so
 * its steps land in place. The parsers consume words from left to right, and the first fault ends
 * the parse.
 */
#include "playtest/script.hpp"

#include "playtest/errors.hpp"
#include "playtest/words.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

namespace Playtest {
namespace {

// A finite bound, which also turns away `inf`, a word that the number parser can read.
constexpr double Largest = std::numeric_limits<double>::max();
/// No honest script nests this deep, and one that includes itself always does.
constexpr int DeepestInclude = 16;

std::string ParseName(Words& words) {
    // The rest of the line is taken whole, so a name may hold blanks.
    return std::string(words.Rest("a name"));
}

double ParseSeconds(Words& words) {
    return words.Number("a number of seconds", 0, Largest);
}

Engine::Key ParseKey(Words& words) {
    std::string names;
    for (std::size_t index = 0; index < Engine::KeyCount; ++index) {
        const auto key = static_cast<Engine::Key>(index);
        const std::string_view name = Engine::NameOf(key);
        if (words.Accept(name)) {
            return key;
        }
        names += fmt::format(" {}", name);
    }
    words.Reject("one of" + names);
}

Action ParseTouch(Words& words) {
    using enum Engine::PointerPhase;
    const int finger = words.WholeNumber("the number of a finger");
    if (words.Accept("up")) {
        return Steps::Touch{finger, Up};
    }
    const auto fraction = [&] { return static_cast<float>(words.Number("a fraction of the screen", 0, 1)); };
    // Braces evaluate from left to right, which the parse relies on: in `touch 0 down 0.5 0.25`
    // the phase is read first, then x, then y.
    return Steps::Touch{finger, words.Either("down", "move") ? Down : Move, Engine::Vec2{fraction(), fraction()}};
}

Action ParsePosition(Words& words, int axis) {
    // The fields are read in this order too, and `Name` must stay last, since it swallows the rest
    // of the line.
    return Steps::UntilPosition{
        .Axis = axis,
        .IsAbove = words.Either(">", "<"),
        .Limit = words.Number("a number", -Largest, Largest),
        .Name = words.Accept("of") ? ParseName(words) : "",
    };
}

// A word and the parser for what follows it; the word itself is already consumed when `Parse`
// runs.
struct Form {
    std::string_view Word;
    Action (*Parse)(Words&);
};

template <std::size_t Count>
Action ParseOneOf(const Form (&forms)[Count], Words& words, std::string_view what) {
    for (const Form& form : forms) {
        if (words.Accept(form.Word)) {
            return form.Parse(words);
        }
    }
    words.Reject(what);
}

// A new condition must also be named in the `until` entry below, whose text goes into the error
// message.
constexpr Form Conditions[] = {
    {"scene", [](Words& words) -> Action { return Steps::UntilScene{ParseName(words)}; }},
    {"x", [](Words& words) { return ParsePosition(words, 0); }},
    {"y", [](Words& words) { return ParsePosition(words, 1); }},
    {"grounded", [](Words&) -> Action { return Steps::UntilGrounded{}; }},
    {"shown", [](Words& words) -> Action { return Steps::UntilShown{ParseName(words), true}; }},
    {"hidden", [](Words& words) -> Action { return Steps::UntilShown{ParseName(words), false}; }},
    {"log", [](Words& words) -> Action { return Steps::UntilLog{std::string(words.Rest("a text"))}; }},
};

// `include` is not among these, since `Append` handles it and it yields no step of its own.
constexpr Form Commands[] = {
    {"wait", [](Words& words) -> Action { return Steps::Wait{ParseSeconds(words)}; }},
    {"down", [](Words& words) -> Action { return Steps::HoldKey{ParseKey(words), true}; }},
    {"up", [](Words& words) -> Action { return Steps::HoldKey{ParseKey(words), false}; }},
    {"tap", [](Words& words) -> Action { return Steps::TapKey{ParseKey(words)}; }},
    {"click", [](Words& words) -> Action { return Steps::Click{ParseName(words)}; }},
    {"touch", ParseTouch},
    {"network", [](Words& words) -> Action { return Steps::SetNetwork{words.Either("on", "off")}; }},
    {"focus", [](Words& words) -> Action { return Steps::SetFocus{words.Either("on", "off")}; }},
    {"scene", [](Words& words) -> Action { return Steps::LoadScene{ParseName(words)}; }},
    {"until",
     [](Words& words) { return ParseOneOf(Conditions, words, "scene, x, y, grounded, shown, hidden or log"); }},
    {"print", [](Words& words) -> Action { return Steps::Print{ParseName(words)}; }},
    {"shot", [](Words& words) -> Action { return Steps::Shot{std::string(words.Rest("a file"))}; }},
    {"monkey", [](Words& words) -> Action { return Steps::Monkey{ParseSeconds(words)}; }},
};

std::ifstream Open(const std::filesystem::path& path) {
    std::ifstream file(path);
    // On Linux a directory can be opened without an error, so it is checked for separately.
    if (!file || std::filesystem::is_directory(path)) {
        throw BadInput(fmt::format("cannot read the script {}", path.string()));
    }
    return file;
}

void Append(Script& script, std::istream& text, const std::filesystem::path& path, int depth) {
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        const std::string place = fmt::format("{}:{}", path.string(), number);
        Words words(line);
        std::filesystem::path includedPath;
        std::ifstream included;
        try {
            if (words.Accept("include")) {
                // The outermost script has depth 0, so 16 nested includes pass and the 17th is
                // refused.
                if (depth == DeepestInclude) {
                    throw BadInput("the script includes itself");
                }
                includedPath = path.parent_path() / words.Rest("a file");
                included = Open(includedPath);
            } else if (!words.Left().empty()) {
                // The text is copied before `ParseOneOf` consumes it; the braces guarantee that
                // order.
                script.push_back({place, std::string(words.Left()), ParseOneOf(Commands, words, "a step")});
                // Refuses what the parser left over, such as the `3` in `wait 2 3`.
                words.ExpectEnd();
            }
        } catch (const BadInput& fault) {
            throw BadInput(fmt::format("{}: {}", place, fault.what()));
        }
        // This stays outside the `try`, so that a fault in an included script names only its own
        // file and line, not those of each script around it.
        if (included.is_open()) {
            Append(script, included, includedPath, depth + 1);
        }
    }
}

Script Parse(std::istream& text, const std::string& path) {
    Script script;
    Append(script, text, path, 0);
    return script;
}

} // namespace

Script ParseScript(std::string_view text, const std::string& path) {
    std::istringstream stream{std::string(text)};
    return Parse(stream, path);
}

Script LoadScript(const std::string& path) {
    if (path == "-") {
        // `stdin` has no parent folder, so its includes are found from the working directory.
        return Parse(std::cin, "stdin");
    }
    std::ifstream file = Open(path);
    return Parse(file, path);
}

} // namespace Playtest
