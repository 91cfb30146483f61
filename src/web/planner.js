// ---- Was brauche ich noch? ----------------------------------------------
// The engine's answer to the wished grade, from the Block I points of the
// last "Zulassung" and the examination fields as they stand; said aloud
// only when the wish changes, not at every digit typed.
const wish = byId('wunschnote');

function showPlan(speak) {
    if (!engine)
        return;
    handOverPoints();
    const plan = JSON.parse(engine.UTF8ToString(engine._kw_plan(wish.selectedIndex)));
    // Only what changed: a digit typed changes a few cells, a wish none,
    // the engine's first answer nothing the page does not show already.
    const change = (element, text) => element.textContent === text || (element.textContent = text);
    change(byId('wunschnote-antwort'), plan.sentence);
    const rows = byId('wunschnote-tabelle').tBodies[0].rows;
    plan.rows.forEach((cells, r) => cells.forEach((text, c) => change(rows[r].cells[c], text)));
    if (speak)
        announce(plan.sentence);
}
