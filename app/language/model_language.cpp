// The model root's operations on its language and its hyphens.

#include "app/language/line_junctions.h"
#include "app/language/text_walks.h"
#include "tavro/app/application.h"
#include "tavro/app/converter_model.h"
#include "tavro/core/object_ptr.h"
#include "tavro/core/tracer.h"

using namespace tavro;

namespace {

LanguageDetector* findDetector() {
    CTavroApplication* const application = GetAppCore();
    return application ? application->GetLanguageDetector() : nullptr;
}

}  // namespace

std::string CTavroConverterModel::DetectDocumentLanguage() {
    CTavroScopeTrace const scope(u"CTavroConverterModel::DetectDocumentLanguage");
    std::string& language = write(detectedLanguage_);
    LanguageDetector* const detector = findDetector();
    if (detector && language.empty()) attempt([&] { language = detectLanguage(GetRootContentColl(), *detector); });
    return language;
}

void CTavroConverterModel::HarvestWords() {
    attempt([&] {
        LanguageDetector* const detector = findDetector();
        if (read(*wordsHarvested_) || !detector) return;
        auto const writable = openForWrite(GetReference());
        *wordsHarvested_ = true;
        harvestWords(GetRootContentColl(), DetectDocumentLanguage(), *detector);
    });
}

void CTavroConverterModel::ClearHarvestedWords() {
    attempt([&] {
        TDBAssertReadAllowed(this);
        LanguageDetector* const detector = findDetector();
        if (!detector) return;
        auto const writable = openForWrite(GetReference());
        *wordsHarvested_ = false;
        detector->ClearHarvestedWords(DetectDocumentLanguage());
    });
}

void CTavroConverterModel::DetectSoftHyphens(bool remove, std::string const& language, bool harvest) {
    if (harvest) {
        ClearHarvestedWords();
        HarvestWords();
    }
    attempt([&] {
        TDBAssertReadAllowed(this);
        auto const writable = openForWrite(GetReference());
        std::string const chosen = language.empty() ? DetectDocumentLanguage() : language;
        HyphenTest const breaksWord = [&](std::u16string const& line, std::u16string const& nextLine) {
            return AreLinesSoftHyphenated(line, nextLine, chosen);
        };
        forEachParagraph(GetRootContentColl(), [&](CTavroParagraph const& paragraph) {
            softenHyphens(*openForWrite<CTavroParagraph>(paragraph.GetReference()), remove, breaksWord);
            return true;
        });
    });
    if (harvest) ClearHarvestedWords();
}

bool CTavroConverterModel::IsSoftHyphen(std::u16string_view first, std::u16string_view second,
                                        std::string const& language) const {
    return orOnFailure(false, [&] {
        TDBAssertReadAllowed(this);
        LanguageDetector* const detector = findDetector();
        return detector && detector->TestHyphen(first, second, language) == LanguageResult::SoftHyphen;
    });
}

bool CTavroConverterModel::AreLinesSoftHyphenated(std::u16string_view line, std::u16string_view nextLine,
                                                  std::string const& language) const {
    auto const words = wordsAtHyphen(line, nextLine);
    return words && IsSoftHyphen(words->first, words->second, language);
}
