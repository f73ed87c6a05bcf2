// On a phone-sized screen, 360 CSS pixels wide, the window scales to fit with no
// horizontal scrolling, and works by touch.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumWithSite, messageText, option } from './ploxen_page.mjs';

const kPhone = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const chromium = chromiumWithSite();

function fitsAcross(page, locator) {
    return locator.evaluate((element) => {
        const box = element.getBoundingClientRect();
        return box.left >= 0 && box.right <= document.documentElement.clientWidth;
    });
}

describe('on a phone', () => {
    test('the window fits the screen, with nothing to scroll across', async () => {
        const window = await chromium.open(kPhone);
        assert.ok(await fitsAcross(window.page, window.page.getByRole('main')));
        const widths = await window.page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide on a screen of ${widths[1]}`);
        // Scaled as a whole: the lists still show their rows side by side with the buttons.
        const list = await window.inputList.boundingBox();
        const button = await window.convert.boundingBox();
        assert.ok(list.width > 120 && button.y > list.y + list.height);
        await window.context.close();
    });

    test('converts, shows a message and opens the About box by touch', async () => {
        const window = await chromium.open(kPhone);
        await window.input.tap();
        await window.page.keyboard.type('3');
        await option(window.inputList, 'Feet').tap();
        await option(window.outputList, 'Yards').tap();
        await window.convert.tap();
        assert.equal(await window.result.textContent(), '1');

        await window.clear.tap();
        await window.convert.tap();
        await window.message.waitFor();
        assert.equal(await messageText(window.page), 'Enter an input value!');
        assert.ok(await fitsAcross(window.page, window.message));
        await window.message.getByRole('button', { name: 'OK' }).tap();
        await window.message.waitFor({ state: 'hidden' });

        await window.page.getByRole('menuitem', { name: 'Program' }).tap();
        await window.menuItem('About...').tap();
        await window.about.waitFor();
        assert.ok(await fitsAcross(window.page, window.about));
        await window.about.getByRole('button', { name: 'OK' }).tap();
        await window.about.waitFor({ state: 'hidden' });
        assert.deepEqual(window.errors, []);
        await window.context.close();
    });
});
