/*
 * Decides whether a text is a date and which orders of day, month and year it allows.
 * `DateReader::read` splits the text into three parts, turns each into a number, collects for each
 * role the parts that could fill it, and finally tests the known shapes against those roles. The
 * steps share the position of the year and of the month name, which later steps rely on, so their
 * order matters. A failure at any step rejects the text as a whole.
 */
#include "tables/typing/date_reading.h"

#include <bit>

#include "tables/typing/characters.h"
#include "tavro/tpal/parse.h"

namespace tavro::typing {
namespace {

constexpr int kParts = 3;
constexpr int kMiddle = 1;
constexpr int kUnknown = -1;
constexpr std::int32_t kLastMonth = 12;
constexpr std::int32_t kLastDay = 31;
constexpr std::size_t kFullYearLength = 4;

/// Where day, month and year stand.
struct Shape {
    int day, month, year;
};
/// The only shapes of a date, in the order in which they are listed: by the month's position, then the day's.
constexpr Shape kShapes[] = {{1, 0, 2}, {0, 1, 2}, {2, 1, 0}};

/// In any year, so February has 29 days.
constexpr std::int32_t longestMonthLength(std::int32_t month) {
    constexpr std::int32_t kLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1];
}

/// Which parts could be the day, or the month, or the year.
class Role {
public:
    void allow(int part) { candidates_ |= 1u << part; }
    void exclude(int part) { excluded_ |= 1u << part; }

    // An exclusion outweighs a candidate, whichever was recorded first.
    bool fits(int part) const { return ((candidates_ & ~excluded_) & (1u << part)) != 0; }
    bool isNarrowedToOne() const { return std::has_single_bit(candidates_) || std::popcount(excluded_) == 2; }
    // With no candidates `countr_zero` gives the full bit width, which is not the middle either.
    bool firstCandidateIsMiddle() const { return std::countr_zero(candidates_) == kMiddle; }

private:
    unsigned candidates_ = 0;
    unsigned excluded_ = 0;
};

struct Certainty {
    bool day, month, year;
};

class DateReader {
public:
    // Fills the caller's reading in place, and a failed `read` can leave it half filled. The
    // counters and roles are never reset, so each text needs a new reader.
    explicit DateReader(DateReading& date) : date_(date) {}

    bool read(std::u16string_view text) {
        if (!split(text)) return false;
        // All parts are read before any role is judged, so that a year or month name at the end is
        // known from the start: in "5-6-2020" the 5 is then no candidate for the year.
        for (int part = 0; part < kParts; ++part) {
            if (!readPart(part)) return false;
        }
        // What a part rules out depends on what the parts before it have shown about the year.
        for (int part = 0; part < kParts; ++part) {
            if (!findRoles(part)) return false;
            excludeRoles(part);
        }
        listOrders();
        // Parts can be fine one by one and still fit no shape, as in "30-2-2020".
        return !date_.orders.empty();
    }

private:
    /// A date is three runs of letters and digits around two equal separators.
    bool split(std::u16string_view text) {
        // "1/2/3" has the fewest digits allowed and "31/12/2020" the most; letters are not
        // counted.
        constexpr std::size_t kLeastDigits = 3, kMostDigits = 8;
        int part = 0;
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            char16_t const character = text[at];
            if (IsDigit0to9(character)) {
                ++digits_;
            } else if (character == u' ' || character == u'-' || character == u'/' || character == u'.') {
                // Refuses an empty part, a third separator, and a second separator that differs
                // from the first.
                if (at == start || part == kParts - 1 || (part > 0 && character != date_.separator)) return false;
                date_.separator = character;
                date_.parts[part++].text = text.substr(start, at - start);
                start = at + 1;
            } else if (!isLetter(character)) {
                return false;
            }
        }
        date_.parts[part].text = text.substr(start);
        return part == kParts - 1 && start < text.size() && digits_ >= kLeastDigits && digits_ <= kMostDigits;
    }

    // Relies on `split` for a text that is not empty. Numbers may have one, two or four digits,
    // and four digits are always the year, which cannot stand in the middle.
    bool readPart(int part) {
        auto& [text, value] = date_.parts[part];
        if (isLetter(text.front())) return readMonthName(part);
        if (text.size() > 2 && text.size() != kFullYearLength) return false;
        // This also turns away four digits such as "0012", since only a part of exactly two digits
        // can be year zero.
        if (text.starts_with(u"00") && !takeAsYearZero(part)) return false;
        if (!tpal_Integer_TryParse(text, &value)) return false;
        if (text.size() != kFullYearLength) return true;
        date_.fourDigitYear = true;
        yearAt_ = part;
        return part != kMiddle;
    }

    bool readMonthName(int part) {
        bool abbreviated = false;
        auto& [text, value] = date_.parts[part];
        // A second month name makes the text no date.
        if (monthNameAt_ != kUnknown || !tpal_Month_TryParse(text, &value, &abbreviated)) return false;
        (abbreviated ? date_.shortMonthName : date_.longMonthName) = true;
        monthNameAt_ = part;
        return true;
    }

    /// "00" can only be the two-digit year of a short date.
    bool takeAsYearZero(int part) {
        constexpr std::size_t kMostDigitsOfAShortDate = 6;
        // "01/02/00" has six digits and passes, while "00/01/2020" has seven and fails.
        if (digits_ > kMostDigitsOfAShortDate || date_.parts[part].text.size() != 2) return false;
        if (part == kMiddle || yearAt_ != kUnknown) return false;
        yearAt_ = part;
        return true;
    }

    bool findRoles(int part) {
        auto const& [text, value] = date_.parts[part];
        // Zero can be neither day nor month. A single "0" gets through only while no other part is
        // known to be the year.
        if (value == 0) {
            year_.allow(part);
            return yearAt_ == kUnknown || text == u"00";
        }
        if (yearAt_ != part) {
            // Once a month is named, numbers are no longer candidates for the month, and the named
            // part is none for the day.
            if (value <= kLastMonth && (monthNameAt_ == kUnknown || monthNameAt_ == part)) month_.allow(part);
            if (value <= kLastDay && monthNameAt_ != part) day_.allow(part);
        }
        return part == kMiddle || findYearRole(part);
    }

    bool findYearRole(int part) {
        constexpr std::int32_t kEarliestFullYear = 1700;
        auto const& [text, value] = date_.parts[part];
        bool const mayBeYear = !yearIsElsewhere(part);
        bool const isFullYear = text.size() == kFullYearLength && part != monthNameAt_;  // not "June"
        if (isFullYear && (!mayBeYear || value < kEarliestFullYear)) return false;
        // "1 Jan 5" and the heading number "1.2.3" have no year of one digit.
        if (text.size() == 1 && (monthNameAt_ != kUnknown || date_.separator == u'.')) return true;
        // With the year in another part, this one has to serve as day or month, so it may not
        // exceed 31.
        if (!mayBeYear) return value <= kLastDay;
        year_.allow(part);
        // A number such as 45 can only be the year, and fixing it here affects how the parts after
        // it are judged.
        if (value > kLastDay) yearAt_ = part;
        return true;
    }

    // Must follow `findRoles` for the same part, which may just have fixed the year there. A 25 is
    // ruled out as month, a 45 as month and day.
    void excludeRoles(int part) {
        std::int32_t const value = date_.parts[part].value;
        if (value > kLastMonth || yearAt_ == part) month_.exclude(part);
        if (value > kLastDay || yearAt_ == part) day_.exclude(part);
        if (part == kMiddle || yearIsElsewhere(part)) year_.exclude(part);
    }

    bool yearIsElsewhere(int part) const { return yearAt_ != kUnknown && yearAt_ != part; }

    // In "25/12/2020" the month is certain because parts 0 and 2 are excluded, and the year
    // because of its four digits; two certain parts make all three certain.
    Certainty certainty() const {
        bool const day = day_.isNarrowedToOne();
        bool const month = month_.isNarrowedToOne() || monthNameAt_ != kUnknown;
        bool const year = year_.isNarrowedToOne() || yearAt_ != kUnknown;
        // A day or month at either end leaves a single shape, and any two parts give away the third.
        bool const atOneEnd = (month && !month_.firstCandidateIsMiddle()) || (day && !day_.firstCandidateIsMiddle());
        if (atOneEnd || day + month + year >= 2) return {true, true, true};
        return {day, month, year};
    }

    // "5/6/2020" gives "mdY" and "dmY", with only the year certain, while "25/12/2020" gives just
    // "DMY". Each shape adds at most one order, so the three places in `orders` suffice.
    void listOrders() {
        Certainty const certain = certainty();
        for (auto const [day, month, year] : kShapes) {
            if (!day_.fits(day) || !month_.fits(month) || !year_.fits(year)) continue;
            // A part that fits as month has a value from 1 to 12, which keeps the table lookup in
            // range.
            if (date_.parts[day].value > longestMonthLength(date_.parts[month].value)) continue;
            DateOrder& order = date_.orders.emplace_back();
            order[day] = certain.day ? u'D' : u'd';
            order[month] = certain.month ? u'M' : u'm';
            order[year] = certain.year ? u'Y' : u'y';
        }
    }

    DateReading& date_;
    std::size_t digits_ = 0;
    // Set by four digits, by "00" or by a number above 31; until then the year is open.
    int yearAt_ = kUnknown;
    int monthNameAt_ = kUnknown;
    Role day_, month_, year_;
};

}  // namespace

std::optional<DateReading> readDate(std::u16string_view text) {
    DateReading date;
    if (!DateReader(date).read(text)) return std::nullopt;
    return date;
}

}  // namespace tavro::typing
