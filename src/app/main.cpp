// The game's entry point: reads the command line, runs the game and turns any error that stops it
// into a message.
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "core/Messages.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    const std::string program = argc > 0 && argv[0] ? argv[0] : "tessaro";
    const CommandLine line =
        parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
    case CommandLine::Action::help:
        std::fputs(usageText(program).c_str(), stdout);
        return 0;
    case CommandLine::Action::version:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::wrongOption:
        std::fprintf(stderr, "%s: unknown option %s\n%s", program.c_str(), line.wrongOption.c_str(),
                     usageText(program).c_str());
        return 2;
    case CommandLine::Action::play:
        break;
    }
    // The pictures named are found from here: the game then makes its data tree the current folder.
    std::vector<std::string> pictures;
    for (const auto& picture : line.pictures)
        pictures.push_back(picture.empty() || picture[0] == '/' ? picture : platform::currentFolder() + "/" + picture);
    int status = 0;
    try {
        status = tessaroMain(pictures);
    } catch (const platform::QuitRequested&) {
        status = 0; // the window was closed
    } catch (const std::exception& error) {
        platform::messageBox(messageTitle, error.what());
        status = 1;
    }
    platform::showSystemCursor(true);
    platform::closeGraphics();
    return status;
}
