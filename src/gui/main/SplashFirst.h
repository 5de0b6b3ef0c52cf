#pragma once

#include "gui/main/SplashWindow.h"

#include <memory>

namespace kavrelix {

// The start's first step: the splash, on screen and painted before anything
// else of the program is built.
std::unique_ptr<SplashWindow> ShowSplashFirst();

} // namespace kavrelix
