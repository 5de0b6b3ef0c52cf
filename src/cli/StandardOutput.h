#pragma once

#include <QByteArrayView>
#include <QFile>

namespace kavrelix::cli {

// The standard output as a sink of pieces of text, written as they come; a
// failed write is a CliError.
class StandardOutput {
public:
    StandardOutput();
    void operator()(QByteArrayView piece);

private:
    QFile out_;
};

} // namespace kavrelix::cli
