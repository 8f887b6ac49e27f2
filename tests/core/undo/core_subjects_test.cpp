/*
 * Registers the layout objects of a document as undo subjects, from containers and sections to
 * layers and the converter model. Each registration hands over three functions: one creates an
 * object in the editor's document, one changes it with values drawn from the editor, and one
 * writes its state to a Description. The constructors of the namespace-scope objects do the
 * registering, so no function here has to be called for it. Sections and headers reuse the
 * container functions and add their own fields.
 */
#include "core/undo/undo_subjects.h"
#include "tavro/core/header_footer.h"
#include "tavro/core/layer.h"
#include "tavro/core/page_data.h"

namespace tavro::test {

void editContainer(CTavroContainer& container, Editor& editor) {
    container.AddColumn(editor.below(5000), editor.below(500));
    // The index is drawn without a look at the number of columns. A container that had none has
    // one after AddColumn, while the index may be 3, so RemoveColumn has to accept an index past
    // the end.
    container.RemoveColumn(editor.below(4));
    container.SetTextDirection(TavroTextDirection(editor.below(2)));
    if (editor.coin()) addParagraph(container, editor.word());
}

void describeContainer(CTavroContainer const& container, Description& out) {
    for (auto const& [width, space] : container.GetColumns()) out(width, space);
    out(container.GetTextDirection(), container.GetUseCount(), container.HasParagraphs());
}

void editSection(CTavroSection& section, Editor& editor) {
    editContainer(section, editor);
    section.SetSectionBreak(CTavroSection::CSectionBreak(editor.below(4)));
    section.SetIsSoftPageBreak(editor.coin());
    section.SetPageWidth(editor.below(20000));
    // The factor 1.0 makes the value a double, since braces refuse to narrow a run-time integer to
    // one. The other three spaces are constant, and describeSection reads a single space.
    section.SetPageBorderSpaces({1, 2, 3, 1.0 * editor.below(9)});
}

void describeSection(CTavroSection const& section, Description& out) {
    describeContainer(section, out);
    out(section.GetSectionBreak(), section.IsSoftPageBreak(), section.GetPageData(), section.GetPageWidth(),
        section.GetPageBorderSpaces().bottom);
}

namespace {

RegisterUndoSubject<CTavroContainer> const containers(
    [](Editor& editor) { return CTavroContainer::CreateContainer(editor.document); }, editContainer, describeContainer);

RegisterUndoSubject<CTavroSection> const sections(
    [](Editor& editor) { return CTavroSection::CreateSection(editor.document); }, editSection, describeSection);

RegisterUndoSubject<CTavroHeaderFooter> const headers(
    [](Editor& editor) { return CTavroHeaderFooter::CreateHeader(editor.document); },
    [](CTavroHeaderFooter& header, Editor& editor) {
        header.SetOffsetYForTOC(editor.below(1000));
        // Leaving here gives an edit that changes the TOC offset alone, so that setter is also
        // tried without the container changes and the other offsets.
        if (editor.coin()) return;
        editContainer(header, editor);
        header.SetOffsetY(editor.below(1000));
        header.SetHeight(editor.below(1000));
    },
    [](CTavroHeaderFooter const& header, Description& out) {
        describeContainer(header, out);
        out(header.GetOffsetY(), header.GetHeight(), header.GetOffsetYForTOC());
    });

RegisterUndoSubject<CTavroHeaderFooterBlock> const blocks(
    [](Editor& editor) { return CTavroHeaderFooterBlock::CreateHeaderFooterBlock(editor.document); },
    [](CTavroHeaderFooterBlock& block, Editor& editor) {
        block.SetAmountOfPages(editor.below(100));
        block.SetTableUsed(editor.coin());
        // The holder that adopt returns is a temporary and lives until the end of this statement,
        // so the footer exists while AddHeaderFooter runs. To use the footer later, the block must
        // keep its own hold on it.
        block.AddHeaderFooter(adopt(CTavroHeaderFooter::CreateFooter(editor.document)).get());
    },
    [](CTavroHeaderFooterBlock const& block, Description& out) { out(block.GetAmountOfPages(), block.IsTableUsed()); });

RegisterUndoSubject<CTavroPageData> const pageData(
    [](Editor&) { return nullptr; },  // Comes with a section.
    [](CTavroPageData& data, Editor& editor) {
        // One request for write access covers all the assignments below, as they go through the
        // reference it returns.
        CTavroPageDataRaw& geometry = data.GetGeometryForWrite();
        geometry.pageHeight = editor.below(20000);
        geometry.leftMargin = editor.below(1000);
        geometry.bottomMargin = editor.below(1000);
        geometry.headerFooterPatternType = editor.below(3);
        geometry.originalPageNumber = editor.below(10);
        geometry.backgroundColor = editor.below(0x1000000);
        geometry.borderWeight = editor.below(8) / 4.0;
        geometry.borderSpaces.top = editor.below(9);
        geometry.slideLayout = ETypeOfSlideLayouts(editor.below(8));
    },
    [](CTavroPageData const& data, Description& out) {
        CTavroPageDataRaw const& geometry = data.GetGeometry();
        // Writes fields that the edit above leaves alone too, such as the right margin and the
        // border colour, so that an unexpected change in them shows. The transition counts only as
        // present or absent.
        out(geometry.pageWidth, geometry.pageHeight, geometry.leftMargin, geometry.rightMargin, geometry.topMargin,
            geometry.bottomMargin, geometry.headerFooterPatternType, geometry.originalPageNumber,
            geometry.backgroundColor, geometry.borderColor, geometry.borderWeight, geometry.borderStyle,
            geometry.borderSpaces.left, geometry.borderSpaces.top, geometry.borderSpaces.right,
            geometry.borderSpaces.bottom, static_cast<bool>(geometry.transition), geometry.slideLayout);
    });

RegisterUndoSubject<CTavroLayer> const layers(
    [](Editor& editor) { return CTavroLayer::createTavroLayer(editor.document, u"layer"); },
    [](CTavroLayer& layer, Editor& editor) { layer.setLayerName(editor.word()); },
    [](CTavroLayer const& layer, Description& out) { out(layer.getLayerName()); });

// As with the page data, the create function makes nothing, so the model to edit has to come from
// elsewhere.
RegisterUndoSubject<CTavroConverterModel> const models([](Editor&) { return nullptr; },
                                                       [](CTavroConverterModel& model, Editor& editor) {
                                                           model.DocumentCreator(editor.word());
                                                           model.SetDocumentLanguage(editor.below(2000));
                                                           model.AddDocInfoItem(editor.word(), 2020, 1, 2, 3, 4, 5, 0);
                                                       },
                                                       [](CTavroConverterModel const& model, Description& out) {
                                                           // Only the number of document info entries is
                                                           // written, so a new value under an existing key
                                                           // would not show here.
                                                           out(model.DocumentCreator(), model.GetDocumentLanguage(),
                                                               model.GetDocInfoDictionary().size(),
                                                               model.GetRootContentColl(), model.GetDefaultSection(),
                                                               model.GetFontCollection());
                                                       });

}  // namespace
}  // namespace tavro::test
