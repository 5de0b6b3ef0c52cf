#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace kavrelix::cli {

// Text that is not JSON; the message names the byte where it went wrong.
class JsonSyntaxError : public CliError {
public:
    using CliError::CliError;
};

// Reads JSON text value by value as it goes, so that a large document never
// becomes a tree first. The caller walks the shape it expects; anything else
// in the text throws JsonSyntaxError.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Number, Literal };

    explicit JsonReader(std::string_view text) : text_(text) {}

    // The kind of the value that comes next.
    Kind peek();

    void beginObject();
    // The next key of the object begun last, or nothing at its end.
    std::optional<QString> nextKey();

    void beginArray();
    // Whether another item of the array begun last follows.
    bool nextItem();

    QString string();
    double number();
    // Passes over the next value, whatever it holds.
    void skip();
    // Nothing but blanks may follow the document.
    void end();

private:
    [[noreturn]] void fail(const char* what) const;
    void blanks();
    char next();
    void expect(char wanted, const char* what);
    void skipLiteral();
    char32_t hexQuad();

    std::string_view text_;
    std::size_t at_ = 0;
    // Per open object or array: no member of it read yet.
    std::vector<bool> first_;
};

} // namespace kavrelix::cli
