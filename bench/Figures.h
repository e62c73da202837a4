/*
 * Turns timings into a pass or fail: medianMs times a callable, median picks the middle sample,
 * and atMost or atLeast prints it beside its target. A missed target is remembered, so the exit
 * status speaks for the rows printed before it is asked for.
 */
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quillory {

/// Prints a benchmark's figures against their targets, as rows of the table of scripts/bench.
class Figures {
public:
    void atMost(const QString& name, double value, double target, const char* unit)
    {
        row(name, value, "<=", target, unit, value <= target);
    }
    void atLeast(const QString& name, double value, double target, const char* unit)
    {
        row(name, value, ">=", target, unit, value >= target);
    }
    int exitStatus() const { return m_missed ? 1 : 0; }

private:
    void row(const QString& name, double value, const char* relation, double target, const char* unit,
             bool met)
    {
        std::printf("%-62s %9.3f  %s %9.3f %-4s %s\n", qPrintable(name), value, relation, target, unit,
                    met ? "ok" : "MISSED");
        // A piped stdout is block-buffered, so without this a row would stay unseen until much
        // later.
        std::fflush(stdout);
        m_missed = m_missed || !met;
    }

    bool m_missed = false;
};

inline double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // The upper middle of an even count: index 2 of 4 samples. With no samples, at() throws.
    return samples.at(samples.size() / 2);
}

/// The median duration of `work` in milliseconds.
template <class Work>
double medianMs(int runs, Work work)
{
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(samples);
}

} // namespace quillory
