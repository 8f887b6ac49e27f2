/*
 * Makes random and chosen changes to a recording document and checks that undo and redo bring back
 * the states seen before. stateOf turns a document into text: it walks objectsOf and lets the
 * subject found by subjectOf add the details of each class, so comparing two states is comparing
 * two strings. The random test changes things through the registered subjects and keeps one text
 * per undo step; the tests after it pin single cases such as copies, detaching and moves between
 * documents.
 */
#include <algorithm>
#include <map>

#include "core/undo/undo_subjects.h"
#include "tavro/core/document_ex.h"
#include "tavro/graphics/text_box.h"
#include "tavro/text/styles.h"

namespace tavro::test {

std::vector<UndoSubject>& undoSubjects() {
    // A static inside the function exists from the first call on, so registrations from several
    // files may arrive in any order at program start.
    static std::vector<UndoSubject> subjects;
    return subjects;
}

namespace {

Refs objectsOf(CTavroDocBase const& document) {
    Refs objects;
    // Ids may have gaps: objects 1, 2 and 5 take five turns. The loop ends when it has found as
    // many objects as ObjectsNum counts, so each counted object must be reachable by its id. The
    // result is ordered by id, which keeps two states comparable.
    for (std::uint32_t id = 1; objects.size() < document.ObjectsNum(); ++id) {
        if (TavroRef const reference = document.ToTavroRef(id)) objects.push_back(reference);
    }
    return objects;
}

UndoSubject const* subjectOf(CTavroDocObject const& object) {
    // Compares the exact class: an object of a derived class without its own subject gets null,
    // not the subject of its base.
    auto const found = std::ranges::find(undoSubjects(), std::type_index(typeid(object)), &UndoSubject::type);
    return found == undoSubjects().end() ? nullptr : &*found;
}

std::string stateOf(CTavroDocBase const& document) {
    Description out;
    for (TavroRef const reference : objectsOf(document)) {
        CTDBObjectPtrT<CTavroDocObject> const object(reference);
        // The reference itself is written too, so undo has to bring an object back under the same
        // reference, not merely with equal content.
        out("\n", object->GetID(), object->GetType(), reference, object->GetOwnerRef());
        for (TavroRef const child : object->GetCollection()) out(child);
        if (auto const* const subject = subjectOf(*object)) subject->describe(*object, out);
    }
    return out.text;
}

class Undo : public DocumentTest {
protected:
    Undo() {
        // Recording stays off until the model and the new document exist, so the history starts
        // empty and no undo can take them away.
        tracked.SetRecording(false);
        tracked.SetModelRef(
            adopt(CTavroConverterModel::CreateConverterModel(&tracked, Kind::ConverterModel))->GetReference());
        EXPECT_TRUE(tracked.NewDocument());
        modelObjects = tracked.ObjectsNum();
        tracked.SetRecording(true);
    }
    ~Undo() override { tracked.CloseDocument(); }

    /// Adds, moves, clones, copies over, removes or edits something. The model's own objects are only edited.
    void changeSomething(Editor& editor) {
        Refs const objects = objectsOf(tracked);
        auto const pick = [&] { return openForWrite(objects[editor.below(static_cast<int>(objects.size()))]); };
        auto const object = pick();
        auto const other = pick();
        // Takes the model's objects to hold the ids up to modelObjects. Later objects may be
        // moved, cloned, copied over or removed, unless they are page data.
        bool const disposable = object->GetID() > modelObjects && !object->IsTypeOf(Kind::PageData);
        UndoSubject const* const subject = subjectOf(*object);
        switch (editor.below(12)) {
            case 0:
            case 1:
            case 2: adopt(undoSubjects()[editor.below(static_cast<int>(undoSubjects().size()))].create(editor)); break;
            case 3:
                disposable && other->InsertChild(object.get(), editor.coin() ? other->First() : other->End());
                break;
            case 4: disposable && object->RemoveObject(); break;
            case 5: adopt(disposable ? object->Clone(&tracked, Details(editor.below(3))) : CTDBObjectPtr()); break;
            case 6:
                if (disposable) attempt([&] { object->CopyObject(*other, Details(editor.below(3))); });
                break;
            // Five of the twelve draws end here, against three for creating. An object without a
            // subject is left alone.
            default:
                if (subject) subject->edit(*object, editor);
        }
    }

    CTavroDocBaseEx tracked;
    std::size_t modelObjects = 0;
};

class RandomUndo : public Undo, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomUndo, PassesThroughEveryStateInBothDirections) {
    Editor editor(tracked, GetParam());
    // states[n] is the state with n steps left to undo, so the first entry belongs to the empty
    // history.
    std::vector<std::string> states{stateOf(tracked)};
    for (int step = 0; step < 60; ++step) {
        // Makes one to twelve changes, since a draw of 0 still makes one.
        for (int change = editor.below(12); change >= 0; --change) changeSomething(editor);
        tracked.EndStep();
        if (tracked.GetRedoCount() == 0) {
            // Cuts off the states of steps that were undone and then replaced. After five steps
            // and one undo, a new step brings the count back to 5: states 0 to 4 stay and the new
            // text becomes states[5].
            states.resize(tracked.GetUndoCount());
            states.push_back(stateOf(tracked));
        } else {  // Changes that wrote nothing leave the steps undone before them to be redone.
            ASSERT_EQ(stateOf(tracked), states[tracked.GetUndoCount()]);
        }
        if (editor.below(10) == 0) tracked.Undo();
    }
    while (tracked.Redo()) continue;

    // The redo loop above has gone forward to the newest step, so the walk back starts from the
    // last state.
    for (std::size_t step = states.size() - 1; step > 0; --step) {
        ASSERT_TRUE(tracked.Undo());
        ASSERT_EQ(stateOf(tracked), states[step - 1]) << "undoing step " << step;
    }
    EXPECT_FALSE(tracked.Undo());
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_TRUE(tracked.Redo());
        ASSERT_EQ(stateOf(tracked), states[step]) << "redoing step " << step;
    }
    EXPECT_FALSE(tracked.Redo());
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndo, testing::Range(1U, 9U));

TEST_F(Undo, KeepsOpenPointersGoodAndBringsReferencesBack) {
    auto const section = addSection(tracked);
    auto const paragraph = addParagraph(*section, u"kept");
    std::uint32_t const id = paragraph->GetID();
    tracked.EndStep();
    section->RemoveObject();
    // The paragraph goes with its section. The pointer to it remains but refuses use until the
    // undo.
    EXPECT_THROW(paragraph->Size(), CTDBException);

    ASSERT_TRUE(tracked.Undo());
    EXPECT_EQ(textOf(*paragraph), u"kept");
    // Opening by id has to give the very object that the old pointer holds, not a second one with
    // the same content.
    EXPECT_EQ(CTDBObjectPtrT<CTavroParagraph>(id, &tracked).get(), paragraph.get());
    EXPECT_EQ(section->GetPageWidth(), 15840);
}

TEST_F(Undo, TakesBackTheChildrenThatACopyRemoved) {
    auto const source = addSection(tracked);
    addParagraph(*source, u"new");
    auto const target = addSection(tracked);
    auto const former = addParagraph(*target, u"former");
    tracked.EndStep();
    std::string const before = stateOf(tracked);
    target->CopyObject(*source, Details::WithChildren);
    tracked.EndStep();
    std::string const after = stateOf(tracked);
    ASSERT_FALSE(former->IsValid());

    ASSERT_TRUE(tracked.Undo());
    EXPECT_EQ(stateOf(tracked), before);
    EXPECT_EQ(childrenOf(*target), Refs{former->GetReference()});
    EXPECT_EQ(textOf(*former), u"former");
    ASSERT_TRUE(tracked.Redo());
    EXPECT_EQ(stateOf(tracked), after);
    EXPECT_FALSE(former->IsValid());
}

TEST_F(Undo, TakesBackTheContentThatACopyOfATextBoxRemoved) {
    auto const source = adopt(CTavroTextBox::CreateTextBox(&tracked, false));
    for (Details const details : {Details::SameDocument, Details::WithChildren}) {
        auto const target = adopt(CTavroTextBox::CreateTextBox(&tracked, true));
        // Kept for comparison, because undo must restore this same content object and not another
        // with equal text.
        TavroRef const content = target->GetRootContentColl();
        auto const former = addParagraph(*openForWrite<CTavroContainer>(content), u"former");
        tracked.EndStep();
        std::string const before = stateOf(tracked);
        target->CopyObject(*source, details);
        tracked.EndStep();
        std::string const after = stateOf(tracked);
        ASSERT_FALSE(former->IsValid());

        ASSERT_TRUE(tracked.Undo());
        EXPECT_EQ(stateOf(tracked), before);
        EXPECT_EQ(target->GetRootContentColl(), content);
        EXPECT_EQ(textOf(*former), u"former");
        ASSERT_TRUE(tracked.Redo());
        EXPECT_EQ(stateOf(tracked), after);
        EXPECT_FALSE(former->IsValid());
    }
}

TEST_F(Undo, TakesBackDetachingAndRenumbering) {
    auto const paragraph = adopt(CTavroParagraph::CreateParagraph(&tracked));
    tracked.EndStep();
    std::string const before = stateOf(tracked);
    for (bool const keep : {true, false}) {
        ASSERT_TRUE(paragraph->DetachDocument(keep));
        // With keep, the paragraph is attached again with 500 before the undo; without it, the
        // paragraph stays detached. No EndStep comes in between, so one Undo has to take back the
        // whole open step.
        ASSERT_TRUE(!keep || paragraph->AttachDocument(&tracked, 500));
        ASSERT_TRUE(tracked.Undo());
        EXPECT_EQ(stateOf(tracked), before);
    }
}

TEST_F(Undo, ADroppedObjectStaysTheCallersWhenTheHistoryGoes) {
    CTavroParagraph* const moved = CTavroParagraph::CreateParagraph(&tracked);
    CTavroParagraph* const destroyed = CTavroParagraph::CreateParagraph(&tracked);
    tracked.EndStep();
    ASSERT_TRUE(moved->DetachDocument(false) && destroyed->DetachDocument(false));
    ASSERT_TRUE(destroyed->DestroyObject());

    std::size_t const before = vaultbase::CountLiveObjects();
    tracked.SetRecording(false);
    // One object goes with the history, the one already destroyed by the caller. The other is
    // still the caller's and can join a document below.
    ASSERT_EQ(vaultbase::CountLiveObjects(), before - 1);
    EXPECT_TRUE(moved->AttachDocument(&document, 0));
}

TEST_F(Undo, BringsBackAnObjectThatHasBeenInAnotherHistory) {
    auto const paragraph = addParagraph(*addSection(tracked), u"text");
    tracked.EndStep();
    std::string const before = stateOf(tracked);
    for (bool const keep : {true, false}) {
        for (bool const comesBack : {true, false}) {
            auto other = std::make_unique<CTavroDocBaseEx>();
            ASSERT_TRUE(paragraph->DetachDocument(keep) && paragraph->AttachDocument(other.get(), 0));
            if (comesBack) {
                ASSERT_TRUE(paragraph->DetachDocument(keep) && paragraph->AttachDocument(&tracked, 0));
            } else {
                ASSERT_TRUE(other->Undo());
            }
            // The other history is gone before tracked undoes, so bringing the paragraph back
            // can't depend on anything kept there.
            other.reset();
            ASSERT_TRUE(tracked.Undo());
            ASSERT_EQ(stateOf(tracked), before) << "keep " << keep << ", comes back " << comesBack;
        }
    }
}

TEST_F(Undo, ASnapshotIsOfTheObjectsOwnClassAndUsesNoStyle) {
    auto const style = adopt(CTavroParStyle::CreateTavroParStyle(&document));
    auto const paragraph = newParagraph();
    paragraph->AttachParagraphStyle(style->GetReference());
    paragraph->backupCopy()->DestroyObject();
    // The paragraph is the one user of the style; taking and destroying a snapshot must leave the
    // count at that.
    EXPECT_EQ(style->GetUseCount(), 1U);

    Editor editor(document, 1);
    // Classes whose create answers null get in through others, as cells do with a table.
    for (UndoSubject const& subject : undoSubjects()) adopt(subject.create(editor));
    for (TavroRef const reference : objectsOf(document)) {
        auto const object = openForRead(reference);
        CTDBObjectPtr const snapshot(object->backupCopy());
        EXPECT_STREQ(typeid(*snapshot.get()).name(), typeid(*object.get()).name());
    }
}

}  // namespace

TavroRef Editor::any(Kind kind) {
    Refs candidates = objectsOf(*document);
    std::erase_if(candidates, [&](TavroRef reference) { return !openForRead(reference)->IsTypeOf(kind); });
    // Draws no number when there are no candidates; below(0) would divide by zero.
    return candidates.empty() ? nullptr : candidates[below(static_cast<int>(candidates.size()))];
}

}  // namespace tavro::test
