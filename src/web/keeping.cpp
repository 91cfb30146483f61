#include "keeping.h"

#include "planner.h"
#include "statejson.h"
#include "subjectcatalogues.h"

#include <charconv>
#include <cstdint>

// The tab's copy:   1~<one digit per kept field>~<presses>
// A link:           1.<one digit per entry><rows switched on><check>
// Digits are 0-9 and a-z for 0 to 35. The presses are, in order, 'A' for
// form::Button 0, 'B' for 1 and so on, each after '_' and the points
// fields' digits where the points it was pressed on were not those the
// last press left. The check is four hex digits of everything before it,
// so that a link cut short or mistyped is refused rather than read.
namespace web {

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kCopyVersion = "1~";
constexpr std::string_view kLinkVersion = "1.";
constexpr char kPoints = '_';
constexpr size_t kCheckLength = 4;
// Longer than any copy of a real session (each press takes at most 55
// characters): a bigger one is not read, lest reading it stall the page.
constexpr size_t kLongestCopy = 1 << 22;

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return -1;
}

// Reads `count` digits, each at most `last(i)`, from the front of `text`.
template<typename Last>
std::optional<std::vector<int>> readDigits(std::string_view &text, size_t count, Last last)
{
    if (text.size() < count)
        return std::nullopt;
    std::vector<int> values;
    for (size_t i = 0; i < count; ++i) {
        const int value = digitValue(text[i]);
        if (value < 0 || value > last(i))
            return std::nullopt;
        values.push_back(value);
    }
    text.remove_prefix(count);
    return values;
}

bool samePoints(const form::FormState &a, const form::FormState &b)
{
    return a.coursePoints == b.coursePoints && a.examPoints == b.examPoints;
}

std::string check(std::string_view text)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const unsigned folded = (hash >> 16) ^ (hash & 0xffff);
    std::string out;
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kDigits[(folded >> shift) & 0xf];
    return out;
}

int rowsSwitchedOn(const form::FormState &state)
{
    return state.optionalRowEnabled.at(1) ? 2 : state.optionalRowEnabled.at(0) ? 1 : 0;
}

std::string digits(const std::vector<int> &values)
{
    std::string out;
    for (const int value : values)
        out += kDigits[value];
    return out;
}

}  // namespace

const std::vector<KeptField> &keptFields()
{
    static const std::vector<KeptField> fields = [] {
        std::vector<KeptField> out;
        for (int i = 0; i < kPointsFields; ++i)
            out.push_back({pointsField(i), 15, true});
        for (const catalogues::Catalogue &catalogue : catalogues::mainForm())
            out.push_back({catalogue.choice, int(catalogue.entries.size()) - 1, true});
        const std::string calculator = "muendlicheNachpruefung";
        const int calculatorSubjects = int(catalogues::oralReexamination().size()) - 1;
        out.insert(out.end(), {
            {"groupBox_3", 1, true},  // "Besondere Lernleistung?": which of its two choices
            {"wunschnote", planner::kGrades - 1, false},
            {calculator + "-comboBox", calculatorSubjects, false},
            {calculator + "-spinBox", 15, false},
            {calculator + "-spinBox_2", 15, false},
            {calculator + "-label_5", 1, false},  // the calculator's result shown
            {calculator, 1, false},               // a window open
            {"Hilfe", 1, false},
        });
        return out;
    }();
    return fields;
}

std::optional<std::vector<int>> readFields(std::string_view text)
{
    std::vector<int> values;
    for (const KeptField &field : keptFields()) {
        // A comma between the numbers, none after the last.
        if (!values.empty()) {
            if (text.empty() || text.front() != ',')
                return std::nullopt;
            text.remove_prefix(1);
        }
        int value = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || value < 0 || value > field.last)
            return std::nullopt;
        text.remove_prefix(end - text.data());
        values.push_back(value);
    }
    if (!text.empty())
        return std::nullopt;
    return values;
}

void Session::press(form::Button button)
{
    if (!samePoints(state, afterLast)) {
        presses += kPoints;
        for (int i = 0; i < kPointsFields; ++i)
            presses += kDigits[pointsAt(state, i)];
    }
    presses += char('A' + int(button));
    state = form::press(std::move(state), button);
    afterLast = state;
}

std::string Session::tabCopy(std::string_view fields) const
{
    const auto values = readFields(fields);
    return values ? std::string(kCopyVersion) + digits(*values) + '~' + presses : std::string();
}

std::string Session::link(std::string_view fields) const
{
    const auto values = readFields(fields);
    if (!values)
        return {};
    std::string out(kLinkVersion);
    auto value = values->begin();
    for (const KeptField &field : keptFields()) {
        if (field.inLink)
            out += kDigits[*value];
        ++value;
    }
    out += kDigits[rowsSwitchedOn(state)];
    return out + check(out);
}

std::optional<Restored> readTabCopy(std::string_view copy)
{
    if (copy.size() > kLongestCopy || copy.substr(0, kCopyVersion.size()) != kCopyVersion)
        return std::nullopt;
    copy.remove_prefix(kCopyVersion.size());
    const std::vector<KeptField> &fields = keptFields();
    auto values = readDigits(copy, fields.size(), [&](size_t i) { return fields[i].last; });
    if (!values || copy.empty() || copy.front() != '~')
        return std::nullopt;
    copy.remove_prefix(1);

    Restored restored{Session(), std::move(*values)};
    Session &session = restored.session;
    while (!copy.empty()) {
        const char token = copy.front();
        copy.remove_prefix(1);
        if (token == kPoints) {
            const auto points = readDigits(copy, kPointsFields, [](size_t) { return 15; });
            if (!points)
                return std::nullopt;
            for (int i = 0; i < kPointsFields; ++i)
                pointsAt(session.state, i) = (*points)[i];
        } else if (token >= 'A' && token < 'A' + form::kButtonCount) {
            session.press(form::Button(token - 'A'));
        } else {
            return std::nullopt;
        }
    }
    return restored;
}

std::optional<Restored> readLink(std::string_view link)
{
    const std::vector<KeptField> &fields = keptFields();
    std::vector<size_t> entries;  // the fields a link carries
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].inLink)
            entries.push_back(i);
    }
    const size_t length = kLinkVersion.size() + entries.size() + 1 + kCheckLength;
    if (link.size() != length || link.substr(0, kLinkVersion.size()) != kLinkVersion ||
        check(link.substr(0, length - kCheckLength)) != link.substr(length - kCheckLength))
        return std::nullopt;
    link.remove_prefix(kLinkVersion.size());
    const auto values = readDigits(link, entries.size(), [&](size_t i) { return fields[entries[i]].last; });
    const auto rows = readDigits(link, 1, [](size_t) { return 2; });
    if (!values || !rows)
        return std::nullopt;

    Restored restored{Session(), std::vector<int>(fields.size(), -1)};
    for (size_t i = 0; i < entries.size(); ++i)
        restored.fields[entries[i]] = (*values)[i];
    Session &session = restored.session;
    for (int row = 0; row < (*rows)[0]; ++row)
        session.press(row == 0 ? form::Button::EleventhSubject : form::Button::TwelfthSubject);
    return restored;
}

}  // namespace web
