// axe-core's audit of the window, of a message and of the About box finds nothing; and the
// controls carry the names and descriptions the desktop programs give them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { chromiumWithSite } from './ploxen_page.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const chromium = chromiumWithSite();

// Every rule axe-core has, best practices included. Evaluated through the debugging
// protocol, which the page's Content Security Policy does not govern.
async function audit(page) {
    await page.evaluate(axeSource);
    const results = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    return results.violations.map((violation) => ({
        rule: violation.id,
        elements: violation.nodes.map((node) => node.target.join(' ')),
    }));
}

describe('accessibility', () => {
    test('axe-core finds no violation in the window, a message or the About box', async () => {
        const window = await chromium.open();
        assert.deepEqual(await audit(window.page), [], 'the window');
        await window.convert.click();
        await window.message.waitFor();
        assert.deepEqual(await audit(window.page), [], 'a message');
        await window.page.keyboard.press('Escape');
        await window.page.keyboard.press('Alt+P');
        assert.deepEqual(await audit(window.page), [], 'an open menu');
        await window.page.keyboard.press('a');
        await window.about.waitFor();
        assert.deepEqual(await audit(window.page), [], 'the About box');
        await window.context.close();
    });

    test('the controls are described as on the desktop', async () => {
        const window = await chromium.open();
        const described = async (locator) => locator.evaluate((element) => element.getAttribute('aria-describedby')
            .split(' ').map((id) => document.getElementById(id).textContent).join(' '));
        assert.equal(await described(window.input), 'The number to convert');
        assert.equal(await described(window.inputList), 'The unit the input value is given in');
        assert.equal(await described(window.outputList), 'The unit to convert the value to');
        assert.equal(await described(window.convert), 'Converts the input value to the output unit');
        assert.equal(await window.convert.getAttribute('aria-keyshortcuts'), 'Alt+C');
        await window.context.close();
    });
});
