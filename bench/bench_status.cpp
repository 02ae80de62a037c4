/* bench_status.cpp - runs the benchmarks through a display reporter that passes every
 * result on to the one the command line chose and remembers the runs that ended in an
 * error, so that a benchmark that could not run fails the program. */
#include "bench_status.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class ErrorNotingReporter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter *shown) : shown_(shown) {}
    bool ReportContext(const Context &context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.error_occurred)
                failed_.push_back(r.benchmark_name() + ": " + r.error_message);
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    const std::vector<std::string> &failed() const { return failed_; }

private:
    benchmark::BenchmarkReporter *shown_;
    std::vector<std::string> failed_;
};

} // namespace

int RunBenchmarksForStatus(void)
{
    ErrorNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::string &f : reporter.failed())
        fprintf(stderr, "benchmark skipped with an error: %s\n", f.c_str());
    return reporter.failed().empty() ? 0 : 1;
}
