/*
 * Runs import filters against a host that records its calls, to pin down what progress the host
 * sees and which of its answers cancel a conversion. The fixture puts the recorder into the
 * application's conversion context and ties the document to the application, so that calls on the
 * filter end up as strings in the recorder. The remaining tests need no host: they check the name
 * of a filter, the message keys of status numbers and the copying of request records.
 */
#include "tavro/app/plugin.h"

#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "support/host.h"
#include "tavro/core/document.h"

namespace tavro::test {
namespace {

using testing::ElementsAre;

// The using-declarations make the constructors and both getters callable from the tests, whatever
// access they have in the base.
struct Conversion : CTavroImport {
    using CTavroImport::CTavroImport;
    using CTavroImport::GetName;
    using CTavroImport::IsCanceled;
};

class FilterProgress : public testing::Test {
protected:
    // The body runs after the members below are built, so the application and the recorder exist
    // by the time they are connected.
    FilterProgress() {
        CTavroApplication::SSynckedData const context{nullptr, &progress};
        GetAppCore()->SetConversionThreadContext(&context);
        document.SetParentApp(GetAppCore());
    }

    // Declared first so that it is built before the document and the conversion and destroyed
    // after them.
    FreshApplication application;
    RecordingProgress progress;
    CTavroDocBase document;
    Conversion conversion{u"test", &document};
};

TEST_F(FilterProgress, ReportsEachPercentageOnce) {
    conversion.SetMaxTurns(3);
    // Percentages are cut, not rounded: turn 1 of 3 gives 33 and turn 2 gives 66. The repeated
    // turn 1 adds no call.
    for (int const turn : {0, 1, 1, 2, 3}) EXPECT_EQ(conversion.SetCurrentTurn(turn), 1);
    // A new range forgets the last percentage, so 100 is reported a second time. With a maximum of
    // 0, turn 1 already counts as 100.
    conversion.SetMaxTurns(0);
    conversion.SetCurrentTurn(1);
    conversion.SetCurrentTurn(INT_MAX);
    conversion.SetMaxTurns(INT_MAX);
    // 1073741824 of 2147483647 turns is just over half and gives 50; multiplied by 100 the turn
    // would no longer fit in 32 bits.
    conversion.SetCurrentTurn(INT_MAX / 2 + 1);
    conversion.AddLogText(u"done", ProcessingMessageType{7});
    EXPECT_THAT(progress.calls,
                ElementsAre("range 0 100", "position 0", "position 33", "position 66", "position 100", "range 0 100",
                            "position 100", "position 2147483647", "range 0 100", "position 50", "log 7 done"));
    EXPECT_FALSE(conversion.IsCanceled());
}

TEST_F(FilterProgress, OnlyTheAnswerOneToAPositionCancels) {
    progress.positionAnswer = 2;
    EXPECT_EQ(conversion.SetCurrentTurn(0), 1);
    EXPECT_FALSE(conversion.IsCanceled());
    progress.positionAnswer = 1;
    EXPECT_EQ(conversion.SetCurrentTurn(1), 0);
    // An unchanged percentage returns 1 even after a cancellation, so a caller can't rely on the
    // return value alone; the flag keeps the cancellation.
    EXPECT_EQ(conversion.SetCurrentTurn(1), 1) << "the host is not asked again";
    EXPECT_TRUE(conversion.IsCanceled());
}

// The convention is the reverse of that for positions: here 0 cancels, and other answers such as 5
// are handed back as they are.
TEST_F(FilterProgress, OnlyTheAnswerZeroToATextCancels) {
    progress.infoAnswer = 5;
    EXPECT_EQ(conversion.SetInfoText(u"page", u"1"), 5);
    EXPECT_FALSE(conversion.IsCanceled());
    progress.infoAnswer = 0;
    EXPECT_EQ(conversion.SetInfoText(u"page", u"2"), 0);
    EXPECT_TRUE(conversion.IsCanceled());
    EXPECT_THAT(progress.calls, ElementsAre("info page 1", "info page 2"));
}

TEST_F(FilterProgress, GoesOnWhenNobodyListens) {
    GetAppCore()->SetConversionThreadContext(nullptr);
    CTavroDocBase withoutApplication;
    // Three ways to have no listener: an application without a context, a document without an
    // application, and no document at all. Each must act as if the host had answered 1 and go on.
    for (CTavroDocBase* const subject : {&document, &withoutApplication, static_cast<CTavroDocBase*>(nullptr)}) {
        Conversion unheard(nullptr, subject);
        unheard.SetMaxTurns(2);
        unheard.AddLogText(u"text", ProcessingMessageType::Information);
        EXPECT_EQ(unheard.SetCurrentTurn(1), 1);
        EXPECT_EQ(unheard.SetInfoText(u"a", u"b"), 1);
        EXPECT_FALSE(unheard.IsCanceled());
    }
    EXPECT_THAT(progress.calls, ElementsAre());
}

TEST(Filter, KeepsItsNameAndTakesNullForAnEmptyOne) {
    constexpr std::pair<char16_t const*, std::u16string_view> kNamesAndKept[] = {{u"name", u"name"}, {nullptr, u""}};
    for (auto const& [name, kept] : kNamesAndKept) EXPECT_EQ(Conversion(name, nullptr).GetName(), kept);
}

TEST(FilterStatus, NumbersHaveTheirMessageKeys) {
    // The numbers 3 and 1000 share the key of 2.
    constexpr std::pair<std::uint32_t, std::u16string_view> kKeys[] = {
        {0, u"SucceedDesc"},
        {1, u"CanceledDesc"},
        {2, u"InternalErrorDesc"},
        {3, u"InternalErrorDesc"},
        {6, u"IOErrorDesc"},
        {8, u"InvalidPagesRange"},
        {10, u"FileHasCopyPtotectionDesc"},
        {16, u"NoImagesToExtractDesc"},
        {152, u"PSDUnsupportedModeDesc"},
        {1000, u"InternalErrorDesc"},
    };
    for (auto const& [code, key] : kKeys) EXPECT_EQ(CTavroDocFilter().GetStatusMessage(CTavroFilterStatus{code}), key);
}

TEST(RequestRecords, KeepTheirKindWhenCopied) {
    std::stringbuf buffer;
    SStreamBufferTavroDocInfo const stream(nullptr, &buffer, FILE_CONVERT_ACTION{3});
    // A null path given to this constructor becomes an empty string, while the default constructor
    // below leaves the pointer null.
    ASSERT_NE(stream.path, nullptr);
    EXPECT_EQ(*stream.path, u'\0');
    EXPECT_EQ(SStreamBufferTavroDocInfo().path, nullptr);
    EXPECT_EQ(SStreamBufferTavroDocInfo(stream).buffer, &buffer);

    STavroDocInfo request;
    // Assigning to the base record drops the buffer but keeps the kind, so the number 2 still
    // tells where the request came from.
    request = stream;
    EXPECT_EQ(request.kind, STavroDocInfo::Kind{2});
    EXPECT_EQ(request.action, FILE_CONVERT_ACTION{3});
    request = SExternalTavroDocInfo();
    EXPECT_EQ(request.kind, STavroDocInfo::Kind{1});
}

}  // namespace
}  // namespace tavro::test
