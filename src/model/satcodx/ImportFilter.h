#pragma once

#include "model/satcodx/FilterTables.h"
#include "model/satcodx/SatcoDxRecord.h"

#include <string>
#include <vector>

namespace kavrelix {

// Which records of a listing the import keeps, by encryption and language.
class ImportFilter {
public:
    // The dialog's first state: free-to-air records in every language.
    ImportFilter() = default;

    // With `freeToAirOnly` clear, a record passes when a ticked system lists
    // its code (free-to-air records too: their code is "____"); with
    // `allLanguages` clear, when a ticked language has its code.
    ImportFilter(bool freeToAirOnly, const EncryptionSystemTable& systems,
                 const std::vector<bool>& systemsTicked, bool allLanguages,
                 const ChannelLanguageTable& languages, const std::vector<bool>& languagesTicked);

    bool passes(const SatcoDxRecord& record) const;

private:
    bool freeToAirOnly_ = true;
    std::vector<EncryptionSystem> systems_;
    bool allLanguages_ = true;
    std::vector<std::string> languageCodes_;
};

} // namespace kavrelix
