// The command line: a few options, and picture files to open (for the picture feature to come).
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { play, help, version, wrongOption };
    Action action = Action::play;
    std::string wrongOption;           // the first option not understood
    std::vector<std::string> pictures; // arguments that are not options, in their order
};

// Reads the arguments after the program's name. Anything that starts with '-' is an option
// ("--help" or "-h", "--version"); after "--" every argument is a picture, whatever it starts with.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help prints (and, after the wrong option, what a wrong one prints on stderr).
std::string usageText(const std::string& program);
// What --version prints: the game's name and version.
std::string versionText();
