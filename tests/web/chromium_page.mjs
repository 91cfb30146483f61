// The page in headless Chromium, on every screen of tests/session.json (a
// phone and tablets by touch, a desktop browser's window by mouse): it
// fits, works the example through as a student would, and keeps to its
// origin. On the phone also the points fields against bad input and an
// on-screen keyboard, a subject chosen, the calculator, the help and the
// page offline; on the desktop the tab order; axe-core throughout.
//   node chromium_page.mjs DIST_DIR SCREENSHOT_DIR
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import { launchChromium } from '../../tools/web/chromium.mjs';

const [dist, shots] = process.argv.slice(2);
const read = (path) => readFileSync(new URL(path, import.meta.url), 'utf8');
const session = JSON.parse(read('../session.json'));
const axeSource = readFileSync(join(process.env.KURSWAAGE_NODE_MODULES, 'axe-core', 'axe.min.js'), 'utf8');
// The desktop window's tab order, which the page keeps.
const tabOrder = [...read('../../src/app/kurswaage.ui').matchAll(/<tabstop>(\w+)<\/tabstop>/g)].map((m) => m[1]);
const REFUSED = 'Nur ganze Punkte von 0 bis 15';
// The field tried: "Fach 1, 1. KHJ", which the example fills with 10, and its check.
const FIELD = 'spinBox', CHECK = 'pushButton_7';

const server = await serve(dist);
const browser = await launchChromium();
let failures = 0;

function equal(actual, expected, what) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
}

async function check(name, body) {
    try {
        await body();
        console.log(`PASS ${name}`);
    } catch (error) {
        ++failures;
        console.log(`FAIL ${name}: ${error.message}`);
    }
}

// A fresh profile each time: nothing cached, no service worker yet.
async function open(screen, { dark = false } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.touch = !!screen.touch;
    page.problems = [];
    page.on('console', (message) => message.type() === 'error' && page.problems.push(message.text()));
    page.on('pageerror', (error) => page.problems.push(error.message));
    // Only the site's own files are fetched: nothing typed goes with them.
    page.on('request', (request) => {
        const url = new URL(request.url());
        if (url.origin !== server.origin || url.search || request.method() !== 'GET')
            page.problems.push(`asked ${request.method()} ${request.url()}`);
    });
    // The page asks before a link replaces entries: page.answer says yes or
    // no; unasked, a question is a fault.
    page.on('dialog', (dialog) => {
        page.asked = dialog.message();
        if (page.answer === undefined)
            page.problems.push(`asked "${page.asked}"`);
        return page.answer ? dialog.accept() : dialog.dismiss();
    });
    await page.setViewport({ width: screen.width, height: screen.height, isMobile: page.touch, hasTouch: page.touch });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
    await page.goto(server.origin + '/');
    await ready(page);
    return page;
}

const ready = (page) => page.waitForFunction(() => document.body.dataset.state === 'ready', { timeout: 30000 });
const reload = (page, options) => page.reload(options).then(() => ready(page));

const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
const said = (page) => page.$eval('#ansage', (element) => element.textContent.trim());

// A tap's click comes a moment after the finger has left: what it shows
// is awaited, for a few seconds at most.
async function shows(page, id, value, what = id) {
    await page.waitForFunction((id, value) => document.getElementById(id).textContent.trim() === value,
                               { timeout: 5000 }, id, value).catch(() => {});
    equal((await textOf(page, id)).trim(), value, what);
}

// A tap on a touch screen, a click elsewhere, on the element where it is.
async function press(page, id) {
    const element = await page.$(`#${id}`);
    // In the middle of the screen, clear of the half-years' captions that
    // stay at its top.
    await element.evaluate((target) => target.scrollIntoView({ block: 'center' }));
    await (page.touch ? element.tap() : element.click());
}

// What a screen reader calls an element, from the browser's accessibility tree.
const nameOf = async (page, id) => (await page.accessibility.snapshot({ root: await page.$(`#${id}`), interestingOnly: false })).name;

async function workThroughExample(page) {
    for (const step of session.example) {
        await press(page, step.press);
        for (const [id, value] of Object.entries(step.shows || {})) {
            await shows(page, id, value, `${step.name}: ${id}`);
            // Named by what it means and what it shows, as then said.
            const name = await nameOf(page, id);
            equal([name.includes(value), name !== value, step.says.includes(name)], [true, true, true], `${id} named ${name}`);
        }
        if (step.says)
            await shows(page, 'ansage', step.says, `${step.name}: said`);
    }
    for (const [id, lines] of Object.entries(session.lists))
        equal(await page.$$eval(`#${id} li`, (items) => items.map((item) => item.textContent).join('\n')), lines, id);
    // The two verdict marks and "bestanden" in one colour, a weak course in
    // another, neither the text's.
    const [text, admitted, examined, passed, weak] = await page.evaluate(() => ['body', '#label_21', '#label_29',
        '#textBrowser_3 li', '#textBrowser_3 li + li'].map((selector) => getComputedStyle(document.querySelector(selector)).color));
    equal([admitted, examined, weak !== passed, passed !== text, weak !== text], [passed, passed, true, true, true], 'colours');
}

// Nothing scrolls sideways, no text is cut off; on a touch screen every
// control takes a finger (44 × 44 CSS px; a radio button by its label)
// and fields have 16 px text, so that iOS does not zoom into them.
function layoutProblems(touch) {
    const problems = [];
    if (document.documentElement.scrollWidth > innerWidth)
        problems.push(`the page is ${document.documentElement.scrollWidth} px wide`);
    for (const element of document.querySelectorAll('main *, dialog[open] *')) {
        const box = element.getBoundingClientRect();
        if (!box.width || getComputedStyle(element).display === 'inline')
            continue;
        if (element.scrollWidth > element.clientWidth + 1 && element.tagName !== 'SELECT')
            problems.push(`${element.id || element.tagName} cuts its text off`);
        const target = element.type === 'radio' ? element.parentElement.getBoundingClientRect() : box;
        if (touch && element.matches('input, select, button') && (target.width < 44 || target.height < 44))
            problems.push(`${element.id} is ${target.width}×${target.height}`);
        if (element.matches('input:not([type=radio]), select') && parseFloat(getComputedStyle(element).fontSize) < 16)
            problems.push(`${element.id} has small text`);
    }
    return problems;
}

async function fits(page) {
    const problems = await page.evaluate(layoutProblems, page.touch);
    if (problems.length)
        throw new Error(problems.join('; '));
}

async function accessible(page) {
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => (await axe.run(document, {
        runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'experimental'],
    })).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    if (violations.length)
        throw new Error(violations.join('; '));
}

// Points as an on-screen keyboard or a paste gives them, over what the
// field holds. `by`: insert (Input.insertText), ime (a key with keyCode
// 229 first, as Android's keyboards send), empty (the field emptied), or
// a key's name.
async function enter(page, id, text, by) {
    await page.focus(`#${id}`);
    await page.$eval(`#${id}`, (field) => field.select());
    const cdp = await page.createCDPSession();
    if (by === 'ime')
        await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
    if (by === 'insert' || by === 'ime')
        await cdp.send('Input.insertText', { text });
    else if (by === 'empty')
        await page.keyboard.press('Backspace');
    else {  // a key, with "Control+" or the like before it
        const keys = by.split('+');
        for (const key of keys)
            await page.keyboard.down(key);
        for (const key of keys.reverse())
            await page.keyboard.up(key);
    }
    await cdp.detach();
}

// What a field takes: [what is entered, how, points it holds then, refused].
// The field starts at 10 (the example's).
const POINTS = [
    ['16', 'insert', 10, true],
    ['1,5', 'insert', 10, true],
    ['abc', 'insert', 10, true],
    ['', 'empty', 10, true],
    ['12', 'insert', 12, false],
    [' 7 ', 'insert', 7, false],
    ['9', 'ime', 9, false],
    ['', 'ArrowUp', 10, false],
    ['15', 'insert', 15, false],
    ['', 'ArrowUp', 15, false],
    ['0', 'insert', 0, false],
    ['012', 'insert', 12, false],
    ['', 'ArrowDown', 11, false],
    ['', 'Control+ArrowUp', 11, false],
    ['0', 'insert', 0, false],
    ['', 'ArrowDown', 0, false],
    ['', 'PageUp', 10, false],
];

async function pointsFields(page) {
    const field = FIELD;
    let lastRefusal = null;  // what the live region held after it
    for (const [text, by, points, refused] of POINTS) {
        await enter(page, field, text, by);
        const shown = await page.$eval(`#${field}`, (element) => {
            const message = document.getElementById(element.getAttribute('aria-describedby'));
            return { now: element.getAttribute('aria-valuenow'), message: message && !message.hidden && message.textContent };
        });
        equal(shown, { now: String(points), message: refused && REFUSED }, `${JSON.stringify(text)} by ${by}`);
        const heard = await page.$eval('#ansage', (element) => element.textContent);
        if (refused)  // said once for refusals in a row, not at every key
            equal([heard.trim(), lastRefusal ?? heard], [REFUSED, heard], `${JSON.stringify(text)}: said`);
        lastRefusal = refused ? heard : null;
    }
    // A refused entry never reaches a result: the check takes the points kept.
    await enter(page, field, '10', 'insert');
    await enter(page, field, '99', 'insert');
    // Left, the field shows the points it kept.
    await page.$eval(`#${field}`, (element) => element.blur());
    equal(await page.$eval(`#${field}`, (element) => element.value), '10', 'the refused field left');
    await enter(page, field, '99', 'insert');
    const { press: check, shows: results } = session.example.find((step) => step.press === CHECK);
    await press(page, check);
    for (const [id, value] of Object.entries(results))
        await shows(page, id, value);
    equal(await page.$eval(`#${field}`, (element) => element.value), '10', 'the refused field afterwards');
}

// A subject chosen from the keyboard, and the page answers at once after it.
async function chooseSubject(page) {
    await page.focus('#comboBox_14');
    await page.keyboard.press('ArrowDown');
    equal(await page.$eval('#comboBox_14', (choice) => choice.value), 'Deutsch', 'subject');
    // "Zurücksetzen" after it: points and lists back to the start.
    await press(page, 'pushButton_10');
    await page.waitForFunction(() => document.getElementById('spinBox').value === '0'
        && !document.querySelector('.liste li'), { timeout: 5000 });
}

async function useDialogs(page) {
    const { open: mdl, window, type, press: compute, shows: results, close } = session.calculator;
    await press(page, mdl);
    await page.waitForFunction((id) => document.getElementById(id).open, { timeout: 5000 }, window);
    for (const [id, text] of Object.entries(type))
        await enter(page, `${window}-${id}`, text, 'insert');
    await page.select(`#${window}-comboBox`, 'Englisch');
    await press(page, `${window}-${compute}`);
    for (const [id, value] of Object.entries(results)) {
        await shows(page, `${window}-${id}`, value);
        equal(/^\S.*: /.test(await nameOf(page, `${window}-${id}`)), true, 'the result named by what it means');
    }
    await fits(page);
    await accessible(page);
    // "Verwerfen" empties it; Return in a points field computes (0 and 0).
    await press(page, `${window}-pushButton_2`);
    await shows(page, `${window}-label_5`, '');
    await enter(page, `${window}-spinBox_2`, 'Enter', 'Enter');
    await shows(page, `${window}-label_5`, '0');
    // Every "mdl." opens a fresh calculator, the first subject chosen.
    await enter(page, `${window}-spinBox`, '9', 'insert');
    for (const opening of [close, null]) {
        await press(page, opening ? `${window}-${opening}` : mdl);
        await page.waitForFunction((id, open) => document.getElementById(id).open === open, { timeout: 5000 },
                                   window, !opening);
    }
    equal(await page.$$eval(`#${window} select, #${window} input`, (all) => all.map((field) => field.value)),
          ['-------', '0', '0'], 'reopened');
    await press(page, `${window}-${close}`);

    const help = session.help;
    await press(page, help.open);
    await page.waitForFunction((id) => document.getElementById(id).open, { timeout: 5000 }, help.window);
    for (const [id, beginning] of Object.entries(help.begins)) {
        if (!(await textOf(page, `${help.window}-${id}`)).trim().startsWith(beginning))
            throw new Error(`${id} does not begin with ${beginning}`);
    }
    await fits(page);
    await accessible(page);
    // Another key leaves it open; closed by Escape, opened again by F1,
    // closed by its button.
    for (const [key, open] of [['ArrowDown', true], ['Escape', false], ['F1', true], [null, false]]) {
        await (key ? page.keyboard.press(key) : press(page, `${help.window}-${help.close}`));
        await page.waitForFunction((id, open) => document.getElementById(id).open === open, { timeout: 5000 },
                                   help.window, open);
    }
}

// From the page's start, Tab goes through the controls in the desktop
// window's order (of a group of radio buttons, Tab reaches the chosen one).
async function tabsInOrder(page) {
    const expected = await page.evaluate((order) => order.filter((id) => {
        const element = document.getElementById(id);
        return element && element.matches('input, select, button') && !element.disabled
            && (element.type !== 'radio' || element.checked);
    }), tabOrder);
    const reached = [];
    for (let i = 0; i < expected.length + 5; ++i) {
        await page.keyboard.press('Tab');
        reached.push(await page.evaluate(() => document.activeElement.id));
    }
    equal(reached.filter((id) => tabOrder.includes(id)).slice(0, expected.length), expected, 'tab order');
}

// "Was brauche ich noch?" after the example's admission, with 424 points in
// Block I (its half-years average 10.6 each).
const EXAMS = ['spinBox_48', 'spinBox_47', 'spinBox_46', 'spinBox_49', 'spinBox_45'];
const answer = (page) => textOf(page, 'wunschnote-antwort');
const pointsNeeded = (page) => page.$$eval('#wunschnote-tabelle tbody tr', (rows) => rows.map((row) => row.cells[1].textContent));

async function planner(page) {
    const begins = async (beginning) => equal((await answer(page)).slice(0, beginning.length), beginning, 'answer');
    await begins('Drücke zuerst „Zulassung“');
    for (const step of session.example.slice(0, 5))
        await press(page, step.press);
    await shows(page, 'label_22', 'Du bist zugelassen.');
    // Typed examination points change the answer and the table at once.
    // The example's half-years average 10.6 each: 424 points in Block I; 2,0
    // needs 643 in all: 4 × (33 + 22) points with 33 entered.
    const none = Array(31).fill('nicht erreichbar');
    const cases = [
        [[15, 0, 8, 0, 10], 'Für 2,0 brauchst du mit 424 Punkten aus Block I in den 2 offenen Prüfungen', { 10: '22' }],
        [[1, 2, 3, 0, 0], 'Mit den eingetragenen Prüfungen ist das Abitur nicht mehr zu bestehen', { ...none }],
        [[12, 13, 8, 11, 10], 'Alle fünf Prüfungen sind eingetragen: mit 424 Punkten aus Block I wird es 2,1,',
         { ...none.map((text, g) => g < 11 ? text : '0') }],
    ];
    for (const [exams, beginning, rows] of cases) {
        for (let i = 0; i < EXAMS.length; ++i)
            await enter(page, EXAMS[i], String(exams[i]), 'insert');
        await begins(beginning);
        const column = await pointsNeeded(page);
        equal(Object.keys(rows).map((row) => column[row]), Object.values(rows), `points needed with ${exams}`);
    }
    equal((await said(page)) !== (await answer(page)), true, 'typed points not said');
    // The wish, by keyboard and by touch; each new answer is said.
    await enter(page, EXAMS[1], '0', 'insert');
    await enter(page, EXAMS[2], '0', 'insert');
    await page.focus('#wunschnote');
    await page.keyboard.press('ArrowUp');
    equal(await page.$eval('#wunschnote', (choice) => choice.value), '1,9', 'wish by keyboard');
    // With 33 entered, 1,9 needs 661: 4 × (33 + 27).
    await begins('Für 1,9 brauchst du mit 424 Punkten aus Block I in den 2 offenen Prüfungen (den Feldern mit 0 Punkten) zusammen mindestens 27 Punkte');
    equal(await said(page), await answer(page), 'said when the wish changed');
    await press(page, 'wunschnote');
    await page.select('#wunschnote', '1,0');
    await shows(page, 'ansage', await answer(page), 'said after a tap');
    await begins('1,0 ist mit 424 Punkten aus Block I nicht mehr erreichbar; mit 15 Punkten in jeder offenen Prüfung (den Feldern mit 0 Punkten) wird es 1,9.');
    await fits(page);
    await accessible(page);
    // "Zurücksetzen" takes the admission away, and the answer with it.
    await press(page, 'pushButton_10');
    await page.waitForFunction(() => document.getElementById('wunschnote-antwort').textContent.includes('„Zulassung“'));
}

// After a first visit the service worker has the site: it opens and works
// without a network, the worker's own fetches offline too, with not one
// file missing. Nothing a student typed is stored beyond the tab.
async function offline(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await (await page.browserContext().waitForTarget((target) => target.type() === 'service_worker')).createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await page.setOfflineMode(true);
    page.problems.length = 0;
    await reload(page);
    await workThroughExample(page);
    equal(await stored(page), [0, '', [], ['kurswaage']], 'stored');
    // Everything the page and its manifest name comes from the copy.
    equal(await page.evaluate(async () => {
        const { icons } = await (await fetch('manifest.webmanifest')).json();
        const names = [...icons.map((icon) => icon.src), ...[...document.querySelectorAll('link[href]')].map((link) => link.href)];
        return (await Promise.all(names.map((name) => fetch(name).then((answer) => (answer.ok ? '' : name), () => name)))).filter(Boolean);
    }), [], 'not in the offline copy');
}

// What outlives the tab: nothing but the tab's own copy.
const stored = (page) => page.evaluate(async () => [localStorage.length, document.cookie,
    (await indexedDB.databases()).map((database) => database.name), Object.keys(sessionStorage)]);

for (const screen of session.screens) {
    const page = await open(screen);
    if (!screen.touch)
        await check(`${screen.what}: tab order`, () => tabsInOrder(page));
    await check(`${screen.what}: fits, nothing said`, async () => { equal(await said(page), '', 'said'); await fits(page); });
    await check(`${screen.what}: the example`, () => workThroughExample(page));
    await check(`${screen.what}: fits after the example`, () => fits(page));
    await page.screenshot({ path: join(shots, `page-${screen.width}x${screen.height}.png`), fullPage: true });
    if (screen.width === 390) {
        await check(`${screen.what}: axe-core`, () => accessible(page));
        await check(`${screen.what}: points fields`, () => pointsFields(page));
        await check(`${screen.what}: a subject chosen`, () => chooseSubject(page));
        await check(`${screen.what}: calculator and help`, () => useDialogs(page));
        await check(`${screen.what}: Was brauche ich noch?`, () => planner(page));
        await check(`${screen.what}: offline`, () => offline(page));
        // "Beenden" leaves a page that says the program has ended, and the
        // tab forgets it: a reload starts afresh.
        await check(`${screen.what}: Beenden`, async () => {
            await press(page, 'pushButton_3');
            await page.waitForFunction(() => document.getElementById('Kurswaage').hidden
                && !document.getElementById('beendet').hidden, { timeout: 5000 });
            equal((await stored(page))[3], [], 'kept after Beenden');
            await reload(page);
            equal([await textOf(page, 'label_34'), await page.$eval('#spinBox_48', (field) => field.value)], ['', '0'],
                  'after Beenden and a reload');
        });
    }
    await check(`${screen.what}: no error, no other server`, () => equal(page.problems, [], 'problems'));
    await page.browserContext().close();
}

// ---- Nothing typed is lost -------------------------------------------
// Everything the page shows of itself, one line per element with an id in
// `where`: what a reload must keep.
const snapshot = (page, where = 'main [id], dialog, dialog [id]') => page.$$eval(where, (elements) => elements
    .filter((element) => !['meldung', 'link', 'link-hinweis'].includes(element.id))
    .map((e) => [e.id, e.value, e.checked, e.disabled, e.open, e.className, e.getAttribute('aria-label'),
                 e.children.length ? '' : e.textContent].join(' ')));
const ENTRIES = 'main input:not(#link), main select:not(#wunschnote)';
const same = (actual, expected, what, at = Math.max(0, actual.findIndex((line, i) => line !== expected[i]))) =>
    equal([actual.length, actual[at]], [expected.length, expected[at]], what);

// Each step kept before the next (a tap's click comes a moment later): an
// id to press, or an id and what to type or choose there.
async function act(page, steps) {
    for (const [id, text] of steps.map((step) => [].concat(step))) {
        const before = await page.evaluate(() => sessionStorage.getItem('kurswaage'));
        const choice = id.match(/comboBox|wunschnote/);
        await (text === undefined ? press(page, id) : choice ? page.select(`#${id}`, text) : enter(page, id, text, 'insert'));
        await page.waitForFunction((before) => sessionStorage.getItem('kurswaage') !== before, { timeout: 5000 }, before);
    }
}

// A session with every kind of entry and press, a reload in its middle:
// the calculator open, rows 11 and 12 on, points typed after the checks.
const BEFORE_RELOAD = ['pushButton_11', 'pushButton_12', 'pushButton_9', 'pushButton_7', 'pushButton_6', 'pushButton_8',
    ['spinBox_33', '3'], 'pushButton_4', ['spinBox_46', '0'], ['comboBox_9', 'Mathe'], 'radioButton', ['wunschnote', '1,5'],
    'pushButton_16', ['muendlicheNachpruefung-spinBox', '7'], 'muendlicheNachpruefung-pushButton_4'];
const AFTER_RELOAD = ['muendlicheNachpruefung-pushButton_3', 'pushButton', 'pushButton_5', 'pushButton_10', 'pushButton',
    'pushButton_9', 'pushButton_7'];
const PHONE = session.screens.find((screen) => screen.width === 390);

// A link's last four digits check the rest (FNV-1a, folded to 16 bits):
// a tampered link passes the check here, to try what the page reads after it.
function withCheck(text) {
    let hash = 2166136261;
    for (const byte of Buffer.from(text))
        hash = Math.imul(hash ^ byte, 16777619) >>> 0;
    return text + ((hash >>> 16) ^ (hash & 0xffff)).toString(16).padStart(4, '0');
}
// Made by the first page that made links (row 11 on, the example's points,
// "Mathe" in "Prüfungsfach 1", "ja"): every later page reads it so.
const FIRST_LINK = '1.a8c9dabe6da0b7abe9cf5c90b8bcd7cf4db0c8abd9ae6dc0cd8ba0000000007000000001bc8e';

async function opensLink(page, link, message) {
    await page.evaluate((link) => { document.getElementById('meldung').textContent = ''; location.hash = link; }, link);
    await page.waitForFunction(() => document.getElementById('meldung').textContent, { timeout: 5000 });
    equal((await textOf(page, 'meldung')).startsWith(message), true, `${link.slice(0, 40)}: ${await textOf(page, 'meldung')}`);
}

const kept = await open(PHONE), unbroken = await open(PHONE);
const fresh = await snapshot(kept);
let link;
await check('keeping: a reload keeps everything, and the session goes on as if there had been none', async () => {
    await act(kept, BEFORE_RELOAD);
    const before = await snapshot(kept);
    await reload(kept);
    same(await snapshot(kept), before, 'after the reload');
    equal(await said(kept), '', 'said after the reload');
    await act(kept, AFTER_RELOAD);
    await act(unbroken, [...BEFORE_RELOAD, ...AFTER_RELOAD]);
    same(await snapshot(kept), await snapshot(unbroken), 'the session went on');
});
await check('keeping: the printout', async () => {
    const file = join(shots, 'page-print.pdf');
    await kept.pdf({ path: file, format: 'A4' });
    const text = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' });
    const results = await kept.$$eval('main output, #wunschnote-antwort', (all) => all.map((e) => e.textContent.replace(/\s+/g, ' ')));
    equal([text.split('\f').length - 1 <= 2, results.filter((shown) => !text.replace(/\s+/g, ' ').includes(shown))], [true, []],
          'pages, and results missing');
});
await check('keeping: a link carries the entries to a fresh browser', async () => {
    await press(kept, 'link-merken');
    link = await (await kept.waitForFunction(() => document.getElementById('link').value, { timeout: 5000 })).jsonValue();
    const elsewhere = await open(PHONE);
    await elsewhere.goto(link).then(() => ready(elsewhere));
    same(await snapshot(elsewhere, ENTRIES), await snapshot(kept, ENTRIES), 'entries');
    equal(await elsewhere.evaluate(() => location.hash), '', 'the link read once');
    await elsewhere.browserContext().close();
});
const BODY = FIRST_LINK.slice(0, -4), at = (i, digit) => withCheck(BODY.slice(0, i) + digit + BODY.slice(i + 1));
const BAD_LINKS = [
    ['cut short', FIRST_LINK.slice(0, -1)], ['a digit mistyped', FIRST_LINK.replace('a8', '98')],
    ['random bytes', '%E2%82%AC%00%FF\u00e9'], ['markup', '<img src=x onerror=alert(1)>'],
    ['100 kB long', '1.' + 'a'.repeat(100000)], ['an unknown version', withCheck('2' + BODY.slice(1))],
    ['points out of range', at(2, 'g')], ['a sign no link has', at(2, '!')], ['a subject that does not exist', at(64, 'b')],
    ['a third choice of two', at(72, '2')], ['a thirteenth row', at(73, '3')],
];
await check('keeping: a bad link changes nothing, a good one asks first', async () => {
    const entries = await snapshot(kept, ENTRIES);
    for (const [what, bad] of BAD_LINKS) {
        await opensLink(kept, bad, 'Dieser Link ist unvollständig oder gehört nicht zu Kurswaage. Es wurde nichts übernommen.');
        same(await snapshot(kept, ENTRIES), entries, what);
    }
    kept.answer = false;
    await opensLink(kept, FIRST_LINK, 'Deine Eingaben bleiben');
    same(await snapshot(kept, ENTRIES), entries, 'the link declined');
    kept.answer = true;
    await opensLink(kept, FIRST_LINK, 'Die Eingaben aus dem Link sind übernommen');
    equal(await kept.$$eval('#spinBox_44, #spinBox_53, #comboBox_9, #radioButton', (all) => all.map((e) => [e.value, e.disabled, e.checked])),
          [['10', false, false], ['0', true, false], ['Mathe', false, undefined], ['on', false, true]], 'the first link');
    equal(kept.asked, 'Der Link ersetzt die Eingaben in diesem Tab. Übernehmen?', 'asked');
    // Row 12 switched off: its caption grey as its fields, row 11's not.
    equal(await kept.$$eval('#label_9, #label_18, #spinBox_53', (all) => all.map((e) => getComputedStyle(e).color)
        .map((colour, _, [, , off]) => colour === off)), [false, true, true], 'greyed captions');
    await act(kept, ['pushButton_7']);
});
await check('keeping: a bad copy in the tab is not read', async () => {
    const copy = await unbroken.evaluate(() => sessionStorage.getItem('kurswaage'));
    for (const bad of ['0' + copy.slice(1), copy.slice(0, 40), copy + 'Z', copy.slice(0, 2) + 'g' + copy.slice(3),
        `${copy}_${'g'.repeat(53)}A`]) {
        await unbroken.evaluate((bad) => sessionStorage.setItem('kurswaage', bad), bad);
        await reload(unbroken);
        equal(await textOf(unbroken, 'meldung'), 'Die Eingaben dieses Tabs ließen sich nicht wiederherstellen. Kurswaage beginnt neu.', bad.slice(-60));
        same(await snapshot(unbroken), fresh, 'after a bad copy');
    }
});
// A key and a tap before the engine is there (its .wasm held back) wait
// for it; the tab's copy, read then, does not undo the field changed.
const early = await open(PHONE);
await check('keeping: before the engine is there', async () => {
    await act(early, ['pushButton_9']);
    await early.setBypassServiceWorker(true);
    await early.setRequestInterception(true);
    const held = new Promise((resolve) => { early.release = resolve; });
    early.on('request', async (request) => {
        if (request.url().endsWith('.wasm'))
            await held;
        await request.continue();
    });
    await early.reload({ waitUntil: 'domcontentloaded' });
    await enter(early, 'spinBox_2', '', 'ArrowUp');  // 0 until the copy is read
    await press(early, 'pushButton_7');
    early.release();
    await ready(early);
    await shows(early, 'label_32', '9.9', 'the example with 1 in place of 8');
});
for (const page of [kept, unbroken, early])
    await check('keeping: no error, no other server', () => equal(page.problems, [], 'problems')).then(() => page.browserContext().close());

const dark = await open(session.screens.find((screen) => !screen.touch), { dark: true });
await check('dark: the example', () => workThroughExample(dark));
await check('dark: axe-core, colours included', () => accessible(dark));
await dark.screenshot({ path: join(shots, 'page-dark.png'), fullPage: true });
await dark.emulateMediaType('print');
await dark.screenshot({ path: join(shots, 'page-print.png'), fullPage: true });

await browser.close();
await server.stop();
process.exit(failures ? 1 : 0);
