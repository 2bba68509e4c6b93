// Reading the command line, the usage and the version.
#include "app/CommandLine.h"

#ifndef TESSARO_VERSION
#error "TESSARO_VERSION comes from the project's version in CMakeLists.txt"
#endif

// Makes one pass over the arguments. Among --help and --version, the first one given wins, because
// each only replaces the play action: "--version --help" gives version. A wrong option overrides
// both.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (const auto& argument : arguments) {
        // An empty argument counts as a picture. A lone "-" is not "--" or -h, so it ends as a
        // wrong option.
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            line.pictures.push_back(argument);
        } else if (argument == "--") {
            // From here on even "--help" is taken as a picture.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            if (line.action == CommandLine::Action::play) line.action = CommandLine::Action::help;
        } else if (argument == "--version") {
            if (line.action == CommandLine::Action::play) line.action = CommandLine::Action::version;
        } else if (line.action != CommandLine::Action::wrongOption) {
            // A wrong option wins over --help and --version: the caller learns of the mistake.
            line.action = CommandLine::Action::wrongOption;
            // Only the first wrong option is kept, because later ones fail the check above.
            line.wrongOption = argument;
        }
    }
    return line;
}

std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [OPTION]... [PICTURE]...\n"
           "A jigsaw puzzle game.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n";
}

std::string versionText() {
    return std::string("Tessaro Puzzle Game ") + TESSARO_VERSION + "\n";
}
