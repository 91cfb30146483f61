// ---- Keeping: the tab's copy, the link and the printout -----------------
// After every change the page keeps itself in the tab's sessionStorage, in
// the engine's words: every field, and every press with the points it was
// pressed on. A reload, or a tab the browser discarded, reads it back.
// Nothing goes anywhere else; closing the tab forgets it, as "Beenden"
// does. A link carries the entries in the address's fragment, which
// browsers send to no server.
const COPY = 'kurswaage';
const SAID = {
    linkTaken: 'Die Eingaben aus dem Link sind übernommen. Drücke nun die Schritte wie gewohnt, zuerst „Prüfen“ unter 1. KHJ.',
    linkRefused: 'Dieser Link ist unvollständig oder gehört nicht zu Kurswaage. Es wurde nichts übernommen.',
    copyRefused: 'Die Eingaben dieses Tabs ließen sich nicht wiederherstellen. Kurswaage beginnt neu.',
    replace: 'Der Link ersetzt die Eingaben in diesem Tab. Übernehmen?',
    linkDeclined: 'Deine Eingaben bleiben; aus dem Link wurde nichts übernommen.',
    copied: 'Der Link ist kopiert. Er trägt deine Eingaben; wer ihn öffnet, sieht sie.',
    notCopied: 'Kopiere den Link aus dem Feld. Er trägt deine Eingaben; wer ihn öffnet, sieht sie.',
};
let keptIds = [];       // the fields the engine keeps, in its order
let keeping = false;    // from when the tab's copy is read until "Beenden"
let ended = false;      // "Beenden" pressed, perhaps before the copy was read
let startLink = '';     // the link of a form without entries

// A field as the engine keeps it: a small whole number.
function fieldValue(element) {
    switch (element.tagName) {
    case 'INPUT':
        return pointsOf(element);
    case 'SELECT':
        return element.selectedIndex;
    case 'FIELDSET':  // which of its choices
        return [...element.querySelectorAll('input')].findIndex((choice) => choice.checked);
    case 'OUTPUT':    // whether it shows a result
        return element.textContent ? 1 : 0;
    default:          // whether a window is open
        return element.open ? 1 : 0;
    }
}
const fieldValues = () => keptIds.map((id) => fieldValue(byId(id))).join(',');

function keep() {
    if (!keeping)
        return;
    const copy = ask('kw_keep', fieldValues());
    try {
        if (copy)
            sessionStorage.setItem(COPY, copy);
    } catch {
        // Storage switched off, or full: the page works on, unkept.
    }
}

function forget() {
    keeping = false;
    ended = true;
    try {
        sessionStorage.removeItem(COPY);
    } catch {
        // nothing kept
    }
}

function setField(element, value) {
    if (element.tagName === 'INPUT')
        setPoints(element, value);
    else if (element.tagName === 'SELECT')
        element.selectedIndex = value;
    else if (element.tagName === 'FIELDSET')
        element.querySelectorAll('input')[value].checked = true;
    else if (value && element === calculatorResult)
        computeOralReexamination(false);
    else if (value && element === calculator)
        calculator.showModal();
    else if (value && element === help)
        openHelp();
}

// A copy or a link read back: the state, shown without a word, then the
// fields in the engine's order, so that the calculator's fields come
// before its result and the windows last. -1 is a field that a link
// leaves as it is.
function showRestored(restored) {
    show(restored.state);
    restored.fields.forEach((value, i) => value < 0 || setField(byId(keptIds[i]), value));
    showPlan(false);
}

// Fields changed before the engine was there: a copy read back must not
// undo them.
const changedEarly = new Set();
for (const type of ['input', 'change']) {
    document.addEventListener(type, (event) => {
        if (!keeping)
            changedEarly.add(event.target.closest('fieldset') || event.target);
    });
}

// A message at the top of the page, and said.
function tell(text, refused = false) {
    const message = byId('meldung');
    message.textContent = text;
    message.classList.toggle('fehler', refused);
    message.hidden = false;
    announce(text);
}

function restoreTab() {
    if (ended)
        return;
    let copy = null;
    try {
        copy = sessionStorage.getItem(COPY);
    } catch {
        // storage switched off: nothing to read
    }
    if (copy !== null) {
        const early = [...changedEarly].filter((element) => keptIds.includes(element.id))
            .map((element) => [element, fieldValue(element)]);
        const restored = JSON.parse(ask('kw_restore', copy));
        if (restored)
            showRestored(restored);
        else
            tell(SAID.copyRefused, true);
        early.forEach(([element, value]) => setField(element, value));
    }
    keeping = true;
    keep();
}

// A link opened fills the form with its entries, after asking where the
// tab holds others. A bad one changes nothing.
function openLink() {
    const link = location.hash.slice(1);
    if (!link || byId(link))  // no link, or a place on the page
        return;
    // Read once: a reload goes on from the tab's copy.
    history.replaceState(null, '', location.pathname + location.search);
    const entriesNow = ask('kw_link', fieldValues());
    if (JSON.parse(ask('kw_open_link', link, 0)) === null)
        return tell(SAID.linkRefused, true);
    if (entriesNow !== link) {
        if (entriesNow !== startLink && !confirm(SAID.replace))
            return tell(SAID.linkDeclined);
        showRestored(JSON.parse(ask('kw_open_link', link, 1)));
        keep();
    }
    tell(SAID.linkTaken);
}

// "Link zum Merken": the link in a field to copy, copied where the browser
// allows, and on a phone the system's share sheet.
async function makeLink() {
    const field = byId('link');
    field.value = location.href.split('#')[0] + '#' + ask('kw_link', fieldValues());
    byId('link-feld').hidden = false;
    field.focus();
    field.select();
    const message = byId('link-hinweis');
    message.textContent = '';
    let said = SAID.notCopied;
    try {
        if (navigator.share && matchMedia('(pointer: coarse)').matches) {
            await navigator.share({ title: document.title, url: field.value });
            return;
        }
        await navigator.clipboard.writeText(field.value);
        said = SAID.copied;
    } catch {
        // Not shared, not copied: the field holds it.
    }
    message.textContent = said;
    announce(said);
}

// Every change is kept: typed, chosen, pressed, or a window closed.
function setUpKeeping() {
    for (const type of ['input', 'change', 'click'])
        document.addEventListener(type, keep);
    for (const dialog of document.querySelectorAll('dialog'))
        dialog.addEventListener('close', keep);
    byId('link-merken').addEventListener('click', () => whenReady(makeLink));
    byId('drucken').addEventListener('click', () => print());
}

// Once the engine is there: the tab's copy read back, then a link opened.
function startKeeping() {
    keptIds = JSON.parse(engine.UTF8ToString(engine._kw_kept_fields()));
    startLink = ask('kw_link', fieldValues());
    restoreTab();
    openLink();
    addEventListener('hashchange', openLink);
}
