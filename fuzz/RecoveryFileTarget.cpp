// A file of unsaved changes as a copy that died left it: whatever is offered
// for restoring keeps its list and name when it is kept again, and a name is
// only ever one a save could have used.
#include "FuzzTarget.h"
#include "model/listfile/ListFileCodec.h"
#include "model/listfile/RecoveryFile.h"

#include <filesystem>

using namespace kavrelix;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecoveredList recovered;
    if (!DecodeRecoveryFile({data, size}, recovered))
        return 0;
    Require(recovered.tables && recovered.tables->referencesAreValid(),
            "a recovered list has valid references");
    Require(recovered.fileName.empty() ||
                (std::filesystem::path(recovered.fileName).is_absolute() &&
                 recovered.fileName.find('\0') == std::string::npos),
            "a recovered name is an absolute path");

    RecoveredList again;
    Require(bool(DecodeRecoveryFile(EncodeRecoveryFile(*recovered.tables, recovered.fileName),
                                    again)),
            "a recovered list kept again is recovered again");
    Require(again.fileName == recovered.fileName, "the name stays");
    Require(EncodeListFile(*again.tables) == EncodeListFile(*recovered.tables), "the list stays");
    return 0;
}
