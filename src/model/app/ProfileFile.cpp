/*
 * Splits a profile's bytes into lines and indexes them for look-ups and in-place edits. parse
 * records each line as offsets into bytes_ and fills two hash maps from folded names to the first
 * section header and first key line, which value reads through. setValue either rewrites an
 * existing key's line with replaceLine, which moves later offsets itself, or inserts text into
 * bytes_ and runs parse again. bytes_, lines_ and both maps must agree after every change to
 * bytes_.
 */
#include "model/app/ProfileFile.h"

#include "model/texts/TextKey.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace kavrelix {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A name as the look-ups match it: ASCII letters in lower case.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

std::string KeyIndexName(std::string_view section, std::string_view key) {
    // A parsed name never holds a line break, so the newline between section and key cannot be
    // mistaken for part of either name.
    return Folded(section) + '\n' + Folded(key);
}

// Narrows [begin, end) of `text` to leave out blanks at both ends.
void TrimBlanks(std::string_view text, std::size_t& begin, std::size_t& end) {
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The line break that starts at `at`: CR LF, a bare CR or LF, or none.
std::string_view LineBreakAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(std::min(at, text.size()));
    // CR LF is tried before a bare CR, or a CR LF break would count as a CR followed by an empty
    // LF line.
    for (const std::string_view lineBreak : {"\r\n", "\r", "\n"})
        if (rest.starts_with(lineBreak))
            return lineBreak;
    return {};
}

} // namespace

ProfileFile::ProfileFile(std::string bytes) : bytes_(std::move(bytes)) {
    parse();
}

Status ProfileFile::Load(FileStore& files, const std::filesystem::path& path, ProfileFile& into) {
    into = ProfileFile();
    std::error_code ec;
    // An error while checking existence counts as a missing file: Ok with an empty profile.
    if (!std::filesystem::exists(path, ec))
        return Status::Ok();
    std::vector<std::uint8_t> bytes;
    if (const Status read = files.read(path.string(), kMaxFileSize, bytes); !read)
        return read;
    into = ProfileFile(std::string(bytes.begin(), bytes.end()));
    return Status::Ok();
}

void ProfileFile::parse() {
    lines_.clear();
    sectionLines_.clear();
    keyLines_.clear();
    std::optional<std::string_view> section;
    const std::string_view text = bytes_;
    std::size_t begin = 0;
    // Empty bytes give no lines; a last line without a break still gets a Line, with breakEnd
    // equal to end.
    while (begin < text.size()) {
        Line line;
        line.begin = begin;
        line.end = std::min(text.find_first_of("\r\n", begin), text.size());
        line.breakEnd = line.end + LineBreakAt(text, line.end).size();

        std::size_t first = begin, last = line.end;
        TrimBlanks(text, first, last);
        const std::string_view content = text.substr(first, last - first);
        // A header needs only a leading '[' and some ']': the name runs to the last ']', so "[A]
        // x" names A and "[A]]" names "A]". A '[' line with no ']' stays Other even if it holds
        // '='.
        if (!content.empty() && content.front() == '[') {
            const std::size_t close = content.rfind(']');
            if (close != std::string_view::npos) {
                line.kind = LineKind::Section;
                line.nameBegin = first + 1;
                line.nameEnd = first + close;
                TrimBlanks(text, line.nameBegin, line.nameEnd);
            }
        } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            line.nameBegin = first;
            line.nameEnd = first + equals;
            TrimBlanks(text, line.nameBegin, line.nameEnd);
            line.valueBegin = first + equals + 1;
            line.valueEnd = last;
            TrimBlanks(text, line.valueBegin, line.valueEnd);
        }
        if (line.kind == LineKind::Section) {
            section = name(line);
            // emplace keeps the first header of a repeated section, and likewise the first of a
            // repeated key; key lines before any header are not indexed at all.
            sectionLines_.emplace(Folded(*section), lines_.size());
        } else if (line.kind == LineKind::Key && section) {
            keyLines_.emplace(KeyIndexName(*section, name(line)), lines_.size());
        }
        lines_.push_back(line);
        begin = line.breakEnd;
    }
}

std::string_view ProfileFile::name(const Line& line) const {
    return std::string_view(bytes_).substr(line.nameBegin, line.nameEnd - line.nameBegin);
}

std::optional<std::size_t> ProfileFile::findSection(std::string_view section) const {
    const auto found = sectionLines_.find(Folded(section));
    return found == sectionLines_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::size_t> ProfileFile::findKey(std::string_view section,
                                                std::string_view key) const {
    const auto found = keyLines_.find(KeyIndexName(section, key));
    return found == keyLines_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ProfileFile::value(std::string_view section,
                                              std::string_view key) const {
    const std::optional<std::size_t> index = findKey(section, key);
    if (!index)
        return std::nullopt;
    const Line& line = lines_[*index];
    std::string_view text =
        std::string_view(bytes_).substr(line.valueBegin, line.valueEnd - line.valueBegin);
    // Quotes keep blanks at the ends of a value, as in S003="... Tuner ".
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    // The cut comes after the quotes are dropped, so at most 2047 bytes of the value itself are
    // returned.
    return std::string(text.substr(0, kMaxValueLength));
}

std::string ProfileFile::value(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

std::string_view ProfileFile::lineBreak() const {
    const std::string_view first = LineBreakAt(bytes_, bytes_.find_first_of("\r\n"));
    // The file's first break decides: a file whose first line ends in LF gets LF for added lines
    // even if later lines end in CR LF; a file with no break gets CR LF.
    return first.empty() ? "\r\n" : first;
}

Status ProfileFile::setValue(std::string_view section, std::string_view key,
                             std::string_view value) {
    // A name with blanks at either end would read back trimmed, as another.
    if (HasLineBreak(section) || section.find(']') != std::string_view::npos ||
        (!section.empty() && (IsBlank(section.front()) || IsBlank(section.back()))))
        return Status::Failure(TextKey::ProfileSectionName, {ListText(std::string(section))});
    // A key starting with '[' would read back as a header, and one holding '=' would split at it;
    // an empty section passes and gives the header "[]".
    if (key.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos ||
        key.front() == '[' || IsBlank(key.front()) || IsBlank(key.back()))
        return Status::Failure(TextKey::ProfileKeyName, {ListText(std::string(key))});
    if (HasLineBreak(value))
        return Status::Failure(TextKey::ProfileValueLineBreak, {ListText(std::string(key))});
    // A longer value would read back cut at kMaxValueLength, so it is refused instead.
    if (value.size() > kMaxValueLength)
        return Status::Failure(TextKey::ProfileValueTooLong,
                               {ListText(std::string(key)), Plain(kMaxValueLength)});

    const std::string_view newline = lineBreak();
    if (const std::optional<std::size_t> index = findKey(section, key)) {
        // The name keeps its spelling in the file: setting "Language" over "language = x" writes
        // "language=" and the value, dropping the blanks around '=' and before the name.
        replaceLine(*index, std::string(name(lines_[*index])) + "=" + std::string(value));
        return Status::Ok();
    }
    if (const std::optional<std::size_t> header = findSection(section)) {
        // After the section's last non-blank line, so blank lines before the
        // next section stay where they are.
        std::size_t last = *header;
        // Any line with non-blank text counts, comment lines included; blank lines before the next
        // header are passed over.
        for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
            if (lines_[i].kind == LineKind::Section)
                break;
            std::size_t first = lines_[i].begin, end = lines_[i].end;
            TrimBlanks(bytes_, first, end);
            if (first < end)
                last = i;
        }
        const Line& after = lines_[last];
        // Only the file's last line can lack a break; it gets one first so the new key starts a
        // line of its own.
        std::string added = after.breakEnd == after.end ? std::string(newline) : std::string();
        added += std::string(key) + "=" + std::string(value) + std::string(newline);
        bytes_.insert(after.breakEnd, added);
    } else {
        std::string added;
        // Same for a file whose final line has no break; an empty file gets the header at its very
        // start.
        if (!lines_.empty() && lines_.back().breakEnd == lines_.back().end)
            added += newline;
        added += "[" + std::string(section) + "]" + std::string(newline);
        added += std::string(key) + "=" + std::string(value) + std::string(newline);
        bytes_ += added;
    }
    // Inserting moved every later offset, so the index is built again from the bytes.
    parse();
    return Status::Ok();
}

void ProfileFile::replaceLine(std::size_t index, const std::string& text) {
    // The line becomes "name=value": its names and places are set here and
    // every later line moves by the difference, so that the index stays
    // right without parsing the file again.
    Line& line = lines_[index];
    const std::size_t nameSize = line.nameEnd - line.nameBegin;
    // delta is the new length minus the old, break excluded: "Key = 5" (7 bytes) becoming "Key=10"
    // (6) moves every later offset by -1. The maps need no change, since the line keeps its index
    // and its folded name.
    const auto shift = [delta =
                            static_cast<std::ptrdiff_t>(text.size()) -
                            static_cast<std::ptrdiff_t>(line.end - line.begin)](std::size_t& at) {
        at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + delta);
    };
    bytes_.replace(line.begin, line.end - line.begin, text);
    line.nameBegin = line.begin;
    line.nameEnd = line.begin + nameSize;
    line.valueBegin = line.nameEnd + 1;
    line.end = line.begin + text.size();
    line.valueEnd = line.end;
    // Trimmed as parse would trim it, so the value offsets match a fresh parse when the value has
    // blanks at its ends.
    TrimBlanks(bytes_, line.valueBegin, line.valueEnd);
    shift(line.breakEnd);
    for (std::size_t i = index + 1; i < lines_.size(); ++i)
        for (std::size_t* at :
             {&lines_[i].begin, &lines_[i].end, &lines_[i].breakEnd, &lines_[i].nameBegin,
              &lines_[i].nameEnd, &lines_[i].valueBegin, &lines_[i].valueEnd})
            shift(*at);
}

Status ProfileFile::save(FileStore& files, const std::filesystem::path& path) const {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes_.data());
    return files.write(path.string(), std::span(data, bytes_.size()));
}

} // namespace kavrelix
