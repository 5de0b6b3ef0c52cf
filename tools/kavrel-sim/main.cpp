// kavrel-sim: a Kavrel receiver on a pseudo-terminal, for tests and for trying
// Kavrelix without a receiver. It prints the device to open, then answers.
#include "SimulatedReceiver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace kavrelix::sim;

namespace {

constexpr double kBytesPerSecond = 11520.0; // 115200 bit/s, 10 bits a byte

int Usage() {
    std::cerr
        << "usage: kavrel-sim --receiver-type 0|1 [--list LIST.cch] [--memory IMAGE.bin]\n"
           "                  [--flash FLASH.bin] [--paced] [--silent] [--silent-after N]\n"
           "                  [--garbage] [--split] [--double] [--wrong-code] [--other-identity]\n"
           "                  [--bad-ack-at N] [--vanish-after N] [--damaged-image]\n"
           "Prints the pseudo-terminal to open as the receiver's port, then serves it.\n"
           "--memory keeps the channel memory between runs; --flash the firmware.\n";
    return 2;
}

struct Options {
    int receiverType = -1;
    std::optional<std::filesystem::path> list;
    std::filesystem::path memory;
    std::filesystem::path flash;
    FaultOptions faults;
};

bool ParseCount(const char* text, std::optional<int>& into) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 0 || value > 1000000)
        return false;
    into = static_cast<int>(value);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--receiver-type" && hasValue) {
            const std::string v = argv[++i];
            if (v != "0" && v != "1")
                return false;
            o.receiverType = v == "1";
        } else if (arg == "--list" && hasValue) {
            o.list = argv[++i];
        } else if (arg == "--memory" && hasValue) {
            o.memory = argv[++i];
        } else if (arg == "--flash" && hasValue) {
            o.flash = argv[++i];
        } else if (arg == "--paced") {
            o.faults.paced = true;
        } else if (arg == "--silent") {
            o.faults.silent = true;
        } else if (arg == "--silent-after" && hasValue) {
            if (!ParseCount(argv[++i], o.faults.silentAfter))
                return false;
        } else if (arg == "--damaged-image") {
            o.faults.damagedImage = true;
        } else if (arg == "--garbage") {
            o.faults.garbageReplies = true;
        } else if (arg == "--split") {
            o.faults.splitReplies = true;
        } else if (arg == "--double") {
            o.faults.doubleReplies = true;
        } else if (arg == "--wrong-code") {
            o.faults.wrongCode = true;
        } else if (arg == "--other-identity") {
            o.faults.otherIdentity = true;
        } else if (arg == "--bad-ack-at" && hasValue) {
            if (!ParseCount(argv[++i], o.faults.badAckAt))
                return false;
        } else if (arg == "--vanish-after" && hasValue) {
            if (!ParseCount(argv[++i], o.faults.vanishAfter))
                return false;
        } else {
            return false;
        }
    }
    return o.receiverType >= 0;
}

void FlushLog(SimulatedReceiver& receiver) {
    for (const std::string& line : receiver.log())
        std::cerr << "kavrel-sim: " << line << '\n';
    receiver.clearLog();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options))
        return Usage();

    SimulatedReceiver receiver(static_cast<std::uint8_t>(options.receiverType), options.faults,
                               options.memory, options.flash);
    if (auto loaded = receiver.loadMemory(options.list); !loaded) {
        std::cerr << "kavrel-sim: " << loaded.message() << '\n';
        return 1;
    }

    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::cerr << "kavrel-sim: cannot create a pseudo-terminal: " << std::strerror(errno)
                  << '\n';
        return 1;
    }
    const std::string device = ptsname(master);
    // Holding the other end open keeps the terminal alive while the program
    // closes and reopens its port; raw mode passes every byte through unchanged.
    const int keeper = open(device.c_str(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (keeper < 0 || tcgetattr(keeper, &raw) != 0) {
        std::cerr << "kavrel-sim: cannot open " << device << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    cfmakeraw(&raw);
    tcsetattr(keeper, TCSANOW, &raw);

    std::cout << device << std::endl;

    // Paced, bytes travel both ways in small pieces at the wire's speed.
    const std::size_t piece = options.faults.paced ? 64 : 65536;
    const auto wireTime = [&](std::size_t bytes) {
        return options.faults.paced ? std::chrono::microseconds(static_cast<long>(
                                          static_cast<double>(bytes) * 1e6 / kBytesPerSecond))
                                    : std::chrono::microseconds(0);
    };
    // The next moment the wire is free, counted from when it last became free
    // so that waking late does not slow the wire down.
    const auto afterWire = [&](Clock::time_point freeAt, Clock::time_point now, std::size_t bytes) {
        const auto from = now - freeAt < std::chrono::milliseconds(5) ? freeAt : now;
        return from + wireTime(bytes);
    };
    auto nextByteAt = Clock::now();
    auto nextReadAt = Clock::now();
    for (;;) {
        auto now = Clock::now();
        auto& queue = receiver.output();
        auto wakeAt = now + std::chrono::milliseconds(200);
        bool canWrite = false;
        if (!queue.empty()) {
            const auto due = std::max(queue.front().notBefore, nextByteAt);
            canWrite = due <= now;
            wakeAt = std::min(wakeAt, due);
        }
        const bool canRead = nextReadAt <= now;
        if (!canRead)
            wakeAt = std::min(wakeAt, nextReadAt);
        const short events = static_cast<short>((canRead ? POLLIN : 0) | (canWrite ? POLLOUT : 0));
        const auto waitMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(wakeAt - now).count() + 1;
        pollfd fd{master, events, 0};
        if (poll(&fd, 1, canWrite ? 0 : static_cast<int>(waitMs)) < 0 && errno != EINTR)
            return 1;
        now = Clock::now();

        if (fd.revents & POLLIN) {
            std::uint8_t bytes[65536];
            const ssize_t got = read(master, bytes, piece);
            if (got > 0) {
                receiver.receive(std::span(bytes, static_cast<std::size_t>(got)), now);
                nextReadAt = afterWire(nextReadAt, now, static_cast<std::size_t>(got));
            }
        }
        FlushLog(receiver);
        if (receiver.vanished()) {
            close(keeper);
            close(master);
            return 0;
        }

        if (!queue.empty() && queue.front().notBefore <= now && nextByteAt <= now) {
            Bytes& front = queue.front().bytes;
            const ssize_t put = write(master, front.data(), std::min(front.size(), piece));
            if (put > 0) {
                front.erase(front.begin(), front.begin() + put);
                nextByteAt = afterWire(nextByteAt, now, static_cast<std::size_t>(put));
                if (front.empty())
                    queue.pop_front();
            } else if (put < 0 && errno != EAGAIN) {
                // EAGAIN: the terminal is full until the program reads.
                std::cerr << "kavrel-sim: " << std::strerror(errno) << '\n';
                return 1;
            }
        }
    }
}
