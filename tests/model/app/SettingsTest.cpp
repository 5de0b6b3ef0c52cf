/*
 * Tests the settings file: its defaults, how values are parsed, and which writers touch which
 * keys. ReadSettingsAtStartUp loads the file, fills in missing keys with defaults and rewrites
 * them while keeping everything else, including the file's own line ends. WriteDialogSettings,
 * WriteCurrentLanguage, WriteCsvSeparator and WritePortDevices each update only their own keys.
 * Status results carry a message when the file cannot be read or written. ReadSettings,
 * PortDevice, CsvSeparatorOf and SettingsBanner are the pure functions the tests use to look at
 * the result.
 */
#include "model/app/Settings.h"

#include "TempDir.h"
#include "model/app/ApplyLanguage.h"
#include "platform/DiskFileStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace kavrelix {
namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

// Binary mode keeps CR LF pairs, so the expected file contents can be compared byte for byte.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A default-constructed Settings has ReceiverType 0, but the defaults written at first start use
// 1.
TEST(SettingsTest, FirstStartCreatesTheFileWithTheDefaults) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    Settings settings;
    EXPECT_EQ(settings.ReceiverType, 0);
    EXPECT_EQ(settings.COMPort, 1);

    // With no file present, start-up creates it with CR LF line ends and a [Ports] table for COM1
    // to COM4.
    ASSERT_TRUE(ReadSettingsAtStartUp(disk, path, settings));
    EXPECT_EQ(settings.ReceiverType, 1);
    EXPECT_EQ(settings.COMPort, 1);
    EXPECT_EQ(settings.Prog, (std::array<std::string, 3>{}));
    EXPECT_EQ(settings.CurrentLanguage, "Polski");
    // COMPort 1 selects the first entry of the [Ports] table.
    EXPECT_EQ(PortDevice(settings), "/dev/ttyS0");
    EXPECT_EQ(ReadBytes(path), "[Settings]\r\n"
                               "ReceiverType=1\r\n"
                               "COMPort=1\r\n"
                               "Prog1=\r\n"
                               "Prog2=\r\n"
                               "Prog3=\r\n"
                               "BackupBeforeWrite=1\r\n"
                               "VerifyWriteByRead=0\r\n"
                               "Language=Polski\r\n"
                               "[Ports]\r\n"
                               "COM1=/dev/ttyS0\r\n"
                               "COM2=/dev/ttyS1\r\n"
                               "COM3=/dev/ttyS2\r\n"
                               "COM4=/dev/ttyS3\r\n");
    // An empty LanguageFile gives the built-in Polish texts. The label's trailing blank plus the
    // joining blank produce two spaces before the receiver name.
    EXPECT_EQ(SettingsBanner(settings, LanguageFile()),
              "Aktualne ustawienia programu: Tuner  KAVREL KR 411 ST - port COM1");

    // The two checks around a write, each on and off, through the file.
    EXPECT_TRUE(settings.BackupBeforeWrite);
    EXPECT_FALSE(settings.VerifyWriteByRead);
    // Each pair flips both flags away from their defaults. Reading the file back must show that
    // each was stored separately.
    for (const auto& [backup, verify] : {std::pair{false, true}, std::pair{true, false}}) {
        settings.BackupBeforeWrite = backup;
        settings.VerifyWriteByRead = verify;
        ASSERT_TRUE(WriteDialogSettings(disk, path, settings));
        Settings again;
        ASSERT_TRUE(ReadSettingsAtStartUp(disk, path, again));
        EXPECT_EQ(again.BackupBeforeWrite, backup);
        EXPECT_EQ(again.VerifyWriteByRead, verify);
    }
}

// Stored numbers wrap into 0 to 255: 256 gives 0, 257 gives 1 and -1 gives 255. A leading blank is
// accepted and "$10" is read as hexadecimal 16. Text that is not wholly a number gives the default
// 1: empty, trailing letters, or too many digits to parse.
TEST(SettingsTest, NumbersAreTakenModulo256AndNonNumbersGiveTheDefault) {
    struct Case {
        const char* stored;
        int expected;
    };
    const Case cases[] = {{"0", 0},    {"256", 0}, {"257", 1}, {"-1", 255}, {" 3", 3},
                          {"$10", 16}, {"abc", 1}, {"", 1},    {"2x", 1},   {"99999999999", 1}};
    for (const Case& c : cases) {
        // Both keys get the same text and default to 1, so one table covers both.
        const ProfileFile file(std::string("[Settings]\nReceiverType=") + c.stored +
                               "\nCOMPort=" + c.stored + "\n");
        const Settings settings = ReadSettings(file);
        EXPECT_EQ(settings.ReceiverType, c.expected) << c.stored;
        EXPECT_EQ(settings.COMPort, c.expected) << c.stored;
    }
}

TEST(SettingsTest, StartUpRewritesTheKeysAndKeepsTheRestOfTheFile) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    // The section and key are lower case and the '=' has blanks around it. The file uses LF, and
    // it also has a comment and a section the settings do not know.
    WriteBytes(path, "; my receiver\n"
                     "[settings]\n"
                     "receivertype = 256\n"
                     "Prog2=/usr/bin/tool, with comma\n"
                     "Language=English\n"
                     "[Ports]\n"
                     "COM2=/dev/pts/7\n"
                     "[Window]\n"
                     "Left=10\n");
    Settings settings;
    ASSERT_TRUE(ReadSettingsAtStartUp(disk, path, settings));
    EXPECT_EQ(settings.ReceiverType, 0);
    EXPECT_EQ(settings.Prog[1], "/usr/bin/tool, with comma");
    EXPECT_EQ(settings.CurrentLanguage, "English");
    settings.COMPort = 2;
    EXPECT_EQ(PortDevice(settings), "/dev/pts/7");
    // Keys are matched regardless of case. An existing key keeps its spelling and position but
    // gets the rewritten value (256 becomes 0). Missing keys are appended at the end of their
    // section with the file's own LF line ends, and the comment and [Window] are left as they
    // were.
    EXPECT_EQ(ReadBytes(path), "; my receiver\n"
                               "[settings]\n"
                               "receivertype=0\n"
                               "Prog2=/usr/bin/tool, with comma\n"
                               "Language=English\n"
                               "COMPort=1\n"
                               "Prog1=\n"
                               "Prog3=\n"
                               "BackupBeforeWrite=1\n"
                               "VerifyWriteByRead=0\n"
                               "[Ports]\n"
                               "COM2=/dev/pts/7\n"
                               "COM1=/dev/ttyS0\n"
                               "COM3=/dev/ttyS2\n"
                               "COM4=/dev/ttyS3\n"
                               "[Window]\n"
                               "Left=10\n");
}

// An empty or absent entry falls back to /dev/ttyS(n-1) for COMn, even beyond the table (COM7
// gives ttyS6). Port 0 gives no device.
TEST(SettingsTest, PortsOutsideTheTableUseTheirConventionalDevice) {
    Settings settings = ReadSettings(ProfileFile("[Ports]\nCOM1=\nCOM3=/dev/ttyUSB0\n"));
    const std::pair<int, const char*> cases[] = {
        {1, "/dev/ttyS0"}, {3, "/dev/ttyUSB0"}, {4, "/dev/ttyS3"}, {7, "/dev/ttyS6"}, {0, ""}};
    for (const auto& [port, device] : cases) {
        settings.COMPort = static_cast<std::uint8_t>(port);
        EXPECT_EQ(PortDevice(settings), device) << port;
    }
}

TEST(SettingsTest, TheDialogWritesItsKeysAndLeavesTheLanguage) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    // The file already holds a different language and an old Prog2, both to be checked after the
    // write.
    WriteBytes(path, "[Settings]\r\nLanguage=English\r\nProg2=/bin/old\r\n");
    Settings settings;
    settings.ReceiverType = 0;
    settings.COMPort = 3;
    settings.Prog = {"/bin/a", "", "/bin/c"};
    settings.CurrentLanguage = "Polski";
    ASSERT_TRUE(WriteDialogSettings(disk, path, settings));
    // Language stays English although Settings holds Polski. An empty program is still written as
    // an empty Prog2, and the missing keys are appended.
    EXPECT_EQ(ReadBytes(path), "[Settings]\r\n"
                               "Language=English\r\n"
                               "Prog2=\r\n"
                               "ReceiverType=0\r\n"
                               "COMPort=3\r\n"
                               "Prog1=/bin/a\r\n"
                               "Prog3=/bin/c\r\n"
                               "BackupBeforeWrite=1\r\n"
                               "VerifyWriteByRead=0\r\n");
    // Only WriteCurrentLanguage changes the Language key.
    ASSERT_TRUE(WriteCurrentLanguage(disk, path, "Polski"));
    EXPECT_EQ(ReadSettings(ProfileFile(ReadBytes(path))).CurrentLanguage, "Polski");
}

TEST(SettingsTest, TheCsvSeparatorFollowsTheLanguageUntilOneIsChosen) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    WriteBytes(path, "[Settings]\r\nLanguage=English\r\n");
    // While no separator has been stored, English gives ',' and Polski gives ';'.
    EXPECT_EQ(CsvSeparatorOf(ReadSettings(ProfileFile(ReadBytes(path)))), ',');
    ASSERT_TRUE(WriteCurrentLanguage(disk, path, "Polski"));
    EXPECT_EQ(CsvSeparatorOf(ReadSettings(ProfileFile(ReadBytes(path)))), ';');
    // Once a separator is written, it overrides the language default.
    for (const char separator : {'\t', ',', ';'}) {
        ASSERT_TRUE(WriteCsvSeparator(disk, path, separator));
        EXPECT_EQ(CsvSeparatorOf(ReadSettings(ProfileFile(ReadBytes(path)))), separator);
    }
    // The separator is stored by name, not as the raw character.
    EXPECT_NE(ReadBytes(path).find("CsvSeparator=semicolon\r\n"), std::string::npos);
    WriteBytes(path, "[Settings]\r\nLanguage=English\r\nCsvSeparator=|\r\n");
    // An unknown stored value falls back to the language default.
    EXPECT_EQ(CsvSeparatorOf(ReadSettings(ProfileFile(ReadBytes(path)))), ',');
}

TEST(SettingsTest, ThePortDevicesAreWrittenAndReadBack) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    // The existing COM2 entry must be overwritten, and COMPort must not change.
    WriteBytes(path, "[Settings]\r\nCOMPort=2\r\n[Ports]\r\nCOM2=/dev/old\r\n");
    Settings settings;
    settings.PortDevices = {"/dev/ttyUSB0", "/dev/pts/7", "", "/dev/ttyS3"};
    ASSERT_TRUE(WritePortDevices(disk, path, settings));
    const Settings back = ReadSettings(ProfileFile(ReadBytes(path)));
    EXPECT_EQ(back.COMPort, 2);
    // The empty third device is stored and read back as empty, not replaced by a conventional
    // name.
    EXPECT_EQ(back.PortDevices, settings.PortDevices);
    EXPECT_EQ(PortDevice(back), "/dev/pts/7");
}

TEST(SettingsTest, AFileThatCannotBeReadGivesTheDefaultsAndIsLeftAlone) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    // The filler alone reaches kMaxFileSize, so with the header the file is over the limit.
    const std::string huge =
        "[Settings]\nCOMPort=4\n" + std::string(ProfileFile::kMaxFileSize, ';');
    WriteBytes(path, huge);
    Settings settings;
    const Status status = ReadSettingsAtStartUp(disk, path, settings);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message().find("defaults"), std::string::npos);
    // The COMPort=4 in the unreadable file is not taken; the default 1 stays.
    EXPECT_EQ(settings.COMPort, 1);
    EXPECT_EQ(ReadBytes(path), huge);
    // The dialog write also refuses to touch a file it could not load.
    EXPECT_FALSE(WriteDialogSettings(disk, path, settings));
    EXPECT_EQ(ReadBytes(path), huge);
}

TEST(SettingsTest, AFileThatCannotBeWrittenGivesOneMessage) {
    testing::TempDir dir;
    WriteBytes(dir.path() / "plain-file", "");
    Settings settings;
    // The parent "directory" is a regular file, so the settings file can be neither read nor
    // created there.
    const Status status =
        ReadSettingsAtStartUp(disk, dir.path() / "plain-file" / "Kavrelix.ini", settings);
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.message().empty());
    // The defaults are still applied even though nothing could be written.
    EXPECT_EQ(settings.ReceiverType, 1);
}

TEST(SettingsTest, TheBannerNamesReceiverAndPortInTheCurrentTexts) {
    Settings settings;
    settings.ReceiverType = 0;
    settings.COMPort = 1;
    EXPECT_EQ(SettingsBanner(settings, LanguageFile()),
              "Aktualne ustawienia programu: Tuner  KAVREL KR 410/411 - port COM1");
    // S003 is quoted so its trailing blank is kept. S072 is the word put before the port name.
    const LanguageFile english(
        ProfileFile("[Language]\nS003=\"Current settings: Receiver \"\nS072=port\n"));
    // Type 7 shows the same receiver name as type 1, and port 12 is shown as COM12 with no limit.
    settings.ReceiverType = 7;
    settings.COMPort = 12;
    EXPECT_EQ(SettingsBanner(settings, english),
              "Current settings: Receiver  KAVREL KR 411 ST - port COM12");
}

} // namespace
} // namespace kavrelix
