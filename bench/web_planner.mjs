// How long the page's planner takes in Chromium with the CPU slowed down
// four times, as Lighthouse's mobile profile does: one answer, all 31
// grades, from the engine's call to the table filled in, with every
// examination open. Prints the median and the slowest of many rounds.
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
// Each round chooses another wish, which asks the engine and fills the table.
const times = await page.evaluate((rounds) => {
    const wish = document.getElementById('wunschnote');
    const spent = [];
    for (let i = 0; i < rounds; ++i) {
        wish.selectedIndex = i % wish.length;
        const start = performance.now();
        wish.dispatchEvent(new Event('change'));
        spent.push(performance.now() - start);
    }
    return spent.sort((a, b) => a - b);
}, rounds);
console.log(`planner in Chromium, CPU 4x slower, five examinations open, ${rounds} rounds: ` +
            `median ${times[rounds >> 1].toFixed(2)} ms, slowest ${times[rounds - 1].toFixed(2)} ms`);
await browser.close();
await server.stop();
