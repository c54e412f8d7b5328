#pragma once

#include "engine/graphics/font_metrics.hpp"
#include "platform/picture/bitmap.hpp"

#include <string>

namespace Platform {

/// The game's typeface, for measuring and for drawing. Both go without hinting, so a text keeps its shape at any size.
class Font final : public Engine::FontMetrics {
public:
    /// Throws `std::runtime_error` when the file cannot be used.
    explicit Font(const std::string& path);
    ~Font() override;

    float Width(std::string_view text) const override;
    float Ascent() const override { return _ascent; }
    float Descent() const override { return _descent; }
    float CapHeight() const override { return _capHeight; }

    /// Sizes are counted in these parts of a pixel.
    static constexpr int StepsPerPixel = 8;

    /// White letters, `size` steps to the em, with the baseline `Baseline` pixels above the bottom.
    struct Line {
        Bitmap Letters;
        int Baseline = 0;
    };
    Line Render(std::string_view text, int size, bool isBold) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    float _ascent = 0;
    float _descent = 0;
    float _capHeight = 0;
};

/// Loads the font that ships with the game, and provides it as this run's `FontMetrics` and `Font`.
void ProvideFont();

} // namespace Platform
