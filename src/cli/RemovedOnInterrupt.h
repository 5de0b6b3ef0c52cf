#pragma once

#include <QString>

namespace kavrelix::cli {

// While it lives, Ctrl-C (SIGINT) or SIGTERM first removes a scratch file and
// its folder, then ends the program as the signal would have.
class RemovedOnInterrupt {
public:
    RemovedOnInterrupt(const QString& file, const QString& folder);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;
};

} // namespace kavrelix::cli
