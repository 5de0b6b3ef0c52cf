// A list file as the user opens it: whatever opens must save and reopen to
// the same bytes, with every reference pointing at a record in use.
#include "FuzzTarget.h"
#include "model/listfile/ListFileCodec.h"

#include <memory>

using namespace kavrelix;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once: the tables reserve their whole capacity, and a decode that
    // succeeds replaces every table.
    static const auto opened = std::make_unique<ChannelDatabase>();
    static const auto reopened = std::make_unique<ChannelDatabase>();
    if (!DecodeListFile({data, size}, *opened))
        return 0;
    Require(opened->referencesAreValid(), "an opened list file has valid references");

    const std::vector<std::uint8_t> saved = EncodeListFile(*opened);
    Require(StartsLikeListFile(saved), "a saved list starts like a list file");
    Require(saved.size() <= kMaxListFileSize, "a saved list fits the largest list file");

    Require(bool(DecodeListFile(saved, *reopened)), "a saved list opens again");
    Require(reopened->ListReceiverType == opened->ListReceiverType,
            "a saved list keeps its receiver type");
    Require(EncodeListFile(*reopened) == saved, "saving a reopened list gives the same bytes");
    return 0;
}
