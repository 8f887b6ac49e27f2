/*
 * Checks the tracer from two sides: the lines it writes and the settings that steer it. The Tracer
 * tests hold a TraceCapture, which supplies the settings and gives back the written text, so it
 * has to exist before anything is traced. The TracerSettings tests write a registry file into a
 * scratch folder and look at what OpenConfiguration makes of it. The last test checks which
 * exceptions RethrowWithLocation lets through.
 */
#include "tavro/core/tracer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "support/trace_capture.h"

namespace tavro::test {
namespace {

using Level = TavroTraceLevel;
using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Tracer, PassesLevelsUpToTheConfiguredOneExceptForInformation) {
    // Pairs a configured level with the digits of the levels that get written. LifeCycle, which is
    // 5, lets 1 to 5 through, but Information, which is 6, lets only 1 and itself through, so the
    // check is not a plain threshold.
    constexpr std::pair<Level, std::string_view> kPassing[] = {
        {Level::Off, ""}, {Level::Details, "1234"}, {Level::LifeCycle, "12345"}, {Level::Information, "16"}};
    for (auto const& [configured, expected] : kPassing) {
        TraceCapture const capture(configured);
        for (int level = 1; level <= 6; ++level) CTavroTracer::TraceFormat(static_cast<Level>(level), u"%d", level);
        std::string written;
        for (std::string const& line : capture.lines()) written += line;
        EXPECT_EQ(written, expected);
    }
}

TEST(Tracer, WritesEachKindOfLineInItsOwnForm) {
    TraceCapture const capture;
    CTavroTracer::TraceText(Level::Details, nullptr);
    CTavroTracer::TraceText(Level::Details, u"100% Grüße");
    EXPECT_THAT(capture.text(),
                MatchesRegex("\n\\[[0-9]{4}-[0-9]{2}-[0-9]{2}T([0-9]{2}:){3}[0-9]{3}\\]: \t100% Grüße"));
    {
        // The scope's destructor writes the closing line with the duration, so the inner block has
        // to end before the lines are read.
        CTavroScopeTrace const scope(u"step %d", 7);
        CTavroTracer::TraceException(u"no %ls", u"luck");
    }
    EXPECT_THAT(capture.lines(),
                ElementsAre("100% Grüße", "< step 7 >", MatchesRegex("<exception exe=\"/.+\">no luck</exception>"),
                            MatchesRegex("</step 7  duration=[0-9]+\\.[0-9] ms>")));
}

TEST(Tracer, CutsALongLineBetweenCharacters) {
    TraceCapture const capture;
    CTavroTracer::TraceFormat(Level::Details, u"%s", std::u16string(9000, u'€'));
    // All 9000 signs would take 27000 bytes. The 29 bytes in front and 2721 signs of 3 bytes make
    // exactly 8192, and one more sign would pass that.
    EXPECT_EQ(capture.text().size(), 1 + 28 + 2721 * 3);  // line feed, time and tab, as many euro signs as fit
    EXPECT_TRUE(pal::IsValidUTF8(capture.text()));
}

TEST(Tracer, WritesToTheConsoleOrTheDebugger) {
    TraceCapture const capture;
    capture.settings().output = TavroTraceOutput::Console;
    testing::internal::CaptureStdout();
    CTavroTracer::Dispatch(u"line", Level::Details);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "line\n");

    capture.settings().output = TavroTraceOutput::Debugger;
    testing::internal::CaptureStderr();
    CTavroTracer::Dispatch(u"line", Level::Details);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nline");
}

TEST(Tracer, KeepsLinesWholeAcrossThreads) {
    TraceCapture const capture;
    {
        // Destroying the vector joins the threads, so all 4 * 50 = 200 lines are written before
        // the comparison.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([] {
                for (int line = 0; line < 50; ++line) CTavroTracer::TraceText(Level::Details, u"whole");
            });
        }
    }
    EXPECT_EQ(capture.lines(), std::vector<std::string>(200, "whole"));
}

class TracerSettings : public testing::Test {
protected:
    static constexpr std::uint32_t kUnusedId = 0;

    // Members are built before this body runs, so the tracer exists before the variable is set.
    // That works because the registry is read in OpenConfiguration, not in the tracer's
    // constructor.
    TracerSettings() { ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1); }
    ~TracerSettings() override { ::unsetenv("XDG_CONFIG_HOME"); }

    void configure(std::string const& more) {
        writeFile(home / "TavroWorks/registry", "tavro-test-core_Log=" + log.string() + "\n" + more);
    }

    ScratchFolder home;
    // Built from home, so it must stay declared after it.
    std::filesystem::path const log = home / "host.log";
    CTavroTracer tracer;
};

TEST_F(TracerSettings, AreReadByTheFirstToOpenThem) {
    ASSERT_TRUE(tracer.OpenConfiguration(kUnusedId));
    EXPECT_EQ(tracer.GetConfiguration()->level, Level::Off);

    configure("tavro-test-core_Level = 5\nDumpFlag=3\n");
    ASSERT_TRUE(tracer.OpenConfiguration(kUnusedId));
    // Takes the level and the dump flag out of the registry again. The second tracer still reports
    // 5 and 3, so it shares what the first one read and does not read the file anew.
    configure("");
    CTavroTracer second;
    ASSERT_TRUE(second.OpenConfiguration(kUnusedId));
    TavroTracerConfig const& settings = *second.GetConfiguration();
    EXPECT_EQ(settings.level, Level::LifeCycle);
    EXPECT_EQ(settings.output, TavroTraceOutput::LogFile);
    EXPECT_EQ(settings.dumpFlag, 3U);
    EXPECT_EQ(settings.logFilePath, log.u16string());
    EXPECT_EQ(settings.makerKeyName, std::u16string(u"TavroWorks"));
}

TEST_F(TracerSettings, EmptyALogAboveThreeMebibytes) {
    configure("tavro-test-core_Level=high\n");
    for (auto const& [before, after] : {std::pair{3'145'728U, 3'145'728U}, {3'145'729U, 0U}}) {
        writeFile(log, std::string(before, 'x'));
        ASSERT_TRUE(tracer.OpenConfiguration(kUnusedId));
        EXPECT_EQ(std::filesystem::file_size(log), after);
        EXPECT_EQ(tracer.GetConfiguration()->level, Level::Details);
    }
}

TEST_F(TracerSettings, TakeNoLogPathLongerThanItsField) {
    constexpr std::size_t kLongestPath = 260;  // in UTF-16 units
    std::string const folder = home.path().string() + '/';
    std::size_t const room = kLongestPath - pal::ToUCS2(folder).size();
    std::string euros;
    // A euro sign is one UTF-16 unit but three UTF-8 bytes. After an ASCII folder of 20 units,
    // room is 240 and this path has 740 bytes, yet it is taken, because the limit counts units.
    for (std::size_t i = 0; i < room; ++i) euros += "€";
    std::pair<std::string, bool> const kPathsAndWhetherTaken[] = {
        {folder + std::string(room, 'l'), true}, {folder + std::string(room + 1, 'l'), false}, {folder + euros, true}};
    for (auto const& [path, taken] : kPathsAndWhetherTaken) {
        writeFile(home / "TavroWorks/registry", "tavro-test-core_Log=" + path + "\n");
        ASSERT_TRUE(tracer.OpenConfiguration(kUnusedId));
        TavroTracerConfig const& settings = *tracer.GetConfiguration();
        // A path one unit too long is not shortened: it leaves tracing off, with no output and an
        // empty path. One that fits turns tracing on at Details, though the registry names no
        // level.
        EXPECT_EQ(settings.level, taken ? Level::Details : Level::Off) << path;
        EXPECT_EQ(settings.output, taken ? TavroTraceOutput::LogFile : TavroTraceOutput::None) << path;
        EXPECT_EQ(settings.logFilePath, taken ? pal::ToUCS2(path) : std::u16string()) << path;
    }
}

TEST(RethrowWithLocation, PassesOnlyAllocationFailures) {
    auto const handle = [](auto exception) {
        try {
            throw exception;
        } catch (...) {
            // Receives only the file and line, so it has to be called inside a catch block, where
            // the exception is still the current one.
            RethrowWithLocation(__FILE__, __LINE__);
        }
    };
    EXPECT_THROW(handle(std::bad_alloc()), std::bad_alloc);
    EXPECT_NO_THROW(handle(std::runtime_error("other")));
}

}  // namespace
}  // namespace tavro::test
