#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tavro/core/doc_object.h"
#include "tavro/text/list_style.h"

class CTavroParagraph;
namespace tavro {
class LevelCounts;
class ListMembers;
}  // namespace tavro

/// Numbers paragraphs and makes their labels, after a `CTavroListStyle`. Paragraphs join it through
/// `CTavroParagraph::AttachList` and are counted in the order in which they joined, wherever they stand.
///
/// Labels are not stored. Asking for them in order takes constant time each; out of order or after an edit, the time is
/// logarithmic in the length of the list.
class TAVRO_API CTavroList : public CTavroDocObject {
public:
    CTavroList(CTavroList const&);
    CTavroList(CTavroList&&) noexcept;
    CTavroList& operator=(CTavroList const&);
    CTavroList& operator=(CTavroList&&) noexcept;
    ~CTavroList() override;

    /// `root` is the content under which the list's paragraphs stand.
    static CTavroList* CreateList(CTavroDocBase* document, TavroRef root, TavroRef style);

    TavroRef GetRootTavroRef() const { return read(root_); }
    TavroRef GetStyleTavroRef() const { return read(style_); }

    /// The list's half of `CTavroParagraph::AttachList`. A paragraph attached twice counts twice; one that names
    /// another list counts too, and leaves this one as well when it is removed. False for anything but a stored
    /// paragraph.
    bool AttachParagraph(TavroRef paragraph);
    /// Removes the paragraph's first entry; false when it has none.
    bool DetachParagraph(TavroRef paragraph);
    /// The paragraphs under the root that name this list as theirs, each once, in the order of the document. Text boxes
    /// and inline shapes are searched too, until every attached paragraph has been found. Empty on failure.
    std::vector<TavroRef> GetAttachedParagraphs() const;

    // These answer 0 or the empty text for a paragraph that does not name this list as its own, and when the paragraph,
    // one that is counted before it or the style cannot be opened.

    /// The paragraph's number at its own level.
    std::uint32_t CalculateNumericValue(TavroRef paragraph) const;
    /// The label. With the font mark, a label in a symbol font starts with "<‽", the font's name and ">", and the
    /// characters that such a font keeps at U+F020 to U+F0FF come as the font's own codes, U+0020 to U+00FF. Every
    /// other private-use character is left out.
    std::u16string GenerateLevelText(TavroRef paragraph, bool withFontMark = false) const;
    /// In points, with the character properties of the paragraph's level.
    double GetLabelWidth(TavroRef paragraph) const;

    // Samples, set in the document's first font; false when it has none. Their paragraphs are appended to `parent`, a
    // section or a topic for its first section; null is the root content. `list`, unless null, takes the new list.

    /// Fifteen paragraphs on six levels. Its levels start from 0, so the first labels are "0." and "(0.0.)".
    static bool CreateTestList(CTavroDocBase* document, TavroRef parent, TavroRef* list);
    /// The same with bold labels, and with a size for each level.
    static bool CreateFontSizeTestList(CTavroDocBase* document, TavroRef parent, TavroRef* list);
    /// The same again, and each level's labels have a colour and its name.
    static bool CreateColorTestList(CTavroDocBase* document, TavroRef parent, TavroRef* list);
    /// Two lists that plain paragraphs interrupt; the first starts on its third level.
    static bool CreateReversedTestList(CTavroDocBase* document, TavroRef parent);
    static bool CreateTestListInRootContent(CTavroDocBase* document);
    /// Two lists of one style whose paragraphs alternate.
    static bool CreateTestIntersectedListInRootContent(CTavroDocBase* document);
    /// `CreateTestList` in a new text box in the first child of the root content.
    static bool CreateTestListInTextBox(CTavroDocBase* document);

    /// Empty when the copy fails.
    CTDBObjectPtr Clone(CTavroDocBase* document, CopyObjectDetails details) const override;
    /// Takes the root and the style; the attached paragraphs stay as they are.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    void objectModified() override;
    void OnCancelObject() override;
    std::uint64_t SizeOf(bool all) const override;

protected:
    CTavroList(CTavroDocBase* document, TavroRef root, TavroRef style, CTavroObjType type);

private:
    friend class CTavroParagraph;  // Reports what makes its count stale.

    /// The level of one of this list's paragraphs; throws for anything else.
    std::uint32_t levelOf(TavroRef paragraph) const;
    tavro::LevelCounts countUpTo(TavroRef paragraph, std::uint32_t level) const;
    bool holds(TavroRef paragraph) const;
    void recount(TavroRef paragraph) const noexcept;

    TavroRef root_;
    TavroRef style_;
    tavro::ClonePtr<tavro::ListMembers> members_;
};
