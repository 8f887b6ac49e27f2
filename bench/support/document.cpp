/*
 * Creates the documents that the benchmarks work on and appends content to them. The constructor
 * ties a model to the document, starts it, and then prepares the page format and two empty runs,
 * one regular and one bold. Sections go into the root topic, paragraphs into a container, and runs
 * are appended from the prepared ones, so fonts are looked up only once per document.
 */
#include "support/document.h"

#include "tavro/core/collections.h"
#include "tavro/folix/subst_font_info.h"
#include "tavro/text/font.h"

namespace tavro::bench {
namespace {

constexpr std::int32_t kInch = 1440;
// In twips, 1440 to the inch: 8.5 inches make 12240 and 11 make 15840. Less the two side margins,
// 9360 remain for text.
constexpr std::int32_t kLetterWidth = 12240;
constexpr std::int32_t kLetterHeight = 15840;
constexpr char16_t kFontName[] = u"Liberation Sans";
constexpr double kFontSize = 11.0;

void setLetterPage(CTavroSection& section) {
    section.SetPageWidth(kLetterWidth);
    section.SetPageHeight(kLetterHeight);
    section.SetLeftMargin(kInch);
    section.SetRightMargin(kInch);
    section.SetTopMargin(kInch);
    section.SetBottomMargin(kInch);
}

/// Adds the font of that weight to the model and answers a run in it.
CTavroParItem emptyRun(CTavroConverterModel const& model, std::uint32_t weight) {
    auto const font = adopt(CTavroFont::CreateTavroFont(model.GetDocument(), 0, kFontName));
    font->InitIPhysicalFont(findInstalledFont(kFontName, weight).get());
    openForWrite<CTavroFontCol>(model.GetFontCollection())->AddFont(font.get());

    CTavroParItem run;
    // A run names its font by ID, so the font is put into the model's collection before the run is
    // made.
    run.SetFontId(font->GetID());
    run.SetFontSize(kFontSize);
    run.SetFontWeight(weight);
    return run;
}

}  // namespace

Document::Document(History history)
    : document_(history == History::On ? std::make_unique<CTavroDocBaseEx>() : std::make_unique<CTavroDocBase>()) {
    auto const model = adopt(CTavroConverterModel::CreateConverterModel(get(), CTavroObjType::ConverterModel));
    // The model is set before `NewDocument`, and the root content and default section are taken
    // from it only afterwards.
    document_->SetModelRef(model->GetReference());
    document_->NewDocument();
    topic_ = model->GetRootContentColl();
    setLetterPage(*openForWrite<CTavroSection>(model->GetDefaultSection()));
    regular_ = emptyRun(*model, CTavroParItem::kNormalWeight);
    bold_ = emptyRun(*model, CTavroParItem::kBoldWeight);
}

Document::~Document() {
    // An exception that left a destructor would end the program, so `attempt` stops it here and
    // its result is dropped.
    attempt([&] { document_->CloseDocument(); });
}

CTDBObjectPtrT<CTavroSection> Document::addSection() {
    auto section = adopt(CTavroSection::CreateSection(get()));
    section->SetSectionBreak(CTavroSection::CSectionBreak::NextPage);
    openForWrite<CTavroTopic>(topic_)->AddSection(section.get());
    return section;
}

CTDBObjectPtrT<CTavroParagraph> Document::addParagraph(CTavroContainer& container) {
    auto paragraph = adopt(CTavroParagraph::CreateParagraph(get()));
    container.AddParagraph(paragraph.get());
    return paragraph;
}

void Document::addRun(CTavroParagraph& paragraph, std::u16string const& text, Weight weight) const {
    // The text goes on the item that `AppendItem` answers, so the prepared run stays empty for the
    // next call.
    paragraph.AppendItem(weight == Weight::Bold ? bold_ : regular_)->SetText(text);
}

}  // namespace tavro::bench
