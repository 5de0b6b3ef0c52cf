#include "model/receiver/StageRecords.h"

#include "model/receiver/UploadStages.h"

#include <algorithm>

namespace kavrelix {
namespace {

// The progress after each record of a stage of `count` records: done / count
// of a stage's share, rounded half to even. It changes at most
// kProgressPerStage times a stage, so it is worked out only where it does.
class StageProgress {
public:
    explicit StageProgress(int count) : count_(count) {}

    // The share after record `done` (1 to count).
    int shareAfter(int done) const {
        const int scaled = upload::kProgressPerStage * done;
        const int whole = scaled / count_;
        const int twiceRest = 2 * (scaled % count_);
        return whole + (twiceRest > count_ || (twiceRest == count_ && whole % 2 != 0) ? 1 : 0);
    }

    // The last record after which the share is still `share`: the next share
    // comes where done x kProgressPerStage passes (share + 1/2) x count, or
    // meets it and share + 1 is even.
    int lastWith(int share) const {
        const int twiceScaledLimit = (2 * share + 1) * count_;
        const int twicePerStage = 2 * upload::kProgressPerStage;
        const int next = twiceScaledLimit / twicePerStage +
                         (twiceScaledLimit % twicePerStage == 0 && share % 2 != 0 ? 0 : 1);
        return std::min(next - 1, count_);
    }

private:
    int count_;
};

} // namespace

void StageRecords::reset(int count, std::size_t size) {
    bytes_.assign(static_cast<std::size_t>(count) * size, 0);
    size_ = size;
    count_ = count;
}

bool StageRecords::send(const StageChunkSink& sink, int progressBase) const {
    const StageProgress progress(count_);
    const std::uint8_t* record = bytes_.data();
    for (int done = 1, share = 0; done <= count_;) {
        // In a stage of at least as many records as its share, a record adds
        // at most one to the unrounded share, and so at most one to the
        // rounded one: the next share needs no division.
        share =
            done > 1 && count_ >= upload::kProgressPerStage ? share + 1 : progress.shareAfter(done);
        const int position = progressBase + share;
        for (const int last = progress.lastWith(share); done <= last; ++done, record += size_)
            if (!sink({record, size_}, position))
                return false;
    }
    return true;
}

} // namespace kavrelix
