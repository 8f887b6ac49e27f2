// Page renderers place the content of one section, header or footer on the current page. There is one for each text
// direction; only the horizontal one places anything.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "layout/pagination_state.h"

/// Every operation that places content answers false once it has stopped, with the walk on the object that it left.
class CPageRenderer {
public:
    /// In points from the page's left edge.
    struct Column {
        double start = 0.0;
        double end = 0.0;

        bool operator==(Column const&) const = default;
    };

    /// The state is not owned.
    CPageRenderer(TavroTextDirection kind, CPaginationState* state) noexcept : kind_(kind), state_(state) {}
    virtual ~CPageRenderer() = default;

    /// Places the section on which the walk stands, and the continuous sections after it.
    virtual bool StartContainer() { return false; }
    /// Places what the walk has left between the page's margins: a header or a footer.
    virtual bool NewPage() { return false; }
    /// Appends a section's columns to those held, and goes back to the first of all. False for another container.
    virtual bool SetupColumns(CTavroContainer const& container);
    /// False when the paragraph is not placed.
    virtual bool AddParagraph(CTavroParagraph const&) { return false; }
    /// Spare operations, which nothing calls.
    virtual bool RendererHook1() { return false; }
    virtual bool RendererHook2() { return false; }
    virtual bool RendererHook3() { return false; }
    virtual bool RendererHook4() { return false; }
    virtual bool RendererHook5() { return false; }

    /// The collection that takes the paragraphs; not owned.
    void setTarget(CLayoutCollection& target) noexcept { target_ = &target; }
    std::vector<Column> const& columns() const noexcept { return columns_; }

protected:
    TavroTextDirection kind_;
    CPaginationState* state_;
    CLayoutCollection* target_ = nullptr;
    std::vector<Column> columns_;
    std::size_t columnIndex_ = 0;
    double columnsTop_ = 0.0;
    double y_ = 0.0;
};

/// Stacks whole paragraphs in the first column until one does not fit.
class CHorPageRenderer : public CPageRenderer {
public:
    explicit CHorPageRenderer(CPaginationState* state);

    bool StartContainer() override;
    bool NewPage() override;
    bool AddParagraph(CTavroParagraph const& paragraph) override;
    /// Goes on up to a paragraph that is not placed, a section that wants a new page, or the end.
    virtual bool RenderContent();

private:
    bool renderCurrentObject();
};

class CVertPageRenderer : public CPageRenderer {
public:
    explicit CVertPageRenderer(CPaginationState* state) noexcept : CPageRenderer(TavroTextDirection::Vertical, state) {}
};

/// Walks like the horizontal renderer, but stops at the first paragraph.
class CAsian270PageRenderer : public CHorPageRenderer {
public:
    explicit CAsian270PageRenderer(CPaginationState* state) : CHorPageRenderer(state) {
        kind_ = TavroTextDirection::RotatedAsian;
    }

    bool AddParagraph(CTavroParagraph const&) override { return false; }
};

namespace tavro {

/// For a direction that has no renderer of its own, one that places nothing.
std::unique_ptr<CPageRenderer> makePageRenderer(TavroTextDirection direction, CPaginationState& state);

}  // namespace tavro
