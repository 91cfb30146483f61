// ---- The form's steps ---------------------------------------------------
// Each button hands the points fields to the engine, which takes the step,
// and shows what comes back.
let pointsFields = [];   // object names in the order the engine takes them

function show(state) {
    for (const [id, points] of Object.entries(state.values))
        setPoints(byId(id), points);
    for (const [id, shown] of Object.entries(state.results)) {
        const output = byId(id);
        output.textContent = shown.text;
        output.className = shown.mark;
        if (shown.name)
            output.setAttribute('aria-label', shown.name);
        else
            output.removeAttribute('aria-label');
    }
    for (const [id, lines] of Object.entries(state.lists)) {
        const list = byId(id);
        // A list only grows, until "Leeren" empties it.
        if (lines.length < list.children.length)
            list.replaceChildren();
        for (const line of lines.slice(list.children.length)) {
            const item = document.createElement('li');
            item.textContent = line.text;
            item.className = line.mark;
            list.append(item);
        }
    }
    for (const [id, enabled] of Object.entries(state.enabled)) {
        const control = byId(id);
        if (control.tagName === 'LABEL')
            control.classList.toggle('gesperrt', !enabled);
        else
            control.disabled = !enabled;
    }
    announce(state.say);
}

// The engine takes the points every field holds now.
function handOverPoints() {
    pointsFields.forEach((id, index) => engine._kw_set_points(index, pointsOf(byId(id))));
}

function press(step) {
    for (const id of pointsFields)
        settle(byId(id));
    handOverPoints();
    const state = JSON.parse(engine.UTF8ToString(engine._kw_press(step)));
    show(state);
    showPlan(false);
    if (state.opens === 'Hilfe')
        openHelp();
    else if (state.opens === 'muendlicheNachpruefung')
        openCalculator();
}

// "Beenden": the page says it has ended, and the tab forgets it.
function end() {
    forget();
    for (const dialog of document.querySelectorAll('dialog'))
        dialog.close();
    byId('Kurswaage').hidden = true;
    byId('barrierefreiheit').hidden = true;
    const ended = byId('beendet');
    ended.hidden = false;
    announce(ended.textContent);
}
