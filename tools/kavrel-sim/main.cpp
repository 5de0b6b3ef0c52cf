// kavrel-sim: a Kavrel receiver on a pseudo-terminal, for tests and for trying
// Kavrelix without a receiver. It prints the device to open, then answers.
#include "PacedLine.h"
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
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace kavrelix::sim;

namespace {

constexpr double kBytesPerSecond = 11520.0; // 115200 bit/s, 10 bits a byte
// This is the largest single read from the terminal when not paced. It is also the size of the
// stack buffer each read fills.
constexpr std::size_t kReadChunk = 65536;
// What a receiver's serial input holds before the wire has to wait.
constexpr std::size_t kPortBuffer = 64;

constexpr const char* kUsage =
    "usage: kavrel-sim --receiver-type 0|1 [--list LIST.cch] [--memory IMAGE.bin]\n"
    "                  [--flash FLASH.bin] [--paced] [--silent] [--silent-after N]\n"
    "                  [--garbage] [--split] [--double] [--wrong-code] [--other-identity]\n"
    "                  [--bad-ack-at N] [--vanish-after N] [--damaged-image]\n"
    "                  [--drops-channel]\n";

constexpr const char* kHelp =
    "A Kavrel receiver on a pseudo-terminal: prints the device to open as the\n"
    "receiver's port, then answers list reads and writes, firmware reads and\n"
    "writes and remote keys on it until it is stopped.\n"
    "\n"
    "  --receiver-type 0|1  0 for a KR 410/411, 1 for a KR 411 ST\n"
    "  --list LIST.cch      the channel list the receiver starts with\n"
    "  --memory IMAGE.bin   keeps the channel memory in this file between runs\n"
    "  --flash FLASH.bin    keeps the firmware in this file between runs\n"
    "  --paced              bytes take the time of a 115200 bit/s wire both ways\n"
    "\n"
    "Faults, for trying what the program does with them:\n"
    "  --silent             never answers\n"
    "  --silent-after N     stops answering after N bursts, stages or blocks\n"
    "  --garbage            list write replies carry no tag\n"
    "  --split              every reply and burst comes in two pieces, 30 ms apart\n"
    "  --double             every list write reply is followed by a second one\n"
    "  --wrong-code         list write replies say 9999\n"
    "  --other-identity     firmware identity of the other receiver type\n"
    "  --bad-ack-at N       firmware write: a wrong acknowledgement for block N\n"
    "  --vanish-after N     the device disappears after N bursts, stages or blocks\n"
    "  --damaged-image      a list read sends a first channel of no transponder\n"
    "  --drops-channel      a list write keeps all but its last TV channel\n"
    "\n"
    "  --help               this text\n";

// Any rejected command line ends here, with the short usage on stderr and exit status 2.
int Usage() {
    std::cerr << kUsage << "kavrel-sim --help describes every option.\n";
    return 2;
}

struct Options {
    // This stays -1 until --receiver-type is given, and Parse fails while it is negative, so that
    // option is required.
    int receiverType = -1;
    std::optional<std::filesystem::path> list;
    std::filesystem::path memory;
    std::filesystem::path flash;
    FaultOptions faults;
};

// Accepts only a whole decimal string from 0 to 1000000. For example "12" stores 12, while "",
// "12x", "-1" and "2000000" return false and leave into unchanged. The upper bound keeps the long
// within int for the cast.
bool ParseCount(const char* text, std::optional<int>& into) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 0 || value > 1000000)
        return false;
    into = static_cast<int>(value);
    return true;
}

// Walks the arguments once, and an option taking a value consumes the next argument through ++i.
// An unknown argument fails the whole parse, and so does a value option given last with nothing
// after it, which falls to the final else. A repeated option overwrites the earlier one.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--receiver-type" && hasValue) {
            const std::string v = argv[++i];
            if (v != "0" && v != "1")
                return false;
            // The comparison gives a bool, stored as 1 for "1" and 0 for "0".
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
        } else if (arg == "--drops-channel") {
            o.faults.dropsChannel = true;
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

// Writes every line the receiver logged since the last call, then clears the log, so each call
// prints only new lines.
void FlushLog(SimulatedReceiver& receiver) {
    for (const std::string& line : receiver.log())
        std::cerr << "kavrel-sim: " << line << '\n';
    receiver.clearLog();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage << '\n' << kHelp;
        return 0;
    }
    Options options;
    if (!Parse(argc, argv, options))
        return Usage();

    SimulatedReceiver receiver(static_cast<std::uint8_t>(options.receiverType), options.faults,
                               options.memory, options.flash);
    // A channel list that fails to load ends the run with exit status 1 before any terminal
    // exists.
    if (auto loaded = receiver.loadMemory(options.list); !loaded) {
        std::cerr << "kavrel-sim: " << loaded.message() << '\n';
        return 1;
    }

    // The master end is non-blocking, so each read and write returns at once, and a write into a
    // full terminal fails with EAGAIN instead of stalling the loop. O_NOCTTY keeps the terminal
    // from becoming this process's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::cerr << "kavrel-sim: cannot create a pseudo-terminal: " << std::strerror(errno)
                  << '\n';
        return 1;
    }
    // This is the slave's path, the device the program under test opens as its port.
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

    // std::endl flushes, so whoever reads stdout has the device path before any answer is sent.
    std::cout << device << std::endl;

    // Paced, every byte takes the time a 115200 bit/s wire takes, both ways.
    const Clock::duration byteTime = options.faults.paced
                                         ? std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(1.0 / kBytesPerSecond))
                                         : Clock::duration::zero();
    // The two lines model the wire, one for each direction. Unpaced, the byte time is zero, so
    // bytes arrive as soon as they are put.
    PacedLine toProgram(byteTime);
    PacedLine fromProgram(byteTime);
    Bytes unwritten; // arrived at the terminal, which is full until the program reads
    // The terminal held more than was read last time: the wire never stood
    // still, so the next bytes follow the last ones on it however late this
    // process gets to them.
    bool programKeptSending = false;
    // Each pass puts the receiver's new output on the wire toward the program. It then sleeps
    // until the next arrival on either line, the terminal being ready, or at most 200 ms. Finally
    // it delivers whatever has arrived in each direction.
    for (;;) {
        auto now = Clock::now();
        // Each output carries a notBefore time before which it may not start on the wire. Moving
        // the outputs out and then clearing the list keeps any output from being put twice.
        for (Output& output : receiver.output())
            toProgram.put(std::move(output.bytes), output.notBefore);
        receiver.output().clear();

        auto wakeAt = now + std::chrono::milliseconds(200);
        for (const auto& line : {&toProgram, &fromProgram})
            if (const auto next = line->nextArrival())
                wakeAt = std::min(wakeAt, *next);
        // Paced, the terminal is read no faster than the wire empties it, so
        // that the program's writes take the wire's time as they would on a
        // real port.
        const std::size_t room = options.faults.paced
                                     ? kPortBuffer - std::min(kPortBuffer, fromProgram.inFlight())
                                     : kReadChunk;
        // The master is polled for reading only while room is left, and for writing only while
        // bytes wait. For example, paced with 60 bytes in flight, room is 4; with 64 or more in
        // flight, the terminal stays unread until the wire drains.
        const short events =
            static_cast<short>((room > 0 ? POLLIN : 0) | (unwritten.empty() ? 0 : POLLOUT));
        // A wake time already past gives a zero wait, so ppoll returns at once instead of
        // receiving a negative timeout.
        const auto wait = std::max(Clock::duration::zero(), wakeAt - now);
        // The wait splits into whole seconds and the remaining nanoseconds. For example, 1.25 s
        // becomes 1 s and 250000000 ns.
        const timespec timeout{
            static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(wait).count()),
            static_cast<long>((wait % std::chrono::seconds(1)) / std::chrono::nanoseconds(1))};
        pollfd fd{master, events, 0};
        // A signal interrupting the wait (EINTR) just leads into another pass. Any other ppoll
        // failure ends the run with status 1.
        if (ppoll(&fd, 1, &timeout, nullptr) < 0 && errno != EINTR)
            return 1;
        now = Clock::now();

        if (fd.revents & POLLIN) {
            std::uint8_t bytes[kReadChunk];
            const ssize_t got = read(master, bytes, room);
            // Bytes read while the terminal still held more last time are put at the earliest
            // time, so they queue straight behind the previous bytes on the wire. Otherwise their
            // wire time starts now.
            if (got > 0)
                fromProgram.put(Bytes(bytes, bytes + got),
                                programKeptSending ? Clock::time_point::min() : now);
            int left = 0;
            // FIONREAD reports how many bytes remain unread on the master. Any left means the
            // program's sending never paused between reads.
            programKeptSending = ioctl(master, FIONREAD, &left) == 0 && left > 0;
        }
        // Only bytes whose wire time has passed reach the receiver, stamped with the time of this
        // pass.
        if (const Bytes arrived = fromProgram.take(now); !arrived.empty())
            receiver.receive(arrived, now);
        FlushLog(receiver);
        // Closing both ends and exiting with 0 makes the device disappear from the program's view.
        if (receiver.vanished()) {
            close(keeper);
            close(master);
            return 0;
        }

        const Bytes carried = toProgram.take(now);
        // Bytes that have crossed the wire join, in order, behind those the terminal could not
        // take earlier.
        unwritten.insert(unwritten.end(), carried.begin(), carried.end());
        if (!unwritten.empty()) {
            // A non-blocking write may take only part of the buffer. The written prefix is erased
            // and the rest is retried on a later pass, when POLLOUT is also requested. EAGAIN
            // means the terminal is full, not that something failed.
            const ssize_t put = write(master, unwritten.data(), unwritten.size());
            if (put > 0) {
                unwritten.erase(unwritten.begin(), unwritten.begin() + put);
            } else if (put < 0 && errno != EAGAIN) {
                std::cerr << "kavrel-sim: " << std::strerror(errno) << '\n';
                return 1;
            }
        }
    }
}
