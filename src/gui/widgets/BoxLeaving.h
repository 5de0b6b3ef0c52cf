#pragma once

#include <functional>

class QWidget;

namespace kavrelix {

// Runs `left` whenever the user leaves `box` for another control of its
// window, whatever its text: a box whose text its validator would refuse is
// left too.
void OnLeave(QWidget* box, std::function<void()> left);

} // namespace kavrelix
