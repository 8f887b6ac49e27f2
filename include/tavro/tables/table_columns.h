#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "tavro/tables/numeric_delimiters.h"
#include "tavro/tables/text_type.h"

class CTavroTable;

/// A summary of a table: what the body cells of each column hold, and which rows are its header. Merging compares two
/// summaries, and cell typing chooses numeric delimiters from them. Later changes of the table do not show in it.
/// All shares are percentages.
class TAVRO_API CTavroTableColumns {
public:
    template <class Value>
    using Counts = std::map<Value, std::uint64_t>;
    using DelimiterCounts = Counts<NumericDelimiters>;

    enum class Kind : std::uint32_t {
        Unbuilt = 0,
        NoRows = 1,
        Irregular = 2,  ///< Some row of the body, or some merged table, has fewer or more columns than the others.
        Regular = 3,
    };

    /// One column. A uniform value is the only one that occurs, empty or colourless cells aside; a dominant value is
    /// the most frequent one.
    struct TAVRO_API CColumnStats {
        /// The dominant values that have at least half of the cells; else undetermined, no colour, no delimiters.
        TavroTextType GetDominantTextType() const;
        std::uint32_t GetDominantTextColor() const;
        std::uint32_t GetDominantFillColor() const;
        NumericDelimiters const& GetDominantDelimiters() const;

        /// The share of the types in `mask` among the counted cells, or among `rows` rows. 0 when there are none.
        double GetTextTypePercentage(std::uint32_t mask) const;
        double GetTextTypePercentage(std::uint32_t mask, std::uint64_t rows) const;

        void AddDelimiters(NumericDelimiters const& delimiters);
        void UpdateDominantDelimiters();
        /// Works out the uniform and dominant type and colours from the counts.
        void UpdateDominantValues();

        Counts<TavroTextType> typeCounts;
        Counts<std::uint32_t> textColorCounts;
        Counts<std::uint32_t> fillColorCounts;
        DelimiterCounts delimiterCounts;
        double width = 0.0;  ///< Points.

        TavroTextType uniformType = TavroTextType::Undetermined;
        /// Stays undetermined for a column of one type with empty cells between.
        TavroTextType dominantType = TavroTextType::Undetermined;
        double dominantTypeShare = 0.0;
        std::uint32_t uniformTextColor = tavro::kNoColor;
        std::uint32_t dominantTextColor = tavro::kNoColor;
        double dominantTextColorShare = 0.0;
        std::uint32_t uniformFillColor = tavro::kNoColor;
        std::uint32_t dominantFillColor = tavro::kNoColor;
        double dominantFillColorShare = 0.0;
        NumericDelimiters commonDelimiters;
        NumericDelimiters dominantDelimiters;
        double dominantDelimitersShare = 0.0;

        /// The column numbers the rows: its last `numberedRows` cells count up to `lastNumber`.
        bool isNumbering = false;
        std::int32_t numberedRows = 0;
        std::uint32_t lastNumber = 0;
    };

    /// One header row.
    struct CRowRecord {
        struct Cell {
            std::u16string text;
            TavroTextType type = TavroTextType::Undetermined;
        };

        std::vector<Cell> cells;
        bool isDataLike = false;  ///< It stands where a header would, but looks like the body.
        std::uint32_t reach = 0;  ///< The largest row span above 1 among the cells that start here, or 0.
    };

    CTavroTableColumns() = default;
    /// Types the cells that are still undetermined. `guide`, which may be null, is the summary of another page of the
    /// same table: where its header repeats in this one, the rows above are passed over as a title.
    CTavroTableColumns(CTavroTable const* table, CTavroTableColumns const* guide);

    /// As many as the widest row has entries.
    std::span<CColumnStats> GetColumns() { return columns_; }
    std::span<CColumnStats const> GetColumns() const { return columns_; }
    std::span<CRowRecord const> GetHeaderRows() const { return headerRows_; }
    Kind GetKind() const { return kind_; }
    /// The row that was compared with the body below it: the first of full width after any title.
    std::uint64_t GetFirstStatisticsRow() const { return firstStatisticsRow_; }
    /// Merged tables do not count.
    std::uint64_t GetRowCount() const { return rowCount_; }
    /// The last of several header rows is one cell of several lines. Such a table merges with no other.
    bool HasMultiLineCaption() const { return multiLineCaption_; }
    /// Whether the header rows are not the table's first rows, because a guide showed those to be a title.
    bool HasSkippedTitle() const { return skippedTitle_; }
    /// The rows at the top that look like a title: those above a header that a guide showed to repeat, or else rows of
    /// one cell and a framed bar. Unless skipped, they are the first header rows, for the header of another page may
    /// repeat them.
    std::uint64_t GetTitleRows() const { return titleRows_; }
    /// Points.
    double GetTotalWidth() const;

    /// Flags the first `count` header rows as data-like.
    void FlagHeaderRowsAsData(std::size_t count);

    /// Adds the type and colour counts of a table that has statistics. The dominant values are then out of date.
    void MergeFrom(CTavroTable const* other);
    bool HasChanged() const { return changed_; }
    /// Brings the dominant types and colours up to date.
    void UpdateStatistics();

    static void IncrementDelimitersCount(DelimiterCounts& counts, NumericDelimiters const& delimiters);
    /// The most frequent delimiters, the smallest of equally frequent ones. False, with none and 0, for no counts.
    static bool FindDominantDelimiters(DelimiterCounts const& counts, NumericDelimiters& dominant, double& share);

private:
    /// The first row, from `start` on, at which the header of `guide` repeats; 0 also when it does not.
    static std::size_t findRepeatedHeader(CTavroTable const& table, std::size_t start, CTavroTableColumns const& guide);

    std::vector<CColumnStats> columns_;
    std::vector<CRowRecord> headerRows_;
    Kind kind_ = Kind::Unbuilt;
    std::uint64_t firstStatisticsRow_ = 0;
    std::uint64_t rowCount_ = 0;
    std::uint64_t titleRows_ = 0;
    bool multiLineCaption_ = false;
    bool changed_ = false;
    bool skippedTitle_ = false;
};
