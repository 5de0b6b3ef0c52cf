#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// How a language picks the form of a counted word: English has one for 1 and
// one for every other count; Polish one for 1, one for counts ending in 2 to
// 4 (but not 12 to 14), and one for the rest ("1 kanał", "3 kanały", "5
// kanałów").
enum class PluralRule { English, Polish };

// The rule of a language by its code ("pl", "en"); English for any other.
PluralRule PluralRuleOf(std::string_view locale);

// Which of `forms` forms a count takes; the last one where a text gives fewer.
std::size_t PluralFormIndex(PluralRule rule, long long count, std::size_t forms);

// A piece of a text with placeholders: a run of its own bytes, the number
// (from 0) of the argument that stands there, or the forms of a word counted
// by that argument.
struct TextPiece {
    std::string_view literal;
    int argument = -1;
    std::vector<std::string_view> forms; // "{%1:kanał|kanały|kanałów}"
};

// `text` cut at "%1" to "%9" (arguments 0 to 8 of `argumentCount`) and at
// "{%N:one|few|many}", a word in the form argument N counts; "%%" is one "%",
// and a number with no argument stays as it is. A text with no placeholder at
// all is followed by every argument, in order.
std::vector<TextPiece> PlaceholderPieces(std::string_view text, std::size_t argumentCount);

// What a piece that stands for an argument shows: the argument itself, or the
// form of its word that the argument's number takes. A word that no number
// counts (its argument missing, or no number) takes its last form: in Polish
// and English the one of "więcej satelitów", "more satellites".
std::string_view PieceText(const TextPiece& piece, std::span<const std::string_view> args,
                           PluralRule rule);

// `text` with its placeholders filled in by `args`, as PlaceholderPieces cuts it.
std::string FillIn(std::string_view text, std::span<const std::string> args, PluralRule rule);

} // namespace kavrelix
