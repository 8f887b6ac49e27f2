#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "tavro/app/model_base.h"
#include "tavro/windows/system_time.h"

/// The version of the word-processor format that an export aims at. The library only stores the number.
enum class TargetWordFormat : std::uint32_t { Default = 12 };

/// Facts about a document by name. The library puts `_SYSTEMTIME` values there.
using CTavroDocInfoMap = std::map<std::u16string, std::any>;

/// The model root of every document that the application makes. It adds the content, a `CTavroTopic`, and what is known
/// about the document as a whole.
class TAVRO_API CTavroConverterModel : public CTavroModelBase {
public:
    static CTavroConverterModel* CreateConverterModel(CTavroDocBase* document, CTavroObjType type);

    /// A numeric language id; 0 and 1 name no language.
    std::uint32_t GetDocumentLanguage() const { return read(language_); }
    void SetDocumentLanguage(int language) { write(language_) = static_cast<std::uint32_t>(language); }
    /// Empty until the language has been detected, "??" when that failed.
    std::string GetDetectedDocumentLanguage() const { return read(detectedLanguage_); }
    /// Detects the language from the start of the text, unless one is stored already, "??" included, and answers its
    /// short code, such as "en". Needs the model open for writing. This and the operations below make the application
    /// when there is none. They reach paragraphs through sections, cells, headers and footers and their blocks,
    /// tables of contents, topics, groups, tables and text boxes, but not through a plain container, such as the
    /// content of a text box made with one.
    std::string DetectDocumentLanguage();

    /// Lets the calling thread's detector learn how this document spells its words, once until they are cleared. They
    /// count for tests in the detected language.
    void HarvestWords();
    void ClearHarvestedWords();
    /// Looks at every hyphen that ends a line of the source (`CTavroParItem::IsEndOfLine`). One that only breaks a word
    /// is removed or else becomes U+00AD; the blanks after it go in any case. Each item's first U+00AD is made a hyphen
    /// again beforehand, wherever it stands. An empty `language` is the detected one. With `harvest`, the document's
    /// words are harvested before and cleared after.
    void DetectSoftHyphens(bool remove, std::string const& language, bool harvest);
    /// Whether `first`, which ends in its hyphen, and `second` are one word. False in doubt.
    bool IsSoftHyphen(std::u16string_view first, std::u16string_view second, std::string const& language) const;
    /// `IsSoftHyphen` of the last word of one line and the first of the next.
    bool AreLinesSoftHyphenated(std::u16string_view line, std::u16string_view nextLine,
                                std::string const& language) const;

    TargetWordFormat GetTargetWordFormat() const { return read(targetWordFormat_); }
    void SetTargetWordFormat(TargetWordFormat format) { write(targetWordFormat_) = format; }

    CTavroDocInfoMap const& GetDocInfoDictionary() const { return read(information_); }
    /// Stores a date under `name`, in place of what was there. The last argument is not stored.
    void AddDocInfoItem(std::u16string name, std::uint16_t year, std::uint16_t month, std::uint16_t day,
                        std::uint16_t hour, std::uint16_t minute, std::uint16_t second, int);

    std::u16string DocumentCreator() const { return read(creator_); }
    void DocumentCreator(std::u16string const& creator) { write(creator_) = creator; }

    /// Also shares the source's content and default section and takes its numeric language; the detected language, the
    /// target format, the information and the creator are not copied. From a plain `CTavroModelBase` only what that
    /// holds is copied. Swallows failures.
    void CopyObject(CTDBObject const& source, CopyObjectDetails details) override;
    CTDBObject* backupCopy() const override;
    /// The `CTavroTopic`.
    TavroRef GetRootContentColl() const override { return read(rootContent_); }
    bool NewModel() override;
    /// False when the content could not be removed.
    bool CloseModel() override;
    bool IsConverterModel() const override { return true; }

protected:
    CTavroConverterModel(CTavroDocBase* document, CTavroObjType type) : CTavroModelBase(document, type) {}

private:
    std::uint32_t language_ = 1;
    std::string detectedLanguage_;
    tavro::Uncopied<bool> wordsHarvested_;  ///< Follows the detector, which undo does not reach.
    TavroRef rootContent_ = nullptr;
    std::array<std::int32_t, 2> reservedCopied_{};
    [[maybe_unused]] std::int32_t reserved_ = 0;
    TargetWordFormat targetWordFormat_ = TargetWordFormat::Default;
    CTavroDocInfoMap information_;
    std::u16string creator_;
};
