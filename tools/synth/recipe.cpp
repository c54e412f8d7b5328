/*
 * Reads a recipe's text line by line into a `Recipe`. The first word of a line picks the command,
 * which checks its words and stores the result at once. Notes are turned into seconds and hertz as
 * they are read, so the settings must stand before the first note, and a voice before the notes
 * that use it. Voices are found by name but kept in notes as indexes, which also lead to the beat
 * each voice has reached. A fault ends the reading with a `RecipeError`.
 */
#include "synth/recipe.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>
#include <sstream>

namespace Synth {
namespace {

using Words = std::span<const std::string>;

constexpr double LongestSeconds = 300;
// Sums of fractions miss by a hair: ten notes of 0.1 beats end at 0.9999999999999999.
constexpr double BeatTolerance = 1e-6;

/// A voice's setting that is one number.
struct VoiceSetting {
    std::string_view Name;
    double Voice::* Member;
    double Least;
    double Most;
};

// The renderer divides by attack and release, so their least values stay above 0. Noise and decay
// cannot be written as 0 either; leaving them out keeps the default 0, which means partials and a
// level that holds.
constexpr std::array VoiceSettings{
    VoiceSetting{"noise", &Voice::Noise, 0.01, 4},
    VoiceSetting{"gain", &Voice::Gain, 0.001, 100},
    VoiceSetting{"attack", &Voice::Attack, 0.0001, 10},
    VoiceSetting{"decay", &Voice::Decay, 0.001, 60},
    VoiceSetting{"release", &Voice::Release, 0.001, 10},
    VoiceSetting{"vibrato", &Voice::Vibrato, 0, 24},
    VoiceSetting{"vibratoRate", &Voice::VibratoRate, 0.1, 100},
};

// Empty pieces are kept, and there is always at least one: "1," gives "1" and "", which `Number`
// then refuses. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

/// A comment starts at a word that begins with '#', so that the sharp in C#5 is none.
std::vector<std::string> WordsBeforeComment(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word && word.front() != '#';) {
        words.push_back(word);
    }
    return words;
}

class Parser {
public:
    explicit Parser(std::string_view fileName) : _fileName(fileName) {}

    Recipe Parse(const std::string& text) {
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            ++_line;
            if (const auto words = WordsBeforeComment(line); !words.empty()) {
                ReadCommand(words.front(), Words(words).subspan(1));
            }
        }
        if (_recipe.Notes.empty()) {
            Fail("the recipe plays nothing");
        }
        return _recipe;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw RecipeError(fmt::format("{}:{}: {}", _fileName, std::max(_line, 1), message));
    }

    void ReadCommand(const std::string& command, Words words) {
        if (command == "voice") {
            ReadVoice(words);
        } else if (command == "tone") {
            ReadTone(words);
        } else if (command == "notes") {
            ReadNotes(words);
        } else {
            ReadSetting(command, words);
        }
    }

    void ReadSetting(const std::string& name, Words words) {
        // Runs only once a name has matched, so an unknown command is reported as such however
        // many words follow it.
        const auto value = [&](double least, double most) {
            if (words.size() != 1) {
                Fail(fmt::format("'{}' takes one number", name));
            }
            if (!_recipe.Notes.empty()) {
                Fail(fmt::format("'{}' must come before the first note", name));
            }
            return Number(words[0], least, most);
        };
        if (name == "rate") {
            _recipe.Rate = static_cast<int>(value(8000, 48000));
        } else if (name == "peak") {
            _recipe.Peak = value(0.01, 0.99);
        } else if (name == "room") {
            _recipe.Room = value(0, 1);
        } else if (name == "length" || name == "loop") {
            // Both commands write the same two fields, so the later one wins.
            _recipe.Length = value(0.01, LongestSeconds);
            _recipe.Loops = name == "loop";
        } else if (name == "tempo") {
            _secondsPerBeat = 60 / value(20, 1000);
        } else if (name == "bar") {
            _beatsPerBar = value(1, 32);
        } else {
            Fail(fmt::format("unknown command '{}'", name));
        }
    }

    void ReadVoice(Words words) {
        if (words.empty()) {
            Fail("expected: voice NAME [SETTING=VALUE]...");
        }
        if (std::ranges::count(_recipe.Voices, words[0], &Voice::Name) > 0) {
            Fail(fmt::format("there is already a voice '{}'", words[0]));
        }
        Voice voice{.Name = words[0]};
        for (const auto& word : words.subspan(1)) {
            ReadVoiceSetting(voice, word);
        }
        // The two lists grow together, so that one index serves both.
        _recipe.Voices.push_back(voice);
        _beatsWritten.push_back(0);
    }

    void ReadVoiceSetting(Voice& voice, std::string_view word) const {
        const auto pair = Split(word, '=');
        if (pair.size() != 2) {
            Fail(fmt::format("expected SETTING=VALUE, not '{}'", word));
        }
        if (pair[0] == "partials") {
            voice.Partials.clear();
            for (const auto strength : Split(pair[1], ',')) {
                voice.Partials.push_back(Number(strength, 0, 1));
            }
            return;
        }
        const auto setting = std::ranges::find(VoiceSettings, pair[0], &VoiceSetting::Name);
        if (setting == VoiceSettings.end()) {
            Fail(fmt::format("a voice has no setting '{}'", pair[0]));
        }
        voice.*setting->Member = Number(pair[1], setting->Least, setting->Most);
    }

    void ReadTone(Words words) {
        if (words.size() != 4 && words.size() != 5) {
            Fail("expected: tone VOICE START LENGTH PITCH [END_PITCH]");
        }
        Add({.VoiceIndex = VoiceIndex(words[0]),
             .Start = Number(words[1], 0, LongestSeconds),
             .Length = Number(words[2], 0.001, LongestSeconds),
             .From = Pitch(words[3]),
             .To = Pitch(words.back())});
    }

    // A length stays in force until the line's next one, and each line starts again at 1 beat.
    // From beat 0, `A4:0.5 C5 - E5:2` starts A4 at 0, C5 at 0.5 and E5 at 1.5, and leaves the
    // voice at 3.5.
    void ReadNotes(Words words) {
        if (words.size() < 2) {
            Fail("expected: notes VOICE NOTE...");
        }
        const auto voice = VoiceIndex(words[0]);
        double& written = _beatsWritten[voice];
        double beats = 1;
        for (const std::string_view word : words.subspan(1)) {
            if (word == "|") {
                CheckBarLine(written);
                continue;
            }
            const auto colon = word.find(':');
            if (colon != std::string_view::npos) {
                beats = Number(word.substr(colon + 1), 0.01, 256);
            }
            AddChord(voice, word.substr(0, colon), written, beats);
            written += beats;
        }
    }

    // `remainder` measures to the nearest bar line on either side, so a beat just short of one
    // passes too. With 4 beats a bar, beat 6.5 is 1.5 from beat 8 and fails, as 2.5 beats into bar
    // 2.
    void CheckBarLine(double beat) const {
        if (std::abs(std::remainder(beat, _beatsPerBar)) > BeatTolerance) {
            Fail(fmt::format("a bar line stands {:g} beats into bar {:g}", std::fmod(beat, _beatsPerBar),
                             std::floor(beat / _beatsPerBar) + 1));
        }
    }

    // The notes of a chord share start and length, so `ReadNotes` moves on once per word; a rest
    // adds no note but takes its time there.
    void AddChord(std::size_t voice, std::string_view chord, double firstBeat, double beats) {
        if (chord == "-") {
            return;
        }
        for (const auto name : Split(chord, '+')) {
            const double pitch = Pitch(name);
            Add({voice, firstBeat * _secondsPerBeat, beats * _secondsPerBeat, pitch, pitch});
        }
    }

    // Only the start is limited, as a note may ring on past the end: the renderer lays a loop's
    // tail over its beginning and lengthens any other sound.
    void Add(const Note& note) {
        const double limit = _recipe.Loops ? _recipe.Length : LongestSeconds;
        if (note.Start >= limit) {
            Fail(fmt::format("a note starts at {:g} s, past the end at {:g} s", note.Start, limit));
        }
        _recipe.Notes.push_back(note);
    }

    std::size_t VoiceIndex(const std::string& name) const {
        const auto voice = std::ranges::find(_recipe.Voices, name, &Voice::Name);
        if (voice == _recipe.Voices.end()) {
            Fail(fmt::format("unknown voice '{}'", name));
        }
        return std::distance(_recipe.Voices.begin(), voice);
    }

    // The whole word must be the number, so "3x" and the empty word are refused. NaN needs its own
    // test, since it is neither below `least` nor above `most`.
    double Number(std::string_view word, double least, double most) const {
        double value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        if (error != std::errc() || end != word.end() || std::isnan(value) || value < least || value > most) {
            Fail(fmt::format("expected a number from {:g} to {:g}, not '{}'", least, most, word));
        }
        return value;
    }

    /// Reads a number of hertz, or a name such as A4, C#5 or Bb2.
    double Pitch(std::string_view word) const {
        if (!word.empty() && word.front() >= '0' && word.front() <= '9') {
            return Number(word, 10, _recipe.Rate / 2.0);
        }
        // A letter's place in this text is its distance from C in semitones.
        const auto letter = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word.front());
        const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
        // An empty word must stop at the first test, before `back()` is called on it.
        if (letter == std::string_view::npos || (word.size() != 2 && !altered) || word.back() < '0' ||
            word.back() > '8') {
            Fail(fmt::format("'{}' is not a pitch", word));
        }
        const int accidental = !altered ? 0 : word[1] == '#' ? 1 : -1;
        // A4 has letter place 9, hence the 9. C#5 gives 12 + 0 + 1 - 9 = 4, so 440 * 2^(4/12),
        // about 554.4 Hz; Bb2 gives -24 + 11 - 1 - 9 = -23, about 116.5 Hz.
        const int aboveA4 = (word.back() - '4') * 12 + static_cast<int>(letter) + accidental - 9;
        return 440 * std::exp2(aboveA4 / 12.0);
    }

    std::string_view _fileName;
    int _line = 0;
    Recipe _recipe;
    double _secondsPerBeat = 0.5;
    double _beatsPerBar = 4;
    /// For each voice, the beat at which its next `notes` line goes on.
    std::vector<double> _beatsWritten;
};

} // namespace

Recipe ParseRecipe(const std::string& text, std::string_view fileName) {
    return Parser(fileName).Parse(text);
}

} // namespace Synth
