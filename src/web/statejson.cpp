/*
 * Turns a form::FormState into the JSON the web page reads, and supplies the quoting that every
 * JSON string here and in the page data goes through. place() maps a flat points index onto either
 * a half-year's row or an examination; pointsField() and pointsAt() both go through it, so a
 * field's object name and its points always agree. stateJson() writes one object per section, each
 * with its own Members helper that places the commas, and planJson() wraps the planner's answer
 * for a wished grade.
 */
#include "statejson.h"

#include "mainform.h"
#include "planner.h"

#include <cstdio>
#include <cstdlib>

namespace web {

namespace {

// Mark::None, and any value outside the switch, give the empty string the page reads as "no mark".
const char *markName(form::Mark mark)
{
    switch (mark) {
    case form::Mark::Passed:
        return "passed";
    case form::Mark::Failed:
        return "failed";
    case form::Mark::None:
        break;
    }
    return "";
}

// "name": value pairs, comma-separated.
class Members
{
public:
    explicit Members(std::string &out)
        : out(out)
    {}
    // Writes a comma unless this is the object's first member, then the quoted name and a colon,
    // and returns the output itself so the caller appends the value with +=. The value must be
    // appended before the next call, because that call writes its comma straight after:
    // values["a"] += "1"; values["b"] += "2" gives "a":1,"b":2.
    std::string &operator[](const std::string &name)
    {
        if (!first)
            out += ',';
        first = false;
        out += quoted(name) + ':';
        return out;
    }

private:
    // The caller's string, so a Members must not outlive it.
    std::string &out;
    bool first = true;
};

}  // namespace

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;  // UTF-8 passes as it is
        }
    }
    return out + '"';
}

std::string quotedList(const std::vector<std::string> &texts)
{
    std::string out = "[";
    for (const std::string &text : texts)
        out += (out.size() > 1 ? "," : "") + quoted(text);
    return out + ']';
}

namespace {

// Where points field `index` is: a half-year's row, or an examination. An
// index out of range stops the engine, rather than reaching into the array
// next to the one meant (the examinations lie right after the courses).
struct FieldPlace {
    int halfYear, row;  // of a course
    int exam;           // or of an examination; -1 for a course
};

// Courses are numbered column by column: index h * kSubjectRows + r is half-year h, row r. Every
// index from kHalfYears * kSubjectRows on is an examination, counted from zero.
FieldPlace place(int index)
{
    if (index < 0 || index >= kPointsFields)
        std::abort();
    if (index < kHalfYears * kSubjectRows)
        return {index / kSubjectRows, index % kSubjectRows, -1};
    return {-1, -1, index - kHalfYears * kSubjectRows};
}

// N comes from the array's own type, so the bound can never drift from the array it guards.
template<typename T, size_t N>
const T &checkedAt(const T (&items)[N], int index)
{
    if (index < 0 || size_t(index) >= N)
        std::abort();
    return items[index];
}

}  // namespace

const char *pointsField(int index)
{
    const FieldPlace at = place(index);
    // A course's object name comes from its half-year column's row names; an examination's comes
    // from its row.
    if (at.exam < 0)
        return checkedAt(checkedAt(mainform::kColumns, at.halfYear).rows, at.row);
    return checkedAt(mainform::kExamRows, at.exam).points;
}

int &pointsAt(form::FormState &state, int index)
{
    const FieldPlace at = place(index);
    if (at.exam < 0)
        return state.coursePoints.at(at.halfYear).at(at.row);
    return state.examPoints.at(at.exam);
}

int pointsAt(const form::FormState &state, int index)
{
    // Reuses the writable overload. The result is returned by value, so nothing is written through
    // the cast.
    return pointsAt(const_cast<form::FormState &>(state), index);
}

std::string stateJson(const form::FormState &state)
{
    // Each section gets a fresh Members in its own block, so the first member of every object
    // starts without a comma.
    std::string out = "{\"values\":{";
    {
        Members values(out);
        for (int i = 0; i < kPointsFields; ++i)
            values[pointsField(i)] += std::to_string(pointsAt(state, i));
    }
    out += "},\"results\":{";
    {
        Members results(out);
        for (int r = 0; r < form::kResultCount; ++r) {
            const form::Shown &shown = state.results[r];
            results[form::kResultLabels[r].objectName] +=
                "{\"text\":" + quoted(shown.text) + ",\"mark\":\"" + markName(shown.mark) +
                "\",\"name\":" + quoted(form::accessibleName(form::Result(r), shown)) + '}';
        }
    }
    out += "},\"lists\":{";
    {
        Members lists(out);
        for (int c = 0; c < kHalfYears; ++c) {
            // Both operator[] and += return the output string itself, so `list` is another name
            // for `out`. The array's own commas are kept by `first`, apart from the Members
            // commas.
            std::string &list = lists[mainform::kColumns[c].list] += '[';
            bool first = true;
            for (const form::Shown &line : state.lists[c]) {
                list += std::string(first ? "" : ",") + "{\"text\":" + quoted(line.text) + ",\"mark\":\"" +
                        markName(line.mark) + "\"}";
                first = false;
            }
            list += ']';
        }
    }
    out += "},\"enabled\":{";
    {
        Members enabled(out);
        // Yields the JSON literals true and false.
        const auto flag = [](bool on) { return on ? "true" : "false"; };
        for (int b = 0; b < form::kButtonCount; ++b)
            enabled[form::kButtonNames[b]] += flag(form::isEnabled(state, form::Button(b)));
        // An optional row's caption, its subject choice and its field in every half-year column
        // all take the row's one enabled flag.
        for (const int row : mainform::kOptionalRows) {
            const bool on = form::isRowEnabled(state, row);
            enabled[mainform::kRowCaptions[row]] += flag(on);
            enabled[mainform::kSubjectChoices[row]] += flag(on);
            for (const auto &column : mainform::kColumns)
                enabled[column.rows[row]] += flag(on);
        }
    }
    // The window the page should open next; the empty string when none.
    const char *opens = state.opens == form::Window::Help                ? "Hilfe"
                        : state.opens == form::Window::OralReexamination ? "muendlicheNachpruefung"
                                                                         : "";
    // Closes "enabled", adds the announcement and the window to open, and closes the outer object.
    out += "},\"say\":" + quoted(state.announcement) + ",\"opens\":\"" + opens + "\"}";
    return out;
}

std::string planJson(const form::FormState &state, int wish)
{
    // Each row becomes an array of quoted strings. The comma depends on whether `out` still ends
    // in '[', so no answer rows give "rows":[].
    const planner::Answer answer = planner::answer(state, wish);
    std::string out = "{\"sentence\":" + quoted(answer.sentence) + ",\"rows\":[";
    for (const auto &row : answer.rows)
        out += (out.back() == '[' ? "" : ",") + quotedList({row.begin(), row.end()});
    return out + "]}";
}

}  // namespace web
