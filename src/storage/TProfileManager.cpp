// The saved-game entry point.
#include "storage/TProfileManager.h"

#include "storage/TProfile.h"

// Set up elsewhere; setup and saveProfile fall back when the profile is missing.
std::shared_ptr<TProfileManager> profileManager;

void TProfileManager::setup(const std::string& userFolder) {
    if (profile) profile->folder = userFolder;
}

bool TProfileManager::saveProfile(const TSavedBoard& board, std::string* why) {
    // Without a profile, saving fails with a short sentence and nothing is written.
    if (!profile) {
        if (why) *why = "The game cannot be saved.";
        return false;
    }
    return profile->save(board, why);
}
