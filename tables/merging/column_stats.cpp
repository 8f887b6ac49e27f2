// The dominant values of one column.
#include <algorithm>
#include <optional>

#include "tables/grid/grid.h"
#include "tavro/tables/table_columns.h"

using namespace tavro;
using grid::percentOf;
using Column = CTavroTableColumns::CColumnStats;
using Type = TavroTextType;

namespace {

template <class Value>
using Counts = CTavroTableColumns::Counts<Value>;

constexpr double kWholeShare = 100.0;
// In percent; a share of exactly half is enough, since the getters compare with >=.
constexpr double kLeastDominantShare = 50.0;

template <class Value>
std::uint64_t totalOf(Counts<Value> const& counts) {
    std::uint64_t total = 0;
    for (auto const& [value, count] : counts) total += count;
    return total;
}

// Looks up with find, so that asking for a missing value answers 0 without adding an entry.
template <class Value>
std::uint64_t countOf(Counts<Value> const& counts, Value value) {
    auto const found = counts.find(value);
    return found == counts.end() ? 0 : found->second;
}

/// The smallest of the most frequent values, with its count. There must be one.
template <class Value>
auto const& mostFrequent(Counts<Value> const& counts) {
    // max_element keeps the first of equal entries, which settles ties.
    return *std::ranges::max_element(counts, {}, [](auto const& entry) { return entry.second; });
}

/// What a column says about one attribute of its cells.
template <class Value>
struct Summary {
    // The one value found in the column, or the type's "none" value when there are several.
    Value uniform;
    Value dominant;
    // In percent of the counted cells. It stays 0 where no dominant value is worked out, and the
    // getters then answer "none".
    double share = 0.0;
};

/// The type that shares a column of codes with `dominant`, since some codes look like numbers.
std::optional<Type> partnerAmongCodes(Counts<Type> const& counts, Type dominant) {
    // The partner need not occur in the column; countOf then adds 0 for it.
    if (isAnyOf(dominant, kNumberLikeTypes)) return Type::AlphaNumeric;
    if (dominant != Type::AlphaNumeric) return std::nullopt;
    // Only the first of these that occurs is merged, in this order.
    for (Type const partner : {Type::Number, Type::Currency, Type::Percentage}) {
        if (counts.contains(partner)) return partner;
    }
    return std::nullopt;
}

Summary<Type> summariseTypes(Counts<Type> const& counts) {
    if (counts.empty()) return {};
    if (counts.size() == 1) return {counts.begin()->first, counts.begin()->first, kWholeShare};

    // Undetermined and empty cells cannot win, but they stay in `counts` and so still weigh in the
    // total.
    Counts<Type> candidates = counts;
    candidates.erase(Type::Undetermined);
    candidates.erase(Type::Empty);
    if (candidates.size() < 2) {
        // One real type beside empty or undetermined cells counts as uniform: 7 Number and 3 Empty
        // give a uniform Number, with the dominant type left Undetermined at share 0.
        return {candidates.empty() ? Type::Empty : candidates.begin()->first, Type::Undetermined};
    }

    // Pairs compare by count first, then by the flag, so at four cells each (4, true) beats (4,
    // false).
    auto const textLikeWinsTies = [](auto const& entry) {
        return std::pair(entry.second, isAnyOf(entry.first, kTextLikeTypes));
    };
    auto const [dominant, count] = *std::ranges::max_element(candidates, {}, textLikeWinsTies);
    // Empty cells are credited to whichever type is being measured.
    auto const shareWithEmptyCells = [&](std::uint64_t cells) {
        return percentOf(cells + countOf(counts, Type::Empty), totalOf(counts));
    };
    double const share = shareWithEmptyCells(count);
    // Merging is tried only when the dominant type falls short by itself. With 4 AlphaNumeric, 3
    // Number and 3 EmailAddress cells, AlphaNumeric has 40 percent; adding Number makes 70, so the
    // column counts as AlphaNumeric.
    if (auto const partner = partnerAmongCodes(counts, dominant); partner && share < kLeastDominantShare) {
        double const mergedShare = shareWithEmptyCells(count + countOf(counts, *partner));
        if (mergedShare >= kLeastDominantShare) return {Type::Undetermined, Type::AlphaNumeric, mergedShare};
    }
    return {Type::Undetermined, dominant, share};
}

/// Cells without a colour count with the most frequent colour among `candidates`.
Summary<std::uint32_t> dominantColor(Counts<std::uint32_t> const& candidates, Counts<std::uint32_t> const& counts) {
    auto const [color, count] = mostFrequent(candidates);
    // When "no colour" itself wins, its cells are already in `count` and must not be added twice.
    // With 5 red, 2 blue and 3 colourless cells, red gets 80 percent.
    std::uint64_t const colorless = color == kNoColor ? 0 : countOf(counts, kNoColor);
    return {kNoColor, color, percentOf(count + colorless, totalOf(counts))};
}

Summary<std::uint32_t> summariseFillColors(Counts<std::uint32_t> const& counts) {
    if (counts.empty()) return {kNoColor, kNoColor};
    if (counts.size() == 1) return {counts.begin()->first, counts.begin()->first, kWholeShare};
    return dominantColor(counts, counts);
}

/// Unlike a missing fill, a missing text colour is no rival of the real ones.
Summary<std::uint32_t> summariseTextColors(Counts<std::uint32_t> const& counts) {
    if (counts.size() < 2) return summariseFillColors(counts);
    Counts<std::uint32_t> realColors = counts;
    realColors.erase(kNoColor);
    // One real colour is uniform however few cells have it: 1 red among 9 colourless cells gives
    // red. The list cannot be empty here, since `counts` had at least two entries.
    if (realColors.size() == 1) return {realColors.begin()->first, kNoColor};
    return dominantColor(realColors, counts);
}

template <class Value>
void store(Summary<Value> const& summary, Value& uniform, Value& dominant, double& share) {
    uniform = summary.uniform;
    dominant = summary.dominant;
    share = summary.share;
}

}  // namespace

TavroTextType Column::GetDominantTextType() const {
    return dominantTypeShare >= kLeastDominantShare ? dominantType : Type::Undetermined;
}

std::uint32_t Column::GetDominantTextColor() const {
    return dominantTextColorShare >= kLeastDominantShare ? dominantTextColor : kNoColor;
}

std::uint32_t Column::GetDominantFillColor() const {
    return dominantFillColorShare >= kLeastDominantShare ? dominantFillColor : kNoColor;
}

// The reference may lead into this column, so it must not outlive it.
NumericDelimiters const& Column::GetDominantDelimiters() const {
    return dominantDelimitersShare >= kLeastDominantShare ? dominantDelimiters : NumericDelimiters::NoDelimiters;
}

double Column::GetTextTypePercentage(std::uint32_t mask) const {
    return GetTextTypePercentage(mask, totalOf(typeCounts));
}

// `rows` may exceed the number of counted cells, in which case the shares of all types add up to
// less than 100. With no rows the answer is 0 and nothing is divided.
double Column::GetTextTypePercentage(std::uint32_t mask, std::uint64_t rows) const {
    double share = 0.0;
    for (auto const& [type, count] : typeCounts) {
        if (rows > 0 && isAnyOf(type, mask)) share += percentOf(count, rows);
    }
    return share;
}

void Column::AddDelimiters(NumericDelimiters const& delimiters) {
    IncrementDelimitersCount(delimiterCounts, delimiters);
}

// AddDelimiters only counts, so this has to run after the last of them for the dominant values to
// be current.
void Column::UpdateDominantDelimiters() {
    FindDominantDelimiters(delimiterCounts, dominantDelimiters, dominantDelimitersShare);
    // Set only when a single kind was counted; otherwise commonDelimiters keeps the value it had.
    if (dominantDelimitersShare == kWholeShare) commonDelimiters = dominantDelimiters;
}

// Works everything out anew from the counts, so it must be called again after they change.
void Column::UpdateDominantValues() {
    store(summariseTypes(typeCounts), uniformType, dominantType, dominantTypeShare);
    store(summariseTextColors(textColorCounts), uniformTextColor, dominantTextColor, dominantTextColorShare);
    store(summariseFillColors(fillColorCounts), uniformFillColor, dominantFillColor, dominantFillColorShare);
}

void CTavroTableColumns::IncrementDelimitersCount(DelimiterCounts& counts, NumericDelimiters const& delimiters) {
    ++counts[delimiters];
}

bool CTavroTableColumns::FindDominantDelimiters(DelimiterCounts const& counts, NumericDelimiters& dominant,
                                                double& share) {
    // Both outputs are reset first, so a false answer leaves no earlier result in them. The early
    // return also keeps mostFrequent from an empty map.
    dominant.Clear();
    share = 0.0;
    if (counts.empty()) return false;
    auto const& [delimiters, count] = mostFrequent(counts);
    dominant = delimiters;
    share = percentOf(count, totalOf(counts));
    return true;
}
