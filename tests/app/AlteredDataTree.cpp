// The altered data tree: real folders along the paths of the changed files, links for the rest.
#include "AlteredDataTree.h"

#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Mirrors `real` into `mirror` with the changes whose paths (relative to `real`) start with `prefix`.
void mirror(const fs::path& real, const fs::path& into, const std::string& prefix,
            const AlteredDataTree::Changes& changes) {
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        const std::string relative = prefix + name;
        bool inside = false;
        for (const auto& change : changes) inside = inside || change.first.rfind(relative + "/", 0) == 0;
        if (inside) {
            mirror(entry.path(), into / name, relative + "/", changes);
        } else if (!changes.count(relative)) {
            fs::create_symlink(entry.path(), into / name);
        }
    }
    for (const auto& [path, contents] : changes) {
        if (path.rfind(prefix, 0) != 0 || path.find('/', prefix.size()) != std::string::npos || !contents)
            continue;
        EXPECT_TRUE(platform::saveText((into / path.substr(prefix.size())).string(), *contents)) << path;
    }
}

} // namespace

AlteredDataTree::AlteredDataTree(const Changes& changes)
    : previousData_(std::getenv("TESSARO_DATA") ? std::getenv("TESSARO_DATA") : ""),
      previousFolder_(platform::currentFolder()) {
    mirror(dataPath(""), folder_.path(), "", changes);
    ::setenv("TESSARO_DATA", folder_.path().c_str(), 1);
}

AlteredDataTree::~AlteredDataTree() {
    ::setenv("TESSARO_DATA", previousData_.c_str(), 1);
    platform::setCurrentFolder(previousFolder_);
}

} // namespace testing_support
