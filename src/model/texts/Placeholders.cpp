/*
 * Cuts translated texts into literal runs, argument slots and plural blocks, then joins them back
 * with the arguments filled in. FillIn drives the path: PlaceholderPieces cuts the text, PieceText
 * picks each argument or word form, and PluralFormIndex maps a count to a form. Literal pieces and
 * forms are views into the text passed in, so they last only as long as it.
 */
#include "model/texts/Placeholders.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace kavrelix {
namespace {

bool IsDigit(char c) {
    // Zero is not a digit here, so "%0" and "{%0:" stay literal text.
    return c >= '1' && c <= '9';
}

bool IsArgument(char digit, std::size_t argumentCount) {
    // With three arguments, "%5" is no placeholder and stays as written.
    return IsDigit(digit) && static_cast<std::size_t>(digit - '1') < argumentCount;
}

// "{%N:a|b|c}" at the start of `text`: its argument and forms, and its length.
std::optional<std::pair<TextPiece, std::size_t>> PluralBlock(std::string_view text) {
    if (text.size() < 5 || text[0] != '{' || text[1] != '%' || !IsDigit(text[2]) || text[3] != ':')
        return std::nullopt;
    // The first "}" ends the block, so forms cannot contain one. The argument number is not
    // checked against the count here. "{%2:a|b}" yields argument 1, forms "a" and "b", length 8.
    const std::size_t end = text.find('}', 4);
    if (end == std::string_view::npos)
        return std::nullopt;
    TextPiece piece{{}, text[2] - '1', {}};
    std::string_view forms = text.substr(4, end - 4);
    for (std::size_t bar; (bar = forms.find('|')) != std::string_view::npos;) {
        piece.forms.push_back(forms.substr(0, bar));
        forms.remove_prefix(bar + 1);
    }
    piece.forms.push_back(forms);
    return std::pair{piece, end + 1};
}

} // namespace

PluralRule PluralRuleOf(std::string_view locale) {
    return locale.substr(0, 2) == "pl" ? PluralRule::Polish : PluralRule::English;
}

std::size_t PluralFormIndex(PluralRule rule, long long count, std::size_t forms) {
    const long long n = count < 0 ? -count : count;
    std::size_t form = 0;
    switch (rule) {
    case PluralRule::English:
        form = n == 1 ? 0 : 1;
        break;
    case PluralRule::Polish:
        // For example 22 takes form 1, while 12 and 0 take form 2.
        if (n == 1)
            form = 0;
        else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
            form = 1;
        else
            form = 2;
        break;
    }
    // A text with fewer forms gets its last: Polish 5 wants form 2, but "{%1:a|b}" gives "b".
    return forms == 0 ? 0 : std::min(form, forms - 1);
}

std::vector<TextPiece> PlaceholderPieces(std::string_view text, std::size_t argumentCount) {
    std::vector<TextPiece> pieces;
    bool placeholder = false;
    std::size_t runStart = 0;
    const auto endRun = [&](std::size_t at) {
        if (at > runStart)
            pieces.push_back({text.substr(runStart, at - runStart), -1, {}});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            if (auto block = PluralBlock(text.substr(i))) {
                endRun(i);
                pieces.push_back(std::move(block->first));
                placeholder = true;
                runStart = i + block->second;
                // One before the block's end, because the loop's ++i then lands on the first byte
                // after it; a "{" that starts no block stays in the run.
                i = runStart - 1;
            }
            continue;
        }
        if (text[i] != '%' || i + 1 >= text.size())
            continue;
        const char next = text[i + 1];
        if (next == '%') {
            endRun(i + 1); // the first "%" stays, the second goes
            runStart = i + 2;
            ++i;
        } else if (IsArgument(next, argumentCount)) {
            endRun(i);
            pieces.push_back({{}, next - '1', {}});
            placeholder = true;
            runStart = i + 2;
            ++i;
        }
    }
    endRun(text.size());
    // "%%" is not a placeholder: "Done %%" with one argument becomes "Done %" with that argument
    // appended.
    if (!placeholder)
        for (std::size_t a = 0; a < argumentCount; ++a)
            pieces.push_back({{}, static_cast<int>(a), {}});
    return pieces;
}

std::string_view PieceText(const TextPiece& piece, std::span<const std::string_view> args,
                           PluralRule rule) {
    const auto index = static_cast<std::size_t>(piece.argument);
    if (piece.forms.empty())
        return args[index];
    // A plural block may name an argument that does not exist; plain slots index args without a
    // check.
    if (index >= args.size())
        return piece.forms.back();
    const std::string_view argument = args[index];
    long long count = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), count);
    // The whole argument must be a decimal integer: "12 " or "" takes the last form.
    if (error != std::errc() || end != argument.data() + argument.size())
        return piece.forms.back();
    return piece.forms[PluralFormIndex(rule, count, piece.forms.size())];
}

std::string FillIn(std::string_view text, std::span<const std::string> args, PluralRule rule) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::string filled;
    for (const TextPiece& piece : PlaceholderPieces(text, args.size()))
        filled += piece.argument < 0 ? piece.literal : PieceText(piece, views, rule);
    return filled;
}

} // namespace kavrelix
