// The flat interface: plain functions that read a document without its classes. This header is both C11 and C++.
//
// Getting a document. No function here makes, loads or closes a document, or starts a transaction. A host in C or
// another language needs a few lines of C++ for that, which then call it:
//
//     CTavroDocBase* const document = GetAppCore()->NewDocument();  // And LoadDocument: tavro/app/application.h.
//     auto const transaction = tavro::vaultbase::transactions::TransparentTransaction::StartTransaction();
//     read_in_c(document);
//
// Transactions. Every function needs an active transaction on the calling thread, and closes what it opens.
//
// Results. A function clears its outputs and answers `TavroFlatSuccess`, or `TavroFlatFailure` for a null argument, a
// reference that names nothing, an object of the wrong kind, an unknown name or number, or no transaction. When memory
// is out, `std::bad_alloc` passes to the caller.
//
// Lifetimes. A reference is a number, not an address; it holds until its object is removed and names nothing after
// that. Texts are UTF-16, end with a zero, and belong to the library. A paragraph's "Text" is the item's own, and
// holds until the paragraph is changed or removed. Any other text holds until the same function is called again on
// the same thread, or that thread ends.
//
// Threads. One thread at a time may use a document; different documents need no coordination.
//
// Speed. A loop by index over an object's children, or over a paragraph's items, takes about constant time a step. The
// first read of a long paragraph walks all its items, and so does the next after an item or a property has come or
// gone: a loop that makes such edits should use the paragraph's iterators.
//
// Members. The object's kind (its number in tavro/core/object_type.h) decides which names it has, and they are matched
// exactly. A member without a value succeeds with 0 or null, or with the default in brackets. The index is ignored
// unless its meaning is given. Integers are the numbers of the classes' enumerations, colours are 0x00BBGGRR, and -1
// stands for 0xFFFFFFFF. Lengths are points as doubles and twips as integers.
//
//   Character names
//     double     FontSize [11]  TextScale [1, a factor]  CharSpacing  WordSpacing  TextRise
//     integer    TextColor  HighlightColor [-1]  UnderlineColor [-1]  UnderlinedEffect [-1]  Italic  SmallCaps
//                FontWeight  RightToLeft  StrikeThrough (-1 if struck)  CharacterPosition (1 raised, -1 lowered)
//                IsPageNumberField  HasLinkID  LinkID (these three are 0 except at a paragraph's item)
//     reference  Font
//   Paragraph names
//     double     BeforeSpacing  AfterSpacing  LineSpacing [1]  LeftIndent  FirstLineIndent  RightIndent
//     integer    LineSpacingType  Alignment  OutlineLevel [-1 for a paragraph style and its paragraphs]
//
//   3 text style: the character names but StrikeThrough, as far as the style itself sets them
//     reference  BasedOn
//   4 paragraph style: as a text style, and the paragraph names
//   38 list style: the character and paragraph names of the level `index`; their defaults outside 0 to 8
//     reference  BasedOn
//   8 paragraph: the paragraph names, and the character names in effect at the item `index`, which the items before it
//     may have set, or for -1 those of the paragraph's style. Past the last item, doubles are those of the last item.
//     FontSize is 0 when there is no item or no style to ask. LinkID is the id of the last bookmark that starts at or
//     before the item, ended or not, and HasLinkID is 1 when there is one.
//     reference  BasedOn (the style for -1, else null)
//                HyperLink (in effect)  InlineShape  BookmarkStart  BookmarkEnd (the item's own); these fail for -1
//     text       Text (fails without such an item)
//   9 section
//     double     PageBorderWeight  LeftBorderMargin  TopBorderMargin  RightBorderMargin  BottomBorderMargin
//     integer    SectionBreak  IsSoftPageBreak  PageWidth  PageHeight  LeftMargin  RightMargin  TopMargin  BottomMargin
//                OriginalPageNumber  PageBorderColor  PageBackgroundColor  SlideLayout  HeaderFooterPatternType
//                TextDirection  ColumnsNumber  ColumnWidth  ColumnSpace (both of the column `index`)
//   12 shape, 13 group, 14 picture, 15 vector shape, 16 text box, 17 table
//     double     with index 1: XScale  YScale  Rotation  Skew (radians)  XOffset  YOffset
//                with any other: LineWeight  Width  Height
//     integer    LineStyle  LineType  LineColor  WrappingType  HorizontalAlignment  HorizontalAnchoring
//                VerticalAlignment  VerticalAnchoring
//     reference  Fill (no reference, but the address of the shape's `CTavroFill`, until the shape changes or goes)
//   16 text box
//     integer    Rotation  IsAnnotation
//   17 table
//     double     with index 0: CellsGap
//     integer    RowCount  ColumnCount (of the row `index`)
//   18 cell
//     integer    TextType  CellVerticalAlignment  TextDirection
//     text       Text  Value  Format
//   19 header, 20 footer
//     double     Offset (whole points)
//   21 header and footer block
//     integer    PageNumberStartValue  PageNumberFormat
//   36 bookmark
//     integer    IsHidden  PageNumber
//     text       Name
//   41 internal hyperlink
//     reference  Bookmark
//   42 external hyperlink
//     text       Url
#pragma once

#include <stdint.h>

#include "tavro/export.h"

#ifdef __cplusplus
class CTavroDocBase;
class CxImage;
extern "C" {
#else
#include <uchar.h>
typedef struct CTavroDocBase CTavroDocBase;
typedef struct CxImage CxImage;
#endif

typedef void const* TavroRef;

enum TavroFlatStatus { TavroFlatSuccess = 0, TavroFlatFailure = 3 };

/// The tag that comes with every text.
enum TavroFlatTextTag { TavroFlatUtf16 = 2 };

enum TavroFlatCollection {
    TavroFlatFonts = 1,
    TavroFlatImageFills = 2,
    TavroFlatLayers = 3,
    TavroFlatClipShapes = 4,
    TavroFlatWatermarkFills = 5,
    TavroFlatLists = 6,
    TavroFlatListStyles = 7,
    TavroFlatBookmarks = 8,
    TavroFlatHyperlinks = 9,
    TavroFlatRootContent = 10,  ///< The topic, whose children are the sections and the header and footer blocks.
    TavroFlatParagraphStyles = 11,
};

/// Where every walk begins. `number` is a `TavroFlatCollection`.
TAVRO_API uint32_t TavroModelGetCollection(CTavroDocBase* document, int number, TavroRef* collection);

/// Any object is the collection of its children.
TAVRO_API uint32_t TavroCollectionGetSize(TavroRef collection, uint32_t* size);
/// Counts from 0. Fails for an index that has no child, and for a child that no longer exists.
TAVRO_API uint32_t TavroCollectionGetItem(TavroRef collection, int index, TavroRef* child);

TAVRO_API uint32_t TavroObjectGetID(TavroRef object, uint32_t* id);
TAVRO_API uint32_t TavroObjectGetType(TavroRef object, uint32_t* kind);

/// The number of items. A null reference succeeds with 0.
TAVRO_API uint32_t TavroParagraphSize(TavroRef paragraph, uint32_t* size);
/// Succeeds with null for a place outside the table.
TAVRO_API uint32_t TavroTableGetCellMember(TavroRef table, uint32_t row, uint32_t column, TavroRef* cell);
/// The container or section that holds the box's text.
TAVRO_API uint32_t TavroTextBoxCollection(TavroRef textBox, TavroRef* content);
/// A copy of a picture's image (tavro/pixmill/image.h), empty when it has none. The caller ends it with C++'s `delete`.
TAVRO_API uint32_t TavroImageGetCxImage(TavroRef picture, CxImage** image);

TAVRO_API uint32_t TavroObjectGetDoubleMember(TavroRef object, char16_t const* name, int index, double* value);
TAVRO_API uint32_t TavroObjectGetIntegralMember(TavroRef object, char16_t const* name, int index, uint32_t* value);
/// Fails unless `document` is the object's own.
TAVRO_API uint32_t TavroObjectGetReferenceMember(CTavroDocBase* document, TavroRef object, char16_t const* name,
                                                 int index, TavroRef* value);
/// `length` counts UTF-16 units without the zero. `tag` becomes `TavroFlatUtf16`, even on failure.
TAVRO_API uint32_t TavroObjectGetStringMember(TavroRef object, char16_t const* name, int index, uint32_t* length,
                                              uint32_t* tag, char16_t const** text);

#ifdef __cplusplus
}

// These have C++ linkage. Their `document` is a `CTavroDocBase*`.

TAVRO_API uint32_t TavroDefaultParagraphStyle(void* document, TavroRef* style);
TAVRO_API uint32_t TavroDefaultSection(void* document, TavroRef* section);

TAVRO_API uint32_t TavroDocObjectCollectionGetSize(TavroRef collection, unsigned* size);
/// Unlike `TavroCollectionGetItem`, it does not look whether the child still exists.
TAVRO_API uint32_t TavroDocObjectCollectionGetItem(TavroRef collection, unsigned index, TavroRef* child);

/// With `detect`, the answer of `CTavroConverterModel::DetectDocumentLanguage`, such as "en". Without, the name of the
/// model's numeric language, such as "en-US"; empty when it has none, or none of at most five characters. A failure
/// leaves the outputs as they were.
TAVRO_API uint32_t TavroModelGetLanguage(void* document, bool detect, unsigned* length, unsigned* tag,
                                         char16_t const** text);
#endif
