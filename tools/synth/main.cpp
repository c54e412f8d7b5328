/*
 * Reads, parses, renders and encodes a recipe before it opens the output, so a faulty one leaves
 * an older WAV file untouched.
 */
#include "synth/recipe.hpp"
#include "synth/render.hpp"
#include "synth/wav.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace {

std::string ReadRecipeText(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot be read");
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so the check below also sees a write that fails late, as on a
    // full disk.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: quillane-synth RECIPE.sound OUTPUT.wav\n");
        return 2;
    }
    const std::string recipePath = argv[1];
    try {
        const Synth::Recipe recipe = Synth::ParseRecipe(ReadRecipeText(recipePath), recipePath);
        WriteBytes(argv[2], Synth::EncodeWav(Synth::Render(recipe), recipe.Rate));
        return 0;
    } catch (const Synth::RecipeError& error) {
        // This message already names file and line; the handler below adds the path itself.
        fmt::print(stderr, "{}\n", error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", recipePath, error.what());
    }
    return 1;
}
