/*
 * Assembles one document with a sample of each kind of object, for tests that must cover them all.
 * Most objects follow one path: create it for the document, adopt the pointer, set it up, then add
 * it to the section. Styles, hyperlinks and lists come from the library's own sample makers, while
 * header and footer hang on the topic instead of the section.
 */
#include "support/every_kind.h"

#include "support/images.h"
#include "support/synthetic_font.h"
#include "support/tables.h"
#include "tavro/core/header_footer.h"
#include "tavro/graphics/graphic_shape.h"
#include "tavro/graphics/image.h"
#include "tavro/graphics/watermark.h"
#include "tavro/graphics/watermark_fill_obj.h"
#include "tavro/tables/cell.h"
#include "tavro/text/hyperlink.h"
#include "tavro/text/list.h"
#include "tavro/text/styles.h"

namespace tavro::test {
namespace {

// Gives the shape a size of 40 by 20 before adding it. It is a template so that each kind of shape
// keeps its own pointer type.
template <class Shape>
void addShape(CTavroSection& section, CTDBObjectPtrT<Shape> const& shape) {
    shape->SetWidth(40.0);
    shape->SetHeight(20.0);
    EXPECT_TRUE(section.AddShape(shape.get()));
}

void addHeaderAndFooter(CTavroDocBase& document) {
    auto const block = adopt(CTavroHeaderFooterBlock::CreateHeaderFooterBlock(&document));
    auto const topic =
        openForWrite<CTavroTopic>(openForRead<CTavroModelBase>(document.GetModelRef())->GetRootContentColl());
    EXPECT_TRUE(topic->AddHeaderFooterBlock(block.get()));
    // Header and footer differ only in their factory function, so the loop runs over pointers to
    // the two.
    for (auto* const create : {&CTavroHeaderFooter::CreateHeader, &CTavroHeaderFooter::CreateFooter}) {
        auto const part = adopt(create(&document));
        EXPECT_TRUE(block->AddHeaderFooter(part.get()));
        addParagraph(*part, u"page");
    }
}

}  // namespace

CTDBObjectPtrT<CTavroSection> addEveryKind(CTavroDocBase& document) {
    // The font comes first because the bold item below needs its id.
    std::uint32_t const fontId = addSyntheticFont(document);
    auto section = addSection(document);
    EXPECT_TRUE(CTavroParStyle::CreateTestStyleSample(&document, nullptr));
    EXPECT_TRUE(CTavroInternalHyperlink::CreateTestHyperlinks(&document));
    EXPECT_TRUE(CTavroList::CreateTestList(&document, nullptr, nullptr));
    EXPECT_TRUE(CTavroList::CreateTestListInTextBox(&document));

    auto const paragraph = addParagraph(*section, u"plain ");
    // A second item in the same paragraph, so the text "plain bold" is split where the formatting
    // changes.
    CTavroParItem* const bold = paragraph->AppendItem();
    bold->SetText(u"bold");
    bold->SetFontId(fontId);
    bold->SetFontWeight(700);
    bold->SetFontSize(14.0);

    auto const table = newTable(document, {"Name|Price", "pear|1.50", "fig|2020-01-31"});
    auto const cellStyle = adopt(CTavroTextStyle::CreateTextStyle(&document));
    cellStyle->GetTextStyleSet()->SetFontWeight(700);
    cellAt(*table, 0, 0)->SetCellStyle(cellStyle->GetReference());
    // Added directly, because `addShape` would overwrite the table's width and height.
    EXPECT_TRUE(section->AddShape(table.get()));
    addShape(*section, adopt(CTavroShape::CreateShape(&document)));
    addShape(*section, adopt(CTavroGraphicShape::Create(&document)));
    auto const picture = adopt(CTavroImage::CreateImage(&document));
    picture->AssignImage(noiseImage(6, 4, 24), false);
    addShape(*section, picture);

    TavroWatermark::CTavroWatermarkType const type(enTavroWatermarkType::Foreground, enTavroWatermarkSubType::Text);
    auto const fill = adopt(CTavroWatermarkFillBaseObj::CreateTavroWatermarkFillObj(&document, &type));
    auto const watermark = adopt(CTavroWatermark::CreateWatermark(&document, 0));
    // The watermark refers to its fill, a separate object of the document, by reference.
    watermark->AttachWatermarkFillObject(fill->GetReference());
    addShape(*section, watermark);

    addHeaderAndFooter(document);
    return section;
}

}  // namespace tavro::test
