// The calculation log as the largest heatbench grid writes it (10000 rows of
// 51 values): the one writer (a 64 KiB buffer written by write(2), every
// write checked) beside the two it replaced, the stdio row writer of the
// time-layer programs (4 KiB pieces through fwrite) and laplacebench's
// fprintf("%lg%c") per value.
//
//   log_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=7

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/number_format.h"
#include "log/log_file.h"
#include "interleaved_main.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 51;

const std::string& logPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / "log-bench-log.txt").string();
    return path;
}

// Values like a decaying solution's: six digits, exponents now and then.
const std::vector<std::vector<double>>& rows()
{
    static const std::vector<std::vector<double>> r = [] {
        std::vector<std::vector<double>> v(kRows, std::vector<double>(kColumns));
        for (int k = 0; k < kRows; ++k)
            for (int i = 0; i < kColumns; ++i)
                v[k][i] = std::sin(0.0628 * i) * std::exp(-1e-3 * k) + 1e-7 * k * i;
        return v;
    }();
    return r;
}

// The row writer the time-layer programs had: numbers collected in 4 KiB and
// written by fwrite into a stdio file.
class StdioRowWriter {
public:
    explicit StdioRowWriter(std::FILE* f) : file(f) {}
    ~StdioRowWriter() { flush(); }
    void number(double v)
    {
        if (used + kLgBufferSize + 1 > sizeof buffer)
            flush();
        used = static_cast<std::size_t>(formatLg(buffer + used, v) - buffer);
    }
    void character(char c)
    {
        if (used + 1 > sizeof buffer)
            flush();
        buffer[used++] = c;
    }

private:
    void flush()
    {
        if (used)
            std::fwrite(buffer, 1, used, file);
        used = 0;
    }
    std::FILE* file;
    std::size_t used = 0;
    char buffer[4096];
};

void BM_LogFile(benchmark::State& state)
{
    for (auto _ : state) {
        LogFile log(logPath().c_str());
        for (const std::vector<double>& row : rows())
            log.writeRow(row);
        log.close();
    }
}
BENCHMARK(BM_LogFile)->Unit(benchmark::kMillisecond);

void BM_StdioRowWriter(benchmark::State& state)
{
    for (auto _ : state) {
        std::FILE* f = std::fopen(logPath().c_str(), "w");
        for (const std::vector<double>& row : rows()) {
            StdioRowWriter out(f);
            for (std::size_t i = 0; i < row.size(); ++i) {
                out.number(row[i]);
                out.character(i + 1 < row.size() ? ' ' : '\n');
            }
        }
        std::fclose(f);
    }
}
BENCHMARK(BM_StdioRowWriter)->Unit(benchmark::kMillisecond);

void BM_Fprintf(benchmark::State& state)
{
    for (auto _ : state) {
        std::FILE* f = std::fopen(logPath().c_str(), "w");
        for (const std::vector<double>& row : rows())
            for (std::size_t j = 0; j < row.size(); ++j)
                std::fprintf(f, "%lg%c", row[j], j + 1 < row.size() ? ' ' : '\n');
        std::fclose(f);
    }
}
BENCHMARK(BM_Fprintf)->Unit(benchmark::kMillisecond);

}  // namespace

TARVOLEN_BENCHMARK_MAIN()
