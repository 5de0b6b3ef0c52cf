/*
 * Pulls JSON value by value. Each call consumes text from at_ forward, skipping blanks first, and
 * throws JsonSyntaxError naming the byte offset at the first error. beginObject and beginArray
 * push a flag onto first_; nextKey and nextItem use it to demand a comma before every member but
 * the first, and pop it at the closing bracket, so calls must follow the document's nesting.
 * string decodes escapes into UTF-8 and checks the result, number checks the JSON grammar before
 * converting, and skip walks any value with these same calls.
 */
#include "cli/JsonReader.h"

#include <QStringDecoder>
#include <charconv>

namespace kavrelix::cli {
namespace {

// Deeper nesting than any list has; the limit keeps a crafted file from
// exhausting the stack.
constexpr std::size_t kMaxDepth = 512;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The offset is at_ when the error is found, counted in bytes from the start of the text.
void JsonReader::fail(const char* what) const {
    throw JsonSyntaxError(QStringLiteral("%1 at byte %2").arg(QLatin1String(what)).arg(at_));
}

// Only the four JSON blank bytes are skipped; any other byte, including a byte-order mark, stops
// here.
void JsonReader::blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
        ++at_;
}

// Fails at the end of the text instead of reading past it.
char JsonReader::next() {
    if (at_ == text_.size())
        fail("unexpected end of the text");
    return text_[at_++];
}

void JsonReader::expect(char wanted, const char* what) {
    blanks();
    if (at_ == text_.size() || text_[at_] != wanted)
        fail(what);
    ++at_;
}

// Classifies by the first byte only. A number or literal is fully checked later, when it is read
// or skipped. peek leaves at_ on that byte.
JsonReader::Kind JsonReader::peek() {
    blanks();
    if (at_ == text_.size())
        fail("a value is missing");
    const char c = text_[at_];
    if (c == '{')
        return Kind::Object;
    if (c == '[')
        return Kind::Array;
    if (c == '"')
        return Kind::String;
    if (c == '-' || IsDigit(c))
        return Kind::Number;
    if (c == 't' || c == 'f' || c == 'n')
        return Kind::Literal;
    fail("not a value");
}

void JsonReader::beginObject() {
    // Checked before the bracket is consumed: with 512 levels open, a 513th fails.
    if (first_.size() == kMaxDepth)
        fail("nested too deeply");
    expect('{', "an object was expected");
    first_.push_back(true);
}

std::optional<QString> JsonReader::nextKey() {
    blanks();
    // "{}" ends on the first call. A trailing comma, as in {"a":1,}, fails because a key must
    // follow the comma.
    if (at_ < text_.size() && text_[at_] == '}') {
        ++at_;
        first_.pop_back();
        return std::nullopt;
    }
    if (!first_.back())
        expect(',', "',' or '}' was expected");
    first_.back() = false;
    blanks();
    if (at_ == text_.size() || text_[at_] != '"')
        fail("a key was expected");
    // Keys go through string(), so escapes in keys are decoded. Duplicate keys are returned again,
    // in the order they come.
    QString key = string();
    expect(':', "':' was expected");
    return key;
}

void JsonReader::beginArray() {
    if (first_.size() == kMaxDepth)
        fail("nested too deeply");
    expect('[', "an array was expected");
    first_.push_back(true);
}

bool JsonReader::nextItem() {
    blanks();
    // After a comma nextItem returns true, so "[1,]" fails only when the caller reads the next
    // value and peek finds ']'.
    if (at_ < text_.size() && text_[at_] == ']') {
        ++at_;
        first_.pop_back();
        return false;
    }
    if (!first_.back())
        expect(',', "',' or ']' was expected");
    first_.back() = false;
    return true;
}

char32_t JsonReader::hexQuad() {
    // Takes exactly four hex digits, in either case: "00e9" gives 0xE9.
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = next();
        const int digit = IsDigit(c)               ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0)
            fail("a bad \\u escape");
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

QString JsonReader::string() {
    expect('"', "a text was expected");
    QByteArray utf8;
    for (;;) {
        // Plain runs are copied whole; only quotes, escapes and controls stop.
        const std::size_t from = at_;
        while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\' &&
               static_cast<unsigned char>(text_[at_]) >= 0x20)
            ++at_;
        utf8.append(text_.data() + from, static_cast<qsizetype>(at_ - from));
        // next() fails at the end of the text, so an unclosed string reports the end.
        const char c = next();
        if (c == '"')
            break;
        if (c != '\\')
            fail("a control character in a text");
        switch (next()) {
        case '"':
            utf8 += '"';
            break;
        case '\\':
            utf8 += '\\';
            break;
        case '/':
            utf8 += '/';
            break;
        case 'b':
            utf8 += '\b';
            break;
        case 'f':
            utf8 += '\f';
            break;
        case 'n':
            utf8 += '\n';
            break;
        case 'r':
            utf8 += '\r';
            break;
        case 't':
            utf8 += '\t';
            break;
        case 'u': {
            char32_t code = hexQuad();
            if (code >= 0xD800 && code < 0xDC00) {
                if (next() != '\\' || next() != 'u')
                    fail("half a surrogate pair");
                const char32_t low = hexQuad();
                if (low < 0xDC00 || low >= 0xE000)
                    fail("half a surrogate pair");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code < 0xE000) {
                fail("half a surrogate pair");
            }
            // The code point is appended as UTF-8 next to the raw source bytes, so the whole text
            // is decoded once at the end.
            utf8 += QString::fromUcs4(&code, 1).toUtf8();
            break;
        }
        default:
            fail("a bad escape");
        }
    }
    // Source bytes are copied unchecked, so invalid UTF-8 is caught only here, after the closing
    // quote.
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(utf8);
    if (decode.hasError())
        fail("a text that is not UTF-8");
    return text;
}

double JsonReader::number() {
    blanks();
    // The JSON grammar first: from_chars would also take "01", "1." or "inf".
    const std::size_t from = at_;
    if (at_ < text_.size() && text_[at_] == '-')
        ++at_;
    const auto digits = [this] {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]))
            ++at_;
        return at_ - start;
    };
    const std::size_t whole = digits();
    // text_[at_ - whole] is the first digit. A leading zero stands only alone: "0" and "0.5" pass,
    // "01" fails.
    if (whole == 0 || (whole > 1 && text_[at_ - whole] == '0'))
        fail("a bad number");
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        if (digits() == 0)
            fail("a bad number");
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
            ++at_;
        if (digits() == 0)
            fail("a bad number");
    }
    double value = 0;
    // from_chars parses exactly the span checked above. An exponent such as 1e999 comes back out
    // of range and fails.
    const auto [end, error] = std::from_chars(text_.data() + from, text_.data() + at_, value);
    if (error != std::errc() || end != text_.data() + at_)
        fail("a number out of range");
    return value;
}

void JsonReader::skipLiteral() {
    // Matches a prefix only, so "nullx" leaves at_ on 'x', and the error shows at the next read.
    for (const std::string_view literal : {"true", "false", "null"}) {
        if (text_.substr(at_, literal.size()) == literal) {
            at_ += literal.size();
            return;
        }
    }
    fail("not a value");
}

void JsonReader::skip() {
    // Recurses once per nesting level, and the depth is capped by the check in beginObject and
    // beginArray.
    switch (peek()) {
    case Kind::Object:
        beginObject();
        while (nextKey())
            skip();
        break;
    case Kind::Array:
        beginArray();
        while (nextItem())
            skip();
        break;
    case Kind::String:
        string();
        break;
    case Kind::Number:
        number();
        break;
    case Kind::Literal:
        skipLiteral();
        break;
    }
}

void JsonReader::end() {
    blanks();
    if (at_ != text_.size())
        fail("more text after the document");
}

} // namespace kavrelix::cli
