#pragma once

#include "model/link/ListTransfer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavrelix {

// The records of one upload stage, built one after another into one buffer
// before the first is sent. The sink is called through std::function: with a
// call between two records, everything the encoder holds would be read from
// memory again for each.
class StageRecords {
public:
    // Room for `count` zero records of `size` bytes.
    void reset(int count, std::size_t size);

    // The bytes of record `index`, zero until written.
    std::uint8_t* operator[](int index) { return bytes_.data() + index * size_; }

    // Hands the records to `sink` one at a time, each with the progress bar's
    // position after it: the stage's share from `progressBase` on, as
    // done / count rounded half to even. False when the sink refused one, and
    // nothing further is sent.
    bool send(const StageChunkSink& sink, int progressBase) const;

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t size_ = 0;
    int count_ = 0;
};

} // namespace kavrelix
