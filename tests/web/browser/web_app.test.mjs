// Ploxen as a web app: installable, working offline once its service worker is ready, a
// new version replacing the old, no request to any other origin, nothing stored but the
// service worker's cache.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { env } from 'node:process';
import { after, before, describe, test } from 'node:test';
import {
    controlsOf, convert, eventuallyEqual, kSiteFolder, launchChromium, launchWithProfile, openPloxen, serveSite, untilStarted,
} from './ploxen_page.mjs';

const kVersion = env.PLOXEN_VERSION;

let browser;
before(async () => {
    browser = await launchChromium();
});
after(async () => {
    await browser?.close();
});

// A copy of the site that the test may change, served on its own port.
async function serveCopy() {
    const folder = await mkdtemp(join(tmpdir(), 'ploxen-site-'));
    await cp(kSiteFolder, folder, { recursive: true });
    const site = await serveSite(folder);
    return { site, folder, remove: () => rm(folder, { recursive: true, force: true }) };
}

async function untilControlled(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

function cacheNames(page) {
    return page.evaluate(() => caches.keys());
}

describe('the web app', () => {
    test('is installable, with its 192 and 512 pixel icons', async () => {
        const site = await serveSite(kSiteFolder);
        const profile = await mkdtemp(join(tmpdir(), 'ploxen-profile-'));
        const context = await launchWithProfile(profile);
        const page = context.pages()[0] ?? await context.newPage();
        await page.goto(site.url);
        await untilStarted(page);
        await untilControlled(page);
        const session = await context.newCDPSession(page);
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = JSON.parse(await readFile(join(kSiteFolder, 'manifest.webmanifest'), 'utf8'));
        for (const size of [192, 512]) {
            const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
            const png = await readFile(join(kSiteFolder, icon.src));
            assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
        }
        await context.close();
        await site.close();
        await rm(profile, { recursive: true, force: true });
    });

    test('opens and converts with no network once its service worker is ready', async () => {
        const copy = await serveCopy();
        const window = await openPloxen(browser, copy.site.url);
        await untilControlled(window.page);
        assert.equal((await cacheNames(window.page)).length, 1);
        assert.ok((await cacheNames(window.page))[0].startsWith(`ploxen-${kVersion}-`), 'the cache names the version');

        await copy.site.close();
        await window.context.setOffline(true);
        await window.page.reload();
        await untilStarted(window.page);
        await convert(window, '1', 'Kilometers', 'Meters');
        assert.equal(await window.result.textContent(), '1000');
        await window.context.close();
        await copy.remove();
    });

    test('a new version replaces the old one and its cache', async () => {
        const copy = await serveCopy();
        const window = await openPloxen(browser, copy.site.url);
        await untilControlled(window.page);
        const [oldCache] = await cacheNames(window.page);

        // The next version: other files, so another service worker and cache.
        const page = join(copy.folder, 'index.html');
        await writeFile(page, (await readFile(page, 'utf8')).replace('<title>Ploxen</title>', '<title>Ploxen, again</title>'));
        const worker = join(copy.folder, 'sw.js');
        await writeFile(worker, (await readFile(worker, 'utf8')).replace(oldCache, `${oldCache}-next`));

        // The browser looks for a new service worker shortly after each visit; the new one
        // takes over at once and deletes the old cache; the next visit shows the new page.
        await window.page.reload();
        await untilStarted(window.page);
        await eventuallyEqual(async () => (await cacheNames(window.page)).join(), `${oldCache}-next`,
            'the new version\'s cache alone', 15000);
        await window.page.reload();
        assert.equal(await window.page.title(), 'Ploxen, again');
        assert.deepEqual(await cacheNames(window.page), [`${oldCache}-next`]);
        await window.context.close();
        await copy.site.close();
        await copy.remove();
    });

    test('asks nothing of any other origin, refuses to, and stores nothing but its cache', async () => {
        const site = await serveSite(kSiteFolder);
        const window = await openPloxen(browser, site.url);
        const requested = [];
        window.context.on('request', (request) => requested.push(request.url()));
        const violations = [];
        window.page.on('console', (message) => {
            if (message.text().includes('Content Security Policy')) violations.push(message.text());
        });
        await window.page.reload();
        await untilStarted(window.page);
        await untilControlled(window.page);
        const controls = controlsOf(window.page);
        await convert(controls, '12', 'Inches', 'Feet');
        await controls.input.fill('');
        await controls.convert.click();
        await controls.message.getByRole('button', { name: 'OK' }).click();
        await window.page.keyboard.press('Alt+P');
        await window.page.keyboard.press('a');
        await controls.about.waitFor();
        await window.page.keyboard.press('Escape');

        assert.deepEqual(requested.filter((url) => !url.startsWith(site.url)), []);
        assert.deepEqual(violations, [], 'the page itself breaks no rule of its policy');
        const refused = await window.page.evaluate(() => fetch('http://www.example.com/').then(() => 'fetched', () => 'refused'));
        assert.equal(refused, 'refused');
        const stored = await window.page.evaluate(async () => ({
            local: localStorage.length,
            session: sessionStorage.length,
            cookies: document.cookie,
            databases: (await indexedDB.databases()).length,
            caches: (await caches.keys()).length,
        }));
        assert.deepEqual(stored, { local: 0, session: 0, cookies: '', databases: 0, caches: 1 });
        await window.context.close();
        await site.close();
    });
});
