// Ratio harness for the benchmarks: each comparison is measured in one run, interleaved, and judged
// against its target.
//
// A measurement holds the sides of a comparison (loop bodies). It runs N rounds; in each round every
// side runs its fixed number of iterations (set once, from a warm-up, so each side takes about the
// same time), in an order rotated by one per round, so no side always goes first or last. On T
// threads each side's body runs on T workers at once, released and collected by a barrier; the
// round's time of a side is the wall time from release to the last worker's finish. A comparison
// divides a weighted sum of side times (per iteration) by another, per round; the table shows the
// median of those per-round ratios, their range, the target and the verdict. A missed target is a
// figure, not a failure: the program still exits 0 and prints "MISSES"; only a comparison that could
// not be measured (a failed call, a broken setup) makes it exit 1.
//
//   Harness harness("bridge_bench", argc, argv);
//   Measurement m = harness.Measure(threads, {Side{"by DISPID", body}, Side{"thunk", body}});
//   harness.Report(m, "by DISPID / thunk", Ratio{{1, 0}}, Ratio{{1, 1}}, AtMost(3.0));
//   return harness.Finish();
#pragma once

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velorin::bench {

using Clock = std::chrono::steady_clock;

// One side's loop: runs `count` iterations on worker `thread`; `first` is the number of iterations this
// worker already ran of this side, so a body can make every argument value distinct.
using Body = std::function<void(int thread, uint64_t first, uint64_t count)>;

struct Side {
    std::string name;
    Body body;
    // Untimed work before and after each of this side's runs (for example releasing what the run kept).
    std::function<void()> before = {};
    std::function<void()> after = {};
};

// Counts calls that did not succeed; a measurement with failed calls is reported as an error, since
// its times would be those of the failure path.
inline std::atomic<uint64_t>& FailedCalls() {
    static std::atomic<uint64_t> failed{0};
    return failed;
}
inline void Expect(bool succeeded) {
    if (!succeeded) FailedCalls().fetch_add(1, std::memory_order_relaxed);
}

// Per round and side: the time of one iteration in seconds.
struct Measurement {
    std::vector<std::string> sideNames;
    std::vector<std::vector<double>> perIteration;  // [round][side]
    int threads = 1;
    std::vector<uint64_t> iterations;  // per side, the same in every round
    std::string error;                 // set when the sides could not be measured
};

// A weighted sum of side times: {weight, side index} terms.
struct Term {
    double weight;
    int side;
};
using Ratio = std::vector<Term>;

struct Target {
    double limit = 0;        // at most this; 0 = no target (shown for comparison only)
    std::string unit = "x";  // "x" for ratios, "ms" or "B" (bytes) for figures
};
inline Target AtMost(double limit, std::string unit = "x") {
    return Target{limit, std::move(unit)};
}
inline Target NoTarget(std::string unit = "x") {
    return Target{0, std::move(unit)};
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// T workers that run one body at a time between two barriers; the coordinating thread takes part in
// both, so it sees the moment all workers start and the moment the last one ends.
class WorkerPool {
  public:
    WorkerPool(int threads, const std::function<void()>& threadStart)
        : start_(threads + 1), end_(threads + 1) {
        for (int t = 0; t < threads; ++t) {
            workers_.emplace_back([this, t, threadStart] {
                if (threadStart) threadStart();
                for (;;) {
                    start_.arrive_and_wait();
                    if (stop_) break;
                    try {
                        (*body_)(t, firsts_[t], count_);
                    } catch (...) {
                        FailedCalls().fetch_add(1);
                    }
                    firsts_[t] += count_;
                    end_.arrive_and_wait();
                }
            });
        }
    }
    ~WorkerPool() {
        stop_ = true;
        start_.arrive_and_wait();
        for (std::thread& worker : workers_) worker.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs body `count` times on every worker; returns the wall time. `firsts` carries each worker's
    // iteration count of this body from run to run.
    double Run(const Body& body, std::vector<uint64_t>& firsts, uint64_t count) {
        body_ = &body;
        count_ = count;
        firsts_ = firsts.data();
        const auto begin = Clock::now();
        start_.arrive_and_wait();
        end_.arrive_and_wait();
        const auto finish = Clock::now();
        return std::chrono::duration<double>(finish - begin).count();
    }

  private:
    std::barrier<> start_;
    std::barrier<> end_;
    std::vector<std::thread> workers_;
    const Body* body_ = nullptr;
    uint64_t* firsts_ = nullptr;
    uint64_t count_ = 0;
    bool stop_ = false;
};

struct MeasureOptions {
    int rounds = 0;           // 0: the harness's round count
    uint64_t iterations = 0;  // 0: calibrated per side so that each side takes the harness's side time
    bool warmUp = true;       // run each side before measuring (first-call work stays out)
};

class Harness {
  public:
    // Quick mode (fewer rounds, shorter sides) with --quick or VELORIN_BENCH_QUICK=1; --rounds=N sets
    // the round count.
    Harness(std::string program, int argc, char** argv) : program_(std::move(program)) {
        const char* quick = std::getenv("VELORIN_BENCH_QUICK");
        quick_ = quick != nullptr && *quick != '\0' && std::strcmp(quick, "0") != 0;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--quick") == 0) quick_ = true;
            if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds_ = std::atoi(argv[i] + 9);
        }
        if (rounds_ <= 0) rounds_ = quick_ ? 15 : 41;
        sideSeconds_ = quick_ ? 0.004 : 0.012;
        std::printf("== %s: %d rounds per comparison%s; medians of per-round ratios, sides rotated\n",
                    program_.c_str(), rounds_, quick_ ? " (quick mode)" : "");
        std::printf("%-76s %3s %10s %13s %10s  %s\n", "comparison", "thr", "median", "min-max", "target",
                    "verdict");
    }

    bool Quick() const { return quick_; }
    int Rounds() const { return rounds_; }

    // Work each worker thread does once before its first body (attaching to the runtime).
    void SetThreadStart(std::function<void()> threadStart) { threadStart_ = std::move(threadStart); }

    Measurement Measure(int threads, std::vector<Side> sides, MeasureOptions options = {}) {
        Measurement m;
        m.threads = threads;
        for (const Side& side : sides) m.sideNames.push_back(side.name);
        const uint64_t failedBefore = FailedCalls().load();
        try {
            WorkerPool pool(threads, threadStart_);
            std::vector<std::vector<uint64_t>> firsts(sides.size(), std::vector<uint64_t>(threads, 0));
            auto run = [&](size_t s, uint64_t count) {
                if (sides[s].before) sides[s].before();
                const double seconds = pool.Run(sides[s].body, firsts[s], count);
                if (sides[s].after) sides[s].after();
                return seconds;
            };
            // Each side gets its own fixed count, long enough to time well on its own: a fast side
            // timed over a few calls would carry the barrier's latency as if it were its own cost.
            std::vector<uint64_t> iterations(sides.size(), std::max<uint64_t>(1, options.iterations));
            if (options.warmUp) {
                for (size_t s = 0; s < sides.size(); ++s) {
                    run(s, 1);
                    uint64_t count = 16;
                    double seconds = run(s, count);
                    while (seconds < sideSeconds_ / 4 && count < (1u << 24)) {
                        count *= 4;
                        seconds = run(s, count);
                    }
                    // The quickest of a few runs: a collection or a busy moment in one must not shrink
                    // the count for good.
                    for (int again = 0; again < 3; ++again) seconds = std::min(seconds, run(s, count));
                    if (options.iterations == 0)
                        iterations[s] = std::max<uint64_t>(
                            1, static_cast<uint64_t>(sideSeconds_ * static_cast<double>(count) / seconds));
                }
            }
            m.iterations = iterations;
            const int rounds = options.rounds > 0 ? options.rounds : rounds_;
            for (int round = 0; round < rounds; ++round) {
                std::vector<double> times(sides.size(), 0);
                for (size_t k = 0; k < sides.size(); ++k) {
                    const size_t s = (k + static_cast<size_t>(round)) % sides.size();
                    times[s] = run(s, iterations[s]) / static_cast<double>(iterations[s]);
                }
                m.perIteration.push_back(std::move(times));
            }
        } catch (const std::exception& e) {
            m.error = e.what();
        }
        const uint64_t failed = FailedCalls().load() - failedBefore;
        if (m.error.empty() && failed > 0) m.error = std::to_string(failed) + " calls failed";
        return m;
    }

    // One table row: the per-round ratio numerator / denominator (each a weighted sum of side times;
    // an empty denominator stands for 1), scaled by `scale` (to show a time in ms, for example).
    void Report(const Measurement& m, const std::string& name, const Ratio& numerator,
                const Ratio& denominator, const Target& target, double scale = 1) {
        if (!m.error.empty()) {
            PrintError(name, m.threads, m.error);
            return;
        }
        std::vector<double> ratios;
        for (const std::vector<double>& round : m.perIteration) {
            const double top = Sum(round, numerator);
            const double bottom = denominator.empty() ? 1 : Sum(round, denominator);
            if (bottom != 0) ratios.push_back(scale * top / bottom);
        }
        Row(name, m.threads, ratios, target);
    }

    // A row for a figure measured outside Measure (bytes, ms): the values of the rounds.
    void Row(const std::string& name, int threads, const std::vector<double>& values, const Target& target) {
        if (values.empty()) {
            PrintError(name, threads, "no rounds");
            return;
        }
        const double median = Median(values);
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        char range[48];
        std::snprintf(range, sizeof range, "%.2f-%.2f", *low, *high);
        char limit[32] = "-";
        if (target.limit > 0)
            std::snprintf(limit, sizeof limit, "<= %.2f%s", target.limit, target.unit.c_str());
        const char* verdict = target.limit <= 0        ? "(for comparison)"
                              : median <= target.limit ? "meets"
                                                       : "MISSES";
        if (target.limit > 0 && median > target.limit) ++misses_;
        if (target.limit > 0) ++judged_;
        std::printf("%-76s %3d %8.2f%-2s %13s %10s  %s\n", name.c_str(), threads, median, target.unit.c_str(),
                    range, limit, verdict);
        std::fflush(stdout);
    }

    // The sides' own medians in nanoseconds per call, under the row they belong to.
    void Sides(const Measurement& m) {
        if (!m.error.empty() || m.perIteration.empty()) return;
        std::string line = "    ";
        for (size_t s = 0; s < m.sideNames.size(); ++s) {
            std::vector<double> times;
            for (const std::vector<double>& round : m.perIteration) times.push_back(round[s]);
            char text[160];
            std::snprintf(text, sizeof text, "%s%s %.0f ns/call (%llu calls)", s == 0 ? "" : "; ",
                          m.sideNames[s].c_str(), Median(times) * 1e9,
                          static_cast<unsigned long long>(m.iterations[s]));
            line += text;
        }
        std::printf("%s\n", line.c_str());
    }

    void Note(const std::string& text) {
        std::printf("    %s\n", text.c_str());
        std::fflush(stdout);
    }

    void PrintError(const std::string& name, int threads, const std::string& error) {
        ++errors_;
        std::printf("%-76s %3d  ERROR: %s\n", name.c_str(), threads, error.c_str());
        std::fflush(stdout);
    }

    // The closing line. Missed targets still give 0: a performance figure must not fail a build; a
    // comparison that could not be measured gives 1.
    int Finish() const {
        std::printf("== %s: %d of %d targets met%s\n\n", program_.c_str(), judged_ - misses_, judged_,
                    errors_ > 0
                        ? (", " + std::to_string(errors_) + " comparisons could not be measured").c_str()
                        : "");
        std::fflush(stdout);
        return errors_ > 0 ? 1 : 0;
    }

  private:
    static double Sum(const std::vector<double>& round, const Ratio& terms) {
        double sum = 0;
        for (const Term& term : terms) sum += term.weight * round[static_cast<size_t>(term.side)];
        return sum;
    }

    std::string program_;
    bool quick_ = false;
    int rounds_ = 0;
    double sideSeconds_ = 0;
    std::function<void()> threadStart_;
    int judged_ = 0;
    int misses_ = 0;
    int errors_ = 0;
};

}  // namespace velorin::bench
