// On a desktop with a mouse the page looks exactly as it did before it had a touch layout
// and colour schemes: the built page and the reference page of tests/web/reference/,
// drawn by the same engine at 1024 by 768, agree pixel for pixel.
import assert from 'node:assert/strict';
import { copyFile, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite } from '../../../scripts/web/site_server.mjs';
import { decodePng, differingPixels } from './harness/png.mjs';
import { kSiteFolder, scenario } from './harness/scenarios.mjs';

const kReferencePage = new URL('../reference/desktop_page/', import.meta.url).pathname;
const kDesktop = { width: 1024, height: 768 };

// The reference page with the built site's script and module, which start it as they
// start the built page, in a folder of its own.
async function referenceSite() {
    const folder = await mkdtemp(join(tmpdir(), 'ploxen-reference-'));
    for (const [from, file] of [[kReferencePage, 'index.html'], [kReferencePage, 'ploxen.css'],
        [kReferencePage, 'ploxen.svg'], [kSiteFolder, 'ploxen.js'], [kSiteFolder, 'ploxen.wasm']]) {
        await copyFile(join(from, file), join(folder, file));
    }
    const server = await serveSite(folder);
    return { url: server.url, close: async () => { await server.close(); await rm(folder, { recursive: true }); } };
}

// The page once it has settled: its icon drawn, and the scroll bars that WebKitGTK shows
// as a page opens faded out, when a second and a half of screenshots agree. The input
// box's caret, which blinks, is made transparent. The tab is closed at once:
// WebKitWebDriver drives one at a time.
async function settled(open, url) {
    const window = await open({ screen: kDesktop, url });
    await window.evaluate(() => { document.getElementById('txtInput').style.caretColor = 'transparent'; });
    const kAgreeing = 4;
    const shots = [];
    const end = Date.now() + 20000;
    while (shots.length < kAgreeing || !shots.slice(-kAgreeing).every((shot) => shot.equals(shots.at(-1)))) {
        if (Date.now() > end) throw new Error('the page never settled: its screenshots kept changing');
        await new Promise((resolve) => setTimeout(resolve, 500));
        shots.push(await window.screenshot());
    }
    await window.close();
    return shots.at(-1);
}

scenario('on a desktop with a mouse the window looks exactly as it did before', async ({ open, site, engine }) => {
    const reference = await referenceSite();
    try {
        const now = await settled(open, site.url);
        assert.deepEqual(differingPixels(decodePng(now), decodePng(await settled(open, site.url))),
            { count: 0, box: null }, 'two screenshots of the same page agree, or no comparison could be trusted');
        const before = await settled(open, reference.url);
        const difference = differingPixels(decodePng(now), decodePng(before));
        if (difference.count !== 0) {
            const saved = join(tmpdir(), `ploxen-desktop-${engine.name}`);
            await writeFile(`${saved}-now.png`, now);
            await writeFile(`${saved}-before.png`, before);
            assert.fail(`${difference.count} pixels differ from the reference, within ${JSON.stringify(difference.box)}`
                + `; see ${saved}-now.png and ${saved}-before.png`);
        }
    } finally {
        await reference.close();
    }
});
