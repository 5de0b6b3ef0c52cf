#pragma once

#include "app/AppFolders.h"

namespace kavrelix::cli {

// Where the tool finds the settings and the data files: beside itself, as the
// program does, with the installed and per-user folders behind that.
AppFolders CliFolders();

} // namespace kavrelix::cli
