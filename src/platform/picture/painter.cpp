#include "platform/picture/painter.hpp"

#include <algorithm>
#include <cmath>

namespace Platform {

using namespace Engine;

namespace {

/// Pixels that rounding may have added to a length or a position.
constexpr float Slack = 0.01F;
/// Quads between these, in pixels, count as lines.
constexpr float ThinnestLine = 0.25F;
constexpr float ThickestLine = 4;
/// Anything longer is not worth drawing, and its pixels could not be counted.
constexpr float LongestLength = 1e6F;

/// Rounds a little off the half, where edges often lie and where the least error would send them different ways.
Vec2 Snap(Vec2 point) {
    return glm::floor(point + 0.5317F);
}

Rect Snap(const Rect& rect) {
    return {Snap(rect.Min), Snap(rect.Max)};
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.Min - margin, rect.Max + margin};
}

Vec2 Lengths(const Affine& placement) {
    return {glm::length(placement.X), glm::length(placement.Y)};
}

/// Rounded up, so that a sprite never falls short of the snapped edge that it rests on.
Vec2Int WholePixels(Vec2 lengths) {
    return glm::max(glm::ceil(lengths - Slack), 1.0F);
}

/// Its sides run along those of the screen; it may be mirrored or turned by quarters.
bool IsUpright(const Affine& placement) {
    return std::abs(placement.X.y) + std::abs(placement.Y.x) < Slack ||
           std::abs(placement.X.x) + std::abs(placement.Y.y) < Slack;
}

/// An upright placement, moved and stretched to fill `rect` while it faces the same way.
Affine Refitted(const Affine& placement, const Rect& rect) {
    const Vec2 x = glm::round(glm::normalize(placement.X)) * rect.Size();
    const Vec2 y = glm::round(glm::normalize(placement.Y)) * rect.Size();
    return {x, y, rect.Center() - (x + y) / 2.0F};
}

Affine SnappedIfUpright(const Affine& placement) {
    return IsUpright(placement) ? Refitted(placement, Snap(placement.Bounds())) : placement;
}

/// The whole pixels that an upright quad fills.
Rect PixelsOf(const Draw::Quad& quad) {
    const Rect bounds = quad.Placement.Bounds();
    // When in doubt opaque neighbours overlap, which cannot be seen, rather than part.
    Rect pixels = Snap(Grown(bounds, Vec2(quad.Tint.A >= 1 ? Slack : 0)));
    // A line is equally thick wherever it lies, and never falls between two pixels.
    for (const int axis : {0, 1}) {
        if (const float thickness = bounds.Size()[axis]; thickness > ThinnestLine && thickness < ThickestLine) {
            pixels.Max[axis] = pixels.Min[axis] + std::ceil(thickness - Slack);
        }
    }
    return pixels;
}

/// Where the three columns (x) and rows (y) of a grid begin and end.
using GridLines = std::array<Vec2, 4>;

/// Copies the cells of a bitmap's grid onto those of another, which `toScreen` lays on the screen.
void CopyGrid(IPaintTarget& target, const Bitmap& bitmap, const GridLines& from, const GridLines& to,
              const Affine& toScreen, Pixel tint) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const GridLines& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            // Stretching the middle must not draw in the pixels next to it.
            const Vec2 inset = glm::min(Vec2(x == 1, y == 1), cell(from).Size()) / 2.0F;
            target.Copy(bitmap, Grown(cell(from), -inset), toScreen * Affine::Onto(cell(to)), tint);
        }
    }
}

/// The same placement for a rectangle measured in pixels rather than for the unit square.
Affine InPixels(const Affine& placement) {
    const Vec2 lengths = Lengths(placement);
    return {placement.X / lengths.x, placement.Y / lengths.y, placement.Origin};
}

bool HasArea(const Affine& placement) {
    const Vec2 lengths = Lengths(placement);
    return std::abs(placement.Determinant()) > Slack && lengths.x + lengths.y < LongestLength;
}

/// The commands from the last one that hides the whole screen; none if there is no such.
std::span<const Draw::Command> FromLastCover(const DrawList& list, const Rect& screen) {
    const auto covers = [&](const Rect& area) {
        return Snap(area).Contains(screen.Min) && Snap(area).Contains(screen.Max);
    };
    std::span<const Draw::Command> visible;
    bool isClipped = false;
    for (std::size_t i = 0; i < list.Commands().size(); ++i) {
        if (const auto* clip = std::get_if<Draw::Clip>(&list.Commands()[i])) {
            isClipped = !covers(clip->Area);
        } else if (const auto* quad = std::get_if<Draw::Quad>(&list.Commands()[i]);
                   quad && !isClipped && quad->Tint.A >= 1 && IsUpright(quad->Placement) &&
                   covers(quad->Placement.Bounds())) {
            visible = list.Commands().subspan(i);
        }
    }
    return visible;
}

} // namespace

Painter::Painter(int settleFrames) : _rasters(settleFrames), _dot(Vec2Int(1)) {
    *_dot.Row(0) = ToPixel(Colors::White);
}

void Painter::Paint(const DrawList& list, IPaintTarget& target) {
    const Rect screen{Vec2(0), list.ScreenSize()};
    _target = &target;
    _rasters.BeginFrame(list.ScreenSize());
    Paint(Draw::Clip{screen});
    std::span<const Draw::Command> commands = FromLastCover(list, screen);
    if (commands.empty()) {
        target.Fill(Affine::Onto(screen), ToPixel(Colors::Black));
        commands = list.Commands();
    }
    const auto paint = [this](const auto& command) {
        if constexpr (requires { command.Placement; }) {
            if (!HasArea(command.Placement)) {
                return;
            }
        }
        Paint(command);
    };
    for (const Draw::Command& command : commands) {
        std::visit(paint, command);
    }
}

void Painter::Paint(const Draw::Quad& quad) {
    const Pixel color = ToPixel(quad.Tint);
    if (IsUpright(quad.Placement)) {
        _target->Fill(Affine::Onto(PixelsOf(quad)), color);
        return;
    }
    // The soft edge lies wholly outside, so that nothing shines through between neighbours that turn together.
    const Vec2 size = Lengths(quad.Placement);
    CopyGrid(*_target, _dot, {Vec2(-0.5F), Vec2(0.5F), Vec2(0.5F), Vec2(1.5F)}, {Vec2(-1), Vec2(0), size, size + 1.0F},
             InPixels(quad.Placement), color);
}

void Painter::Paint(const Draw::Picture& picture) {
    const Raster& raster = _rasters.OfSprite(*picture.Source, WholePixels(Lengths(picture.Placement)));
    if (!raster.IsExact || !IsUpright(picture.Placement)) {
        CopySmoothly(raster.Pixels, picture.Placement, ToPixel(picture.Tint));
        return;
    }
    const Rect bounds = picture.Placement.Bounds();
    const Rect snapped{Snap(bounds.Min), Snap(bounds.Min) + Vec2(WholePixels(bounds.Size()))};
    _target->Copy(raster.Pixels, {Vec2(0), raster.Pixels.Size()}, Refitted(picture.Placement, snapped),
                  ToPixel(picture.Tint));
}

void Painter::Paint(const Draw::Tiles& tiles) {
    const Vec2 tileSize = Lengths(tiles.Placement) / tiles.Repeats;
    if (!(tileSize.x >= 1 && tileSize.y >= 1 && tileSize.x + tileSize.y < LongestLength)) {
        return;
    }
    const Raster& raster = _rasters.OfSprite(*tiles.Source, WholePixels(tileSize));
    const Vec2 rasterSize = raster.Pixels.Size();
    const Affine toScreen = tiles.Placement * Affine::Scaling(1.0F / tiles.Repeats);
    const Rect seen = (toScreen.Inverse() * Affine::Onto(_clip)).Bounds();
    const Vec2Int first = glm::clamp(seen.Min, Vec2(0), tiles.Repeats);
    const Vec2Int end = glm::ceil(glm::clamp(seen.Max, Vec2(0), tiles.Repeats));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect tile{Vec2(x, y), glm::min(Vec2(x + 1, y + 1), tiles.Repeats)};
            const Affine placement = toScreen * Affine::Onto(tile);
            if (!HasArea(placement)) {
                continue;
            }
            // A snapped tile is cut to its pixels rather than squeezed; a filtered one must keep off the margin.
            const Affine snapped = SnappedIfUpright(placement);
            const Rect part = raster.IsExact && IsUpright(placement)
                                  ? Rect{Vec2(0), glm::min(Lengths(snapped), rasterSize)}
                                  : Grown({Vec2(0), tile.Size() * rasterSize}, Vec2(-0.5F));
            _target->Copy(raster.Pixels, part, snapped, ToPixel(tiles.Tint));
        }
    }
}

void Painter::Paint(const Draw::NineSlice& slices) {
    const Affine placement = SnappedIfUpright(slices.Placement);
    if (!HasArea(placement)) {
        return;
    }
    const Vec2 size = Lengths(placement);
    const Vec2 svgSize = slices.Source->SvgSize();
    const Vec2 border = glm::clamp(slices.Border, Vec2(Slack), svgSize / 2.0F);
    const float scale = std::min({slices.CornerScale, size.x / 2 / border.x, size.y / 2 / border.y});
    const Raster& raster = _rasters.OfSprite(*slices.Source, WholePixels(svgSize * scale));

    const Vec2 whole = raster.Pixels.Size();
    const Vec2 corner = glm::min(glm::round(border * scale), glm::floor(size / 2.0F));
    const Vec2 cut = glm::min(raster.IsExact ? corner : border / svgSize * whole, whole / 2.0F);
    const Vec2 margin(IsUpright(placement) ? 0 : 0.5F);
    CopyGrid(*_target, raster.Pixels, {-margin, cut, whole - cut, whole + margin},
             {-margin, corner, size - corner, size + margin}, InPixels(placement), ToPixel(slices.Tint));
}

void Painter::Paint(const Draw::Text& text) {
    const Vec2 em = Lengths(text.Placement);
    const Raster& raster = _rasters.OfText(text.Letters, std::max(em.x, em.y), text.IsBold);
    const Vec2 size = raster.Pixels.Size();
    const Vec2 corner(0, -raster.Baseline);
    const Affine placement = text.Placement * Affine::Onto({corner / raster.Em, (corner + size) / raster.Em});
    if (raster.IsExact && IsUpright(text.Placement) && text.Placement.X.x > 0 &&
        std::abs(em.x - text.Placement.Y.y) < Slack) {
        const Vec2 min = Snap(text.Placement.Origin) + corner;
        _target->Copy(raster.Pixels, {Vec2(0), size}, Affine::Onto({min, min + size}), ToPixel(text.Tint));
    } else {
        CopySmoothly(raster.Pixels, placement, ToPixel(text.Tint));
    }
}

void Painter::Paint(const Draw::Spotlight& spotlight) {
    const Rect area = Snap(spotlight.Area);
    const Rect shown{glm::clamp(area.Min, _clip.Min, _clip.Max), glm::clamp(area.Max, _clip.Min, _clip.Max)};
    const Vec2 corner = Snap(spotlight.Center - spotlight.Radius);
    const Rect hole{corner, corner + std::round(2 * spotlight.Radius)};
    const Rect inside{glm::clamp(hole.Min, shown.Min, shown.Max), glm::clamp(hole.Max, shown.Min, shown.Max)};
    const Pixel color = ToPixel(spotlight.Tint);

    _target->Fill(Affine::Onto({shown.Min, {shown.Max.x, inside.Min.y}}), color);
    _target->Fill(Affine::Onto({{shown.Min.x, inside.Max.y}, shown.Max}), color);
    _target->Fill(Affine::Onto({{shown.Min.x, inside.Min.y}, {inside.Min.x, inside.Max.y}}), color);
    _target->Fill(Affine::Onto({{inside.Max.x, inside.Min.y}, {shown.Max.x, inside.Max.y}}), color);
    if (spotlight.Radius > 0) {
        const Bitmap& bitmap = HoleWith(spotlight.InnerRadius / spotlight.Radius);
        _target->SetClip(inside);
        _target->Copy(bitmap, Grown({Vec2(0), bitmap.Size()}, Vec2(-0.5F)), Affine::Onto(hole), color);
        _target->SetClip(_clip);
    }
}

void Painter::Paint(const Draw::Clip& clip) {
    _clip = Snap(clip.Area);
    _target->SetClip(_clip);
}

void Painter::CopySmoothly(const Bitmap& bitmap, const Affine& placement, Pixel tint) {
    if (const Vec2 size = bitmap.Size(); size.x > 0) {
        _target->Copy(bitmap, Grown({Vec2(0), size}, Vec2(0.5F)),
                      placement * Affine::Onto(Grown({Vec2(0), Vec2(1)}, 0.5F / size)), tint);
    }
}

const Bitmap& Painter::HoleWith(float clearFraction) {
    constexpr int Side = 256;
    constexpr int Kinds = 50;
    const int kind = std::clamp(static_cast<int>(std::lround(clearFraction * Kinds)), 0, Kinds - 1);
    auto [entry, isNew] = _holes.try_emplace(kind, Vec2Int(Side));
    for (int y = 0; isNew && y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float distance = glm::length(Vec2(x, y) / (Side - 1.0F) * 2.0F - 1.0F);
            const float opacity = glm::smoothstep(static_cast<float>(kind) / Kinds, 1.0F, distance);
            entry->second.Row(y)[x] = ToPixel(Colors::White.WithAlpha(opacity));
        }
    }
    return entry->second;
}

} // namespace Platform
