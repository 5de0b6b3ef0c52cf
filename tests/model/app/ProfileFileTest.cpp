/*
 * Checks ProfileFile, which holds the raw bytes of an INI-style file, reads values with
 * case-insensitive section and key matching, and edits by rewriting only the lines it must. value
 * looks a key up in a section and gives nothing when either is missing. setValue changes or adds a
 * line and refuses input that could not be read back the same way. Load and save move the bytes
 * through a DiskFileStore in a scratch folder. The tests compare bytes() exactly, so every byte
 * outside the edited line is checked to survive.
 */
#include "model/app/ProfileFile.h"

#include "TempDir.h"
#include "platform/DiskFileStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {
namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ProfileFileTest, ReadsValuesAsTheProfileServiceDoes) {
    // Section headers and keys are trimmed and matched without regard to case; each line exercises
    // one reading rule.
    const ProfileFile file("Top=before any section\r\n"
                           "[Other]\r\n"
                           "Key=other section\r\n"
                           "  [ language ]  \r\n"
                           "  s001   =   spaced out  \t\r\n"
                           "S003=\"Tuner \"\r\n"
                           "S004=' single '\r\n"
                           "S005=\"unmatched'\r\n"
                           "S006=\"\r\n"
                           "S007=a=b, c, d\n"
                           "S008=\r\n"
                           "S009=first\r\n"
                           "S009=second\r\n"
                           "no equals sign\r\n"
                           "[Broken\r\n"
                           "S010=still in language\r\n"
                           "[Next]\r\n"
                           "S011=elsewhere");
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    // A value in matching double or single quotes loses them but keeps the inner spaces; an
    // unmatched pair or a lone quote stays. Only the first equals sign splits a line, and a
    // repeated key gives its first value. [Broken lacks a closing bracket and opens no section, so
    // S010 still belongs to Language.
    const Case cases[] = {
        {"Language", "S001", "spaced out"},
        {"LANGUAGE", "S001", "spaced out"},
        {"language", "s001", "spaced out"},
        {"Language", "S003", "Tuner "},
        {"Language", "S004", " single "},
        {"Language", "S005", "\"unmatched'"},
        {"Language", "S006", "\""},
        {"Language", "S007", "a=b, c, d"},
        {"Language", "S008", ""},
        {"Language", "S009", "first"},
        {"Language", "S010", "still in language"},
        {"Language", "S011", std::nullopt},
        {"Language", "no equals sign", std::nullopt},
        {"Language", "Top", std::nullopt},
        {"Language", "Key", std::nullopt},
        {"Other", "Key", "other section"},
        {"Next", "S011", "elsewhere"},
        {"Missing", "S001", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(file.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    // The three-argument form returns the fallback when the key is absent.
    EXPECT_EQ(file.value("Language", "S150", "fallback"), "fallback");
}

TEST(ProfileFileTest, CutsLongValuesAndSurvivesBinaryBytes) {
    const std::string longValue(5000, 'x');
    // The binary chunk is built with an explicit length so its NUL survives. It holds a bare CR
    // followed by CR LF, and a lone = line.
    const ProfileFile file("[S]\nLong=" + longValue + "\n" + std::string("\0\xFF[\r\r\n=\n", 8) +
                           std::string("Bin=a\0b\n", 8));
    // A value longer than kMaxValueLength is cut to that length rather than rejected.
    EXPECT_EQ(file.value("S", "Long"), std::string(ProfileFile::kMaxValueLength, 'x'));
    // A NUL inside a value is kept as an ordinary byte.
    EXPECT_EQ(file.value("S", "Bin"), std::string("a\0b", 3));
    // The lone = line in the binary chunk gives an empty key with an empty value.
    EXPECT_EQ(file.value("S", ""), "");
}

TEST(ProfileFileTest, UpdatesAKeyInPlaceAndKeepsEveryOtherByte) {
    ProfileFile file("; kept comment\r\n"
                     "[Settings]\r\n"
                     "  receivertype =  0  \r\n"
                     "Odd line without equals\r\n"
                     "COMPort=1\r\n"
                     "\r\n"
                     "[Ports]\n"
                     "COM1=/dev/ttyS0");
    // The section is matched case-insensitively. The rewritten line keeps the key spelling from
    // the file but loses its padding, and no other byte moves.
    ASSERT_TRUE(file.setValue("SETTINGS", "ReceiverType", "1"));
    EXPECT_EQ(file.bytes(), "; kept comment\r\n"
                            "[Settings]\r\n"
                            "receivertype=1\r\n"
                            "Odd line without equals\r\n"
                            "COMPort=1\r\n"
                            "\r\n"
                            "[Ports]\n"
                            "COM1=/dev/ttyS0");
    EXPECT_EQ(file.value("Settings", "ReceiverType"), "1");
}

TEST(ProfileFileTest, AddsMissingKeysAndSections) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        std::string after;
    };
    // A new key goes after the last key line of its section, ahead of any blank line before the
    // next section, and an unfinished last line is ended first. The line end already in the file
    // is reused, and CR LF is used when there is none.
    const Case cases[] = {
        {"empty file", "", "Settings", "[Settings]\r\nLanguage=Polski\r\n"},
        {"key at the end of its section", "[Settings]\r\nCOMPort=1\r\n\r\n[Ports]\r\n", "Settings",
         "[Settings]\r\nCOMPort=1\r\nLanguage=Polski\r\n\r\n[Ports]\r\n"},
        {"section without a line break", "[Settings]", "Settings",
         "[Settings]\r\nLanguage=Polski\r\n"},
        {"new section after an unfinished line", "[Ports]\nCOM1=x", "Settings",
         "[Ports]\nCOM1=x\n[Settings]\nLanguage=Polski\n"},
        {"line feeds are kept", "[Settings]\nCOMPort=1\n", "Settings",
         "[Settings]\nCOMPort=1\nLanguage=Polski\n"},
    };
    for (const Case& c : cases) {
        ProfileFile file(c.before);
        ASSERT_TRUE(file.setValue(c.section, "Language", "Polski")) << c.name;
        EXPECT_EQ(file.bytes(), c.after) << c.name;
        EXPECT_EQ(file.value(c.section, "Language"), "Polski") << c.name;
    }
}

TEST(ProfileFileTest, CrLfLfAndABareCrAllEndALine) {
    const struct {
        const char* name;
        std::string lineEnd;
    } kinds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string& lineEnd = kind.lineEnd;
        const auto lines = [&lineEnd](std::initializer_list<std::string_view> texts) {
            std::string joined;
            for (const std::string_view text : texts)
                joined += std::string(text) + lineEnd;
            return joined;
        };
        // The same edits run with each line ending to show that a bare CR splits lines like the
        // others and is reused for added lines.
        ProfileFile file(lines({"[Settings]", "COMPort=1", "", "[Ports]", "COM1=/dev/ttyS0"}));
        EXPECT_EQ(file.value("Settings", "COMPort"), "1");
        EXPECT_EQ(file.value("Ports", "COM1"), "/dev/ttyS0");

        ASSERT_TRUE(file.setValue("Settings", "Language", "Polski"));
        ASSERT_TRUE(file.setValue("Settings", "COMPort", "2"));
        // Fonts does not exist, so setValue appends a new section at the end.
        ASSERT_TRUE(file.setValue("Fonts", "Size", "9"));
        EXPECT_EQ(file.bytes(), lines({"[Settings]", "COMPort=2", "Language=Polski", "", "[Ports]",
                                       "COM1=/dev/ttyS0", "[Fonts]", "Size=9"}));
        // Parsing the edited bytes again shows the output reads back as written.
        const ProfileFile reread(file.bytes());
        EXPECT_EQ(reread.value("Settings", "COMPort"), "2");
        EXPECT_EQ(reread.value("Settings", "Language"), "Polski");
        EXPECT_EQ(reread.value("Ports", "COM1"), "/dev/ttyS0");
        EXPECT_EQ(reread.value("Fonts", "Size"), "9");
    }
}

TEST(ProfileFileTest, RefusesWhatWouldBreakTheFileAndChangesNothing) {
    const std::string original = "[Settings]\r\nProg1=a\r\n";
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    // Each case is refused: a value with a line break or over kMaxValueLength; a key that contains
    // =, is empty, or starts with a space or [; and a section containing ] or a line break.
    const Case cases[] = {
        {"Settings", "Prog1", "line\nbreak"},
        {"Settings", "Prog1", "carriage\rreturn"},
        {"Settings", "Prog1", std::string(ProfileFile::kMaxValueLength + 1, 'x')},
        {"Settings", "Pro=g1", "x"},
        {"Settings", "", "x"},
        {"Settings", " Prog1", "x"},
        {"Settings", "[Prog1", "x"},
        {"Sett]ings", "Prog1", "x"},
        {"Sett\ngs", "Prog1", "x"},
        // Read back trimmed, these would be another section.
        {"\t", "e", "x"},
        {" Settings", "Prog1", "x"},
        {"Settings ", "Prog1", "x"},
    };
    for (const Case& c : cases) {
        ProfileFile file(original);
        // A refusal returns a failed Status with a message and leaves the bytes exactly as they
        // were.
        const Status status = file.setValue(c.section, c.key, c.value);
        EXPECT_FALSE(status) << c.key;
        EXPECT_FALSE(status.message().empty());
        EXPECT_EQ(file.bytes(), original) << c.key;
    }
}

TEST(ProfileFileTest, LoadsAndSavesFiles) {
    testing::TempDir dir;
    ProfileFile file("stale");
    // A missing file loads as an empty profile, replacing the stale bytes, and counts as success.
    ASSERT_TRUE(ProfileFile::Load(disk, dir.file("missing.ini"), file));
    EXPECT_EQ(file.bytes(), "");

    ASSERT_TRUE(file.setValue("Settings", "COMPort", "2"));
    ASSERT_TRUE(file.save(disk, dir.file("new.ini")));
    // A file saved from what began as an empty profile uses CR LF.
    EXPECT_EQ(ReadBytes(dir.file("new.ini")), "[Settings]\r\nCOMPort=2\r\n");
    ProfileFile again;
    ASSERT_TRUE(ProfileFile::Load(disk, dir.file("new.ini"), again));
    EXPECT_EQ(again.value("settings", "comport"), "2");

    // A folder or an oversized file in the way is a failure with a message.
    EXPECT_FALSE(ProfileFile::Load(disk, dir.path(), again));
    std::ofstream(dir.file("huge.ini")) << std::string(ProfileFile::kMaxFileSize + 1, 'x');
    const Status huge = ProfileFile::Load(disk, dir.file("huge.ini"), again);
    EXPECT_FALSE(huge);
    EXPECT_NE(huge.message().find("too large"), std::string::npos);
    // The failed load of the oversized file leaves the target empty rather than keeping what it
    // held from new.ini.
    EXPECT_EQ(again.bytes(), "");

    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(file.save(disk, dir.path() / "no-such-folder" / "x.ini"));
}

} // namespace
} // namespace kavrelix
