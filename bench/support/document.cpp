#include "support/document.h"

namespace tavro::bench {
namespace {

constexpr std::int32_t kInch = 1440;
constexpr std::int32_t kLetterWidth = 12240;
constexpr std::int32_t kLetterHeight = 15840;
constexpr double kFontSize = 11.0;

void setLetterPage(CTavroSection& section) {
    section.SetPageWidth(kLetterWidth);
    section.SetPageHeight(kLetterHeight);
    section.SetLeftMargin(kInch);
    section.SetRightMargin(kInch);
    section.SetTopMargin(kInch);
    section.SetBottomMargin(kInch);
}

CTavroParItem emptyRun(CTavroConverterModel const&, std::uint32_t weight) {
    CTavroParItem run;
    run.SetFontSize(kFontSize);
    run.SetFontWeight(weight);
    return run;
}

}  // namespace

Document::Document(History history)
    : document_(history == History::On ? std::make_unique<CTavroDocBaseEx>() : std::make_unique<CTavroDocBase>()) {
    auto const model = adopt(CTavroConverterModel::CreateConverterModel(get(), CTavroObjType::ConverterModel));
    document_->SetModelRef(model->GetReference());
    document_->NewDocument();
    topic_ = model->GetRootContentColl();
    setLetterPage(*openForWrite<CTavroSection>(model->GetDefaultSection()));
    regular_ = emptyRun(*model, CTavroParItem::kNormalWeight);
    bold_ = emptyRun(*model, CTavroParItem::kBoldWeight);
}

Document::~Document() {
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
    paragraph.AppendItem(weight == Weight::Bold ? bold_ : regular_)->SetText(text);
}

}  // namespace tavro::bench
