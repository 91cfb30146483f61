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

function engineReady(module) {
    engine = module;
    pointsFields = JSON.parse(engine.UTF8ToString(engine._kw_points_fields()));
    startKeeping();
    // A wish chosen before the engine was there, and presses made.
    showPlan(false);
    for (const action of waiting.splice(0))
        action();
    keep();
    document.body.dataset.state = 'ready';
}

// The engine (kurswaage-engine.js, which fetches its .wasm) and the
// manifest come once the form is on screen, which needs neither:
// the form appears, and takes points, as soon as a plain form would.
function afterFirstPaint() {
    if (typeof WebAssembly !== 'object')
        return failed();
    const glue = document.createElement('script');
    glue.src = 'kurswaage-engine.js';
    glue.onload = () => createKurswaageEngine().then(engineReady, failed);
    glue.onerror = failed;
    const manifest = Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.webmanifest' });
    document.head.append(glue, manifest);
}
// On screen: the first contentful paint reported, or a second at the most
// where a browser reports none.
let painted = false;
const onScreen = () => painted || (painted = true, setTimeout(afterFirstPaint));
try {
    new PerformanceObserver(onScreen).observe({ type: 'paint', buffered: true });
} catch {
    // no paint timing here
}
setTimeout(onScreen, 1000);

// The second visit, and every visit without a network, comes from the
// service worker's copy of the site.
if ('serviceWorker' in navigator && window.isSecureContext)
    addEventListener('load', () => navigator.serviceWorker.register('service-worker.js').catch(() => {}));
