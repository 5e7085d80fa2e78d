// One data folder serves one running copy of the game: two copies on one folder would register two
// accounts and keep one, keep only the last of two purchases, and hand one seat back and forth.
#pragma once

#include <filesystem>
#include <string>

namespace landlord {

/// Makes the folder if need be and holds it for this process until it ends, however it ends. Holding it
/// again in the same process succeeds. False, with one line on why in `error`, when another process holds
/// it; nothing in the folder is then changed.
bool holdDataFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace landlord
