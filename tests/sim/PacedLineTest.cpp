// The simulator's paced line delivers each byte when a wire would, never early.
#include "PacedLine.h"

#include <gtest/gtest.h>

using namespace kavrelix::sim;
using namespace std::chrono_literals;

namespace {

const Clock::time_point t0 = Clock::time_point() + 1h;

} // namespace

TEST(PacedLine, EachByteArrivesWhenTheWireHasCarriedIt) {
    PacedLine line(100us);
    line.put({1, 2, 3}, t0);
    line.put({4, 5}, t0); // waits for the line to be free
    struct Step {
        Clock::duration at;
        Bytes arrived;
    };
    const std::vector<Step> steps = {
        {0us, {}},    {99us, {}},  {100us, {1}},    {250us, {2}},
        {300us, {3}}, {399us, {}}, {500us, {4, 5}}, {10ms, {}},
    };
    for (const Step& step : steps)
        EXPECT_EQ(line.take(t0 + step.at), step.arrived) << step.at.count();
    EXPECT_EQ(line.nextArrival(), std::nullopt);
}

TEST(PacedLine, BytesWaitForTheirEarliestMomentAndTheLine) {
    PacedLine line(100us);
    line.put({1}, t0 + 1ms); // a reply due later
    EXPECT_EQ(line.nextArrival(), t0 + 1ms + 100us);
    EXPECT_TRUE(line.take(t0 + 1ms).empty());
    EXPECT_EQ(line.take(t0 + 1ms + 100us), Bytes{1});
    // A line idle for a while starts again from the moment the bytes come.
    line.put({2, 3}, t0 + 5ms);
    EXPECT_EQ(line.take(t0 + 5ms + 150us), Bytes{2});
    EXPECT_EQ(line.nextArrival(), t0 + 5ms + 200us);
}

TEST(PacedLine, WithoutPacingBytesPassAtOnce) {
    PacedLine line(Clock::duration::zero());
    line.put({1, 2, 3}, t0);
    line.put({4}, t0 + 30ms); // a split reply's second half stays apart
    EXPECT_EQ(line.take(t0), (Bytes{1, 2, 3}));
    EXPECT_TRUE(line.take(t0 + 29ms).empty());
    EXPECT_EQ(line.take(t0 + 30ms), Bytes{4});
}
