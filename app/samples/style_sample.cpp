/*
 * Fills a document with three named paragraph styles and five paragraphs that show them. The
 * styles form a chain of base styles that starts at the model's default style, so that one is set
 * up first and each new style follows its base. Paragraphs refer to their style by reference,
 * which is why they come last. All of it happens inside `SampleBuilder::run`, whose result tells
 * whether the whole sample was committed.
 */
#include "app/samples/sample_builder.h"
#include "tavro/core/collections.h"
#include "tavro/text/styles.h"

using namespace tavro;

namespace {

// Thirty points, at twenty twips to the point.
constexpr int kFirstLineTwips = 600;

/// What each style of the sample sets, in points.
struct Look {
    CTavroParAlignment alignment;
    double before;
    double after;
    double fontSize;
};

constexpr Look kNormal{CTavroParAlignment::Left, 0.0, 0.0, 10.0};
constexpr Look kFirstHeading{CTavroParAlignment::Center, 6.0, 18.0, 18.0};
constexpr Look kSecondHeading{CTavroParAlignment::Left, 6.0, 6.0, 14.0};
constexpr Look kBody{CTavroParAlignment::Justified, 0.0, 6.0, 12.0};

// Sets only the four values of the look. Weight, italics and first line indent are left to the
// caller, who sets them where a style needs them.
void apply(Look const& look, CTavroParStyle& style) {
    style.SetAlignment(look.alignment);
    style.SetBeforeSpacing(look.before);
    style.SetAfterSpacing(look.after);
    style.GetTextStyleSet()->SetFontSize(look.fontSize);
}

// The style joins the model's collection first and gets its name, base and look afterwards. It is
// answered still open for writing, so the caller can go on to set what a `Look` doesn't hold.
CTDBObjectPtrT<CTavroParStyle> addStyle(SampleBuilder const& sample, char16_t const* name, CTavroParStyle const& base,
                                        Look const& look) {
    auto style = adopt(CTavroParStyle::CreateTavroParStyle(sample.document()));
    openForWrite<CTavroParStyleCol>(sample.model().GetParStyleCollection())->AddStyle(style.get());
    style->SetStyleName(name);
    style->SetStyleBasedOn(base.GetReference());
    apply(look, *style);
    return style;
}

}  // namespace

bool CTavroParStyle::CreateTestStyleSample(CTavroDocBase* document, TavroRef container) {
    return SampleBuilder::run(document, [&](SampleBuilder const& sample) {
        auto const target = sample.openContainer(container);
        // Opens the model's own default style for writing, not a copy, so the sample changes it
        // for the whole document.
        auto const normal = openForWrite<CTavroParStyle>(sample.model().GetDefaultParStyle());
        apply(kNormal, *normal);
        normal->SetFirstLineIndentInTwips(0);
        normal->GetTextStyleSet()->SetFontWeight(0);

        auto const firstHeading = addStyle(sample, u"My Heading 1", *normal, kFirstHeading);
        firstHeading->GetTextStyleSet()->SetFontWeight(CTavroTextStyleSet::kBoldWeight);
        // Based on the first heading and not on the default style. The look replaces what differs:
        // centered becomes left, 18 points after become 6, and size 18 becomes 14. Bold is set
        // only on the first heading, so here it is left to the base style.
        auto const secondHeading = addStyle(sample, u"My Heading 2", *firstHeading, kSecondHeading);
        secondHeading->SetFirstLineIndentInTwips(kFirstLineTwips);
        secondHeading->GetTextStyleSet()->SetItalic(1);
        auto const body = addStyle(sample, u"My Body", *normal, kBody);
        body->SetFirstLineIndentInTwips(kFirstLineTwips);

        auto const addParagraph = [&](char16_t const* text, CTavroParStyle const& style) {
            auto const paragraph = adopt(CTavroParagraph::CreateParagraph(document));
            paragraph->AttachParagraphStyle(style.GetReference());
            paragraph->AppendText(text);
            // Style and text are in place before the paragraph joins the container. A refusal
            // throws, which skips the remaining paragraphs and the commit.
            SampleBuilder::require(target->AddParagraph(paragraph.get()));
        };
        addParagraph(u"Heading 1 Style", *firstHeading);
        addParagraph(u"Heading 2 Style (1-st)", *secondHeading);
        addParagraph(u"Here is can be a long long body", *body);
        addParagraph(u"Heading 2 Style (2-nd)", *secondHeading);
        addParagraph(u"Here is can be another long long body", *body);
    });
}
