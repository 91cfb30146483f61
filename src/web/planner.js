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
    byId('wunschnote-antwort').textContent = plan.sentence;
    const rows = byId('wunschnote-tabelle').tBodies[0].rows;
    // Only what changed: a digit typed changes a few cells, a wish none.
    plan.rows.forEach((cells, r) => cells.forEach((text, c) => {
        const cell = rows[r].cells[c];
        if (cell.textContent !== text)
            cell.textContent = text;
    }));
    if (speak)
        announce(plan.sentence);
}
