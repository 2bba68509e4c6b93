// The modal confirmation window over the board: a text, OK and Cancel. It fades in with an alert,
// waits for one of its buttons, fades out and says which one was pressed.
#pragma once

#include "gui/TMenu.h"
#include "platform/Image.h"

#include <memory>
#include <string>

class TMessageWindow {
  public:
    platform::ImagePtr windowImage;
    int windowX = 0;
    int windowY = 0;
    TMenuPtr menu; // OK (1) and Cancel (2)
    int quit = 0;
    std::string message;
    float windowAlpha = 0;
    float alphaTarget = 0;
    int result = 0; // 1 OK, 0 Cancel
    bool setUp = false;

    void setup();
    // The first question loads what setup loads.
    void ensureSetUp();
    void draw();
    void update();
    // The window knows one question; `kind` is not looked at.
    void setMessage(int kind);
    void setupLoop();
    // Runs the window over the board until it has faded out; 1 when OK was pressed, 0 for Cancel.
    int mainLoop();
};

extern std::shared_ptr<TMessageWindow> messageWindow;
