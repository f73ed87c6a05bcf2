// The web page's size, and its start-up against its floor in each browser engine:
//   node bench/web/page_bench.mjs SITE_DIR FLOOR_DIR [--runs N] [--engines chromium,firefox,webkit]
// Size: the page's own files (HTML, style sheet, script, module, manifest) compressed with
// gzip, at most 40 KiB in all. Start-up: from the start of the navigation to an interactive
// window (the script's 'ploxen-interactive' mark, once the module has started and the
// events are wired), in a fresh tab each time, so with nothing cached and no service
// worker, on a desktop's screen and on a phone's; the floor is the same page with an empty
// module from the same toolchain. Each engine is driven as the browser tests drive it
// (tests/web/browser/harness: Debian's Chromium and Firefox ESR through puppeteer-core,
// WebKitGTK's MiniBrowser through WebKitWebDriver, which needs an X display:
// tests/web/browser/on_x_desktop.sh gives it one). In each engine and on each screen the
// two pages' runs alternate, which of them goes first changing every round, so that the
// machine's load falls on both alike. Target: Ploxen's median at most 1.25 times the
// floor's, in every engine on both screens.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { argv, exit } from 'node:process';
import { gzipSync } from 'node:zlib';
import { serveSite } from '../../scripts/web/site_server.mjs';
import { engineNamed, kEngineNames } from '../../tests/web/browser/harness/engines.mjs';
import { kScreenHostPage, kScreenHostPath } from '../../tests/web/browser/harness/webkit_engine.mjs';

const kOwnFiles = ['index.html', 'ploxen.css', 'ploxen.js', 'ploxen.wasm', 'manifest.webmanifest'];
const kOtherFiles = ['sw.js', 'ploxen.svg', 'icon-192.png', 'icon-512.png'];
const kSizeBudget = 40 * 1024;
const kStartUpBudget = 1.25;

const kScreens = {
    desktop: { screen: { width: 800, height: 600 } },
    phone: { screen: { width: 360, height: 740 }, scale: 2, touch: true },
};

function option(name, fallback) {
    const at = argv.indexOf(name);
    return at > 0 ? argv[at + 1] : fallback;
}

const [siteFolder, floorFolder] = argv.slice(2, 4);
const runs = Number(option('--runs', '20'));
const engines = option('--engines', kEngineNames.join(',')).split(/[\s,]+/).filter(Boolean);
if (!siteFolder || !floorFolder || !(runs > 0) || engines.some((name) => !kEngineNames.includes(name))) {
    console.error(`usage: node page_bench.mjs SITE_DIR FLOOR_DIR [--runs N] [--engines ${kEngineNames.join(',')}]`);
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

// The network beyond the machine is closed: the browsers' proxy refuses everything.
const closedNetwork = createServer((request, response) => {
    response.writeHead(502);
    response.end();
});
await new Promise((resolve) => closedNetwork.listen(0, '127.0.0.1', resolve));
const pages = { [kScreenHostPath]: kScreenHostPage };
const sites = { floor: await serveSite(floorFolder, { pages }), ploxen: await serveSite(siteFolder, { pages }) };

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Milliseconds from the start of the navigation to the mark, in a tab of its own: a
// browser context of its own in Chromium and Firefox, a MiniBrowser of its own in WebKitGTK,
// each with an empty cache and storage.
async function timeToInteractive(browser, screen, url) {
    const tab = await browser.newTab({
        ...screen, origin: new URL(url).origin, screenHost: new URL(kScreenHostPath, url).href,
    });
    try {
        await tab.goto(url);
        for (const end = Date.now() + 20000; Date.now() < end;) {
            const time = await tab.run('performance.getEntriesByName(\'ploxen-interactive\')[0]?.startTime ?? null');
            if (time !== null) return time;
            await new Promise((resolve) => setTimeout(resolve, 10));
        }
        throw new Error(`${url} did not start in 20 s`);
    } finally {
        await tab.close();
    }
}

class Hang extends Error {}
function withTimeout(promise, milliseconds) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Hang(`hung for ${milliseconds / 1000} s`)), milliseconds);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// One engine's browser for one screen. A navigation that hangs, as when WebKitWebDriver
// now and then never starts the MiniBrowser of a new session, is measured once more in a
// browser started afresh, and the run says so.
class Measuring {
    constructor(engine, screen) {
        this.engine = engine;
        this.screen = screen;
    }

    async start() {
        this.browser = await this.engine.launch({ touch: this.screen.touch, proxyPort: closedNetwork.address().port });
    }

    async time(url) {
        for (let attempt = 1; ; ++attempt) {
            try {
                return await withTimeout(timeToInteractive(this.browser, this.screen, url), 30000);
            } catch (error) {
                if (!(error instanceof Hang) || attempt === 2) throw error;
                console.log(`# ${url} ${error.message} in ${this.engine.name}: measured again in a new browser`);
                await this.stop();
                await this.start();
            }
        }
    }

    async stop() {
        await withTimeout(this.browser.close(), 15000).catch(() => {});
    }
}

const failed = [];
if (total > kSizeBudget) failed.push('the page\'s own files exceed their size budget');
const spread = (values) => `${median(values).toFixed(1).padStart(6)} ms `
    + `(${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)})`;
console.log(`Navigation to an interactive window, ${runs} runs each, interleaved (median, min to max); `
    + `target Ploxen / floor at most ${kStartUpBudget}:`);
console.log(`${'engine'.padEnd(9)}${'screen'.padEnd(9)}${'floor'.padEnd(28)}${'Ploxen'.padEnd(28)}Ploxen / floor`);
const versions = [];
for (const name of engines) {
    const engine = engineNamed(name);
    for (const [screenName, screen] of Object.entries(kScreens)) {
        const measuring = new Measuring(engine, screen);
        await measuring.start();
        const times = { floor: [], ploxen: [] };
        try {
            // One round of each first, unmeasured: the browser's own first start is no page's cost.
            for (const site of Object.values(sites)) await measuring.time(site.url);
            for (let round = 0; round < runs; ++round) {
                const order = round % 2 === 0 ? ['floor', 'ploxen'] : ['ploxen', 'floor'];
                for (const page of order) times[page].push(await measuring.time(sites[page].url));
            }
            versions.push(`${name} ${await measuring.browser.version().catch(() => '(version unknown)')}`);
        } finally {
            await measuring.stop();
        }
        const ratio = median(times.ploxen) / median(times.floor);
        console.log(`${name.padEnd(9)}${screenName.padEnd(9)}${spread(times.floor).padEnd(28)}${spread(times.ploxen).padEnd(28)}`
            + `${ratio.toFixed(2)}${ratio > kStartUpBudget ? '  over the target' : ''}`);
        if (ratio > kStartUpBudget) failed.push(`the start-up in ${name} on the ${screenName} screen exceeds its budget against the floor`);
    }
}
for (const site of Object.values(sites)) await site.close();
closedNetwork.close();
console.log(`Browsers: ${[...new Set(versions)].join('; ')}`);
for (const failure of failed) console.error(failure);
exit(failed.length ? 1 : 0);
