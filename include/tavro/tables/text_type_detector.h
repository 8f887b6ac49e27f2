#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tavro/tables/numeric_delimiters.h"
#include "tavro/tables/table_traverser.h"
#include "tavro/tables/text_type.h"
#include "tavro/tpal/parse.h"

/// Types every table cell of a document for a spreadsheet. One text often cannot say whether "1,234" is above a
/// thousand or which part of "01/02/2020" is the day, so the document is read as a whole, in three passes:
///
///     CTextTypeDetector detector;  // one for each document
///     detector.DetermineTextType(model);
///     detector.ConsolidateTypes(model);
///     detector.ApplyTypesToCells(model);
///
/// Afterwards the text type of each number, date and time holds its value and format. A number that contradicts the
/// rest of the document has become general text, for which the cell's `GetText` is the thing to show, not its value.
/// Dates are left without a format until some date fixes their order: "2020-01-31" does, "2020-01-02" does not.
///
/// The passes need an active transaction, and let exceptions of the object database through.
class TAVRO_API CTextTypeDetector {
public:
    /// What the second pass gathers and the third decides.
    struct CellTypeDetectionData : CTavroTableTraverser::OperationData {
        static constexpr std::int32_t kUnknownPosition = -1;

        /// The date order chosen, such as "DMY".
        std::u16string order;
        std::u16string dateFormat;
        std::u16string timeFormat;
        std::u16string dateTimeFormat;
        /// Dates with and without a time.
        std::int32_t dateCount = 0;
        std::int32_t timeCount = 0;
        /// The part, 0 to 2, that some date showed to be the day, the month and the year.
        std::int32_t dayPosition = kUnknownPosition;
        std::int32_t monthPosition = kUnknownPosition;
        std::int32_t yearPosition = kUnknownPosition;
        /// Two dates were certain of different positions.
        bool orderConflict = false;
        /// How many dates allow each order.
        std::map<std::u16string, std::int32_t> orderCounts;
        /// Every date wrote the part with more than one character.
        std::array<bool, 3> wideColumns = {true, true, true};
        bool fourDigitYear = false;
        bool shortMonthName = false;
        bool longMonthName = false;
        /// That of the last date.
        char16_t dateDelimiter = 0;
        std::int32_t pivotYear = tpal_GetPivotYear();
        std::uint16_t dateFractionDigits = 0;
        bool twoDigitHour = false;
        std::uint16_t timeFractionDigits = 0;

        /// The ways of writing numbers that the document shows.
        std::vector<NumericDelimiters> delimiterCandidates;
        /// Whether `tableDelimiters` can be used.
        NumericDelimiterOutcome delimiterOutcome = NumericDelimiterOutcome::Clash;
        NumericDelimiters tableDelimiters;
        NumericDelimiters userDelimiters;
        /// The detector's setting at the time of the second pass.
        bool autoDetect = false;
    };

    /// Whether the document's own numbers decide its delimiters; on at first. Set it before `ConsolidateTypes`.
    void AutoDetectNumericDelimiters(bool detect) { autoDetect_ = detect; }
    /// The delimiters to use when the document does not decide them, or may not; 0 for none. Without any, an
    /// undecided "1,234" becomes general text and an undecided "1.234" has three decimals.
    void UserSpecifiedDelimiters(char16_t decimal, char16_t group) {
        userDecimal_ = decimal;
        userGroup_ = group;
    }

    /// The first pass: gives a type to each cell that has none yet. `root` may also be a section, a table or one cell.
    void DetermineTextType(void const* root);
    /// The second pass: gathers how the cells write numbers, dates and times. Does nothing unless `root` is a model.
    void ConsolidateTypes(void const* root);
    /// The third pass: decides the delimiters and the date order, and writes the values and formats of numbers, dates
    /// and times. Does nothing unless `root` is a model. A date with a day that its month does not have, such as
    /// "29/02/2021" where the days come first, gets no value and no format.
    void ApplyTypesToCells(void const* root);

    /// The type of one text, never null; the caller owns it. General text comes without a value or a colour.
    static CTavroTextType* DetermineTextType(std::u16string const& text, std::uint32_t color);

protected:
    /// Chooses the order, and builds the formats of dates and times.
    static void DetermineDateOrder(CellTypeDetectionData& data);

private:
    struct CellDelimiterDetectionData;
    class DetermineCellTextType;
    class CollectCellTypes;
    class DetermineNumericDelimitersForTable;
    class DetermineNumericDelimitersForColumn;
    class SetColumnTextTypeToGeneral;
    class SetNumberLikeCellTextTypeToGeneral;
    class ApplyToCellTypes;

    void decideDelimiters(void const* root);

    CellTypeDetectionData data_;
    bool autoDetect_ = true;
    char16_t userDecimal_ = 0;
    char16_t userGroup_ = 0;
};
