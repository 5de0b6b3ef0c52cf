#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>

namespace kavrelix {

// A fixed array of Capacity records reserved once, and a count. Records 0 to
// count - 1 (shown to the user as 1 to count) are in use; the rest are ignored.
template <class Record, int Capacity> class RecordTable {
public:
    static constexpr int kCapacity = Capacity;

    RecordTable() : records_(std::make_unique<Record[]>(Capacity)) {}
    RecordTable(const RecordTable& other) : RecordTable() { *this = other; }
    RecordTable& operator=(const RecordTable& other) {
        if (this != &other) {
            std::copy_n(other.records_.get(), other.count_, records_.get());
            count_ = other.count_;
        }
        return *this;
    }
    RecordTable(RecordTable&&) noexcept = default;
    RecordTable& operator=(RecordTable&&) noexcept = default;

    std::int32_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ >= Capacity; }
    int room() const { return Capacity - count_; }

    // 0-based access to a record in use.
    Record& operator[](int index) { return records_[index]; }
    const Record& operator[](int index) const { return records_[index]; }

    std::span<Record> records() { return {records_.get(), static_cast<std::size_t>(count_)}; }
    std::span<const Record> records() const {
        return {records_.get(), static_cast<std::size_t>(count_)};
    }
    auto begin() { return records().begin(); }
    auto end() { return records().end(); }
    auto begin() const { return records().begin(); }
    auto end() const { return records().end(); }

    // Appends a copy; refuses (returns false) when the table is full.
    bool append(const Record& record) {
        if (full())
            return false;
        records_[count_++] = record;
        return true;
    }

    void clear() { count_ = 0; }

    // Empties the table and resets every slot to an all-zero record.
    void clearToZero() {
        std::fill_n(records_.get(), Capacity, Record{});
        count_ = 0;
    }

    // Makes the table `count` records, each made all-zero and then filled in
    // place by `fill(record)`, one after another: a slot is zeroed while it
    // is about to be filled, not in a pass of its own. The slots past them are
    // left as they are: nothing reads them.
    template <class Fill> void fillZeroed(int count, Fill fill) {
        assert(count >= 0 && count <= Capacity);
        count_ = count;
        for (Record& record : records()) {
            record = Record{};
            fill(record);
        }
    }

    // Shrinks the count; used when an operation removes records at the end.
    void truncate(int newCount) { count_ = std::clamp(newCount, 0, count_); }

    // Replaces the `length` records from index `at` by `with`, closing up or
    // opening the rest of the table. Refuses (returns false, changes nothing)
    // when the range is not in use or the result would pass the capacity.
    bool replace(int at, int length, std::span<const Record> with) {
        const auto inserted = static_cast<std::int64_t>(with.size());
        if (at < 0 || length < 0 || at > count_ || length > count_ - at ||
            count_ - length + inserted > Capacity)
            return false;
        Record* const first = records_.get() + at;
        Record* const tail = first + length;
        Record* const end = records_.get() + count_;
        if (inserted > length)
            std::copy_backward(tail, end, end + (inserted - length));
        else
            std::copy(tail, end, first + inserted);
        std::copy(with.begin(), with.end(), first);
        count_ = static_cast<std::int32_t>(count_ - length + inserted);
        return true;
    }

    // Makes the table hold exactly `with`; refuses a span past the capacity.
    bool assign(std::span<const Record> with) { return replace(0, count_, with); }

    friend bool operator==(const RecordTable& a, const RecordTable& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::unique_ptr<Record[]> records_;
    std::int32_t count_ = 0;
};

} // namespace kavrelix
