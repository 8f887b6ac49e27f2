#pragma once

#include <cstdint>

/// The kind that every document object is made with. Hosts see the numbers, so they never change.
enum class CTavroObjType : std::uint32_t {
    Collection = 2,  ///< Both the collection of image-fill objects and that of layers.
    TextStyle = 3,
    ParStyle = 4,
    TableStyle = 5,  ///< The library has no class of this kind; a plug-in may derive one from `CTavroDocStyle`.
    Font = 7,
    Paragraph = 8,
    Section = 9,
    Topic = 10,
    PageData = 11,
    Shape = 12,
    Group = 13,
    Image = 14,
    GraphicShape = 15,
    TextBox = 16,
    Table = 17,
    Cell = 18,
    Header = 19,
    Footer = 20,
    HeaderFooterBlock = 21,
    ImageFillObject = 22,
    ClipShape = 23,
    ClippingCollection = 24,
    PdfContent = 25,
    Page = 27,  ///< The library has no class of this kind; hit-tests look for it among an object's owners.
    Container = 29,
    ConverterModel = 30,
    Watermark = 31,
    WatermarkFillObject = 33,
    WatermarkFillCollection = 34,
    Layer = 35,
    Bookmark = 36,
    PageBookmark = 37,
    ListStyle = 38,
    ListStyleCollection = 39,
    List = 40,
    InternalHyperlink = 41,
    ExternalHyperlink = 42,
    TableOfContents = 43,
    ParStyleCollection = 44,
    FontCollection = 45,
    BookmarkCollection = 46,
    HyperlinkCollection = 47,
    ListCollection = 48,
};
