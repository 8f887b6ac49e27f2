// A small document that holds an object of every kind that documents are made of.
#pragma once

#include "support/document_test.h"

namespace tavro::test {

/// Fills an empty document: a font; a section with styled paragraphs, a list, bookmarks and hyperlinks, a table of
/// cells with a text style, a shape, a graphic shape, a picture with an image, a text box and a watermark; and a header
/// and a footer.
/// Answers the section.
CTDBObjectPtrT<CTavroSection> addEveryKind(CTavroDocBase& document);

}  // namespace tavro::test
