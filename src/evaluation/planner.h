#pragma once

#include "evaluationstate.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace form {
struct FormState;
}

// "Was brauche ich noch?": after the admission, how many points the
// examinations not yet written need together for each grade, with every
// hurdle of the examination block respected.
namespace planner {

// What a face calls the planner and its parts.
inline constexpr const char *kTitle = "Was brauche ich noch?";
inline constexpr const char *kWishCaption = "Wunschnote";
inline constexpr const char *kTableCaption = "Alle Noten";
inline constexpr const char *kColumnCaptions[3] = {"Note", "Punkte zusammen", "zum Beispiel"};

// "1,0" .. "4,0": 31 grades, the best first.
constexpr int kGrades = 31;
// The grade of index `grade` as shown: "1,0" for 0.
std::string gradeName(int grade);

// An examination component's points (1 to 15), or nothing while it is open.
using Components = std::array<std::optional<int>, kExamComponents>;
// The five examination fields as the form holds them: a field at 0 points
// counts as open, since a real result of 0 fails the Abitur anyway.
Components openWhereZero(const ExamPoints &fields);

struct Need {
    bool reachable = false;
    // Least points the open components need together; 0 when none is open.
    int points = 0;
    // One way to get there, as evenly spread as the hurdles allow, the
    // highest first ("9, 9 und 8"); one value per open component.
    std::vector<int> spread;
};

struct Plan {
    int open = 0;            // open components
    bool passable = false;   // some result of the open ones passes the examinations
    int best = -1;           // index of the best grade still reachable, -1 for none
    int passingPoints = 0;   // least points that pass the examinations at all
    std::array<Need, kGrades> needs;  // "1,0" first
};

// For Block I points (as the admission recorded them, 200 to 600) and the
// five components: per grade, the least points the open components need
// together so that the total reaches the grade, Block II reaches 100, no
// component is at 0, the three weakest components reach 15 together and
// none is above 15.
Plan plan(int blockOnePoints, const Components &exams);

// What the page shows for the wished grade `wish` (an index of the grades):
// one sentence that answers, and one row per grade of grade, points
// needed and an example spread.
struct Answer {
    std::string sentence;
    std::array<std::array<std::string, 3>, kGrades> rows;
};
// From the Block I points the last "Zulassung" recorded, when it admitted,
// and the examination fields as they stand now.
Answer answer(const form::FormState &state, int wish);

}  // namespace planner
