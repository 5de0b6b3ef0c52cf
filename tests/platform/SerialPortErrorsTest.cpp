// A port that cannot be opened is named with what to do about it, never with
// the system's raw words.
#include "model/texts/TextKey.h"
#include "platform/QtSerialPort.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace kavrelix;

namespace {

// A pseudo-terminal that stays open for the test's length: a real serial device.
class PseudoTerminal {
public:
    // device_ is set only when grant and unlock both succeed, so an empty device() means no
    // terminal could be had.
    PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            device_ = ptsname(master_);
    }
    // Closing the master ends the pseudo-terminal when the object goes out of scope.
    ~PseudoTerminal() {
        if (master_ >= 0)
            close(master_);
    }
    const std::string& device() const { return device_; }

private:
    int master_;
    std::string device_;
};

// Gives nullopt when the open succeeds, otherwise the failure's key.
std::optional<TextKey> OpenFailure(const std::string& device) {
    QtSerialPort port;
    const Status opened = port.open(device, 1024);
    return opened ? std::nullopt : opened.failure().key;
}

} // namespace

class SerialPortErrorsTest : public QObject {
    Q_OBJECT
private slots:
    // A path that does not exist gives PortMissing. /dev/null and a folder both exist but are not
    // serial devices, so both give PortNotSerial.
    void eachCauseHasItsOwnMessage() {
        QTemporaryDir dir;
        const struct {
            std::string device;
            TextKey expected;
        } cases[] = {
            {dir.filePath("ttyUSB9").toStdString(), TextKey::PortMissing},
            {"/dev/null", TextKey::PortNotSerial},
            {dir.path().toStdString(), TextKey::PortNotSerial},
        };
        for (const auto& c : cases) {
            const std::optional<TextKey> failure = OpenFailure(c.device);
            QVERIFY2(failure == c.expected, c.device.c_str());
        }
    }

    // A second open while the first holds the terminal is PortBusy and names the device. Once the
    // first closes, the same object opens fine.
    void aPortInUseIsBusyAndOneNotAllowedNamesTheGroup() {
        PseudoTerminal terminal;
        QVERIFY(!terminal.device().empty());
        QtSerialPort first;
        QVERIFY(first.open(terminal.device(), 1024));
        QtSerialPort second;
        const Status busy = second.open(terminal.device(), 1024);
        QVERIFY(!busy);
        QCOMPARE(busy.failure().key, std::optional(TextKey::PortBusy));
        QVERIFY(busy.message().find(terminal.device()) != std::string::npos);
        first.close();
        QVERIFY(second.open(terminal.device(), 1024));

        // A device the user may neither read nor write.
        const Message refused = QtSerialPort::OpenErrorMessage(
            "/dev/kavrelix-locked", QSerialPort::PermissionError, "Permission denied");
        // OpenErrorMessage is called directly, so no device has to exist. It maps PermissionError
        // to PortNoPermission and names the dialout group in quotes.
        QCOMPARE(refused.key, std::optional(TextKey::PortNoPermission));
        QVERIFY(refused.builtIn().find("\"dialout\"") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(SerialPortErrorsTest)
#include "SerialPortErrorsTest.moc"
