// Exit as a browser user expects it: the tab closes where the page may close it;
// otherwise the page shows that Ploxen has ended, and Start again brings back the window
// as it is at start.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
    chromiumWithSite, controlsOf, convert, isFocused, kDesktopScreen, selectedRows, untilStarted,
} from './ploxen_page.mjs';

const chromium = chromiumWithSite();

describe('Exit', () => {
    test('where the tab may not close, shows that Ploxen has ended until Start again', async () => {
        const window = await chromium.open();
        // The tab was opened by the user, then went elsewhere and came back: its history
        // keeps the page from closing it.
        await window.page.goto(`${chromium.site.url}manifest.webmanifest`);
        await window.page.goBack();
        await untilStarted(window.page);
        const ended = window.page.getByRole('region', { name: 'Ploxen has ended.' });
        const startAgain = window.page.getByRole('button', { name: 'Start again' });
        for (const how of ['button', 'menu']) {
            await convert(window, '5', 'Hours', 'Minutes');
            if (how === 'button') {
                await window.exit.click();
            } else {
                await window.page.keyboard.press('Alt+P');
                await window.page.keyboard.press('x');
            }
            await ended.waitFor();
            assert.ok(await window.page.getByRole('main').isHidden(), 'the window is gone');
            assert.ok(await isFocused(startAgain));
            // Nothing of the window answers any more.
            await window.page.keyboard.press('Alt+C');
            await startAgain.click();
            await ended.waitFor({ state: 'hidden' });
            assert.ok(await isFocused(window.input));
            assert.equal(await window.input.inputValue(), '');
            assert.equal(await window.result.textContent(), '');
            assert.deepEqual(await selectedRows(window.inputList), []);
            assert.deepEqual(await selectedRows(window.outputList), []);
        }
        await window.context.close();
    });

    test('closes the tab where the page may close it', async () => {
        const context = await chromium.browser.newContext({ viewport: kDesktopScreen });
        const opener = await context.newPage();
        await opener.goto(`${chromium.site.url}manifest.webmanifest`);
        // A tab that a page opened, the kind any page may close again.
        const [page] = await Promise.all([
            context.waitForEvent('page'),
            opener.evaluate((url) => { window.open(url, '_blank'); }, chromium.site.url),
        ]);
        await untilStarted(page);
        const closed = page.waitForEvent('close');
        // The click may see its page close under it.
        await controlsOf(page).exit.click().catch(() => {});
        await closed;
        assert.ok(page.isClosed());
        await context.close();
    });
});
