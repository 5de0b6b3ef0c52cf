#include "model/csv/CsvText.h"

#include "model/texts/TextKey.h"

namespace kavrelix {
namespace {

constexpr char kQuote = '"';

bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

// Reads CSV text record by record, counting lines as it goes.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    Status read(std::vector<CsvRow>& rows) {
        while (!atEnd()) {
            if (const std::size_t end = lineEndLength(); end > 0) {
                pos_ += end;
                ++line_;
                continue;
            }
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
        if (text_.substr(pos_, 2) == "\r\n")
            return 2;
        return !atEnd() && text_[pos_] == '\n' ? 1 : 0;
    }

    Status readRecord(std::vector<std::string>& fields) {
        for (;;) {
            std::string field;
            const Status status =
                !atEnd() && text_[pos_] == kQuote ? readQuoted(field) : readPlain(field);
            if (!status)
                return status;
            fields.push_back(std::move(field));
            if (!atEnd() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            // The record ends with its line or with the text.
            pos_ += lineEndLength();
            ++line_;
            return Status::Ok();
        }
    }

    Status readPlain(std::string& field) {
        while (!atEnd() && text_[pos_] != ',' && lineEndLength() == 0) {
            if (text_[pos_] == kQuote)
                return Status::Failure(TextKey::CsvStrayQuote, {Plain(line_)});
            field += text_[pos_++];
        }
        return Status::Ok();
    }

    Status readQuoted(std::string& field) {
        const int opened = line_;
        ++pos_;
        for (;;) {
            if (atEnd())
                return Status::Failure(TextKey::CsvQuoteNotClosed, {Plain(opened)});
            const char c = text_[pos_++];
            if (c == kQuote) {
                if (atEnd() || text_[pos_] != kQuote)
                    break;
                ++pos_;
            } else if (c == '\n') {
                ++line_;
            }
            field += c;
        }
        if (!atEnd() && text_[pos_] != ',' && lineEndLength() == 0)
            return Status::Failure(TextKey::CsvStrayQuote, {Plain(line_)});
        return Status::Ok();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

void AppendCsvRow(std::string& text, std::span<const std::string> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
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

Status ReadCsvRows(std::string_view text, std::vector<CsvRow>& rows) {
    if (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    return CsvReader(text).read(rows);
}

} // namespace kavrelix
