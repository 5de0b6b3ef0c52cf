#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// A piece of a text with placeholders: a run of its own bytes, or the
// number (from 0) of the argument that stands there.
struct TextPiece {
    std::string_view literal;
    int argument = -1;
};

// `text` cut at "%1" to "%9" (arguments 0 to 8 of `argumentCount`); "%%" is
// one "%", and a number with no argument stays as it is. A text with no
// placeholder at all is followed by every argument, in order.
std::vector<TextPiece> PlaceholderPieces(std::string_view text, std::size_t argumentCount);

// `text` with its placeholders filled in by `args`, as PlaceholderPieces cuts it.
std::string FillIn(std::string_view text, std::span<const std::string> args);

} // namespace kavrelix
