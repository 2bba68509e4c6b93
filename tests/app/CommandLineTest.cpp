// Reading the command line: options, pictures to open, and what a wrong option does.
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// The table covers these rules: a wrong option beats --help and --version, and only the first
// wrong option is kept; options are case-sensitive and a lone "-" is one; after the first "--",
// everything else is a picture, including a second "--"; an empty argument is a picture; pictures
// are still collected alongside --help.
TEST(CommandLine, OptionsAndPicturesAreToldApart) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string wrongOption;
        std::vector<std::string> pictures;
    } cases[] = {
        {{}, Action::play, "", {}},
        {{"cat.jpg", "dir/dog.png"}, Action::play, "", {"cat.jpg", "dir/dog.png"}},
        {{"--help"}, Action::help, "", {}},
        {{"-h", "cat.jpg"}, Action::help, "", {"cat.jpg"}},
        {{"--version", "--help"}, Action::version, "", {}},
        {{"--fullscreen"}, Action::wrongOption, "--fullscreen", {}},
        {{"-"}, Action::wrongOption, "-", {}},
        {{"--help", "-x", "--y"}, Action::wrongOption, "-x", {}}, // a mistake is never hidden by --help
        {{"--HELP"}, Action::wrongOption, "--HELP", {}},
        // After "--" everything is a picture, also what looks like an option.
        {{"a.jpg", "--", "--help", "-b.png"}, Action::play, "", {"a.jpg", "--help", "-b.png"}},
        {{"--", "--"}, Action::play, "", {"--"}},
        {{""}, Action::play, "", {""}},
    };
    for (const auto& c : cases) {
        std::string shown;
        // Brackets make empty arguments visible in the trace, so {""} shows as "[] ".
        for (const auto& a : c.arguments) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.wrongOption, c.wrongOption);
        EXPECT_EQ(line.pictures, c.pictures);
    }
}

TEST(CommandLine, TheUsageNamesTheProgramAndEveryOptionAndTheVersionItsNumber) {
    const std::string usage = usageText("tessaro");
    // An rfind at position 0 returns 0 only when the usage starts with that text.
    EXPECT_EQ(usage.rfind("Usage: tessaro ", 0), 0u) << usage;
    for (const char* option : {"--help", "-h", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // The whole version line must match exactly: the name, three dot-separated numbers, and a
    // final newline.
    EXPECT_THAT(versionText(), ::testing::MatchesRegex("Tessaro Puzzle Game [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

} // namespace
