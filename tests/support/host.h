// A host for the tests: its options, its progress indicator, its message texts, and an application of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "tavro/app/application.h"
#include "tavro/tpal/format.h"

namespace tavro::test {

struct Options : ITavroProgramOptionsProvider {
    bool GetProgramOption(char16_t const* name, int& value) const override { return find(numbers, name, value); }
    bool GetProgramOption(char16_t const* name, std::u16string& value) const override {
        return find(texts, name, value);
    }
    std::string DumpOptions() const override { return "quality=100% größe"; }

    template <class Value>
    static bool find(std::map<std::u16string, Value> const& options, char16_t const* name, Value& value) {
        if (options.contains(name)) value = options.at(name);
        return options.contains(name);
    }

    std::map<std::u16string, int> numbers;
    std::map<std::u16string, std::u16string> texts;
};

/// Notes each call as a line such as "position 33".
struct RecordingProgress : IProgress {
    int SetInfoText(char16_t const* first, char16_t const* second) override {
        calls.push_back(pal::Format("info %s %s", first, second));
        return infoAnswer;
    }
    void SetRange(int minimum, int maximum) override { calls.push_back(pal::Format("range %d %d", minimum, maximum)); }
    int SetPosition(int percent) override {
        calls.push_back(pal::Format("position %d", percent));
        return positionAnswer;
    }
    void AddLogText(char16_t const* text, ProcessingMessageType type) override {
        calls.push_back(pal::Format("log %d %s", type, text));
    }

    std::vector<std::string> calls;
    int infoAnswer = 1;
    int positionAnswer = 0;
};

/// Translates to "Key()" and "Key(first|second)".
struct EchoingLocale : ILocaleManager {
    std::u16string TranslateFormatted(char16_t const* key, std::span<std::u16string const> arguments) override {
        std::u16string text = std::u16string(key) + u'(';
        for (auto const& argument : arguments) text += (&argument == arguments.data() ? u"" : u"|") + argument;
        return text + u')';
    }
    std::u16string Translate(char16_t const* key) override { return TranslateFormatted(key, {}); }
};

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(char const* name, std::string const& value) : name_(name) {
        if (char const* const before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(ScopedVariable const&) = delete;
    ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    char const* name_;
    std::optional<std::string> before_;
};

/// While it lives, `GetAppCore` makes a new application over an empty support directory. It deletes that in the end.
class FreshApplication {
public:
    FreshApplication() { delete GetAppCoreLoaded(); }
    ~FreshApplication() { delete GetAppCoreLoaded(); }

    std::filesystem::path const& supportDirectory() const { return folder_.path(); }

private:
    ScratchFolder folder_;
    ScopedVariable variable_{"TAVRO_SUPPORT_DIR", folder_.path()};
};

}  // namespace tavro::test
