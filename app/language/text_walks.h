// The walks over a document's text that serve the language detector. They enter sections, groups, tables, text boxes,
// headers, footers and tables of contents, but neither plain containers nor inline shapes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tavro/language/language_detector.h"
#include "tavro/text/paragraph.h"

namespace tavro {

/// Hands each paragraph below `root`, open for reading, to `visit` until that answers false. False when it did.
bool forEachParagraph(TavroRef root, std::function<bool(CTavroParagraph const&)> const& visit);

/// Reads no more of the text than the detector needs; "??" when it cannot tell.
std::string detectLanguage(TavroRef root, LanguageDetector& detector);
void harvestWords(TavroRef root, std::string_view language, LanguageDetector& detector);

}  // namespace tavro
