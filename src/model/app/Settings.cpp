/*
 * Reads the program settings from a profile file and writes them back in parts. ReadSettings fills
 * a Settings from the settings and ports sections, with a default for each missing key. Every
 * writer goes through UpdateSettingsFile, which loads the file afresh, applies one change and
 * saves, so keys outside that change stay as they are on disk. ReadSettingsAtStartUp reads, then
 * writes the dialog, language and port keys back so missing ones appear with their defaults.
 */
#include "model/app/Settings.h"

#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <array>
#include <functional>
#include <system_error>

namespace kavrelix {
namespace {

constexpr std::uint8_t kDefaultReceiverType = 1;
constexpr std::uint8_t kDefaultComPort = 1;

struct SeparatorName {
    char separator;
    std::string_view name;
};
// Separators are stored by name: a tab written as itself would be trimmed away as a blank when
// read back.
constexpr std::array<SeparatorName, 3> kSeparatorNames = {
    {{',', "comma"}, {';', "semicolon"}, {'\t', "tab"}}};

std::uint8_t ReadByte(const ProfileFile& file, std::string_view key, std::uint8_t fallback) {
    const std::optional<std::string> text = file.value(kSettingsSection, key);
    const std::optional<std::int32_t> number = text ? ParseInteger(*text) : std::nullopt;
    // The cast wraps: "300" gives 44 and "-1" gives 255; text ParseInteger rejects gives the
    // fallback.
    return number ? static_cast<std::uint8_t>(*number) : fallback;
}

std::string ProgKey(std::size_t index) {
    return "Prog" + std::to_string(index + 1);
}
std::string PortKey(std::size_t index) {
    return "COM" + std::to_string(index + 1);
}

} // namespace

Status UpdateSettingsFile(FileStore& files, const std::filesystem::path& path,
                          const std::function<Status(ProfileFile&)>& change) {
    ProfileFile file;
    // A file that cannot be read is not saved over, so its contents are not replaced by a new
    // file.
    if (const Status loaded = ProfileFile::Load(files, path, file); !loaded)
        return Status::Failure(TextKey::SettingsNotSaved, {Nested(loaded.failure())});
    // Nothing is saved when a change fails, not even the setValue calls that succeeded before it,
    // since they only touched this copy.
    if (const Status changed = change(file); !changed)
        return Status::Failure(TextKey::SettingsNotSaved, {Nested(changed.failure())});
    std::error_code ignored;
    // Errors creating the folder are ignored; only the status of save is returned.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ignored);
    return file.save(files, path);
}

namespace {

Status SetDialogKeys(ProfileFile& file, const Settings& settings) {
    // Each setValue runs only while the ones before it succeeded, so the first failure is the one
    // returned.
    Status status =
        file.setValue(kSettingsSection, "ReceiverType", std::to_string(settings.ReceiverType));
    if (status)
        status = file.setValue(kSettingsSection, "COMPort", std::to_string(settings.COMPort));
    for (std::size_t i = 0; status && i < settings.Prog.size(); ++i)
        status = file.setValue(kSettingsSection, ProgKey(i), settings.Prog[i]);
    if (status)
        status = file.setValue(kSettingsSection, "BackupBeforeWrite",
                               settings.BackupBeforeWrite ? "1" : "0");
    if (status)
        status = file.setValue(kSettingsSection, "VerifyWriteByRead",
                               settings.VerifyWriteByRead ? "1" : "0");
    return status;
}

Status SetPortKeys(ProfileFile& file, const Settings& settings) {
    Status status = Status::Ok();
    for (std::size_t i = 0; status && i < kComPortCount; ++i)
        status = file.setValue(kPortsSection, PortKey(i), settings.PortDevices[i]);
    return status;
}

} // namespace

Settings ReadSettings(const ProfileFile& file) {
    Settings settings;
    settings.ReceiverType = ReadByte(file, "ReceiverType", kDefaultReceiverType);
    settings.COMPort = ReadByte(file, "COMPort", kDefaultComPort);
    for (std::size_t i = 0; i < settings.Prog.size(); ++i)
        settings.Prog[i] = file.value(kSettingsSection, ProgKey(i), "");
    settings.CurrentLanguage = file.value(kSettingsSection, "Language", "Polski");
    settings.BackupBeforeWrite = ReadByte(file, "BackupBeforeWrite", 1) != 0;
    settings.VerifyWriteByRead = ReadByte(file, "VerifyWriteByRead", 0) != 0;
    for (std::size_t i = 0; i < kComPortCount; ++i)
        settings.PortDevices[i] = file.value(kPortsSection, PortKey(i),
                                             DefaultPortDevice(static_cast<std::uint8_t>(i + 1)));
    settings.RecentFiles = ReadRecentFiles(file);
    settings.LastFolder = file.value(kSettingsSection, "LastFolder", "");
    const std::string separator = file.value(kSettingsSection, "CsvSeparator", "");
    const auto named = std::ranges::find(kSeparatorNames, separator, &SeparatorName::name);
    // 0 stands for no choice, missing key or unknown name alike; CsvSeparatorOf then picks by
    // language.
    settings.CsvSeparator = named == kSeparatorNames.end() ? 0 : named->separator;
    return settings;
}

Status ReadSettingsAtStartUp(FileStore& files, const std::filesystem::path& path,
                             Settings& settings) {
    ProfileFile file;
    const Status loaded = ProfileFile::Load(files, path, file);
    // Filled even when loading fails, from the empty profile, so the caller gets every default;
    // the early return below leaves an unreadable file untouched.
    settings = ReadSettings(file);
    if (!loaded)
        return Status::Failure(TextKey::SettingsUnreadable, {Nested(loaded.failure())});
    // Writes back what was just read; existing keys keep their values, but their lines are
    // rewritten as name=value.
    return UpdateSettingsFile(files, path, [&](ProfileFile& current) {
        Status status = SetDialogKeys(current, settings);
        if (status)
            status = current.setValue(kSettingsSection, "Language", settings.CurrentLanguage);
        if (status)
            status = SetPortKeys(current, settings);
        return status;
    });
}

Status WriteDialogSettings(FileStore& files, const std::filesystem::path& path,
                           const Settings& settings) {
    return UpdateSettingsFile(files, path,
                              [&](ProfileFile& file) { return SetDialogKeys(file, settings); });
}

Status WritePortDevices(FileStore& files, const std::filesystem::path& path,
                        const Settings& settings) {
    return UpdateSettingsFile(files, path,
                              [&](ProfileFile& file) { return SetPortKeys(file, settings); });
}

Status WriteLastFolder(FileStore& files, const std::filesystem::path& path,
                       std::string_view folder) {
    return UpdateSettingsFile(files, path, [&](ProfileFile& file) {
        return file.setValue(kSettingsSection, "LastFolder", ProfileFile::Quoted(folder));
    });
}

Status WriteCsvSeparator(FileStore& files, const std::filesystem::path& path, char separator) {
    const auto named = std::ranges::find(kSeparatorNames, separator, &SeparatorName::separator);
    // A separator outside the three named ones is not stored and still gives Ok.
    if (named == kSeparatorNames.end())
        return Status::Ok();
    return UpdateSettingsFile(files, path, [&](ProfileFile& file) {
        return file.setValue(kSettingsSection, "CsvSeparator", std::string(named->name));
    });
}

char CsvSeparatorOf(const Settings& settings) {
    if (settings.CsvSeparator != 0)
        return settings.CsvSeparator;
    // "English" gets a comma, every other language a semicolon.
    return settings.CurrentLanguage == "English" ? ',' : ';';
}

Status WriteCurrentLanguage(FileStore& files, const std::filesystem::path& path,
                            std::string_view language) {
    return UpdateSettingsFile(files, path, [&](ProfileFile& file) {
        return file.setValue(kSettingsSection, "Language", language);
    });
}

std::string DefaultPortDevice(std::uint8_t comPort) {
    // COM1 is /dev/ttyS0, COM2 /dev/ttyS1; port 0 has no device.
    return comPort == 0 ? std::string() : "/dev/ttyS" + std::to_string(comPort - 1);
}

std::string PortDevice(const Settings& settings) {
    // A port outside 1 to kComPortCount, or one whose device is left empty, gets the default name:
    // COMPort 3 with an empty third device gives /dev/ttyS2.
    if (settings.COMPort >= 1 && settings.COMPort <= kComPortCount &&
        !settings.PortDevices[settings.COMPort - 1u].empty())
        return settings.PortDevices[settings.COMPort - 1u];
    return DefaultPortDevice(settings.COMPort);
}

std::string SettingsBanner(const Settings& settings, const LanguageFile& texts) {
    // The port is shown by its COM number, not by its device path.
    return texts.text(TextKey::SettingsBanner) + " " +
           std::string(ReceiverName(settings.ReceiverType)) + " - " + texts.text(TextKey::Port) +
           " COM" + std::to_string(settings.COMPort);
}

} // namespace kavrelix
