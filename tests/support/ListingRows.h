#pragma once

#include "model/satcodx/ListingSource.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kavrelix::test {

// One listing record by its columns; the defaults make a free-to-air TV
// service that every filter of the dialog's first state keeps.
struct ListingRow {
    char type = 'T';
    std::string system = "MPG2";
    std::string khz = "011778000";
    char polarity = '1';
    std::string name1 = "ARD     ";
    std::string sr = "27500";
    char fec = '3';
    std::string vpid = "0101";
    std::string apid = "0102";
    std::string pcr = "0101";
    std::string chid = "28106";
    std::string language = "ger";
    std::string encryption = "____";
    std::string name2 = "Das Erste   ";

    // The record's 128 bytes.
    std::string bytes() const {
        std::string record(128, ' ');
        const auto put = [&](int column, const std::string& text) {
            record.replace(static_cast<std::size_t>(column - 1), text.size(), text);
        };
        put(29, std::string(1, type));
        put(30, system);
        put(34, khz);
        put(43, std::string(1, polarity));
        put(44, name1);
        put(70, sr);
        put(75, std::string(1, fec));
        put(76, vpid);
        put(80, apid);
        put(84, pcr);
        put(88, chid);
        put(103, language);
        put(112, encryption);
        put(116, name2);
        record.resize(128);
        return record;
    }
};

// A service by what the tests vary: its name over the two name parts, its
// service ID padded with zeros to the column.
inline ListingRow Service(char type, const std::string& name, const std::string& chid,
                          const std::string& khz = "011778000",
                          const std::string& encryption = "____",
                          const std::string& language = "ger") {
    ListingRow row;
    row.type = type;
    row.name1 = (name + std::string(8, ' ')).substr(0, 8);
    row.name2 = name.size() > 8 ? name.substr(8) : "";
    row.chid = std::string(5 - std::min<std::size_t>(chid.size(), 5), '0') + chid;
    row.khz = khz;
    row.encryption = encryption;
    row.language = language;
    return row;
}

// A number as a listing's columns hold it: zero-padded to `width` digits.
inline std::string Padded(int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

inline std::string ListingText(const std::vector<ListingRow>& rows) {
    std::string bytes;
    for (const ListingRow& row : rows)
        bytes += row.bytes();
    return bytes;
}

inline std::vector<std::uint8_t> Listing(const std::vector<ListingRow>& rows) {
    const std::string bytes = ListingText(rows);
    return {bytes.begin(), bytes.end()};
}

// Listings by address; an address it does not know fails as a download does.
class FakeListingSource : public ListingSource {
public:
    std::map<std::string, std::vector<std::uint8_t>> listings;
    std::vector<std::string> fetched;
    // Progress reports each fetch makes before it hands its bytes over.
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    bool cancelled = false;

    Status fetch(const std::string& address, const Progress& progress,
                 std::vector<std::uint8_t>& into) override {
        fetched.push_back(address);
        if (cancelled)
            return Status::Failure(TextKey::ImportCancelled);
        for (const auto& [received, total] : reports)
            progress(received, total);
        const auto found = listings.find(address);
        if (found == listings.end())
            return Status::Failure(TextKey::DownloadHttpStatus, {Plain(404), Plain("Not Found")});
        into = found->second;
        return Status::Ok();
    }
    void cancel() override { cancelled = true; }
};

} // namespace kavrelix::test
