// Ploxen as a web app: installable, working offline once its service worker is ready, icons
// and all, a new version replacing the old, a good neighbour to the other pages and copies
// of Ploxen on its origin, no request to any other origin, nothing stored but its cache.
// Each scenario hosts copies of the site on a server of its own, which it may change, and
// goes offline by stopping that server: of the three drivers only Chromium's can switch
// the network off, and to the page a stopped server is no network.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { env } from 'node:process';
import { after } from 'node:test';
import { serveSite } from '../../../scripts/web/site_server.mjs';
import { convert, until } from './harness/ploxen_window.mjs';
import { kSiteFolder, scenario } from './harness/scenarios.mjs';

const kServiceWorker = 'sw.js';
const kWaitForWorker = 15000;

// The version the site was built as: its build's, when not given.
async function builtVersion() {
    if (env.PLOXEN_VERSION) return env.PLOXEN_VERSION;
    const cmakeCache = await readFile(join(dirname(kSiteFolder), 'CMakeCache.txt'), 'utf8');
    return /^CMAKE_PROJECT_VERSION:STATIC=(.*)$/m.exec(cmakeCache)[1];
}

// Hosts copies of the site at the given paths of one origin ('/', '/a/', ...), with the
// test's own pages beside them; stop() takes the host off the network.
const hosts = [];
async function host(paths, pages = {}) {
    const root = await mkdtemp(join(tmpdir(), 'ploxen-host-'));
    for (const path of paths) await cp(kSiteFolder, join(root, path), { recursive: true });
    const site = await serveSite(root, { pages });
    const hosted = {
        root,
        requests: site.requests,
        url: (path) => new URL(path, site.url).href,
        folder: (path) => join(root, path),
        stop: () => site.close(),
    };
    hosts.push(hosted);
    return hosted;
}
after(async () => {
    for (const hosted of hosts) {
        await hosted.stop();
        await rm(hosted.root, { recursive: true, force: true });
    }
});

// A copy's next version: another title, and a service worker of another cache.
async function publishNextVersion(folder, mark) {
    const page = join(folder, 'index.html');
    await writeFile(page, (await readFile(page, 'utf8')).replace(/<title>([^<]*)<\/title>/, `<title>$1, ${mark}</title>`));
    const worker = join(folder, kServiceWorker);
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(/ploxen-[\w.-]+/, `$&-${mark}`));
}

// Waits until the service worker controls this very document. It takes over documents
// already running when it activates (clients.claim()); a document whose load began while
// it was still installing is never taken over, so a test waits here before reloading.
async function untilControlled(window) {
    await window.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await until(() => window.evaluate(() => navigator.serviceWorker.controller !== null),
        'the service worker to control the page', kWaitForWorker);
}

function cacheNames(window) {
    return window.evaluate(() => caches.keys());
}

// The caches holding the module of the copy at that path, whoever made them. Each is
// looked into by name, never opened: opening a cache the worker has just deleted would
// make it anew.
function cachesOf(window, hosted, path) {
    return window.evaluate(async (module) => {
        const holding = [];
        for (const name of await caches.keys()) {
            if (await caches.match(module, { cacheName: name })) holding.push(name);
        }
        return holding.sort();
    }, hosted.url(`${path}ploxen.wasm`));
}

// Whether the page's service worker is settled: one active, none installing or waiting.
function isWorkerSettled(window) {
    return window.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !registration.installing && !registration.waiting && registration.active?.state === 'activated';
    });
}

// Publishes a new version of the copy at that path, which the browser finds at the next
// visit, as a visitor's would; waits until its worker has taken over, with a cache of its
// own in place of the copy's old ones. Answers that cache's name.
async function update(window, hosted, path, mark) {
    const before = await cachesOf(window, hosted, path);
    await publishNextVersion(hosted.folder(path), mark);
    await window.goto(hosted.url(path));
    const isNew = (name) => !before.includes(name);
    await until(async () => (await cachesOf(window, hosted, path)).some(isNew) && await isWorkerSettled(window),
        `the new version's worker at ${path} to take over`, kWaitForWorker);
    const after = await cachesOf(window, hosted, path);
    assert.equal(after.filter(isNew).length, 1, `one new cache at ${path}: ${after.join(', ')}`);
    assert.deepEqual(after.filter((name) => !isNew(name)), [], `the old caches of the copy at ${path} are gone`);
    await untilControlled(window);
    return after[0];
}

// Each image of the page, by its name or its window's, and whether it has loaded.
function images(window) {
    return window.evaluate(async () => Promise.all([...document.images].map(async (image) => {
        await image.decode().catch(() => {});
        const where = image.alt || image.closest('.window').id;
        return `${where}: ${image.complete && image.naturalWidth > 0 ? 'shown' : 'missing'}`;
    })));
}

async function convertsKilometres(window) {
    await convert(window, '1', 'Kilometers', 'Meters');
    assert.equal(await window.result.text(), '1000');
}

scenario('is installable, with its 192 and 512 pixel icons', async ({ engine, outside }) => {
    const hosted = await host(['/']);
    const launched = await engine.launch({ proxyPort: outside.port });
    try {
        assert.deepEqual(await launched.installabilityErrors(hosted.url('/')), []);
    } finally {
        await launched.close();
    }
    const manifest = JSON.parse(await readFile(join(kSiteFolder, 'manifest.webmanifest'), 'utf8'));
    for (const size of [192, 512]) {
        const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
        const png = await readFile(join(kSiteFolder, icon.src));
        assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
    }
}, { needs: ['installPrompt'] });

scenario('opens and converts with no network once its service worker is ready, icons and all', async ({ open }) => {
    const hosted = await host(['/']);
    const window = await open({ url: hosted.url('/') });
    await untilControlled(window);
    const version = await builtVersion();
    const names = await cacheNames(window);
    assert.equal(names.length, 1);
    assert.ok(names[0].startsWith(`ploxen-${version}-`), `the cache names the version: ${names[0]}`);
    const shown = await images(window);
    assert.ok(shown.length > 0 && shown.every((line) => line.endsWith(': shown')), shown.join(', '));

    await hosted.stop();
    await window.reload();
    await convertsKilometres(window);
    assert.deepEqual(await images(window), shown);
    const manifest = await window.evaluate(() => fetch('manifest.webmanifest').then((response) => response.json()));
    const icons = await window.evaluate((sources) => Promise.all(sources.map((source) => fetch(source)
        .then((response) => `${source} ${response.status}`, () => `${source} unreachable`))),
    manifest.icons.map((icon) => icon.src));
    assert.deepEqual(icons, manifest.icons.map((icon) => `${icon.src} 200`), 'the manifest\'s icons offline');
});

scenario('keeps in its cache every file of the site that the page uses', async ({ open }) => {
    const hosted = await host(['/']);
    const window = await open({ url: hosted.url('/') });
    await untilControlled(window);
    // Its icons too, which the browser asks for only to show or install the app.
    await window.evaluate(() => fetch('manifest.webmanifest').then((response) => response.json())
        .then((manifest) => Promise.all(manifest.icons.map((icon) => fetch(icon.src)))).then(() => true));
    const cached = await window.evaluate(async () => {
        const [name] = await caches.keys();
        return (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname);
    });
    // Every file but the service worker itself, which the browser keeps apart.
    const files = (await readdir(kSiteFolder)).filter((file) => file !== kServiceWorker).map((file) => `/${file}`);
    assert.deepEqual([...cached].sort(), ['/', ...files].sort());
    const asked = hosted.requests.map((request) => new URL(request, hosted.url('/')).pathname)
        .filter((path) => path !== `/${kServiceWorker}`);
    assert.deepEqual(asked.filter((path) => !cached.includes(path)), [], 'what the page asked for is kept');
});

scenario('a new version replaces the old one and its cache', async ({ open }) => {
    const hosted = await host(['/']);
    const window = await open({ url: hosted.url('/') });
    await untilControlled(window);
    const title = await window.evaluate(() => document.title);

    await update(window, hosted, '/', 'next');
    await window.reload();
    assert.equal(await window.evaluate(() => document.title), `${title}, next`);
    await hosted.stop();
    await window.reload();
    assert.equal(await window.evaluate(() => document.title), `${title}, next`);
    await convertsKilometres(window);
});

// Another app of the origin, which keeps an offline page of its own in a cache, beside the
// caches Ploxen's worker of an earlier version made, named before caches named their scope:
// this copy's, and another copy's at another path.
const kOtherApp = `<!DOCTYPE html><html lang="en"><title>Notes</title><p>Notes
<script>
const plant = async (name, path, text) => (await caches.open(name)).put(path, new Response(text));
window.planted = Promise.all([
    plant('notes-offline', '/notes/offline.html', 'the notes, offline'),
    plant('ploxen-2.6.0.0-0123456789abcdef', '/ploxen/ploxen.wasm', 'this copy of Ploxen, earlier'),
    plant('ploxen-2.6.0.0-fedcba9876543210', '/elsewhere/ploxen.wasm', 'another copy of Ploxen, earlier'),
]).then(() => true);
</script></html>`;

scenario('an update leaves the caches of the origin\'s other pages and copies alone', async ({ open }) => {
    const hosted = await host(['/ploxen/'], { '/notes/': kOtherApp });
    const window = await open({ url: hosted.url('/ploxen/') });
    await untilControlled(window);
    // The other app, in the same tab, as a visitor goes from one to the other.
    await window.tab.goto(hosted.url('/notes/'));
    assert.equal(await window.evaluate(() => window.planted), true);

    await update(window, hosted, '/ploxen/', 'next');
    const names = await cacheNames(window);
    assert.ok(names.includes('notes-offline'), names.join(', '));
    assert.ok(names.includes('ploxen-2.6.0.0-fedcba9876543210'), 'another copy\'s earlier cache stays');
    assert.ok(!names.includes('ploxen-2.6.0.0-0123456789abcdef'), 'this copy\'s earlier cache is gone');
    const offlinePage = await window.evaluate(() => caches.match('/notes/offline.html', { cacheName: 'notes-offline' })
        .then((response) => response?.text()));
    assert.equal(offlinePage, 'the notes, offline');
});

scenario('two copies at /a/ and /b/ of one origin both open offline after each has been updated', async ({ open }) => {
    const hosted = await host(['/a/', '/b/']);
    const window = await open({ url: hosted.url('/a/') });
    await untilControlled(window);
    await window.goto(hosted.url('/b/'));
    await untilControlled(window);

    const updated = [await update(window, hosted, '/a/', 'a2'), await update(window, hosted, '/b/', 'b2')];
    assert.deepEqual(await cacheNames(window).then((names) => names.sort()), updated.sort());
    await hosted.stop();
    for (const [path, mark] of [['/a/', 'a2'], ['/b/', 'b2']]) {
        await window.goto(hosted.url(path));
        assert.match(await window.evaluate(() => document.title), new RegExp(`, ${mark}$`), path);
        await convertsKilometres(window);
    }
});

// A listener for breaches of the page's Content Security Policy, first in its head, before
// the policy itself, so that it hears the page's own from the start.
const kPolicyWatch = 'policy-watch.js';
const kPolicyWatchScript = `window.breaches = [];
document.addEventListener('securitypolicyviolation', (event) => window.breaches.push(\`\${event.violatedDirective} \${event.blockedURI}\`));`;

scenario('asks nothing of any other origin, refuses to, and stores nothing but its cache', async ({ open, outside }) => {
    const hosted = await host(['/']);
    const page = hosted.folder('index.html');
    await writeFile(page, (await readFile(page, 'utf8')).replace('<head>', `<head><script src="${kPolicyWatch}"></script>`));
    await writeFile(hosted.folder(kPolicyWatch), kPolicyWatchScript);
    const outsideBefore = outside.requests.length;

    const window = await open({ url: hosted.url('/') });
    await untilControlled(window);
    const breaches = await window.evaluate(() => window.breaches);
    // Again, from the service worker's cache.
    await window.reload();
    await convert(window, '12', 'Inches', 'Feet');
    await window.input.fill('');
    await window.convert.click();
    await window.message.get('button', 'OK').click();
    await window.menuItem('Program').click();
    await window.menuItem('About...').click();
    await window.about.waitFor();
    await window.press('Escape');
    await window.about.waitFor({ state: 'hidden' });

    breaches.push(...await window.evaluate(() => window.breaches));
    assert.deepEqual(breaches, [], 'the page breaks no rule of its policy');
    const refused = await window.evaluate(() => fetch('http://www.example.com/').then(() => 'fetched', () => 'refused'));
    assert.equal(refused, 'refused');
    assert.deepEqual(outside.requests.slice(outsideBefore), [], 'nothing asked of any other origin');
    const site = ['/', ...(await readdir(hosted.root))].map((file) => new URL(file, hosted.url('/')).pathname);
    const foreign = hosted.requests.filter((request) => !site.includes(new URL(request, hosted.url('/')).pathname));
    assert.deepEqual(foreign, [], 'nothing asked of its own origin but its files');
    const stored = await window.evaluate(async () => ({
        local: localStorage.length,
        session: sessionStorage.length,
        cookies: document.cookie,
        databases: (await indexedDB.databases()).length,
        caches: await caches.keys(),
    }));
    assert.deepEqual(stored, { local: 0, session: 0, cookies: '', databases: 0, caches: await cachesOf(window, hosted, '/') });
    assert.equal(stored.caches.length, 1);
});
