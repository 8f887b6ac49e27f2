// From 24 bits per pixel to 8: the image's own colours where they fit a palette, else median cut and Floyd-Steinberg.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/pixmill/colors.h"
#include "tavro/pixmill/image.h"
#include "tavro/tpal/failure.h"

using namespace tavro;
using namespace tavro::pixmill;

namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr std::size_t kChannels = 3;
/// Colours are counted and looked up by the cell of a grid, which has this many bits per channel.
constexpr int kCellBits = 6;
constexpr std::size_t kCells = std::size_t{1} << kCellBits * kChannels;
/// Errors are passed on in sixteenths: 7 to the right, 3, 5 and 1 to the row below.
constexpr int kErrorShares = 16;

/// Blue, green, red.
using Color = std::array<int, kChannels>;

Color colorAt(std::span<std::uint8_t const> row, std::size_t x) {
    return {row[x * kChannels], row[x * kChannels + 1], row[x * kChannels + 2]};
}

RGBQUAD quadOf(Color const& color) { return colorOf(color[2], color[1], color[0]); }

// Joins the top six bits of each channel, blue highest. With eight-bit channels, {255, 0, 4} gives
// 63, 0 and 1, hence cell 63 << 12 | 1 = 258049. A channel out of range would lead outside the
// tables of kCells entries.
std::size_t cellOf(Color const& color) {
    std::size_t cell = 0;
    for (int const channel : color) cell = cell << kCellBits | channel >> (kChannelBits - kCellBits);
    return cell;
}

/// False when there are more colours than palette entries.
bool copyExactly(CxImage const& source, CxImage& target) {
    std::unordered_map<std::uint32_t, std::uint8_t> indexes;
    for (std::uint32_t y = 0; y < source.GetHeight(); ++y) {
        auto const from = source.GetRow(y);
        auto const to = target.GetRow(y);
        for (std::uint32_t x = 0; x < source.GetWidth(); ++x) {
            // The size is read before the insertion, so the first colour gets 0 and the 256th gets
            // 255. A 257th ends the attempt, and diffuse then overwrites the pixels written so
            // far.
            to[x] = indexes.try_emplace(packed(quadOf(colorAt(from, x))), indexes.size()).first->second;
            if (indexes.size() > kPaletteSize) return false;
        }
    }
    for (auto const& [color, index] : indexes) target.GetPalette()[index] = unpacked(color);
    return true;
}

/// Some pixels, known by their number and the sums of their channels.
struct Cluster {
    std::uint64_t pixels = 0;
    std::array<std::uint64_t, kChannels> sums{};

    void add(Cluster const& other) {
        pixels += other.pixels;
        for (std::size_t channel = 0; channel < kChannels; ++channel) sums[channel] += other.sums[channel];
    }
    // Rounds to the nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3. There must be at
    // least one pixel, so occupiedCells drops the empty cells.
    int mean(std::size_t channel) const { return static_cast<int>((sums[channel] + pixels / 2) / pixels); }
};

std::vector<Cluster> occupiedCells(CxImage const& image) {
    std::vector<Cluster> cells(kCells);
    for (std::uint32_t y = 0; y < image.GetHeight(); ++y) {
        auto const row = image.GetRow(y);
        for (std::uint32_t x = 0; x < image.GetWidth(); ++x) {
            auto const color = colorAt(row, x);
            auto& cell = cells[cellOf(color)];
            ++cell.pixels;
            for (std::size_t channel = 0; channel < kChannels; ++channel) cell.sums[channel] += color[channel];
        }
    }
    std::erase_if(cells, [](Cluster const& cell) { return cell.pixels == 0; });
    return cells;
}

/// Cells that will share one palette entry.
struct Box {
    explicit Box(std::span<Cluster> members) : cells(members) {
        for (auto const& cell : cells) total.add(cell);
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            // Squared distances of the cells' means from the box's mean, weighted by pixels. A
            // single cell gives 0 in each channel, so a box with a spread has at least two cells.
            std::uint64_t squares = 0;
            for (auto const& cell : cells) {
                int const offset = cell.mean(channel) - total.mean(channel);
                squares += cell.pixels * static_cast<std::uint64_t>(offset * offset);
            }
            if (squares > spread) {
                spread = squares;
                widestChannel = channel;
            }
        }
    }

    /// Halves the pixels along the widest channel and gives away the upper half. Needs a spread.
    Box splitOff() {
        std::ranges::sort(cells, {}, [&](Cluster const& cell) { return cell.mean(widestChannel); });
        // Both halves keep at least one cell. With cells of 1, 1, 1 and 5 pixels, the lower half
        // wants 4 of the 8 but stops after three cells; with 5, 1, 1 and 1 it stops after the
        // first.
        std::size_t lower = 1;
        for (auto pixels = cells[0].pixels; lower + 1 < cells.size() && pixels < total.pixels / 2; ++lower) {
            pixels += cells[lower].pixels;
        }
        // Built first, because the assignment below shortens the span.
        Box const upper(cells.subspan(lower));
        *this = Box(cells.first(lower));
        return upper;
    }

    std::span<Cluster> cells;
    Cluster total;
    std::uint64_t spread = 0;
    std::size_t widestChannel = 0;
};

// The boxes are views into the one vector of cells, which must stay in place while they exist; a
// split only reorders cells within its own box. Stops early, with palette entries left over, once
// no box has a spread.
void choosePalette(CxImage const& source, std::span<RGBQUAD> palette) {
    auto cells = occupiedCells(source);
    std::vector<Box> boxes{Box(cells)};
    while (boxes.size() < palette.size()) {
        auto& widest = *std::ranges::max_element(boxes, {}, &Box::spread);
        if (widest.spread == 0) break;
        boxes.push_back(widest.splitOff());
    }
    std::ranges::transform(boxes, palette.begin(), [](Box const& box) {
        return quadOf({box.total.mean(0), box.total.mean(1), box.total.mean(2)});
    });
}

void diffuse(CxImage const& source, CxImage& target) {
    // Saves palette searches: the first colour that falls into a cell decides the entry for all
    // later ones there.
    std::vector<std::int16_t> nearestOfCell(kCells, CxImage::kNoIndex);
    // The errors that this row and the next have received, in shares, with one spare pixel at either end.
    std::vector<Color> errors(source.GetWidth() + 2), nextErrors(errors.size());
    for (std::uint32_t y = 0; y < source.GetHeight(); ++y) {
        auto const from = source.GetRow(y);
        auto const to = target.GetRow(y);
        for (std::uint32_t x = 0; x < source.GetWidth(); ++x) {
            auto wanted = colorAt(from, x);
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                // Shares are divided only here, after they have been summed, so that fractions
                // from several neighbours add up. The clamp keeps the colour within the range that
                // cellOf needs.
                wanted[channel] = std::clamp(wanted[channel] + errors[x + 1][channel] / kErrorShares, 0, kFullLevel);
            }
            auto& nearest = nearestOfCell[cellOf(wanted)];
            if (nearest == CxImage::kNoIndex) nearest = target.GetNearestIndex(quadOf(wanted));
            to[x] = nearest;

            auto const entry = target.GetPalette()[nearest];
            Color const shown{entry.rgbBlue, entry.rgbGreen, entry.rgbRed};
            for (std::size_t channel = 0; channel < kChannels; ++channel) {
                // An error of 16 leaves 112 shares to the right and 48, 80 and 16 below, worth 7,
                // 3, 5 and 1 levels. Slot x + 1 belongs to pixel x, so x + 2 is its right
                // neighbour and slot x the left one.
                int const error = wanted[channel] - shown[channel];
                errors[x + 2][channel] += 7 * error;
                nextErrors[x][channel] += 3 * error;
                nextErrors[x + 1][channel] += 5 * error;
                nextErrors[x + 2][channel] += error;
            }
        }
        errors.swap(nextErrors);
        std::ranges::fill(nextErrors, Color{});
    }
}

}  // namespace

// Paints a separate image and takes over its data only at the end, so a failure leaves this one as
// it was. Other depths are not converted; the result then tells whether the image is valid.
bool CxImage::ReduceTo8Bpp() noexcept {
    if (GetBpp() != 24) return IsValid();
    CxImage reduced(GetWidth(), GetHeight(), 8);
    // Allocations in here can throw while the function is noexcept, so this runs only through
    // attempt.
    auto const paint = [&] {
        if (copyExactly(*this, reduced)) return;
        choosePalette(*this, reduced.GetPalette());
        diffuse(*this, reduced);
    };
    if (!reduced.IsValid() || !attempt(paint)) return false;
    reduced.SetXDPI(GetXDPI());
    reduced.SetYDPI(GetYDPI());
    // Has to come before the next line, after which data_ no longer holds the old alpha.
    reduced.data_->alpha = std::move(data_->alpha);
    data_ = std::move(reduced.data_);
    return true;
}
