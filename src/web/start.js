// ---- Start --------------------------------------------------------------
for (const field of document.querySelectorAll('input[role="spinbutton"]'))
    setUpPointsField(field);

function failed() {
    document.body.dataset.state = 'failed';
    byId('nicht-geladen').hidden = false;
}
for (const button of document.querySelectorAll('button[data-step]'))
    button.addEventListener('click', () => whenReady(() => press(Number(button.dataset.step))));
byId('pushButton_3').addEventListener('click', end);
setUpDialogs();
// A wish chosen in the list changes it at once (input) and is said
// once it is taken (change).
wish.addEventListener('input', () => showPlan(false));
wish.addEventListener('change', () => showPlan(true));
setUpKeeping();

if (typeof WebAssembly !== 'object' || typeof createKurswaageEngine !== 'function') {
    failed();
    return;
}
createKurswaageEngine().then((module) => {
    engine = module;
    pointsFields = JSON.parse(engine.UTF8ToString(engine._kw_points_fields()));
    startKeeping();
    // A wish chosen before the engine was there, and presses made.
    showPlan(false);
    for (const action of waiting.splice(0))
        action();
    keep();
    document.body.dataset.state = 'ready';
}, failed);

// The second visit, and every visit without a network, comes from the
// service worker's copy of the site.
if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
