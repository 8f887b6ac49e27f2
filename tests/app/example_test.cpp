/*
 * Runs the example program as a separate process through the shell and judges it by its exit code,
 * its two output streams and the files it leaves. The fixture keeps input, captured streams and
 * results in one scratch folder, so several runs within a test share the results folder and can be
 * compared.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>

#include "support/scratch_folder.h"

namespace tavro::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Example : public testing::Test {
protected:
    struct Outcome {
        // The exit code, or -1 if the program did not exit by itself, for example because a signal
        // ended it.
        int status;
        std::string output;
        std::string errors;
    };

    // The text in environment goes unquoted before the program, so it can be an assignment or a
    // whole prefix such as a prlimit command. An inherited TAVRO_SUPPORT_DIR is removed first, so
    // only a case that sets it has one. Paths stand in single quotes and must not contain one.
    Outcome run(fs::path const& input, fs::path const& folder, std::string const& environment = {}) const {
        auto const quoted = [](fs::path const& path) { return " '" + path.string() + "'"; };
        std::string const command = "env -u TAVRO_SUPPORT_DIR " + environment + quoted(TAVRO_EXAMPLE_PROGRAM) +
                                    quoted(input) + quoted(folder) + " >" + quoted(scratch / "output") + " 2>" +
                                    quoted(scratch / "errors");
        int const status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(scratch / "output"),
                readFile(scratch / "errors")};
    }

    Outcome runOnText(std::string_view text) const {
        writeFile(scratch / "input.txt", text);
        return run(scratch / "input.txt", results);
    }

    /// Each name in the folder of results with its content.
    std::set<std::pair<fs::path, std::string>> resultFiles() const {
        // Being sorted, two such sets compare equal whatever order the directory is read in. A
        // folder counts with empty content.
        std::set<std::pair<fs::path, std::string>> files;
        for (auto const& entry : fs::directory_iterator(results)) {
            files.emplace(entry.path().filename(), entry.is_regular_file() ? readFile(entry) : "");
        }
        return files;
    }

    ScratchFolder scratch;
    // Neither level exists at first, so the program has to create both.
    fs::path results = scratch / "new" / "résultats";
};

TEST_F(Example, ConvertsTheSample) {
    Outcome const outcome = run(TAVRO_EXAMPLE_SAMPLE, results);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.output, HasSubstr("Language: en\n"));
    EXPECT_THAT(outcome.output, HasSubstr("Pages: 3\n"));
    EXPECT_THAT(outcome.output, HasSubstr(" placed, 0 did not fit\n"));
    EXPECT_THAT(readFile(results / "pages.html"), HasSubstr(">The Larkfield Seed</text>"));
    EXPECT_EQ(readFile(results / "document.txt"), readFile(TAVRO_EXAMPLE_SAMPLE));
    for (auto const& [name, content] : resultFiles()) EXPECT_TRUE(fs::is_regular_file(results / name)) << name;
}

TEST_F(Example, SavesWhatItLoaded) {
    using namespace std::string_view_literals;
    // Each pair is the input and the text saved from it. The first six come back unchanged, even
    // with empty pages, empty cells or a zero byte, which the sv suffix keeps from ending the
    // literal. "one\ftwo" gains the line ends that were missing, and the last case loses its byte
    // order mark and carriage returns.
    constexpr std::pair<std::string_view, std::string_view> kCases[] = {
        {"", ""},
        {"\n\n", "\n\n"},
        {"𝄞 😀 𠮷\n", "𝄞 😀 𠮷\n"},
        {"a\0b\n"sv, "a\0b\n"sv},
        {"\f\fone\n\f", "\f\fone\n\f"},
        {"\t\na\tb\t\tc\t\nprose\nd\te\n", "\t\na\tb\t\tc\t\nprose\nd\te\n"},
        {"one\ftwo", "one\n\ftwo\n"},
        {"\xEF\xBB\xBFone\r\ntwo\r\n", "one\ntwo\n"},
    };
    for (auto const& [input, saved] : kCases) {
        EXPECT_EQ(runOnText(input).status, 0) << input;
        EXPECT_EQ(readFile(results / "document.txt"), saved);
    }
}

TEST_F(Example, CountsTheParagraphsThatDoNotFit) {
    // 5000 words make one paragraph of 25,000 characters, too long for a page. It and the
    // paragraph after it do not fit, while "first" and "next page" do. The tabbed line is a table
    // and is not counted.
    std::string endless;
    for (int word = 0; word < 5000; ++word) endless += "word ";
    EXPECT_THAT(runOnText("first\n" + endless + "\nafter it\n\fnext page\nin\tcells\n").output,
                HasSubstr("Pages: 2\nParagraphs: 2 placed, 2 did not fit\n"));
}

TEST_F(Example, TypesTheCellsOfEveryTable) {
    // The prose line splits the tabbed lines into tables 0 and 1. A row of cells.tsv gives table,
    // row, column, type, text, value and format. Points group thousands here and commas mark
    // decimals, so "1.000" becomes 1000 and "12,5 %" becomes 0.125.
    Outcome const outcome = runOnText("Seed\t1.234,50 €\n\t12,5 %\nprose\n25.12.2020\t1.000\n");
    EXPECT_THAT(outcome.output, HasSubstr("Cells: 1 empty, 1 text, 1 number, 1 currency, 1 percentage, 1 date\n"));
    EXPECT_EQ(readFile(results / "cells.tsv"),
              "0\t0\t0\t2\tSeed\t\t\n"
              "0\t0\t1\t8\t1.234,50 €\t1234.50\t#,##0.00 €\n"
              "0\t1\t0\t1\t\t\t\n"
              "0\t1\t1\t16\t12,5 %\t0.125000\t0.0 %\n"
              "1\t0\t0\t32\t25.12.2020\t2020-12-25T00:00:00.000\tdd.mm.yyyy;@\n"
              "1\t0\t1\t4\t1.000\t1000\t#,##0\n");

    // Without a table the file is still written, replacing the rows of the run before.
    EXPECT_THAT(runOnText("prose\n").output, HasSubstr("Cells: none\n"));
    EXPECT_EQ(readFile(results / "cells.tsv"), "");
}

TEST_F(Example, FailsWithOneLineAndKeepsEarlierResults) {
    ASSERT_EQ(runOnText("earlier\n").status, 0);
    auto const earlier = resultFiles();
    // The byte E9 would need continuation bytes after it in UTF-8, but a line end follows.
    writeFile(scratch / "latin1.txt", "caf\xE9\n");
    // A path below a regular file, where no folder can be created.
    fs::path const belowFile = scratch / "latin1.txt" / "results";

    // All the runs happen while this array is built. In the last one input.txt still holds
    // "earlier", so its document stays below 1000 bytes and pages.html is the first file to exceed
    // the limit. Ignoring the signal makes the write fail instead of ending the program.
    std::pair<Outcome, std::string> const cases[] = {
        {run(scratch / "missing.txt", results), "cannot read " + (scratch / "missing.txt").string()},
        {run(scratch.path(), results), "cannot read " + scratch.path().string()},
        {run(scratch / "latin1.txt", results), (scratch / "latin1.txt").string() + " is not valid UTF-8"},
        {run(TAVRO_EXAMPLE_SAMPLE, belowFile), "cannot write to " + belowFile.string() + ": Not a directory"},
        {run(TAVRO_EXAMPLE_SAMPLE, results, "TAVRO_SUPPORT_DIR=/nowhere"),
         "cannot find plaintext.flt; set TAVRO_SUPPORT_DIR to its folder"},
        // As on a full disk, the message fits and the document does not.
        {run(TAVRO_EXAMPLE_SAMPLE, results, "env --ignore-signal=XFSZ prlimit --fsize=1000"),
         "cannot write " + (results / "document.txt").string()},
        {run(scratch / "input.txt", results, "env --ignore-signal=XFSZ prlimit --fsize=1000"),
         "cannot write " + (results / "pages.html").string()},
    };
    for (auto const& [outcome, message] : cases) {
        EXPECT_EQ(outcome.status, 1) << message;
        EXPECT_EQ(outcome.errors, "tavro-example: " + message + '\n');
        EXPECT_EQ(outcome.output, "") << message;
    }
    // Even a run that failed midway must leave the earlier files as they were and add none.
    EXPECT_EQ(resultFiles(), earlier);
}

}  // namespace
}  // namespace tavro::test
