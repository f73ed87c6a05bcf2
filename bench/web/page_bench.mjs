// The web page's size and start-up against its floor, in Debian's headless Chromium:
//   node bench/web/page_bench.mjs SITE_DIR FLOOR_DIR [--runs N]
// Size: the page's own files (HTML, style sheet, script, module, manifest) compressed with
// gzip, at most 40 KiB in all. Start-up: from the start of the navigation to an interactive
// window (the script's 'ploxen-interactive' mark, once the module has started and the
// events are wired), in a fresh browser context each time, so with nothing cached; the
// floor is the same page with an empty module from the same toolchain. The two pages'
// runs alternate, which of them goes first changing every round, so that the machine's
// load falls on both alike. Target: Ploxen's median at most 1.25 times the floor's.
import { readFile, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { argv, exit } from 'node:process';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serveSite } from '../../scripts/web/site_server.mjs';

const kOwnFiles = ['index.html', 'ploxen.css', 'ploxen.js', 'ploxen.wasm', 'manifest.webmanifest'];
const kOtherFiles = ['sw.js', 'ploxen.svg', 'icon-192.png', 'icon-512.png'];
const kSizeBudget = 40 * 1024;
const kStartUpBudget = 1.25;

const [siteFolder, floorFolder] = argv.slice(2, 4);
const runsAt = argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(argv[runsAt + 1]) : 20;
if (!siteFolder || !floorFolder || !(runs > 0)) {
    console.error('usage: node page_bench.mjs SITE_DIR FLOOR_DIR [--runs N]');
    exit(2);
}

async function compressedSize(file) {
    return gzipSync(await readFile(file), { level: 9 }).length;
}

console.log('File                    bytes    gzip');
let total = 0;
for (const file of [...kOwnFiles, ...kOtherFiles]) {
    const path = join(siteFolder, file);
    const gzip = await compressedSize(path);
    if (kOwnFiles.includes(file)) total += gzip;
    console.log(`${file.padEnd(22)} ${String((await stat(path)).size).padStart(7)} ${String(gzip).padStart(7)}`);
}
console.log(`The page's own files: ${total} bytes gzip-compressed (${(total / 1024).toFixed(1)} KiB of ${kSizeBudget / 1024} KiB)`);

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const ploxen = await serveSite(siteFolder);
const floor = await serveSite(floorFolder);

async function timeToInteractive(url) {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'commit' });
    await page.waitForFunction(() => performance.getEntriesByName('ploxen-interactive').length > 0);
    const time = await page.evaluate(() => performance.getEntriesByName('ploxen-interactive')[0].startTime);
    await context.close();
    return time;
}

// One round of each first, unmeasured: the browser's own first start is no page's cost.
await timeToInteractive(floor.url);
await timeToInteractive(ploxen.url);
const times = { ploxen: [], floor: [] };
for (let round = 0; round < runs; ++round) {
    const order = round % 2 === 0 ? ['floor', 'ploxen'] : ['ploxen', 'floor'];
    for (const name of order) {
        times[name].push(await timeToInteractive(name === 'ploxen' ? ploxen.url : floor.url));
    }
}
await browser.close();
await ploxen.close();
await floor.close();

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ratio = median(times.ploxen) / median(times.floor);
console.log(`Navigation to an interactive window, ${runs} runs each, interleaved (median, min to max):`);
for (const name of ['floor', 'ploxen']) {
    const values = times[name];
    console.log(`  ${name.padEnd(7)} ${median(values).toFixed(1)} ms (${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)})`);
}
console.log(`  Ploxen / floor: ${ratio.toFixed(2)} (target at most ${kStartUpBudget})`);

const failed = [];
if (total > kSizeBudget) failed.push('the page\'s own files exceed their size budget');
if (ratio > kStartUpBudget) failed.push('the start-up exceeds its budget against the floor');
for (const failure of failed) console.error(failure);
exit(failed.length ? 1 : 0);
