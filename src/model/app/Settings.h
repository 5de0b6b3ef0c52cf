#pragma once

#include "model/app/LanguageFile.h"
#include "model/app/ProfileFile.h"
#include "model/app/RecentFiles.h"
#include "model/receiver/ReceiverName.h"
#include "model/texts/Status.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kavrelix {

inline constexpr std::string_view kSettingsFileName = "Kavrelix.ini";
inline constexpr std::string_view kSettingsSection = "Settings";
// Where each port COM1 to COM4 is found on this system; a file without this
// section reads as the conventional serial devices.
inline constexpr std::string_view kPortsSection = "Ports";
inline constexpr std::size_t kComPortCount = 4;

// The program-wide settings, with the values they have before the file is read.
struct Settings {
    std::uint8_t ReceiverType = 0;   // 0 = KAVREL KR 410/411, 1 = KAVREL KR 411 ST
    std::uint8_t COMPort = 1;        // COM1 to COM4
    std::array<std::string, 3> Prog; // Prog1 to Prog3: paths of external programs
    std::string CurrentLanguage = "Polski";
    std::array<std::string, kComPortCount> PortDevices; // device path of COM1 to COM4
    // A write to the receiver first reads its list and keeps it in a file.
    bool BackupBeforeWrite = true;
    // After a write, the list is read back and compared with the one sent.
    bool VerifyWriteByRead = false;
    RecentFileList RecentFiles;
    // The folder a file was last picked in, where pickers start when no list names one.
    std::string LastFolder;
    // The separator of the last CSV export, kept as "comma", "semicolon" or
    // "tab"; 0 before the first.
    char CsvSeparator = 0;
};

// Reads every setting; a missing key or a value that is not a number takes its
// default, and numbers are taken modulo 256.
Settings ReadSettings(const ProfileFile& file);

// The start: reads the file, then writes every key back so that a first start
// creates it with the defaults. A file that exists but cannot be read gives
// the defaults and is left alone; the status then says why.
Status ReadSettingsAtStartUp(FileStore& files, const std::filesystem::path& path,
                             Settings& settings);
// Loads the file, lets `change` set its keys and writes it back whole.
Status UpdateSettingsFile(FileStore& files, const std::filesystem::path& path,
                          const std::function<Status(ProfileFile&)>& change);
// After the settings dialog: ReceiverType, COMPort, Prog1 to Prog3, BackupBeforeWrite and
// VerifyWriteByRead.
Status WriteDialogSettings(FileStore& files, const std::filesystem::path& path,
                           const Settings& settings);
// After the settings dialog too: the device of each port, section [Ports].
Status WritePortDevices(FileStore& files, const std::filesystem::path& path,
                        const Settings& settings);
// Whenever a language is applied: the key "Language".
Status WriteCurrentLanguage(FileStore& files, const std::filesystem::path& path,
                            std::string_view language);
Status WriteLastFolder(FileStore& files, const std::filesystem::path& path,
                       std::string_view folder);
Status WriteCsvSeparator(FileStore& files, const std::filesystem::path& path, char separator);

// The separator a CSV export offers: the one last chosen, else the comma under
// English and the semicolon under the other languages, whose spreadsheets
// take the comma as the decimal mark.
char CsvSeparatorOf(const Settings& settings);

// "/dev/ttyS0" for COM1 and so on; empty for port 0, which names no device.
std::string DefaultPortDevice(std::uint8_t comPort);
// The device the configured COMPort is reached through; a port set to nothing
// is its conventional device.
std::string PortDevice(const Settings& settings);

// The line of the main window's settings bar: S003, a blank, the receiver,
// " - ", S072, " COM" and the port number.
std::string SettingsBanner(const Settings& settings, const LanguageFile& texts);

} // namespace kavrelix
