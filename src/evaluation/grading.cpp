#include "grading.h"

#include "numberformat.h"

#include <algorithm>
#include <numeric>

namespace grading {

namespace {

// Highest number of courses under 5 points that still admits, by
// extraSubjects (ten, eleven, twelve subjects).
constexpr int kUnderFiveLimit[] = {7, 8, 9};

// Fach 1 and Fach 2 are the rows that "doppelt wichten" counts twice.
constexpr int kDoubledRows = 2;

// The third half-year lists row 1 after row 10.
constexpr int kRowOneLastHalfYear = 2;

int clampedExtraSubjects(int extraSubjects)
{
    // Values outside 0..2 are pulled to the nearest end, so the table lookups below never index
    // past the three entries.
    return std::clamp(extraSubjects, 0, 2);
}

}  // namespace

int rowsInForce(int extraSubjects)
{
    return kCompulsoryRows + clampedExtraSubjects(extraSubjects);
}

double halfYearAverage(const ColumnPoints &column, int extraSubjects)
{
    const int rows = rowsInForce(extraSubjects);
    const float sum = std::accumulate(column.begin(), column.begin() + rows, 0.0f);
    return sum / double(rows);
}

std::vector<ListLine> halfYearListing(const ColumnPoints &column, int extraSubjects, int halfYear)
{
    std::vector<ListLine> lines;
    // Rows 11 and 12 never make a half-year "bestanden".
    if (std::any_of(column.begin(), column.begin() + kCompulsoryRows, [](float p) { return p > 4; }))
        lines.push_back({ListLine::Passed});

    // Rows are numbered from 1. For the third half-year (index 2) the compulsory part 1..10
    // becomes 2..10,1, while rows 11 and 12 keep their place.
    std::vector<int> order(rowsInForce(extraSubjects));
    std::iota(order.begin(), order.end(), 1);
    if (halfYear == kRowOneLastHalfYear)
        std::rotate(order.begin(), order.begin() + 1, order.begin() + kCompulsoryRows);

    for (int row : order) {
        // A course at 0 gets only the ZeroPoints line, never an UnderFive line as well.
        const float points = column[row - 1];
        if (points == 0)
            lines.push_back({ListLine::ZeroPoints, row});
        else if (points < 5)
            lines.push_back({ListLine::UnderFive, row});
    }
    return lines;
}

std::string listLineText(const ListLine &line)
{
    switch (line.kind) {
    case ListLine::Passed:
        return "bestanden";
    case ListLine::ZeroPoints:
        return "0 NP im " + std::to_string(line.row) + ". Fach";
    case ListLine::UnderFive:
        return "unter 05 NP im " + std::to_string(line.row) + ". Fach";
    }
    return {};
}

void countIntoTallies(const std::vector<ListLine> &lines, EvaluationState &state)
{
    for (const ListLine &line : lines) {
        // Passed lines change neither tally. The zero tally counts downward, so any value below 0
        // means at least one 0-point course was listed since the last clear.
        if (line.kind == ListLine::ZeroPoints)
            --state.zeroTally;
        else if (line.kind == ListLine::UnderFive)
            ++state.underFiveTally;
    }
}

void clearTallies(EvaluationState &state)
{
    state.zeroTally = 0;
    state.underFiveTally = 0;
}

int blockOnePoints(const CourseWholePoints &courses, int extraSubjects, bool doubleWeighting)
{
    const int rows = rowsInForce(extraSubjects);
    // Example: ten rows with doubling give counted 48; a sum of 483 gives (38640 + 48) / 96 = 403,
    // which is 402.5 rounded up.
    int sum = 0;
    int counted = 0;
    for (const auto &column : courses) {
        for (int row = 0; row < rows; ++row) {
            // Only rows 0 and 1 weigh 2, and only with doubling; counted adds the same weights, so
            // the result stays a weighted average scaled to 40 courses.
            const int weight = doubleWeighting && row < kDoubledRows ? 2 : 1;
            sum += weight * column[row];
            counted += weight;
        }
    }
    // 40 * sum / counted, rounded half up, in whole numbers.
    return (80 * sum + counted) / (2 * counted);
}

void recordCourses(const CourseWholePoints &courses, EvaluationState &state)
{
    state.courseWholePoints = courses;
    auto column = state.coursePoints.begin();
    for (const auto &wholePoints : courses)
        std::copy(wholePoints.begin(), wholePoints.end(), (column++)->begin());
    state.blockOnePoints = blockOnePoints(courses, state.extraSubjects, state.doubleWeighting != 0);
}

Admission admissionVerdict(const AdmissionInput &input)
{
    // The window test comes first so that every failing test below can replace it; ZeroTally,
    // tested last, wins over all others.
    Admission verdict = input.blockOnePoints >= 200 && input.blockOnePoints <= 600
                            ? Admission::Admitted
                            : Admission::OutOfWindow;
    if (input.zeroCourse)
        verdict = Admission::ZeroCourse;
    // Example: with ten subjects the limit is 7, so an eighth course listed under 5 points refuses
    // admission.
    if (input.underFiveTally > kUnderFiveLimit[clampedExtraSubjects(input.extraSubjects)])
        verdict = Admission::TooManyUnderFive;
    if (input.zeroTally < 0)
        verdict = Admission::ZeroTally;
    return verdict;
}

std::string admissionSentence(Admission verdict)
{
    switch (verdict) {
    case Admission::Admitted:
        return "Du bist zugelassen.";
    case Admission::OutOfWindow:
        return "Du bist nicht zugelassen.";
    case Admission::ZeroCourse:
        return "Du bist ein oder mehrmals unter 0 Notenpunkte und bist damit nicht zum Abitur zugelassen.";
    case Admission::TooManyUnderFive:
        return "Du hast zu oft unter 05 Notenpunkte erzielt und wirst damit nicht zum Abitur zugelassen.";
    case Admission::ZeroTally:
        return "Du hast 0 Notenpunkte erzielt und wirst damit nicht zum Abitur zugelassen.";
    }
    return {};
}

int zeroTallyAfterAdmission(const AdmissionInput &input)
{
    const int limit = kUnderFiveLimit[clampedExtraSubjects(input.extraSubjects)];
    // The zero tally is kept only once the under-5 tally has reached its limit; below it, the
    // tally is reset to 0.
    return input.underFiveTally < limit ? 0 : input.zeroTally;
}

bool hasZeroCourse(const CoursePoints &courses)
{
    return std::any_of(courses.begin(), courses.end(), [](const ColumnPoints &column) {
        return std::any_of(column.begin(), column.begin() + kCompulsoryRows, [](float p) { return p == 0; });
    });
}

Admission admit(EvaluationState &state)
{
    // The input is built before the zero tally is rewritten, so the verdict still sees the tally
    // the checks left.
    const AdmissionInput input{state.blockOnePoints, hasZeroCourse(state.coursePoints), state.underFiveTally,
                               state.zeroTally, state.extraSubjects};
    state.zeroTally = zeroTallyAfterAdmission(input);
    return admissionVerdict(input);
}

int blockTwoPoints(const ExamPoints &exams)
{
    return 4 * std::accumulate(exams.begin(), exams.end(), 0);
}

bool examinationsPassed(const ExamPoints &exams)
{
    ExamPoints sorted = exams;
    std::sort(sorted.begin(), sorted.end());
    // Example: 10, 10, 3, 1, 1 reach exactly 100 points yet fail, because their weakest three sum
    // to only 5.
    const int weakestThree = sorted[0] + sorted[1] + sorted[2];
    return blockTwoPoints(exams) >= 100 && sorted[0] > 0 && weakestThree >= 15;
}

std::string examinationVerdictText(bool passed)
{
    return passed ? "bestanden" : "nicht bestanden!";
}

void recordExaminations(const ExamPoints &exams, EvaluationState &state)
{
    state.examPoints = exams;
    state.blockTwoPoints = blockTwoPoints(exams);
}

bool hasZeroExamination(const ExamPoints &exams)
{
    return std::find(exams.begin(), exams.end(), 0) != exams.end();
}

int gradeTenths(int total)
{
    // Example: 600 gives 420 / 18 = 23, shown as "2,3"; 300 gives 40. Totals above 840 would fall
    // under 10 and are held at 10.
    if (total < 300)
        return 0;
    // N = 17/3 - T/180, cut to one decimal: ten times N is (1020 - T) / 18.
    return std::max(10, (1020 - total) / 18);
}

std::string gradeName(int tenths)
{
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string gradeText(int total)
{
    const int tenths = gradeTenths(total);
    return tenths ? gradeName(tenths) : std::string();
}

std::string overallResult(const OverallInput &input)
{
    const std::string failed("Sie haben die Abiturprüfungen  nicht bestanden.");
    const int total = input.blockOnePoints + input.blockTwoPoints;
    std::string result = gradeText(total);
    // Each later match replaces the result. A zero in both blocks therefore ends with the sentence
    // for both, and the grade stands only if no test matches.
    if (total < 300 || input.blockOnePoints < 200 || input.blockTwoPoints < 100)
        result = failed;
    if (input.zeroCourse)
        result = "Sie haben den ersten Block nicht bestanden und erhalten deshalb kein Abitur.";
    if (input.zeroExam)
        result = "Sie haben den zweiten Block nicht bestanden und erhalten deshalb kein Abitur.";
    if (input.zeroCourse && input.zeroExam)
        result = "Sie haben keinen Block bestanden und erhalten deshalb kein Abitur.";
    return result;
}

std::string overallResult(const EvaluationState &state)
{
    return overallResult(OverallInput{state.blockOnePoints, state.blockTwoPoints, hasZeroCourse(state.coursePoints),
                                      hasZeroExamination(state.examPoints)});
}

int exampleRows(const EvaluationState &state)
{
    // Twelve subjects take precedence over the eleventh-subject flag; either of the other two
    // conditions gives eleven rows.
    if (state.extraSubjects == 2)
        return kSubjectRows;
    if (state.extraSubjects == 1 || state.eleventhSubject == 1)
        return kCompulsoryRows + 1;
    return kCompulsoryRows;
}

std::string oralReexaminationPoints(int writtenPoints, int reexaminationPoints)
{
    // Example: written 9 and oral 12 give 30 / 3 = 10.
    return formatNumber((2 * writtenPoints + reexaminationPoints) / 3.0);
}

}  // namespace grading
