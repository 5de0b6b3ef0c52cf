#pragma once

#include "model/files/FileStore.h"
#include "model/texts/Status.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavrelix {

// An INI profile file as the settings and language files use it: "[Section]"
// headers and "Key=Value" lines, names matched without regard to ASCII case,
// values taken byte for byte with the blanks around them removed and one pair
// of enclosing double or single quotes dropped. Lines end in CR LF, LF or a
// bare CR alike. Writing a key rewrites only that key's line, and lines it
// adds end as the file's first line does; every other byte stays as it was.
class ProfileFile {
public:
    // Longer values are cut to this many bytes when read.
    static constexpr std::size_t kMaxValueLength = 2047;
    // A profile file is a few kilobytes; anything far larger is not one.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    // A value in quotes, which keep blanks and quotes at its ends: read back,
    // it is the value as it was.
    static std::string Quoted(std::string_view value) { return '"' + std::string(value) + '"'; }

    ProfileFile() = default;
    explicit ProfileFile(std::string bytes);

    // Reads `path`. A missing file is an empty profile and no failure; a file
    // that cannot be read leaves `into` empty and says why.
    static Status Load(FileStore& files, const std::filesystem::path& path, ProfileFile& into);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string value(std::string_view section, std::string_view key,
                      std::string_view fallback) const;

    // Updates the key in place, or adds it at the end of its section, adding
    // the section at the end of the file when it is missing. Refuses names and
    // values that would break the line structure, changing nothing.
    Status setValue(std::string_view section, std::string_view key, std::string_view value);

    const std::string& bytes() const { return bytes_; }
    // Writes the whole file through a temporary file and a rename.
    Status save(FileStore& files, const std::filesystem::path& path) const;

private:
    enum class LineKind { Other, Section, Key };
    // Offsets into bytes_, so copies of the profile stay valid.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;      // before the line break
        std::size_t breakEnd = 0; // after the line break
        LineKind kind = LineKind::Other;
        std::size_t nameBegin = 0, nameEnd = 0;   // section or key name, trimmed
        std::size_t valueBegin = 0, valueEnd = 0; // text after "=", trimmed
    };

    std::string_view name(const Line& line) const;
    void parse();
    // Puts `text` in place of line `index`, a key's line, and keeps the index.
    void replaceLine(std::size_t index, const std::string& text);
    // The index of the section's header line, or none.
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(std::string_view section, std::string_view key) const;
    std::string_view lineBreak() const;

    std::string bytes_;
    std::vector<Line> lines_;
    // The first header of each section and the first line of each key in a
    // section, by their names folded to lower case ("section\nkey"): a
    // look-up costs the same however long the file is.
    std::unordered_map<std::string, std::size_t> sectionLines_;
    std::unordered_map<std::string, std::size_t> keyLines_;
};

} // namespace kavrelix
