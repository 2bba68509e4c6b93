// The saved-game entry point.
#include "storage/TProfileManager.h"

#include "storage/TProfile.h"

std::shared_ptr<TProfileManager> profileManager;

void TProfileManager::setup(const std::string& userFolder) {
    if (profile) profile->folder = userFolder;
}

bool TProfileManager::saveProfile(const TSavedBoard& board) {
    return profile && profile->save(board);
}
