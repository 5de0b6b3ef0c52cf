// A JSON list as `build` reads it: any text is refused with a message or
// read whole, and the file built from an accepted list is built again, byte
// for byte, from the JSON that `dump` writes of it.
#include "FuzzTarget.h"
#include "cli/CliCommand.h"
#include "cli/ListJson.h"
#include "model/listfile/ListFileCodec.h"
#include "platform/SingleByteText.h"

#include <memory>

using namespace kavrelix;
using fuzz::Require;

namespace {

const SingleByteText kText;

// What `build` makes of the text: the list file, or nothing when it refuses.
std::optional<std::vector<std::uint8_t>> Build(std::string_view json) {
    auto read = std::make_unique<ChannelDatabase>();
    try {
        cli::ListFromJson(json, kText, *read);
        if (!read->referencesAreValid())
            return std::nullopt;
        cli::RefuseWhatAListFileDrops(*read);
    } catch (const cli::CliError&) {
        return std::nullopt;
    }
    return EncodeListFile(*read);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto built = Build({reinterpret_cast<const char*>(data), size});
    if (!built)
        return 0;
    auto opened = std::make_unique<ChannelDatabase>();
    Require(DecodeListFile(*built, *opened).ok(), "a built list opens");
    const QByteArray dumped = cli::ListJsonText(*opened, kText);
    const auto again = Build({dumped.constData(), static_cast<std::size_t>(dumped.size())});
    Require(again.has_value(), "what dump writes, build takes");
    Require(*again == *built, "and builds the same file");
    return 0;
}
