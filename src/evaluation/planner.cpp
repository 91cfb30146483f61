#include "planner.h"

#include "form.h"
#include "grading.h"

#include <algorithm>

namespace planner {

namespace {

constexpr int kMostPoints = 15;

// Block I at least 200, as "Berechnen" asks too.
constexpr int kLeastBlockOne = 200;

// The grade of index `grade` in tenths, as grading::gradeTenths gives it:
// 10 for "1,0".
int tenthsOf(int grade)
{
    return 10 + grade;
}

// The components with the open ones filled from `points`: each open one
// gets points / open, the first points % open of them one more. For a given
// sum this spread is the most even: no spread of the same sum has a greater
// weakest component or greater weakest two or three together, so whenever
// some spread of the sum clears the hurdles, this one does. Each sum's
// spread holds the last one's plus one point, so what passes stays passing
// as the sum grows.
ExamPoints filled(const Components &exams, int open, int points, std::vector<int> *spread)
{
    ExamPoints full{};
    int filledSoFar = 0;
    for (int i = 0; i < kExamComponents; ++i) {
        if (exams[i]) {
            full[i] = std::clamp(*exams[i], 0, kMostPoints);
            continue;
        }
        full[i] = points / open + (filledSoFar < points % open ? 1 : 0);
        ++filledSoFar;
        if (spread)
            spread->push_back(full[i]);
    }
    return full;
}

std::string pointsText(int points)
{
    return std::to_string(points) + (points == 1 ? " Punkt" : " Punkte");
}

// "9", "9 und 8", "9, 9 und 8"
std::string listed(const std::vector<int> &values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            text += i + 1 == values.size() ? " und " : ", ";
        text += std::to_string(values[i]);
    }
    return text;
}

// Which examinations count as open.
std::string atZero(int open)
{
    return open == 1 ? "(dem Feld mit 0 Punkten)" : "(den Feldern mit 0 Punkten)";
}

std::string inTheOpenOnes(int open)
{
    if (open == 1)
        return "in der offenen Prüfung " + atZero(open);
    return "in den " + std::to_string(open) + " offenen Prüfungen " + atZero(open) + " zusammen";
}

std::string sentence(const Plan &plan, int wish, int blockOnePoints)
{
    const std::string wished = gradeName(wish);
    const std::string blockOne = " mit " + std::to_string(blockOnePoints) + " Punkten aus Block I";
    const Need &need = plan.needs[wish];
    if (plan.open == 0) {
        if (!plan.passable)
            return "Alle fünf Prüfungen sind eingetragen, aber damit sind die Prüfungen nicht bestanden.";
        return "Alle fünf Prüfungen sind eingetragen:" + blockOne + " wird es " + gradeName(plan.best) + ", " + wished +
               (need.reachable ? " ist also erreicht." : " ist also nicht erreicht.");
    }
    if (!plan.passable)
        return "Mit den eingetragenen Prüfungen ist das Abitur nicht mehr zu bestehen: die drei schwächsten ergeben "
               "zusammen weniger als 15 Punkte.";
    if (!need.reachable)
        return wished + " ist" + blockOne + " nicht mehr erreichbar; mit 15 Punkten in " +
               (plan.open == 1 ? "der offenen Prüfung " : "jeder offenen Prüfung ") + atZero(plan.open) +
               " wird es " + gradeName(plan.best) + ".";
    const std::string howMuch = inTheOpenOnes(plan.open) + " mindestens " + pointsText(need.points) +
                                (plan.open > 1 ? ", zum Beispiel " + listed(need.spread) : "") + ".";
    if (need.points == plan.passingPoints)
        return wished + " ist dir" + blockOne + " schon sicher, wenn du die Prüfungen bestehst: dafür brauchst du " +
               howMuch;
    return "Für " + wished + " brauchst du" + blockOne + " " + howMuch;
}

}  // namespace

std::string gradeName(int grade)
{
    return grading::gradeName(tenthsOf(grade));
}

Components openWhereZero(const ExamPoints &fields)
{
    Components exams;
    std::transform(fields.begin(), fields.end(), exams.begin(),
                   [](int points) { return points ? std::optional<int>(points) : std::nullopt; });
    return exams;
}

Plan plan(int blockOnePoints, const Components &exams)
{
    Plan plan;
    plan.open = int(std::count(exams.begin(), exams.end(), std::nullopt));
    // The grade a sum of the open components gives; 0 where it fails.
    auto gradeFor = [&](int points) {
        const ExamPoints full = filled(exams, plan.open, points, nullptr);
        if (blockOnePoints < kLeastBlockOne || !grading::examinationsPassed(full))
            return 0;
        return grading::gradeTenths(blockOnePoints + grading::blockTwoPoints(full));
    };
    // Each open component needs a point at least. A greater sum never gives
    // a worse grade, so the grades reached so far are always the worst ones,
    // from index `reached` on, each first reached at its least sum.
    int reached = kGrades;
    for (int points = plan.open; points <= kMostPoints * plan.open && reached > 0; ++points) {
        const int tenths = gradeFor(points);
        if (!tenths)
            continue;
        if (!plan.passable) {
            plan.passable = true;
            plan.passingPoints = points;
        }
        while (reached > 0 && tenthsOf(reached - 1) >= tenths) {
            Need &need = plan.needs[--reached];
            need.reachable = true;
            need.points = points;
            filled(exams, plan.open, points, &need.spread);
        }
    }
    if (plan.passable)
        plan.best = reached;
    return plan;
}

Answer answer(const form::FormState &state, int wish)
{
    wish = std::clamp(wish, 0, kGrades - 1);
    Answer answer;
    const form::Mark admission = state.results[int(form::Result::AdmissionMark)].mark;
    if (admission != form::Mark::Passed) {
        answer.sentence = admission == form::Mark::Failed
                              ? "Nach der letzten „Zulassung“ bist du nicht zugelassen; ohne Zulassung gibt es keine "
                                "Abiturnote."
                              : "Drücke zuerst „Zulassung“; nach der Zulassung rechnet Kurswaage hier mit deinem "
                                "Block I.";
        for (int grade = 0; grade < kGrades; ++grade)
            answer.rows[grade] = {gradeName(grade), "–", ""};
        return answer;
    }
    const int blockOnePoints = state.record.blockOnePoints;
    const Plan plan = planner::plan(blockOnePoints, openWhereZero(state.examPoints));
    answer.sentence = sentence(plan, wish, blockOnePoints);
    for (int grade = 0; grade < kGrades; ++grade) {
        const Need &need = plan.needs[grade];
        answer.rows[grade] = {gradeName(grade), need.reachable ? std::to_string(need.points) : "nicht erreichbar",
                              need.reachable ? listed(need.spread) : ""};
    }
    return answer;
}

}  // namespace planner
