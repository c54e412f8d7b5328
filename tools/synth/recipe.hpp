#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

/// An instrument: a stack of sine partials, or filtered noise, under one envelope. Times are in seconds.
struct Voice {
    std::string Name;
    /// The strengths of the partials at 1, 2, 3... times the pitch.
    std::vector<double> Partials{1};
    /// Above 0 the voice is noise instead, in a band around the pitch of about this many times the pitch.
    double Noise = 0;
    double Gain = 1;
    double Attack = 0.003;
    /// The time in which the first partial falls to 1/e; the n-th falls n times as fast. 0 holds the level.
    double Decay = 0;
    /// The fade that follows a note's end.
    double Release = 0.02;
    /// How far the pitch swings either way, in semitones.
    double Vibrato = 0;
    /// Swings a second.
    double VibratoRate = 5;
};

/// One sounding of a voice. Times are in seconds, and the pitch glides from `From` to `To`, in hertz.
struct Note {
    std::size_t VoiceIndex = 0;
    double Start = 0;
    double Length = 0;
    double From = 0;
    double To = 0;
};

/// All that a `.sound` file says; docs/art.md describes the text.
struct Recipe {
    /// Samples a second.
    int Rate = 44100;
    /// The level of the loudest sample, as a share of full scale.
    double Peak = 0.7;
    /// The level of the reverberation beside the dry sound.
    double Room = 0;
    /// In seconds: a loop's exact length, or the least length of any other sound.
    double Length = 0;
    bool Loops = false;
    std::vector<Voice> Voices;
    std::vector<Note> Notes;
};

/// A fault in a recipe. The message begins with the file's name and the line.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a recipe's text, or throws a `RecipeError` that names `fileName`.
Recipe ParseRecipe(const std::string& text, std::string_view fileName);

} // namespace Synth
