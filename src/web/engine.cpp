// The engine as the web page calls it: plain C functions, which need no
// glue that makes code at run time (the page's security policy allows
// none). Numbers go in as arguments; what comes back is JSON in the
// module's memory, valid until the next call.
#include "grading.h"
#include "keeping.h"
#include "statejson.h"

#include <emscripten/emscripten.h>

namespace {

web::Session session;
form::FormState &state = session.state;
std::string answer;
// Text the page writes for the engine to read (kw_input): a copy may be
// far bigger than the stack that strings passed by ccall go through.
std::string input;

const char *answered(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

// A copy or a link read back: the state it gives, to be shown silently,
// and the page's fields; or null, and nothing changed.
const char *restored(const std::optional<web::Restored> &read)
{
    if (!read)
        return answered("null");
    session = read->session;
    form::FormState shown = state;
    shown.announcement.clear();
    shown.opens = form::Window::None;
    std::string fields;
    for (const int value : read->fields)
        fields += (fields.empty() ? "" : ",") + std::to_string(value);
    return answered("{\"state\":" + web::stateJson(shown) + ",\"fields\":[" + fields + "]}");
}

}  // namespace

extern "C" {

// The points of field `index` (web::pointsField) as the page holds them.
EMSCRIPTEN_KEEPALIVE void kw_set_points(int index, int points)
{
    if (points >= 0 && points <= 15)
        web::pointsAt(state, index) = points;
}

// The object names of the points fields, in the order of kw_set_points.
EMSCRIPTEN_KEEPALIVE const char *kw_points_fields()
{
    std::vector<std::string> names;
    for (int i = 0; i < web::kPointsFields; ++i)
        names.push_back(web::pointsField(i));
    return answered(web::quotedList(names));
}

// One press of the button `button` (form::Button), and the state after it.
EMSCRIPTEN_KEEPALIVE const char *kw_press(int button)
{
    if (button >= 0 && button < form::kButtonCount)
        session.press(form::Button(button));
    return answered(web::stateJson(state));
}

// Room for `bytes` bytes of UTF-8 and a terminating 0, for the page to
// write into; the calls below read it.
EMSCRIPTEN_KEEPALIVE char *kw_input(int bytes)
{
    input.assign(bytes > 0 ? bytes + 1 : 1, '\0');
    return input.data();
}

// The ids of the page's fields that a copy keeps, in the order that
// kw_keep and kw_link take their values.
EMSCRIPTEN_KEEPALIVE const char *kw_kept_fields()
{
    std::vector<std::string> ids;
    for (const web::KeptField &field : web::keptFields())
        ids.push_back(field.id);
    return answered(web::quotedList(ids));
}

// The tab's copy, and a link's text, from the fields' values in the input
// ("10,0,3,…"); empty when they are out of range.
EMSCRIPTEN_KEEPALIVE const char *kw_keep()
{
    return answered(session.tabCopy(input.c_str()));
}

EMSCRIPTEN_KEEPALIVE const char *kw_link()
{
    return answered(session.link(input.c_str()));
}

// The tab's copy in the input read back.
EMSCRIPTEN_KEEPALIVE const char *kw_restore()
{
    return restored(web::readTabCopy(input.c_str()));
}

// A link's text in the input: with `take`, read back as the copy is;
// without, only whether it reads ({} or null).
EMSCRIPTEN_KEEPALIVE const char *kw_open_link(int take)
{
    const auto read = web::readLink(input.c_str());
    return read && !take ? answered("{}") : restored(read);
}

// The planner's answer to the wished grade `wish` (0 for "1,0"), from what
// "Zulassung" recorded and the examination fields as kw_set_points last
// set them.
EMSCRIPTEN_KEEPALIVE const char *kw_plan(int wish)
{
    return answered(web::planJson(state, wish));
}

// The calculator: {"text", "name", "say"} for the written and the oral
// points; `meaning` names the result for a screen reader.
EMSCRIPTEN_KEEPALIVE const char *kw_oral_reexamination(int written, int oral, const char *meaning)
{
    const std::string text = grading::oralReexaminationPoints(written, oral);
    const std::string name = form::namedResult(meaning, text);
    return answered("{\"text\":" + web::quoted(text) + ",\"name\":" + web::quoted(name) +
                    ",\"say\":" + web::quoted(form::utterance({name})) + '}');
}

}  // extern "C"
