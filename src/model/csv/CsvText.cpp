/*
 * Writes and reads CSV text and checks UTF-8. AppendCsvRow quotes each field that needs it and
 * ends every record with CR LF. ReadCsvRows strips a leading UTF-8 mark, picks the separator from
 * the first record, then hands the text to a CsvReader, which walks it once, moving its position
 * and line count together. Each row keeps the line it starts on, so a refusal can name that line.
 * IsUtf8 works on its own.
 */
#include "model/csv/CsvText.h"

#include "model/texts/TextKey.h"

#include <algorithm>
#include <utility>

namespace kavrelix {
namespace {

constexpr char kQuote = '"';

// Without quotes the reader would split such a field or refuse it: "a;b" stays plain with ',' but
// is quoted with ';'.
bool NeedsQuotes(std::string_view field, char separator) {
    return field.find_first_of("\"\r\n") != std::string_view::npos ||
           field.find(separator) != std::string_view::npos;
}

// The separator the first record holds most of outside quotes.
char FindSeparator(std::string_view text) {
    // Only the first record is counted. A doubled quote flips the quoted state twice, which leaves
    // it as it was.
    std::array<int, kCsvSeparators.size()> counts{};
    bool quoted = false;
    for (const char c : text) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < kCsvSeparators.size(); ++i)
                counts[i] += c == kCsvSeparators[i] ? 1 : 0;
    }
    // With "a;b,c;d" the semicolon counts 2 and the comma 1, so ';' is chosen.
    const auto most = std::ranges::max_element(counts); // the first of equals: the comma
    return kCsvSeparators[static_cast<std::size_t>(most - counts.begin())];
}

// Reads CSV text record by record, counting lines as it goes.
class CsvReader {
public:
    CsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    Status read(std::vector<CsvRow>& rows) {
        while (!atEnd()) {
            if (const std::size_t end = lineEndLength(); end > 0) {
                pos_ += end;
                ++line_;
                continue;
            }
            // The line is taken before the read, because a quoted field may run over several
            // lines.
            CsvRow row{line_, {}};
            if (Status status = readRecord(row.fields); !status)
                return status;
            rows.push_back(std::move(row));
        }
        return Status::Ok();
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }

    // The length of the line end at the current place: 2 for CR LF, 1 for LF, else 0.
    std::size_t lineEndLength() const {
        // substr stops at the end of the text, so at the last character it compares one character
        // and finds no CR LF. A lone CR is no line end and stays in a plain field.
        if (text_.substr(pos_, 2) == "\r\n")
            return 2;
        return !atEnd() && text_[pos_] == '\n' ? 1 : 0;
    }

    // A separator at the end of a line starts one more, empty, field: "a,\n" gives "a" and "".
    Status readRecord(std::vector<std::string>& fields) {
        for (;;) {
            std::string field;
            const Status status =
                !atEnd() && text_[pos_] == kQuote ? readQuoted(field) : readPlain(field);
            if (!status)
                return status;
            fields.push_back(std::move(field));
            if (!atEnd() && text_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            // The record ends with its line or with the text.
            pos_ += lineEndLength();
            // At the end of the text lineEndLength is 0, so a last record with no line break still
            // ends here.
            ++line_;
            return Status::Ok();
        }
    }

    // A quote inside an unquoted field, as in a"b, is refused with the current line.
    Status readPlain(std::string& field) {
        while (!atEnd() && text_[pos_] != separator_ && lineEndLength() == 0) {
            if (text_[pos_] == kQuote)
                return Status::Failure(TextKey::CsvStrayQuote, {Plain(line_)});
            field += text_[pos_++];
        }
        return Status::Ok();
    }

    Status readQuoted(std::string& field) {
        // Kept so that an unclosed quote is reported on the line where it opened, not where the
        // text ends.
        const int opened = line_;
        ++pos_;
        for (;;) {
            if (atEnd())
                return Status::Failure(TextKey::CsvQuoteNotClosed, {Plain(opened)});
            const char c = text_[pos_++];
            if (c == kQuote) {
                // A quote that is not doubled closes the field. A doubled one skips its second
                // quote and stores the first, so "" inside a field becomes one quote.
                if (atEnd() || text_[pos_] != kQuote)
                    break;
                ++pos_;
            } else if (c == '\n') {
                // Only LF counts a line, so a CR LF inside quotes counts once. The line break
                // itself stays in the field.
                ++line_;
            }
            field += c;
        }
        // After the closing quote only a separator, a line end or the end of the text may follow:
        // "ab"x is refused.
        if (!atEnd() && text_[pos_] != separator_ && lineEndLength() == 0)
            return Status::Failure(TextKey::CsvStrayQuote, {Plain(line_)});
        return Status::Ok();
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    // Starts at 1 to match CsvRow, whose lines count from 1.
    int line_ = 1;
};

} // namespace

// Example: the fields a"b and c with ',' append "a""b",c and CR LF. With no fields only CR LF is
// appended, which the reader takes for a blank line.
void AppendCsvRow(std::string& text, std::span<const std::string> fields, char separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        const std::string& field = fields[i];
        if (!NeedsQuotes(field, separator)) {
            text += field;
            continue;
        }
        text += kQuote;
        for (const char c : field) {
            if (c == kQuote)
                text += kQuote;
            text += c;
        }
        text += kQuote;
    }
    text += "\r\n";
}

Status ReadCsvRows(std::string_view text, std::vector<CsvRow>& rows, char& separator) {
    // Removed first, so the first field of the first row does not begin with the mark's bytes.
    if (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    // The separator found here is also handed back to the caller.
    separator = FindSeparator(text);
    return CsvReader(text, separator).read(rows);
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence and the least code point it may hold,
        // so that overlong forms are refused.
        const auto [length, least] = lead < 0x80             ? std::pair{1, 0u}
                                     : (lead & 0xE0) == 0xC0 ? std::pair{2, 0x80u}
                                     : (lead & 0xF0) == 0xE0 ? std::pair{3, 0x800u}
                                     : (lead & 0xF8) == 0xF0 ? std::pair{4, 0x10000u}
                                                             : std::pair{0, 0u};
        // A sequence cut off by the end of the text is refused.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return false;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9: 3 << 6 | 0x29 = 0xE9, which is at least 0x80 and is accepted.
        // C0 80 decodes to 0, below 0x80, and is refused as overlong.
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // Code points above U+10FFFF are refused, so F4 90 80 80 (0x110000) fails, as do the
        // surrogates D800 to DFFF.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace kavrelix
