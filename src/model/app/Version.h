/*
 * The program's name and version text, kept as compile-time constants.
 */
#pragma once

#include <string_view>

namespace kavrelix {

inline constexpr std::string_view kProgramTitle = "Kavrelix";
inline constexpr std::string_view kVersionText = "1.23";

} // namespace kavrelix
