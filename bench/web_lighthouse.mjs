// The web page's start-up as Lighthouse scores it, against a plain HTML
// form of the main form's fields (plainForm below). Each round runs
// Lighthouse on both sites in turn, each in a fresh Chromium, in
// Lighthouse's default mobile profile (simulated slow 4G, 4x slower CPU).
// Prints a Markdown table for the README, with the median ratio of TTI and
// of LCP page/plain over the rounds and their range; progress goes to
// stderr.
//   KURSWAAGE_BENCH_NODE_MODULES=.../node_modules node bench/web_lighthouse.mjs SITE_DIR [ROUNDS]
import { createRequire } from 'node:module';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { serve } from '../tools/web/serve.mjs';

// Lighthouse lives where scripts/build-web installed bench/web/package.json;
// ES modules know no NODE_PATH, so it is resolved from there. Both packages
// are ES modules (with top-level await), so they are imported, not required.
const modules = process.env.KURSWAAGE_BENCH_NODE_MODULES;
if (!modules)
    throw new Error('KURSWAAGE_BENCH_NODE_MODULES names no node_modules folder');
const resolve = createRequire(join(modules, '..', 'package.json')).resolve;
const { default: lighthouse } = await import(pathToFileURL(resolve('lighthouse')));
const chromeLauncher = await import(pathToFileURL(resolve('chrome-launcher')));

const [site, roundsText = '5'] = process.argv.slice(2);
const rounds = Number(roundsText);
if (!site || !(Number.isInteger(rounds) && rounds > 0))
    throw new Error('usage: node bench/web_lighthouse.mjs SITE_DIR [ROUNDS]');

// Writes a file the way the site's build does: with gzip and brotli copies
// beside it where the server would send one, so both sites are served alike.
function write(path, body) {
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, body);
    if (['.html', '.css', '.js', '.wasm', '.webmanifest'].includes(extname(path))) {
        writeFileSync(path + '.gz', gzipSync(body, { level: 9 }));
        writeFileSync(path + '.br', brotliCompressSync(body,
            { params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY } }));
    }
}

// The anchor: the main form's fields as a plain HTML form, the floor no
// page of these fields can go below. The page's title, the captions as
// labels, the twelve subject rows (a choice and four points fields each),
// the five examinations, the step buttons and the result outputs, in the
// page's order, taken from its main part; a few lines of CSS in the page;
// no help, no dialogs, no pictures and no script.
function plainForm(from) {
    const to = mkdtempSync(join(tmpdir(), 'kurswaage-plain-'));
    const page = readFileSync(join(from, 'index.html'), 'utf8');
    const main = page.slice(page.indexOf('<main'), page.indexOf('</main>'))
        .replace(/<section id="(planer|merken)"[\s\S]*?<\/section>/g, '');
    const fields = main.match(/<h1>[\s\S]*?<\/h1>|<label\b[\s\S]*?<\/label>|<select\b[\s\S]*?<\/select>|<input\b[^>]*>|<button\b[\s\S]*?<\/button>|<output\b[\s\S]*?<\/output>/g);
    write(join(to, 'index.html'), `<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kurswaage</title>
<style>
body { font: 1rem/1.4 system-ui, sans-serif; margin: 0.5rem; }
form { display: grid; grid-template-columns: repeat(auto-fill, minmax(5rem, 1fr)); gap: 0.35rem; }
input, select, button { font: inherit; min-height: 2.75rem; min-width: 0; }
</style>
</head>
<body>
<form>
${fields.join('\n')}
</form>
</body>
</html>
`);
    return to;
}

// One Lighthouse run on a fresh Chromium: a new profile, so nothing cached.
async function measure(origin, categories = ['performance']) {
    const chrome = await chromeLauncher.launch({
        chromePath: process.env.KURSWAAGE_CHROMIUM || '/usr/bin/chromium',
        chromeFlags: ['--headless=new', '--no-sandbox'],
    });
    try {
        const { lhr } = await lighthouse(origin + '/',
            { port: chrome.port, logLevel: 'error', onlyCategories: categories });
        if (lhr.runtimeError)
            throw new Error(`Lighthouse on ${origin}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
        for (const warning of lhr.runWarnings)
            console.error(`warning: ${warning}`);
        const audit = (id) => lhr.audits[id].numericValue ?? NaN;
        if (!categories.includes('performance'))
            return { lhr };
        return { lhr, score: lhr.categories.performance.score * 100,
            fcp: audit('first-contentful-paint'), lcp: audit('largest-contentful-paint'), tti: audit('interactive'),
            tbt: audit('total-blocking-time'), bytes: audit('total-byte-weight') };
    } finally {
        await chrome.kill();
    }
}

// The middle run, or the mean of the middle two.
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b), half = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
};

const plainDir = plainForm(site);
const servers = { page: await serve(site), plain: await serve(plainDir) };
const runs = { page: [], plain: [] };
let firstVisit;  // bytes the server sent for the page during its first run
let quality;      // the page's accessibility and best practices, audited once
try {
    for (let round = 1; round <= rounds; ++round) {
        for (const name of ['page', 'plain']) {
            console.error(`round ${round}/${rounds}: ${name}`);
            const before = servers[name].sent.length;
            runs[name].push(await measure(servers[name].origin));
            if (name === 'page' && firstVisit === undefined)
                firstVisit = servers.page.sent.slice(before);
        }
    }
    quality = (await measure(servers.page.origin, ['accessibility', 'best-practices'])).lhr;
} finally {
    await Promise.all(Object.values(servers).map((server) => server.stop()));
    rmSync(plainDir, { recursive: true, force: true });
}

const m = (name, key) => median(runs[name].map((run) => run[key]));
const seconds = (ms) => Number.isNaN(ms) ? '–' : `${(ms / 1000).toFixed(2)} s`;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const row = (label, name) => `| ${label} | ${m(name, 'score').toFixed(0)} | ${seconds(m(name, 'fcp'))} | ` +
    `${seconds(m(name, 'lcp'))} | ${seconds(m(name, 'tti'))} | ${m(name, 'tbt').toFixed(0)} ms | ` +
    `${kib(m(name, 'bytes'))} |`;
const ratio = (key) => (m('page', key) / m('plain', key)).toFixed(2);
// Round by round: the median of the ratios, and their least and greatest.
const ratios = (key) => runs.page.map((run, i) => run[key] / runs.plain[i][key]);
const spread = (key) => `${median(ratios(key)).toFixed(2)} (${Math.min(...ratios(key)).toFixed(2)}–` +
    `${Math.max(...ratios(key)).toFixed(2)})`;
const { lhr } = runs.page[0];
// Everything the server sent during the page's first run: a service worker
// fetching the files again costs the student too; Lighthouse's own second
// fetches of the manifest and icons are left out of the distinct files' sum.
const sum = (sent) => sent.reduce((total, { bytes }) => total + bytes, 0);
const distinct = [...new Map(firstVisit.map((sent) => [sent.path, sent])).values()];
console.log(`Lighthouse ${lhr.lighthouseVersion}, default mobile profile (simulated slow 4G, 4x CPU slowdown), ` +
    `${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0] ?? 'Chromium'}, ` +
    `median of ${rounds} first visit${rounds === 1 ? '' : 's'}, benchmark index ${lhr.environment.benchmarkIndex}:

| Site | Score | FCP | LCP | TTI | TBT | Transfer |
|---|---:|---:|---:|---:|---:|---:|
${row('Kurswaage page', 'page')}
${row('Plain form of the same fields', 'plain')}
| Ratio page/plain | | ${ratio('fcp')} | ${ratio('lcp')} | ${ratio('tti')} | | |

Ratio page/plain, round by round: TTI ${spread('tti')}, LCP ${spread('lcp')}.

First visit as the server counted it: ${kib(sum(firstVisit))} in ${firstVisit.length} responses ` +
    `(${distinct.length} distinct files, ${kib(sum(distinct))}).`);
const failing = Object.values(quality.audits).filter((audit) => audit.score === 0 && audit.scoreDisplayMode === 'binary');
console.log(`\nAccessibility ${quality.categories.accessibility.score.toFixed(2)}, best practices ` +
    `${quality.categories['best-practices'].score.toFixed(2)}; failing audits: ` +
    `${failing.map((audit) => audit.id).join(', ') || 'none'}.`);
