/*
 * Builds an import filter from the dialog's ticks by keeping copies of the ticked encryption
 * systems and the ticked languages' codes. passes tests the encryption rule first and the language
 * rule only after that.
 */
#include "model/satcodx/ImportFilter.h"

#include <algorithm>

namespace kavrelix {
namespace {

// A tick list shorter than its table counts the entries it does not cover as unticked.
bool Ticked(const std::vector<bool>& ticks, std::size_t index) {
    return index < ticks.size() && ticks[index];
}

} // namespace

ImportFilter::ImportFilter(bool freeToAirOnly, const EncryptionSystemTable& systems,
                           const std::vector<bool>& systemsTicked, bool allLanguages,
                           const ChannelLanguageTable& languages,
                           const std::vector<bool>& languagesTicked)
    : freeToAirOnly_(freeToAirOnly), allLanguages_(allLanguages) {
    for (std::size_t i = 0; i < systems.systems.size(); ++i)
        if (Ticked(systemsTicked, i))
            systems_.push_back(systems.systems[i]);
    for (std::size_t i = 0; i < languages.languages.size(); ++i)
        if (Ticked(languagesTicked, i))
            languageCodes_.push_back(languages.languages[i].code);
}

// With freeToAirOnly set, the ticked systems are ignored. With allLanguages clear and nothing
// ticked, no record passes.
bool ImportFilter::passes(const SatcoDxRecord& record) const {
    const bool encryptionPasses =
        freeToAirOnly_ ? record.isFreeToAir()
                       : std::any_of(systems_.begin(), systems_.end(),
                                     [&](const auto& s) { return s.lists(record.encryption()); });
    if (!encryptionPasses)
        return false;
    return allLanguages_ || std::find(languageCodes_.begin(), languageCodes_.end(),
                                      record.language()) != languageCodes_.end();
}

} // namespace kavrelix
