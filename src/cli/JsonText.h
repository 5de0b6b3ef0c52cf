#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

namespace kavrelix::cli {

// JSON text written as it goes, laid out as Qt lays out an indented document
// (keys in order, four blanks a level), without building a tree first: a full
// list is some 50,000 values.
class JsonText {
public:
    explicit JsonText(const std::function<void(QByteArrayView)>& sink) : sink_(sink) {}

    // Hands over what is left.
    void finish() {
        sink_(out_);
        out_.clear();
    }

    void openObject() { open('{'); }
    void closeObject() { close('}'); }
    void openArray() { open('['); }
    void closeArray() { close(']'); }

    void key(std::string_view name) {
        item();
        out_ += '"';
        out_.append(name.data(), static_cast<qsizetype>(name.size()));
        out_ += "\": ";
        keyed_ = true;
    }
    void number(long long value) {
        item();
        char digits[24];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    }
    void boolean(bool value) {
        item();
        out_ += value ? "true" : "false";
    }
    void null() {
        item();
        out_ += "null";
    }
    void string(const QString& text) {
        item();
        out_ += '"';
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '"' || u == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(u);
            } else if (u >= 0x20) {
                out_ += QString(c).toUtf8();
            } else {
                out_ += Escaped(u);
            }
        }
        out_ += '"';
    }

private:
    static QByteArray Escaped(char16_t u) {
        switch (u) {
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }

    // Before a value: the comma after the one before it, the line break and
    // the indent; a value after its key follows on the same line.
    void item() {
        if (keyed_) {
            keyed_ = false;
            return;
        }
        if (!first_.empty()) {
            out_ += first_.back() ? "\n" : ",\n";
            first_.back() = false;
            out_ += QByteArray(4 * static_cast<qsizetype>(first_.size()), ' ');
        }
    }
    void open(char bracket) {
        item();
        out_ += bracket;
        first_.push_back(true);
    }
    void close(char bracket) {
        first_.pop_back();
        out_ += '\n';
        out_ += QByteArray(4 * static_cast<qsizetype>(first_.size()), ' ');
        out_ += bracket;
        if (out_.size() >= kPieceBytes)
            finish();
    }

    static constexpr qsizetype kPieceBytes = 64 * 1024;

    const std::function<void(QByteArrayView)>& sink_;
    QByteArray out_;
    std::vector<bool> first_; // per open level: no value in it yet
    bool keyed_ = false;
};

} // namespace kavrelix::cli
