// How long the planner takes for all 31 grades, with every examination open
// (the most sums to try) and with two open, over the Block I window:
// build/bench/bench-planner. A page redraws every 16 ms; the planner runs
// at every digit typed, so it must stay far below that.
#include "planner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Microseconds per plan: the median of `rounds` rounds of `calls` plans each.
double medianMicroseconds(const planner::Components &exams, int rounds, int calls)
{
    std::vector<double> perPlan;
    volatile int sink = 0;  // keeps the plans from being optimised away
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < calls; ++call)
            sink = sink + planner::plan(200 + call % 401, exams).best;
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        perPlan.push_back(spent.count() / calls);
    }
    std::nth_element(perPlan.begin(), perPlan.begin() + rounds / 2, perPlan.end());
    return perPlan[rounds / 2];
}

}  // namespace

int main()
{
    const planner::Components allOpen{};
    const planner::Components twoOpen{12, 9, std::nullopt, 11, std::nullopt};
    std::printf("planner, 31 grades, five examinations open: %.2f µs\n", medianMicroseconds(allOpen, 21, 2000));
    std::printf("planner, 31 grades, two examinations open:  %.2f µs\n", medianMicroseconds(twoOpen, 21, 2000));
    return 0;
}
