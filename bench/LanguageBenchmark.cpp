/*
 * Measures how fast a language file is read and how fast one key of a profile is updated.
 * FullLanguageFile builds the text with one line per text key holding its default text. The first
 * benchmark parses that text and reads every text in each run. The second changes one key of the
 * same text in place.
 */
#include "model/app/LanguageFile.h"
#include "model/app/ProfileFile.h"
#include "model/texts/TextTable.h"

#include <benchmark/benchmark.h>

namespace kavrelix {
namespace {

// A complete language file, as the main window reads it at every activation.
std::string FullLanguageFile() {
    std::string file = "[Language]\r\nName=Polski\r\nCharSet=238\r\n";
    // Each key adds one "Key=text" line ended by CRLF.
    for (const TextKey key : AllTextKeys())
        file += TextKeyName(key) + "=" + std::string(DefaultText(key)) + "\r\n";
    return file;
}

void BM_ReadEveryLanguageText(benchmark::State& state) {
    const std::string bytes = FullLanguageFile();
    for (auto _ : state) {
        const LanguageFile language{ProfileFile(bytes)};
        std::size_t total = language.Name().size() + static_cast<std::size_t>(language.Charset());
        for (const TextKey key : AllTextKeys())
            total += language.text(key).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadEveryLanguageText);

void BM_UpdateOneProfileKey(benchmark::State& state) {
    ProfileFile file(FullLanguageFile());
    int round = 0;
    for (auto _ : state) {
        // ++round & 7 cycles through 1, …, 7, 0, so most calls write a value different from the
        // last one; round 8 writes "0".
        const Status status = file.setValue("Language", "S150", std::to_string(++round & 7));
        benchmark::DoNotOptimize(status.ok());
    }
}
BENCHMARK(BM_UpdateOneProfileKey);

} // namespace
} // namespace kavrelix
