#pragma once

#include "model/app/AppFolders.h"

namespace kavrelix {

// The folders of this copy of the program: its own folder, the user's
// folders from the desktop's conventions, and the installed data folder
// found from where the executable is.
AppFolders StandardFolders();

} // namespace kavrelix
