// Takes docs/screenshot-web.png and docs/screenshot-web-phone.png: the page as it opens in
// Debian's headless Chromium, on a desktop-sized and on a phone-sized screen (make web
// builds the site first):
//   node scripts/take-web-screenshots.mjs [SITE_DIR]      SITE_DIR defaults to build-web/site
import { argv } from 'node:process';
import { chromium } from 'playwright-core';
import { serveSite } from './web/site_server.mjs';

const site = await serveSite(argv[2] ?? 'build-web/site');
const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // Scroll bars as a person sees them, which headless Chromium hides by default.
    ignoreDefaultArgs: ['--hide-scrollbars'],
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

async function shoot(file, contextOptions, clipToWindow) {
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => performance.getEntriesByName('ploxen-interactive').length > 0);
    let clip;
    if (clipToWindow) {
        const margin = 24;
        const box = await page.getByRole('main').boundingBox();
        clip = { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin };
    }
    await page.screenshot({ path: file, clip });
    await context.close();
    console.log(`Saved ${file}`);
}

await shoot('docs/screenshot-web.png', { viewport: { width: 1024, height: 768 } }, true);
await shoot('docs/screenshot-web-phone.png',
    { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true }, false);
await browser.close();
await site.close();
