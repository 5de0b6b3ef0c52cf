#include "model/receiver/StageRecords.h"

#include "model/receiver/UploadStages.h"

namespace kavrelix {
namespace {

// The progress after each record of a stage of `count` records that starts
// at `base`: done / count of a stage's share, rounded half to even. Kept as
// a running quotient and remainder, so a record costs no division.
class StageProgress {
public:
    StageProgress(int base, int count)
        : count_(count), step_(count > 0 ? upload::kProgressPerStage / count : 0),
          stepRest_(count > 0 ? upload::kProgressPerStage % count : 0), whole_(base) {}

    int next() {
        whole_ += step_;
        rest_ += stepRest_;
        if (rest_ >= count_) {
            rest_ -= count_;
            ++whole_;
        }
        const int twiceRest = 2 * rest_;
        return whole_ + (twiceRest > count_ || (twiceRest == count_ && whole_ % 2 != 0) ? 1 : 0);
    }

private:
    int count_;
    int step_;
    int stepRest_;
    int whole_;
    int rest_ = 0;
};

} // namespace

void StageRecords::reset(int count, std::size_t size) {
    bytes_.assign(static_cast<std::size_t>(count) * size, 0);
    size_ = size;
    count_ = count;
}

bool StageRecords::send(const StageChunkSink& sink, int progressBase) const {
    StageProgress progress(progressBase, count_);
    const std::span<const std::uint8_t> all(bytes_);
    for (int i = 0; i < count_; ++i)
        if (!sink(all.subspan(i * size_, size_), progress.next()))
            return false;
    return true;
}

} // namespace kavrelix
