// TrimBodyLines on a body of 1 MB: long paragraphs, and short lines (about 130000 of them), through the
// memo as the output procedure trims it.
#include "composer/output/BodyTrim.h"
#include "composer/output/OutputProcedure.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/HeadlessBackend.h"
#include "platform/ui/Memo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// One mebibyte: the size each benchmark body reaches.
constexpr std::size_t Megabyte = 1 << 20;

// Appends whole copies of the line until the size reaches Megabyte, so the body is at least one
// mebibyte and less than one line longer than that.
std::string bodyOf(const std::string& line) {
    std::string body;
    while (body.size() < Megabyte)
        body += line;
    return body;
}

// A paragraph of some 300 bytes, typed with blanks around it.
std::string longParagraphs() {
    std::string paragraph = "  \t";
    for (int i = 0; i < 30; ++i)
        paragraph += "各级机关要";
    return bodyOf(paragraph + "  \r\n");
}

std::string shortLines() {
    return bodyOf(" 甲 \r\n");
}

// A form with a single memo, Memo2, which the memo benchmarks trim; it is created with no owner.
class TTrim : public ui::Form {
public:
    explicit TTrim(ui::Form* owner) : ui::Form("TTrim", owner) {}
    ui::Memo& Memo2 = add<ui::Memo>("Memo2");
};

// Times only the string function on a text; DoNotOptimize keeps the result from being dropped as
// unused.
void trimText(benchmark::State& state, const std::string& body) {
    for (auto _ : state)
        benchmark::DoNotOptimize(composer::trimmedBodyText(body));
    // Counts the body's bytes once per iteration, so the reported rate is input bytes trimmed per
    // second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void trimMemo(benchmark::State& state, const std::string& body) {
    // The headless application must exist before the form is created and lives for the whole
    // benchmark.
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    ui::Memo& memo = ui::createForm<TTrim>(nullptr).Memo2;
    for (auto _ : state) {
        // The memo is refilled each round with timing paused, because TrimBodyLines leaves it
        // trimmed and every round must start from the untrimmed body.
        state.PauseTiming();
        memo.setText(body);
        state.ResumeTiming();
        composer::TrimBodyLines(memo);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void trimLongParagraphs(benchmark::State& state) {
    trimText(state, longParagraphs());
}

void trimShortLines(benchmark::State& state) {
    trimText(state, shortLines());
}

void trimMemoOfLongParagraphs(benchmark::State& state) {
    trimMemo(state, longParagraphs());
}

void trimMemoOfShortLines(benchmark::State& state) {
    trimMemo(state, shortLines());
}

} // namespace

// Every benchmark reports milliseconds per iteration.
BENCHMARK(trimLongParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(trimShortLines)->Unit(benchmark::kMillisecond);
BENCHMARK(trimMemoOfLongParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(trimMemoOfShortLines)->Unit(benchmark::kMillisecond);
