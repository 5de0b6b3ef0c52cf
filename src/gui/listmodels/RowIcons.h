#pragma once

#include <QPixmap>
#include <array>

namespace kavrelix {

// RowImages: the ten 16 x 16 row pictures, by the numbers of RowImage.
const std::array<QPixmap, 10>& RowIcons();

} // namespace kavrelix
