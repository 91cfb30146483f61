#pragma once

#include "form.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Keeping the page: the tab's own copy of it, which a reload reads back,
// and the link that carries a student's entries to another device. Both
// are plain text, read back as strictly as anything typed: every field in
// range, every press a button of the form, or nothing at all.
//
// What the page keeps of its own controls are small whole numbers, each by
// the id of its control (keptFields()): the points fields, the subject
// choices, "Besondere Lernleistung?", the wish, the calculator's fields and
// which window is open. The page hands them over as "10,0,3,…" in that order.
namespace web {

struct KeptField {
    std::string id;  // the control's id on the page
    int last;        // its values are 0 to `last`
    bool inLink;     // an entry that a link carries
};
const std::vector<KeptField> &keptFields();

// The form as the engine holds it, and how it came to be: every press
// since the start, after the points as they were then, so that pressing
// the same again gives the same state, what the checks recorded included.
class Session
{
public:
    form::FormState state;

    // The state after `button`; the points fields must be in `state`.
    void press(form::Button button);

    // The tab's copy: the page's fields as it holds them now (a list as
    // readFields() takes), and every press. Empty for a list out of range.
    std::string tabCopy(std::string_view fields) const;
    // A link's text, the part of the address after '#': the entries among
    // the fields and the rows switched on. Empty for a list out of range.
    std::string link(std::string_view fields) const;

private:
    std::string presses;        // see keeping.cpp
    form::FormState afterLast;  // the state right after the last press
};

// A copy or a link read back: the session it gives, and the page's fields,
// -1 for one that a link leaves as it is.
struct Restored {
    Session session;
    std::vector<int> fields;
};
std::optional<Restored> readTabCopy(std::string_view copy);
// A fresh session with the link's rows switched on, and its entries.
std::optional<Restored> readLink(std::string_view link);

// "10,0,3,…": one number for each of keptFields(), each in range.
std::optional<std::vector<int>> readFields(std::string_view text);

}  // namespace web
