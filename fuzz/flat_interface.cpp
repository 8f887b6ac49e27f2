// The flat interface with arbitrary references, collection numbers, member names and indexes, over a document that
// holds every kind of object. The references are those that earlier calls gave, null, a stale one, and made-up
// numbers; the names are every documented one and arbitrary texts.
//
// Checks that each call answers success or failure only, that a failure clears the outputs, and that a text ends with a
// zero where its length says.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "support/every_kind.h"
#include "tavro/app/flat.h"
#include "tavro/pixmill/image.h"

namespace tavro::fuzz {
namespace {

// name() picks from this table with one byte: the 90 names take the bytes 0 to 179, two bytes for
// each name. It must stay below 128 names, or no byte is left for arbitrary texts. A name added or
// moved changes what a stored input means.
constexpr char16_t const* kNames[] = {
    u"FontSize",
    u"TextScale",
    u"CharSpacing",
    u"WordSpacing",
    u"TextRise",
    u"TextColor",
    u"HighlightColor",
    u"UnderlineColor",
    u"UnderlinedEffect",
    u"Italic",
    u"SmallCaps",
    u"FontWeight",
    u"RightToLeft",
    u"StrikeThrough",
    u"CharacterPosition",
    u"IsPageNumberField",
    u"HasLinkID",
    u"LinkID",
    u"Font",
    u"BeforeSpacing",
    u"AfterSpacing",
    u"LineSpacing",
    u"LeftIndent",
    u"FirstLineIndent",
    u"RightIndent",
    u"LineSpacingType",
    u"Alignment",
    u"OutlineLevel",
    u"BasedOn",
    u"HyperLink",
    u"InlineShape",
    u"BookmarkStart",
    u"BookmarkEnd",
    u"Text",
    u"PageBorderWeight",
    u"LeftBorderMargin",
    u"TopBorderMargin",
    u"RightBorderMargin",
    u"BottomBorderMargin",
    u"SectionBreak",
    u"IsSoftPageBreak",
    u"PageWidth",
    u"PageHeight",
    u"LeftMargin",
    u"RightMargin",
    u"TopMargin",
    u"BottomMargin",
    u"OriginalPageNumber",
    u"PageBorderColor",
    u"PageBackgroundColor",
    u"SlideLayout",
    u"HeaderFooterPatternType",
    u"TextDirection",
    u"ColumnsNumber",
    u"ColumnWidth",
    u"ColumnSpace",
    u"XScale",
    u"YScale",
    u"Rotation",
    u"Skew",
    u"XOffset",
    u"YOffset",
    u"LineWeight",
    u"Width",
    u"Height",
    u"LineStyle",
    u"LineType",
    u"LineColor",
    u"WrappingType",
    u"HorizontalAlignment",
    u"HorizontalAnchoring",
    u"VerticalAlignment",
    u"VerticalAnchoring",
    u"Fill",
    u"IsAnnotation",
    u"CellsGap",
    u"RowCount",
    u"ColumnCount",
    u"TextType",
    u"CellVerticalAlignment",
    u"Value",
    u"Format",
    u"Offset",
    u"PageNumberStartValue",
    u"PageNumberFormat",
    u"IsHidden",
    u"PageNumber",
    u"Name",
    u"Bookmark",
    u"Url",
};
constexpr std::uint32_t kFailure = TavroFlatFailure;
constexpr std::size_t kMaxReferences = 512;

bool answered(std::uint32_t status) { return status == TavroFlatSuccess || status == kFailure; }

/// A document of every kind, made once and kept for all inputs, which only read it.
struct Sample {
    // The transaction covers the building alone and ends with the constructor; each input starts
    // its own.
    Sample() {
        auto const transaction = vaultbase::transactions::ForwardOnlyTransaction::StartTransaction();
        check(document.NewDocument(), "a new document opens");
        test::addEveryKind(document);
        stale = test::staleReference();
    }
    CTavroDoc document;
    TavroRef stale = nullptr;
};

// Makes calls one after another and feeds the references they return into later calls, so that an
// input can walk from a collection to its items and on to their members. Each input gets a new
// one, so what earlier inputs found does not carry over.
class Caller {
public:
    Caller(Sample& sample, Input& input) : sample_(sample), input_(input) {
        // Two entries from the start, so the remainder in reference() never divides by zero. Null
        // stays at 0, which is the choice that an exhausted input gives.
        references_ = {nullptr, sample.stale};
        // The collection numbers must run from the first to the last without a gap, since a
        // refusal here ends the run.
        for (int collection = TavroFlatFonts; collection <= TavroFlatParagraphStyles; ++collection) {
            TavroRef found = nullptr;
            check(TavroModelGetCollection(&sample.document, collection, &found) == TavroFlatSuccess,
                  "every collection is there");
            remember(found);
        }
    }

    void call() {
        // Reference and index are drawn before the operation, even for those that ignore them. If
        // the input runs out first, they become null and -1, and the operation becomes case 0.
        TavroRef const object = reference();
        int const index = this->index();
        // Takes two bytes, the low one first: 0x10 and then 0x01 make 272, and 272 % 15 gives case
        // 2. The value 14 goes to the default.
        switch (input_.below(15)) {
            case 0: {
                // The output starts at an address that means nothing, so that a call which returns
                // without writing it can be told from one that gave null.
                TavroRef collection = sentinel();
                CTavroDocBase* const document = input_.flag() ? &sample_.document : nullptr;
                std::uint32_t const status = TavroModelGetCollection(document, index, &collection);
                checkReference(status, collection);
                break;
            }
            case 1: {
                std::uint32_t size = 7;
                checkNumber(TavroCollectionGetSize(object, &size), size);
                break;
            }
            case 2: {
                TavroRef child = sentinel();
                checkReference(TavroCollectionGetItem(object, index, &child), child);
                break;
            }
            case 3: {
                std::uint32_t value = 7;
                checkNumber(input_.flag() ? TavroObjectGetID(object, &value) : TavroObjectGetType(object, &value),
                            value);
                break;
            }
            case 4: {
                std::uint32_t size = 7;
                checkNumber(TavroParagraphSize(object, &size), size);
                break;
            }
            case 5: {
                TavroRef cell = sentinel();
                // An index of -1 becomes 4294967295 here. The column is a second draw, and needs
                // `this->` because the local `index` hides the method.
                std::uint32_t const row = static_cast<std::uint32_t>(index);
                checkReference(TavroTableGetCellMember(object, row, static_cast<std::uint32_t>(this->index()), &cell),
                               cell);
                break;
            }
            case 6: {
                TavroRef content = sentinel();
                checkReference(TavroTextBoxCollection(object, &content), content);
                break;
            }
            case 7: {
                // Not null and never followed, so a refusal that leaves the pointer untouched
                // fails the check below.
                auto* image = reinterpret_cast<CxImage*>(&marker_);
                std::uint32_t const status = TavroImageGetCxImage(object, &image);
                check(answered(status), "an image is given or refused");
                check(status == TavroFlatSuccess ? image != nullptr : image == nullptr, "a refusal clears the image");
                // An image that was given belongs to the caller. After a refusal this deletes
                // null, which does nothing.
                delete (status == TavroFlatSuccess ? image : nullptr);
                break;
            }
            case 8: {
                double value = 7;
                std::uint32_t const status = TavroObjectGetDoubleMember(object, name(), index, &value);
                check(answered(status) && (status == TavroFlatSuccess || value == 0), "a double is given or cleared");
                break;
            }
            case 9: {
                std::uint32_t value = 7;
                checkNumber(TavroObjectGetIntegralMember(object, name(), index, &value), value);
                break;
            }
            case 10: {
                TavroRef value = sentinel();
                CTavroDocBase* const document = input_.flag() ? &sample_.document : nullptr;
                checkReference(TavroObjectGetReferenceMember(document, object, name(), index, &value), value);
                break;
            }
            case 11: {
                TavroRef found = sentinel();
                void* const document = input_.flag() ? &sample_.document : nullptr;
                checkReference(input_.flag() ? TavroDefaultParagraphStyle(document, &found)
                                             : TavroDefaultSection(document, &found),
                               found);
                break;
            }
            case 12: {
                unsigned size = 7;
                checkNumber(TavroDocObjectCollectionGetSize(object, &size), size);
                // The item is asked for whatever the size call answered, so refused objects and
                // indexes past the end reach this call too.
                TavroRef child = sentinel();
                checkReference(TavroDocObjectCollectionGetItem(object, static_cast<unsigned>(index), &child), child);
                break;
            }
            case 13: {
                // Here a refusal must leave the length and the tag as they were, so both have to
                // stay 7 instead of becoming 0.
                unsigned length = 7;
                unsigned tag = 7;
                char16_t const* text = u"x";
                void* const document = input_.flag() ? &sample_.document : nullptr;
                std::uint32_t const status = TavroModelGetLanguage(document, input_.byte() == 0, &length, &tag, &text);
                check(answered(status), "a language is given or refused");
                if (status == kFailure) check(length == 7 && tag == 7, "a refusal leaves the outputs");
                if (status == TavroFlatSuccess) check(text && text[length] == 0, "a language ends with a zero");
                break;
            }
            default: {
                // A failure must replace the 7 in the length by 0 and the text by null, while the
                // tag must be UTF-16 after a failure too. A success may still give a null text,
                // but then with the length 0.
                std::uint32_t length = 7;
                std::uint32_t tag = 7;
                char16_t const* text = u"x";
                std::uint32_t const status = TavroObjectGetStringMember(object, name(), index, &length, &tag, &text);
                check(answered(status) && tag == TavroFlatUtf16, "a text is tagged");
                if (status == kFailure) check(length == 0 && text == nullptr, "a refused text is cleared");
                if (text) check(text[length] == 0, "a text ends with a zero where its length says");
                if (!text) check(length == 0, "no text has no length");
                break;
            }
        }
    }

private:
    /// An address that no output may keep.
    static TavroRef sentinel() { return &marker_; }

    TavroRef reference() {
        // The bytes from 0xF0 on take eight more as a made-up reference, the most significant
        // first. Lower ones choose from the list: with 12 references, 27 gives entry 3.
        std::uint8_t const choice = input_.byte();
        if (choice >= 0xF0) {
            std::uintptr_t made = 0;
            for (int each = 0; each < 8; ++each) made = made << 8 | input_.byte();
            return std::bit_cast<TavroRef>(made);
        }
        return references_[choice % references_.size()];
    }

    int index() {
        // Below 0xF0 the result lies from -1 to 14: 0 gives -1, and 31 gives 14. From 0xF0 on,
        // four more bytes make an arbitrary int, four times 0xFF being -1.
        std::uint8_t const choice = input_.byte();
        if (choice < 0xF0) return choice % 16 - 1;
        std::uint32_t made = 0;
        for (int each = 0; each < 4; ++each) made = made << 8 | input_.byte();
        return static_cast<int>(made);
    }

    char16_t const* name() {
        // With 90 names, 95 gives entry 5, `TextColor`; 180 to 254 read a text of at most 32 units
        // that a zero byte ends, and 255 gives null.
        std::uint8_t const choice = input_.byte();
        if (choice == 0xFF) return nullptr;
        if (choice < std::size(kNames) * 2) return kNames[choice % std::size(kNames)];
        // The vector keeps the text alive after the return. A later push_back can move the
        // strings, so the pointer is good until the next name is drawn; each call draws at most
        // one.
        names_.push_back(input_.text('\0', 32));
        return names_.back().c_str();
    }

    void remember(TavroRef found) {
        // Duplicates are dropped, so that a reference which many calls return does not crowd out
        // the others.
        if (found && references_.size() < kMaxReferences &&
            std::ranges::find(references_, found) == references_.end()) {
            references_.push_back(found);
        }
    }

    void checkReference(std::uint32_t status, TavroRef value) {
        check(answered(status), "a reference is given or refused");
        if (status == kFailure) check(value == nullptr, "a refusal clears the reference");
        // Applies to a success as well: an output still at the marker was not written.
        check(value != sentinel(), "the reference is set");
        remember(value);
    }

    static void checkNumber(std::uint32_t status, std::uint32_t value) {
        check(answered(status), "a number is given or refused");
        if (status == kFailure) check(value == 0, "a refusal clears the number");
    }

    static inline char marker_ = 0;
    Sample& sample_;
    Input& input_;
    std::vector<TavroRef> references_;
    std::vector<std::u16string> names_;
};

}  // namespace
}  // namespace tavro::fuzz

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    using namespace tavro::fuzz;
    static Sample sample;
    Input input(data, size);
    auto const transaction = tavro::vaultbase::transactions::ForwardOnlyTransaction::StartTransaction();
    // Each call takes at least one byte while there are any, so the loop below ends.
    Caller caller(sample, input);
    while (!input.empty()) caller.call();
    return 0;
}
