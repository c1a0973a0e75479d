#pragma once
// The start-up check of the data folder. It runs before the saved progress is opened, so a broken
// installation stops with a clear message and leaves the player's files as they were.
#include <string>
#include <vector>

#include "platform/data_dir.h"

namespace rl::app {

/// True when the first folder of `search` that exists can be read, holds every table of the loader's
/// kDataTables, and every .toml file in it parses. Otherwise false with `error` naming the folder and the
/// file (or, when no folder exists, every folder looked in).
bool CheckDataFolder(const std::vector<DataFolderCandidate>& search, std::string& error);

} // namespace rl::app
