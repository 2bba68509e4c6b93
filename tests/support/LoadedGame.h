// The game's globals made and loaded headless as start-up makes them: the 800 x 600 screen, 60 frames
// a second, every screen's assets loaded (loadAll, and the screens that load on their first visit),
// no sparks left over, and the trace quiet. The board's, the screens' and the settings window's
// fixtures stand on it.
#pragma once

#include "Headless.h"

namespace testing_support {

class LoadedGameTest : public HeadlessTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testing_support
