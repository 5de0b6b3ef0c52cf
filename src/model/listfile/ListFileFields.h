#pragma once

#include "model/tables/LittleEndian.h"
#include "model/tables/ShortString.h"
#include "model/texts/DigitWords.h"
#include "model/texts/IntegerText.h"
#include "model/texts/Message.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrelix {

// The four kinds of field a list file is made of: a 32-bit little-endian
// integer, a string after its length byte, a number written as such a string
// of decimal digits, and reserved bytes that are zero.

// Writes the fields of one record into room set aside for the record at its
// longest, so that no field checks bounds or grows the file. A field may
// store whole words past its end, within its own room at its longest; the
// fields after it overwrite them. The cursor is a local value: kept in a
// register, it is not read back after every byte stored, as a member of the
// file's buffer would be.
class FieldWriter {
public:
    explicit FieldWriter(std::uint8_t* at) : at_(at) {}

    std::uint8_t* end() const { return at_; }

    void integer(std::int32_t value) {
        WriteInt32LE(at_, value);
        at_ += 4;
    }

    void string(std::string_view text) {
        at_[0] = static_cast<std::uint8_t>(text.size());
        WriteText(at_ + 1, text, text.size());
        at_ += 1 + text.size();
    }

    // A record's name or position, copied whole with the characters past its
    // length: one copy of a known size.
    template <std::size_t Room> void string(const ShortString<Room>& text) {
        static_assert(sizeof text == 1 + Room);
        std::memcpy(at_, &text, sizeof text);
        const std::size_t length = text.view().size();
        at_[0] = static_cast<std::uint8_t>(length);
        at_ += 1 + length;
    }

    // The digits go straight into the file, after their length byte; up to
    // eight of them as one word.
    void number(std::int32_t value) {
        if (static_cast<std::uint32_t>(value) < 100'000'000) [[likely]] {
            unsigned length = 0;
            const std::uint64_t digits = DigitWordOf(static_cast<std::uint32_t>(value), length);
            WriteUInt64LE(at_ + 1, digits);
            at_[0] = static_cast<std::uint8_t>(length);
            at_ += 1 + length;
            return;
        }
        char* const digits = reinterpret_cast<char*>(at_ + 1);
        const char* const end = std::to_chars(digits, digits + kNumberBytes - 1, value).ptr;
        const auto length = static_cast<std::size_t>(end - digits);
        at_[0] = static_cast<std::uint8_t>(length);
        at_ += 1 + length;
    }

    void reserved(std::size_t count) {
        std::memset(at_, 0, count);
        at_ += count;
    }

    // A length byte and "-2147483648".
    static constexpr std::size_t kNumberBytes = 12;

private:
    std::uint8_t* at_;
};

// The file's bytes, written a record at a time.
class ListFileWriter {
public:
    // `expected` bytes are reserved at once; a larger file still grows.
    explicit ListFileWriter(std::size_t expected) { bytes_.reserve(expected); }

    // Lets `write` put the fields of a record of at most `most` bytes at the
    // end of the file.
    template <class WriteFields> void record(std::size_t most, WriteFields write) {
        FieldWriter fields(room(most));
        write(fields);
        const auto end = static_cast<std::size_t>(fields.end() - bytes_.data());
        assert(end <= end_ + most);
        end_ = end;
    }

    // As `record`, once for each of `records`, with `write(fields, record)`.
    // The end of the file stays a local value meanwhile, not a member read
    // again after every record, whose bytes could be any in memory.
    template <class Records, class WriteFields>
    void records(const Records& records, std::size_t most, WriteFields write) {
        std::uint8_t* at = bytes_.data() + end_;
        std::uint8_t* limit = bytes_.data() + bytes_.size();
        for (const auto& record : records) {
            if (static_cast<std::size_t>(limit - at) < most) [[unlikely]] {
                end_ = static_cast<std::size_t>(at - bytes_.data());
                at = room(most);
                limit = bytes_.data() + bytes_.size();
            }
            FieldWriter fields(at);
            write(fields, record);
            assert(fields.end() <= at + most);
            at = fields.end();
        }
        end_ = static_cast<std::size_t>(at - bytes_.data());
    }

    // The file so far.
    std::vector<std::uint8_t> take() {
        bytes_.resize(end_);
        return std::move(bytes_);
    }

private:
    // Room for `count` more bytes past the end, where the record starts. The
    // vector zeroes what it grows by, though every field writes all of its
    // bytes: it grows a step at a time within what is reserved, so that only
    // about as much as the file holds is zeroed, each step just before it is
    // written.
    std::uint8_t* room(std::size_t count) {
        if (end_ + count > bytes_.size()) [[unlikely]]
            bytes_.resize(
                std::max(end_ + count, std::min(bytes_.capacity(), bytes_.size() + kGrowthStep)));
        return bytes_.data() + end_;
    }

    static constexpr std::size_t kGrowthStep = 32 * 1024;

    std::vector<std::uint8_t> bytes_;
    std::size_t end_ = 0;
};

// A field that could not be read, before the place it belongs to is known:
// the reader of a table adds that, so a record costs no bookkeeping.
struct FieldFault {
    bool notANumber; // else the file ends too early
    std::size_t offset;
    std::string text; // the text that is not a number

    // The message of a damaged file, naming `place` as what the field is part of.
    Message in(const Message& place) const;
};

// A number of nine or ten digits, with a sign, blanks or in hexadecimal, or a
// fault at `offset`; the slow and failing paths of FieldReader, kept out of
// the code it inlines.
std::int32_t OtherFieldNumber(std::string_view text, std::size_t offset);
[[noreturn]] void FieldEndsTooEarly(std::size_t offset);

// Reads the fields of a file one after another. Kept a local value by its
// user for the same reason as FieldWriter. A reader that is not `Checked`
// trusts that the file goes on past every field it reads: see `record`.
template <bool Checked = true> class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> file)
        : begin_(file.data()), at_(file.data()), end_(file.data() + file.size()) {}

    std::size_t offset() const { return static_cast<std::size_t>(at_ - begin_); }

    // Lets `read` read one record's fields, with a reader that checks none
    // of them while the file holds more than the longest record there can
    // be: at most seven strings and numbers of a length byte and 255 bytes
    // each, and 64 bytes of integers and reserved ones.
    template <class Read> void record(Read read) {
        static constexpr std::ptrdiff_t kLongestRecordBytes = 20 * 256;
        if (!Checked || end_ - at_ < kLongestRecordBytes) {
            read(*this);
            return;
        }
        FieldReader<false> trusting(begin_, at_, end_);
        read(trusting);
        at_ = trusting.at_;
    }

    std::int32_t integer() { return ReadInt32LE(take(4)); }

    // The bytes of `count` integers in a row, their bounds checked at once; a
    // file that ends among them names the first integer it does not hold.
    const std::uint8_t* integers(std::size_t count) {
        const auto left = static_cast<std::size_t>(end_ - at_);
        if (Checked && 4 * count > left) [[unlikely]]
            FieldEndsTooEarly(offset() + left / 4 * 4);
        const std::uint8_t* const taken = at_;
        at_ += 4 * count;
        return taken;
    }

    std::string_view string() {
        const std::uint8_t length = *take(1);
        return {reinterpret_cast<const char*>(take(length)), length};
    }

    // A string into a record's field of Room characters, cut to them.
    template <std::size_t Room> void string(ShortString<Room>& into) {
        if constexpr (Checked) {
            into.assign(string());
        } else {
            const std::uint8_t length = at_[0];
            into.assignFromLonger(reinterpret_cast<const char*>(at_ + 1), length);
            at_ += 1 + length;
        }
    }

    // Fields that nearly always have one length: compared with it, in a
    // branch the processor foresees, the fields after them are read without
    // waiting for their length byte. Any other length is read as any field is.
    void skipString(std::uint8_t usualLength) {
        if (!Checked && at_[0] == usualLength) [[likely]]
            at_ += 1 + usualLength;
        else
            string();
    }

    template <unsigned UsualDigits> std::int32_t number() {
        if (!Checked && at_[0] == UsualDigits) [[likely]] {
            const std::int64_t value = DigitWordValue(ReadUInt64LE(at_ + 1), UsualDigits);
            if (value >= 0) [[likely]] {
                at_ += 1 + UsualDigits;
                return static_cast<std::int32_t>(value);
            }
        }
        return number();
    }

    // A numeric string; an empty one means 0.
    std::int32_t number() {
        // One to eight digits with eight bytes to read after the length byte,
        // as nearly every number of a file is, are read as one word.
        if (!Checked || end_ - at_ > 8) [[likely]] {
            const unsigned length = at_[0];
            const std::int64_t value = DigitWordValue(ReadUInt64LE(at_ + 1), length);
            if (value >= 0) [[likely]] {
                at_ += 1 + length;
                return static_cast<std::int32_t>(value);
            }
        }
        const std::size_t start = offset();
        const std::string_view text = string();
        if (text.empty())
            return 0;
        return OtherFieldNumber(text, start);
    }

    void reserved(std::size_t count) { take(count); }

private:
    template <bool> friend class FieldReader;

    FieldReader(const std::uint8_t* begin, const std::uint8_t* at, const std::uint8_t* end)
        : begin_(begin), at_(at), end_(end) {}

    const std::uint8_t* take(std::size_t count) {
        if (Checked && count > static_cast<std::size_t>(end_ - at_)) [[unlikely]]
            FieldEndsTooEarly(offset());
        const std::uint8_t* const taken = at_;
        at_ += count;
        return taken;
    }

    const std::uint8_t* begin_;
    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

} // namespace kavrelix
