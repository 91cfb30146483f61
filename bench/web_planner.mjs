// How long the page's planner takes in Chromium with the CPU slowed down
// four times, as Lighthouse's mobile profile does, every examination open:
// the engine's answer for all 31 grades (kw_plan and reading its JSON),
// and the whole answer as the student sees it, from choosing a wish to the
// table filled in, each in a task of its own, as a tap or a key gives it.
//   KURSWAAGE_NODE_MODULES=.../node_modules node bench/web_planner.mjs SITE_DIR [ROUNDS]
import { serve } from '../tools/web/serve.mjs';
import { launchChromium } from '../tools/web/chromium.mjs';

const [site, roundsText = '200'] = process.argv.slice(2);
const rounds = Number(roundsText);
const server = await serve(site);
const browser = await launchChromium();
const page = await browser.newPage();
await page.goto(server.origin + '/');
await page.waitForFunction(() => document.body.dataset.state === 'ready', { timeout: 30000 });
// The example through "Zulassung", so that the planner works with Block I.
for (const id of ['pushButton_9', 'pushButton_7', 'pushButton_6', 'pushButton_8', 'pushButton_4'])
    await page.click(`#${id}`);
for (const id of ['spinBox_48', 'spinBox_47', 'spinBox_46', 'spinBox_49', 'spinBox_45'])
    await page.$eval(`#${id}`, (field) => { field.value = '0'; field.dispatchEvent(new Event('input')); });
const cdp = await page.createCDPSession();
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });

const { engineMs, answerMs } = await page.evaluate(async (rounds) => {
    // A second engine, admitted as the page's is, asked directly.
    const engine = await createKurswaageEngine();
    for (const step of [2, 3, 4, 5, 1])  // "Beispiel ", the three checks, "Zulassung"
        engine._kw_press(step);
    for (let field = 48; field < 53; ++field)
        engine._kw_set_points(field, 0);
    const calls = 20 * rounds, start = performance.now();
    for (let i = 0; i < calls; ++i)
        JSON.parse(engine.UTF8ToString(engine._kw_plan(i % 31)));
    const engineMs = (performance.now() - start) / calls;

    const wish = document.getElementById('wunschnote');
    const answerMs = [];
    for (let i = 0; i < rounds; ++i) {
        await new Promise((resolve) => setTimeout(resolve, 0));
        wish.selectedIndex = i % wish.length;
        const begin = performance.now();
        wish.dispatchEvent(new Event('change'));
        answerMs.push(performance.now() - begin);
    }
    return { engineMs, answerMs: answerMs.sort((a, b) => a - b) };
}, rounds);
const at = (share) => answerMs[Math.min(rounds - 1, Math.floor(share * rounds))].toFixed(2);
console.log(`planner in Chromium, CPU 4x slower, five examinations open: the engine ${engineMs.toFixed(2)} ms ` +
            `an answer; the answer on screen in ${rounds} rounds: median ${at(0.5)} ms, ` +
            `95th percentile ${at(0.95)} ms, slowest ${at(1)} ms`);
await browser.close();
await server.stop();
