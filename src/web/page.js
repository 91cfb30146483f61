// What every part of the page's script shares: its elements by id, the
// live region that screen readers say, and the engine
// (kurswaage-engine.wasm, the same steps as the desktop program's) once it
// has loaded.
const byId = (id) => document.getElementById(id);
const live = byId('ansage');
let engine = null;
let spokenBefore = false;

// Screen readers say a live region's text when it changes; a
// no-break space on every other turn lets the same words be said twice.
function announce(text) {
    if (!text)
        return;
    spokenBefore = !spokenBefore;
    live.textContent = text + (spokenBefore ? '\u00a0' : '');
}

// The engine's answer to `call` (a function of engine.cpp) about `text`,
// which goes through the engine's own memory: a tab's copy may be far
// bigger than what a call's arguments can carry.
function ask(call, text, ...numbers) {
    const bytes = engine.lengthBytesUTF8(text);
    engine.stringToUTF8(text, engine._kw_input(bytes), bytes + 1);
    return engine.UTF8ToString(engine['_' + call](...numbers));
}

// What is pressed before the engine is there (it loads after the page
// appears) waits for it, in order, rather than being lost.
const waiting = [];
function whenReady(action) {
    if (engine)
        action();
    else
        waiting.push(action);
}
