// A data tree that is the game's own but for a few files, for runs of the whole game over a missing,
// empty or damaged asset: the other files are links to the real tree, so nothing big is copied.
#pragma once

#include "Headless.h"

#include <map>
#include <optional>
#include <string>

namespace testing_support {

class AlteredDataTree {
  public:
    // Relative path → new contents; nullopt removes the file.
    using Changes = std::map<std::string, std::optional<std::string>>;

    // Made in a fresh folder, which TESSARO_DATA points at while the object lives.
    explicit AlteredDataTree(const Changes& changes);
    ~AlteredDataTree();
    AlteredDataTree(const AlteredDataTree&) = delete;
    AlteredDataTree& operator=(const AlteredDataTree&) = delete;

    const std::string& path() const { return folder_.path(); }

  private:
    TempFolder folder_;
    std::string previousData_;
    std::string previousFolder_;
};

} // namespace testing_support
