#pragma once

#include "model/texts/Status.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kavrelix {

// Where the import gets a satellite's listing from: a download in the program
// and the command-line tool, plain bytes in the model's tests.
class ListingSource {
public:
    virtual ~ListingSource() = default;

    // Bytes received so far and the total expected (0 while it is unknown).
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

    // Fetches the listing at `address` whole into `into`. A failure says why
    // in the user's words (the address itself is added by the import).
    virtual Status fetch(const std::string& address, const Progress& progress,
                         std::vector<std::uint8_t>& into) = 0;

    // The user stopped the import while a fetch ran: the fetch ends at once
    // with TextKey::ImportCancelled, and so does every later one. A source
    // whose fetch never waits has nothing to stop.
    virtual void cancel() {}
};

} // namespace kavrelix
