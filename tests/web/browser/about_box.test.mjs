// The About box: a modal dialog with the version built from the program's numbers and the
// home-page link, which opens in a new tab; where the browser blocks the tab, the address
// goes to the clipboard and a warning says so, or, when the clipboard cannot be read back,
// gives the address to open by hand.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
    chromiumWithSite, controlsOf, eventuallyEqual, isFocused, kDesktopScreen, messageText, untilStarted,
} from './ploxen_page.mjs';

const kAddress = 'http://www.example.com/';

const chromium = chromiumWithSite();

// Ploxen in a frame whose sandbox allows no new tab: there a page's window.open gives
// null even on a click, as a browser that blocks the tab does. The frame may use the
// clipboard as far as the browser allows it.
async function openInSandbox({ clipboard }) {
    const context = await chromium.browser.newContext({ viewport: kDesktopScreen });
    const host = `${chromium.site.url}sandboxed.html`;
    await context.route(host, (route) => route.fulfill({
        contentType: 'text/html',
        body: `<iframe id="ploxen" src="./" sandbox="allow-scripts allow-same-origin"
            allow="clipboard-read; clipboard-write" width="780" height="580"></iframe>`,
    }));
    if (clipboard) await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: chromium.site.url });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(host);
    const frame = await (await page.locator('#ploxen').elementHandle()).contentFrame();
    await untilStarted(frame);
    return { context, page: frame, keyboard: page.keyboard, errors, ...controlsOf(frame) };
}

async function openAbout(window) {
    await window.page.getByRole('menuitem', { name: 'Program' }).click();
    await window.menuItem('About...').click();
    await window.about.waitFor();
    return window.about;
}

describe('the About box', () => {
    test('shows the icon, the title, the version, the credit and the link, with OK focused', async () => {
        const window = await chromium.open();
        for (let showing = 0; showing < 2; ++showing) {
            const about = await openAbout(window);
            assert.ok(await about.getByRole('img', { name: 'Ploxen program icon' }).isVisible());
            const texts = await about.locator('.inside > div, .inside > a').allInnerTexts();
            assert.deepEqual(texts.slice(0, 4), ['Ploxen', 'Version 2.07', 'By Halvorsk', 'http://www.example.com']);
            const link = about.getByRole('link', { name: 'http://www.example.com' });
            assert.equal(await link.getAttribute('href'), kAddress);
            assert.ok(await isFocused(about.getByRole('button', { name: 'OK' })));

            // Modal: the window beneath takes no click or key.
            await window.page.keyboard.press('Alt+E');
            assert.ok(await window.page.getByRole('menu', { name: 'Edit' }).isHidden());
            await window.page.keyboard.press(showing === 0 ? 'Enter' : 'Escape');
            await window.about.waitFor({ state: 'hidden' });
        }
        await openAbout(window);
        await window.about.getByRole('button', { name: 'OK' }).click();
        await window.about.waitFor({ state: 'hidden' });
        await window.context.close();
    });

    test('the link opens the home page in a new tab that cannot reach the page, and nothing else', async () => {
        const window = await chromium.open();
        await window.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: chromium.site.url });
        await window.page.evaluate(() => navigator.clipboard.writeText('held before'));
        // The home page is answered here, so that nothing leaves the machine.
        await window.context.route('http://www.example.com/**',
            (route) => route.fulfill({ contentType: 'text/html', body: '<p>The home page</p>' }));
        const about = await openAbout(window);
        const [tab] = await Promise.all([
            window.context.waitForEvent('page'),
            about.getByRole('link').click(),
        ]);
        await tab.waitForLoadState();
        assert.equal(tab.url(), kAddress);
        assert.equal(await tab.evaluate(() => window.opener), null);
        await tab.close();
        assert.ok(await window.about.isVisible());
        assert.ok(await window.message.isHidden());
        assert.equal(await window.page.evaluate(() => navigator.clipboard.readText()), 'held before');
        await window.context.close();
    });

    test('where the tab is blocked, the address goes to the clipboard and a warning says so', async () => {
        const window = await openInSandbox({ clipboard: true });
        const about = await openAbout(window);
        await about.getByRole('link').click();
        await window.message.waitFor();
        assert.equal(await messageText(window.page),
            'Error launching default web browser!\r\nURL copied to clipboard.');
        assert.ok(await window.page.locator('#msgWarningIcon').isVisible());
        assert.ok(await window.page.locator('#msgErrorIcon').isHidden());
        assert.equal(await window.page.evaluate(() => navigator.clipboard.readText()), kAddress);
        await window.keyboard.press('Enter');
        await window.message.waitFor({ state: 'hidden' });
        assert.ok(await window.about.isVisible(), 'the About box stays open');
        assert.ok(await isFocused(about.getByRole('button', { name: 'OK' })));
        await window.context.close();
    });

    test('where the clipboard cannot be read back either, the warning gives the address', async () => {
        const window = await openInSandbox({ clipboard: false });
        const about = await openAbout(window);
        await about.getByRole('link').click();
        await window.message.waitFor();
        await eventuallyEqual(() => messageText(window.page),
            'Error launching default web browser!\r\nPlease open http://www.example.com/ in your browser.',
            'the warning');
        await window.message.getByRole('button', { name: 'OK' }).click();
        assert.ok(await window.about.isVisible());
        assert.deepEqual(window.errors, []);
        await window.context.close();
    });
});
