// Runs a file's table of scenarios in the engine PLOXEN_ENGINE names, against the built
// site (PLOXEN_SITE), each scenario as a test of node's runner:
//   scenario(name, run, { needs, timeout })
// run gets { open(options), site, engine, session }. open() starts Ploxen in a fresh tab
// (no cache, no storage, no permission) with these options:
//   screen { width, height }, scale, touch, scheme ('light' or 'dark'), forcedColors,
//   clipboard (allowed), url (the site's by default), started (false for a page that is
//   not Ploxen's, which is then not waited for).
// A scenario that needs what the engine lacks is skipped, and the run says why. One that
// hangs past its timeout has its browsers stopped and runs once more, and the run names
// it; if it hangs again, or fails in any other way, it fails.
import { appendFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { env } from 'node:process';
import { after, before, test } from 'node:test';
import { serveSite } from '../../../../scripts/web/site_server.mjs';
import { engineNamed } from './engines.mjs';
import { kScreenHostPage, kScreenHostPath } from './webkit_engine.mjs';
import { PloxenWindow } from './ploxen_window.mjs';

export const kSiteFolder = env.PLOXEN_SITE;
if (!kSiteFolder) throw new Error('PLOXEN_SITE names no built site (see tests/web/CMakeLists.txt)');
export const engine = engineNamed(env.PLOXEN_ENGINE ?? 'chromium');

export const kDesktopScreen = { width: 800, height: 600 };
export const kHomePage = 'http://www.example.com/';

const kDefaultTimeout = { chromium: 60000, firefox: 90000, webkit: 90000 };

// The world beyond the machine, as the browsers see it: their proxy, which answers the
// home page and nothing else, so that no test reaches out, and records what was asked.
async function startOutsideWorld() {
    const requests = [];
    const server = createServer((request, response) => {
        requests.push(request.url);
        if (request.url === kHomePage) {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end('<!DOCTYPE html><title>Home page</title><p>The home page</p>');
        } else {
            response.writeHead(502);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        port: server.address().port,
        requests,
        close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
    };
}

class Hang extends Error {}

function withTimeout(promise, milliseconds, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Hang(`${what} hung for ${milliseconds / 1000} s`)), milliseconds);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// The browsers and servers of one test file: launched when first needed, closed after the
// file's last scenario, and stopped outright after a hang.
class Session {
    constructor() {
        this.browsers = new Map();
        this.windows = new Set();
        this.leftOut = [];
        this.retried = [];
    }

    async start() {
        this.outside = await startOutsideWorld();
        this.site = await serveSite(kSiteFolder, { pages: this.pages() });
    }

    // Pages of the tests' own beside the site, on its origin.
    pages() {
        return {
            [kScreenHostPath]: kScreenHostPage,
            '/elsewhere.html': '<!DOCTYPE html><html lang="en"><title>Elsewhere</title><p>Another page</p>',
            // Ploxen in a frame that may open no tab, as where a browser blocks it.
            '/sandboxed.html': '<!DOCTYPE html><html lang="en"><title>Sandboxed</title>'
                + '<iframe id="ploxen" title="Ploxen" src="./" sandbox="allow-scripts allow-same-origin" '
                + 'allow="clipboard-read; clipboard-write" width="780" height="580"></iframe>',
            // A page that opens Ploxen in a tab of its own when the button is pressed.
            '/opener.html': '<!DOCTYPE html><html lang="en"><title>Opener</title>'
                + '<button type="button" onclick="window.open(\'./\', \'_blank\')">Open Ploxen</button>',
        };
    }

    browserFor(options) {
        const key = engine.browserKey(options);
        if (!this.browsers.has(key)) {
            this.browsers.set(key, engine.launch({
                touch: options.touch, scheme: options.scheme, forcedColors: options.forcedColors,
                proxyPort: this.outside.port,
            }));
        }
        return this.browsers.get(key);
    }

    async open(options = {}) {
        const full = { screen: kDesktopScreen, url: this.site.url, ...options };
        const browser = await this.browserFor(full);
        const tab = await browser.newTab({
            ...full, origin: new URL(full.url).origin, screenHost: new URL(kScreenHostPath, full.url).href,
        });
        const window = new PloxenWindow(tab, browser);
        this.windows.add(window);
        if (full.started === false) await tab.goto(full.url);
        else await window.goto(full.url);
        return window;
    }

    async closeWindows() {
        const windows = [...this.windows];
        this.windows.clear();
        for (const window of windows) {
            await withTimeout(window.close().catch(() => {}), 10000, 'closing a tab');
        }
    }

    // What the engines did of their own to keep going, said of the scenario they did it in.
    async reportRestarts(name) {
        for (const launched of this.browsers.values()) {
            const browser = await launched.catch(() => null);
            for (const line of browser?.restarts?.splice(0) ?? []) {
                this.retried.push(`"${name}": ${line}`);
                report('retried', `"${name}": ${line}`);
            }
        }
    }

    async stopBrowsers() {
        const browsers = [...this.browsers.values()];
        this.browsers.clear();
        this.windows.clear();
        for (const launched of browsers) {
            const browser = await launched.catch(() => null);
            browser?.kill();
        }
    }

    async finish() {
        for (const launched of this.browsers.values()) {
            const browser = await launched.catch(() => null);
            await withTimeout(browser?.close() ?? Promise.resolve(), 15000, 'closing the browser')
                .catch(() => browser?.kill());
        }
        this.browsers.clear();
        await this.site?.close();
        await this.outside?.close();
        for (const line of this.leftOut) console.log(`# ${engine.name} leaves out: ${line}`);
        for (const line of this.retried) console.log(`# ${engine.name} retried: ${line}`);
    }
}

const session = new Session();
before(() => session.start());
after(() => session.finish());

// What make test-web prints at the end of the run, whatever the test runner kept back.
function report(kind, line) {
    if (env.PLOXEN_REPORT) appendFileSync(env.PLOXEN_REPORT, `${engine.name}\t${kind}\t${line}\n`);
}

export function scenario(name, run, { needs = [], timeout } = {}) {
    const missing = needs.filter((need) => engine.lacks[need]);
    if (missing.length > 0) {
        const why = missing.map((need) => engine.lacks[need]).join('; ');
        session.leftOut.push(`"${name}": ${why}`);
        report('leaves out', `"${name}": ${why}`);
        test(name, { skip: `${engine.name}: ${why}` }, () => {});
        return;
    }
    const limit = timeout ?? kDefaultTimeout[engine.name];
    test(name, async (context) => {
        const world = {
            open: (options) => session.open(options),
            get site() { return session.site; },
            get outside() { return session.outside; },
            engine,
            session,
        };
        for (let attempt = 1; ; ++attempt) {
            try {
                const running = run(world);
                // Once it has hung, whatever it does later is no one's concern.
                running.catch(() => {});
                await withTimeout(running, limit, `"${name}"`);
                return;
            } catch (error) {
                if (!(error instanceof Hang) || attempt === 2) throw error;
                const line = `"${name}" hung after ${limit / 1000} s; its browser was restarted and the scenario run again`;
                session.retried.push(line);
                context.diagnostic(`retried: ${line}`);
                report('retried', line);
                await session.stopBrowsers();
            } finally {
                await session.reportRestarts(name);
                await session.closeWindows();
            }
        }
    });
}
