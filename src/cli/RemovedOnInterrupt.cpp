#include "cli/RemovedOnInterrupt.h"

#include <QFile>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <limits.h>
#include <unistd.h>

namespace kavrelix::cli {
namespace {

// The handler may only call what is safe in a signal: the paths wait here
// ready, and unlink, rmdir and raise are.
char gFile[PATH_MAX];
char gFolder[PATH_MAX];
struct sigaction gPreviousInterrupt {};
struct sigaction gPreviousTerminate {};

void RemoveAndEnd(int signal) {
    unlink(gFile);
    rmdir(gFolder);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Keep(char (&into)[PATH_MAX], const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    const std::size_t size = std::min<std::size_t>(std::size_t(bytes.size()), PATH_MAX - 1);
    std::memcpy(into, bytes.constData(), size);
    into[size] = '\0';
}

} // namespace

RemovedOnInterrupt::RemovedOnInterrupt(const QString& file, const QString& folder) {
    Keep(gFile, file);
    Keep(gFolder, folder);
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &gPreviousInterrupt);
    sigaction(SIGTERM, &action, &gPreviousTerminate);
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    sigaction(SIGINT, &gPreviousInterrupt, nullptr);
    sigaction(SIGTERM, &gPreviousTerminate, nullptr);
}

} // namespace kavrelix::cli
