/*
 * Tests the recovery file, which EncodeRecoveryFile builds from a list and its file name and
 * DecodeRecoveryFile turns back into a RecoveredList. Round trips must restore the same list bytes
 * and the same name. A name that is not an absolute path comes back empty. Damaged or inconsistent
 * input must be refused and must leave the target's name and tables as they were.
 */
#include "model/listfile/RecoveryFile.h"

#include "ListFixtures.h"
#include "model/listfile/ListFileCodec.h"

#include <gtest/gtest.h>
#include <string>

namespace kavrelix {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(RecoveryFileTest, TheListAndItsFileNameComeBackWhole) {
    ChannelDatabase list;
    fixtures::FillSampleList(list, fixtures::kTypicalList);
    // The names include the empty name, embedded newlines and bytes outside ASCII, so the name
    // must come back whole whatever characters it holds.
    for (const std::string name : {"", "/home/ewa/lista.cch", "/a\nfile 3\n\xB3\xF3", "/\n"}) {
        RecoveredList back;
        ASSERT_TRUE(DecodeRecoveryFile(EncodeRecoveryFile(list, name), back)) << name;
        EXPECT_EQ(back.fileName, name);
        EXPECT_EQ(EncodeListFile(*back.tables), EncodeListFile(list));
    }
}

// A name no save could have kept: the list comes back without one, to be
// saved under a name the user picks.
TEST(RecoveryFileTest, ANameThatIsNoAbsolutePathIsDropped) {
    ChannelDatabase list;
    fixtures::FillSampleList(list, {1, 2, 3, 4});
    for (const std::string& name : {std::string("lista.cch"), std::string("../etc/passwd"),
                                   std::string("/home/ewa/a\0b.cch", 18)}) {
        RecoveredList back;
        ASSERT_TRUE(DecodeRecoveryFile(EncodeRecoveryFile(list, name), back)) << name;
        EXPECT_EQ(back.fileName, "");
        EXPECT_EQ(EncodeListFile(*back.tables), EncodeListFile(list));
    }
}

TEST(RecoveryFileTest, ADamagedFileIsRefusedAndLeavesTheTargetAlone) {
    ChannelDatabase list;
    fixtures::FillSampleList(list, {1, 1, 1, 1});
    const std::vector<std::uint8_t> good = EncodeRecoveryFile(list, "x.cch");
    const std::string header = "Kavrelix unsaved list 1\nfile ";
    // Each case breaks the format in a different way: empty input, a cut header, another version
    // number, a missing, non-numeric or oversized length, a name shorter or longer than its
    // declared length, and a valid file missing its last byte.
    const std::vector<std::uint8_t> cases[] = {
        {},
        Bytes("Kavrelix"),
        Bytes("Kavrelix unsaved list 2\nfile 0\n\n"),
        Bytes(header),
        Bytes(header + "x\n"),
        Bytes(header + "5\nx.cch"),
        Bytes(header + "99\nx.cch\n"),
        Bytes(header + "18446744073709551615\n"),
        Bytes(header + "99999999999999999999999\n"),
        Bytes(header + "4\nx.cch\n"),
        {good.begin(), good.end() - 1},
    };
    for (const auto& bytes : cases) {
        RecoveredList into;
        // The target is filled beforehand so the checks below can show that a refused decode wrote
        // nothing into it.
        into.fileName = "untouched";
        EXPECT_FALSE(DecodeRecoveryFile(bytes, into))
            << std::string(bytes.begin(), bytes.end()).substr(0, 40);
        EXPECT_EQ(into.fileName, "untouched");
        EXPECT_EQ(into.tables, nullptr);
    }
}

} // namespace
} // namespace kavrelix
