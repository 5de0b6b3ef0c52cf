#include "model/texts/Placeholders.h"

namespace kavrelix {

std::vector<TextPiece> PlaceholderPieces(std::string_view text, std::size_t argumentCount) {
    std::vector<TextPiece> pieces;
    bool placeholder = false;
    std::size_t runStart = 0;
    const auto endRun = [&](std::size_t at) {
        if (at > runStart)
            pieces.push_back({text.substr(runStart, at - runStart)});
    };
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        const char next = text[i + 1];
        if (next == '%') {
            endRun(i + 1); // the first "%" stays, the second goes
            runStart = i + 2;
            ++i;
        } else if (next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < argumentCount) {
            endRun(i);
            pieces.push_back({{}, next - '1'});
            placeholder = true;
            runStart = i + 2;
            ++i;
        }
    }
    endRun(text.size());
    if (!placeholder)
        for (std::size_t a = 0; a < argumentCount; ++a)
            pieces.push_back({{}, static_cast<int>(a)});
    return pieces;
}

std::string FillIn(std::string_view text, std::span<const std::string> args) {
    std::string filled;
    for (const TextPiece& piece : PlaceholderPieces(text, args.size()))
        filled += piece.argument < 0 ? std::string(piece.literal)
                                     : args[static_cast<std::size_t>(piece.argument)];
    return filled;
}

} // namespace kavrelix
