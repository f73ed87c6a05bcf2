// Takes the README's screenshots of the page in Debian's headless Chromium, driven by
// puppeteer-core (make web builds the site first):
//   node scripts/take-web-screenshots.mjs [SITE_DIR]      SITE_DIR defaults to build-web/site
// docs/screenshot-web.png        the window on a desktop's 1024 by 768 screen, with a mouse
// docs/screenshot-web-phone.png  a phone's 360 by 640 touch screen, as the page opens
// docs/screenshot-web-dark.png   the same phone in the dark scheme, a conversion made by touch
import { argv } from 'node:process';
import puppeteer from 'puppeteer-core';
import { serveSite } from './web/site_server.mjs';

const site = await serveSite(argv[2] ?? 'build-web/site');
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // Scroll bars as a person sees them, which headless Chromium hides by default.
    ignoreDefaultArgs: ['--hide-scrollbars'],
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

const kDesktop = { width: 1024, height: 768 };
const kPhone = { width: 360, height: 640, isMobile: true, hasTouch: true };

// 100 °Celsius in °Fahrenheit, tapped in as a person would.
async function convertByTouch(page) {
    await page.tap('#txtInput');
    await page.keyboard.type('100');
    for (const row of ['#lstUnits0-22', '#lstUnits1-23', '#cmdConvert']) {
        await page.$eval(row, (element) => element.scrollIntoView({ block: 'center' }));
        await page.tap(row);
    }
    await page.evaluate(() => window.scrollTo(0, 0));
}

async function shoot(file, { screen, scheme = 'light', clipToWindow = false, before = async () => {} }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ deviceScaleFactor: 1, ...screen });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.goto(site.url);
    await page.waitForFunction(() => performance.getEntriesByName('ploxen-interactive').length > 0);
    await before(page);
    // No caret caught halfway through its blink.
    await page.$eval('#txtInput', (input) => { input.style.caretColor = 'transparent'; });
    let clip;
    if (clipToWindow) {
        const margin = 24;
        const box = await (await page.$('main')).boundingBox();
        clip = { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin, height: box.height + 2 * margin };
    }
    await page.screenshot({ path: file, clip });
    await context.close();
    console.log(`Saved ${file}`);
}

await shoot('docs/screenshot-web.png', { screen: kDesktop, clipToWindow: true });
await shoot('docs/screenshot-web-phone.png', { screen: kPhone });
await shoot('docs/screenshot-web-dark.png', { screen: kPhone, scheme: 'dark', before: convertByTouch });
await browser.close();
await site.close();
