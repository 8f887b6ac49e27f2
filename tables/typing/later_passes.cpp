// The second and third pass. Their decisions stand in date_conventions.cpp and delimiter_choice.cpp.

#include "tavro/tables/text_type_detector.h"

#include "tables/typing/date_conventions.h"
#include "tables/typing/operations.h"

using namespace tavro::typing;

namespace {

// Null for a cell without a type as well. ApplyToCellTypes casts on the strength of this answer,
// so any type of another class must keep giving null.
CTavroDateTimeTextType const* dateOrTimeIn(CTavroCell const& cell) {
    CTavroTextType const* const type = cell.GetTextType();
    return type && type->IsDateLike() ? tavro::objectCast<CTavroDateTimeTextType>(type) : nullptr;
}

// Folds one number's separators into the first candidate that takes them, so the order of the
// cells matters. Where the only candidate has decimal '.' and group ',', a number with decimal ','
// clashes and starts a second one.
void collectDelimiters(NumericDelimiters const& delimiters, std::vector<NumericDelimiters>& candidates) {
    if (delimiters.Outcome() == NumericDelimiterOutcome::Clash) return;
    for (NumericDelimiters& candidate : candidates) {
        if (candidate.Combine(delimiters) != NumericDelimiterOutcome::Clash) return;
    }
    candidates.push_back(delimiters);
}

// The table's pair goes before the user's only when detection is on and came to Known. The pair is
// set first because GenerateValueAndFormat rewrites the value by it. If it clashes with the
// number's own separators, the number becomes General and no value is generated.
void applyDelimiters(DetectionData const& data, CTavroNumericTextType& number) {
    bool const decided = data.autoDetect && data.delimiterOutcome == NumericDelimiterOutcome::Known;
    if (number.SetNumericDelimitersCheckClash(decided ? data.tableDelimiters : data.userDelimiters)) {
        number.GenerateValueAndFormat();
    }
}

bool isModel(TavroRef root) {
    if (!root) return false;
    auto const opened = tavro::openForRead(root);
    return opened && opened->IsTypeOf(CTavroObjType::ConverterModel);
}

}  // namespace

class CTextTypeDetector::CollectCellTypes final : public OperationOn<CTavroCell const, DetectionData> {
    void visit(CTavroCell const& cell, DetectionData* data) override {
        // Dates and times are gathered even without automatic detection, numbers only with it.
        if (auto const* dateOrTime = dateOrTimeIn(cell)) {
            collectDateOrTime(*dateOrTime, *data);
        } else if (auto const* number = data->autoDetect ? numberIn(cell) : nullptr) {
            collectDelimiters(number->GetNumericDelimiters(), data->delimiterCandidates);
        }
    }
};

class CTextTypeDetector::ApplyToCellTypes final : public OperationOn<CTavroCell, DetectionData> {
    void visit(CTavroCell& cell, DetectionData* data) override {
        if (numberIn(cell)) {
            applyDelimiters(*data, static_cast<CTavroNumericTextType&>(*cell.GetTextType()));
        } else if (dateOrTimeIn(cell)) {
            applyDateOrTime(*data, static_cast<CTavroDateTimeTextType&>(*cell.GetTextType()));
        }
    }
};

// Has to run before ApplyTypesToCells, which goes by the autoDetect copied here and not by the
// detector's current setting.
void CTextTypeDetector::ConsolidateTypes(void const* root) {
    data_.autoDetect = autoDetect_;
    if (isModel(root)) CollectCellTypes().traverse(root, &data_);
}

void CTextTypeDetector::ApplyTypesToCells(void const* root) {
    if (!isModel(root)) return;
    // The decisions come before the walk, since each visit applies what data_ holds by then.
    if (data_.autoDetect) decideDelimiters(root);
    data_.userDelimiters = {.decimal = userDecimal_, .group = userGroup_};
    DetermineDateOrder(data_);
    ApplyToCellTypes().traverse(root, &data_);
}
