// Copy and Paste through the browser's asynchronous clipboard, from the Edit menu and by
// Ctrl+C and Ctrl+V wherever the focus is; with the clipboard allowed, and refused.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumWithSite, convert, eventuallyEqual, inputSelection, isFocused } from './ploxen_page.mjs';

const chromium = chromiumWithSite();

async function openAllowed() {
    const window = await chromium.open();
    await window.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: chromium.site.url });
    window.clipboard = () => window.page.evaluate(() => navigator.clipboard.readText());
    window.setClipboard = (text) => window.page.evaluate((value) => navigator.clipboard.writeText(value), text);
    return window;
}

describe('the clipboard, allowed', () => {
    test('Copy puts exactly the result there, from the menu and by Ctrl+C anywhere', async () => {
        const window = await openAllowed();
        await convert(window, '1234.5', 'Meters', 'Feet');
        await window.page.getByRole('menuitem', { name: 'Edit' }).click();
        await window.menuItem('Copy').click();
        await eventuallyEqual(() => window.clipboard(), '4050.197', 'the result copied');

        // Ctrl+C with part of the input selected copies the result, not the selection,
        // and leaves the selection and the focus alone.
        await window.setClipboard('held before');
        await window.input.focus();
        await window.input.press('End');
        await window.input.press('Shift+ArrowLeft');
        await window.input.press('Shift+ArrowLeft');
        await window.page.keyboard.press('Control+c');
        await eventuallyEqual(() => window.clipboard(), '4050.197', 'the result copied by Ctrl+C');
        assert.equal(await inputSelection(window.input), '.5');
        assert.ok(await isFocused(window.input));

        await window.setClipboard('held before');
        await window.outputList.focus();
        await window.page.keyboard.press('Control+c');
        await eventuallyEqual(() => window.clipboard(), '4050.197', 'copied from a list');
        await window.context.close();
    });

    test('Copy of an empty result leaves the clipboard as it was', async () => {
        const window = await openAllowed();
        await window.setClipboard('held before');
        await window.page.keyboard.press('Control+c');
        await window.page.getByRole('menuitem', { name: 'Edit' }).click();
        await window.menuItem('Copy').click();
        // A paste after the copies reads the clipboard only once they have settled.
        await window.page.keyboard.press('Control+v');
        await eventuallyEqual(() => window.input.inputValue(), 'held before', 'the old text pasted');
        assert.equal(await window.clipboard(), 'held before');
        await window.context.close();
    });

    test('Paste inserts at the caret of the input box, unfiltered, wherever the focus is', async () => {
        const window = await openAllowed();
        await window.input.pressSequentially('123');
        await window.input.press('ArrowLeft');
        await window.input.press('Shift+ArrowLeft');
        await window.setClipboard('x 9');
        await window.outputList.focus();
        await window.page.keyboard.press('Control+v');
        await eventuallyEqual(() => window.input.inputValue(), '1x 93', 'pasted over the selection');
        assert.ok(await isFocused(window.outputList), 'the focus stays on the list');

        await window.page.getByRole('menuitem', { name: 'Edit' }).click();
        await window.menuItem('Paste').click();
        await eventuallyEqual(() => window.input.inputValue(), '1x 9x 93', 'pasted from the menu at the caret');

        await window.setClipboard('');
        await window.input.press('Control+v');
        await window.input.press('Control+v');
        await window.convert.click();
        assert.equal(await window.input.inputValue(), '1x 9x 93', 'an empty clipboard changes nothing');
        await window.context.close();
    });

    // The core judges whatever is pasted, of any length and any character, as on the
    // desktop: a number, or one of the messages, and never a hang.
    test('any pasted text converts to a number or gives a message', async () => {
        const window = await openAllowed();
        await window.inputList.getByRole('option', { name: 'Meters', exact: true }).click();
        await window.outputList.getByRole('option', { name: 'Feet', exact: true }).click();
        const cases = [
            ['1'.repeat(1000000), null, 'Enter a valid input value!'],
            [`0.${'0'.repeat(500000)}3`, null, 'Enter a valid input value!'],
            [' 12abc', '39.37008', null],
            ['١٢٣', null, 'Enter a valid input value!'],
            ['\u0000 7 🙂', null, 'Enter a valid input value!'],
            ['2.5e1\nx', '82.021', null],
        ];
        for (const [pasted, result, message] of cases) {
            await window.input.fill('');
            await window.setClipboard(pasted);
            await window.input.press('Control+v');
            await eventuallyEqual(async () => (await window.input.inputValue()).length > 0, true, 'pasted');
            await window.convert.click();
            if (message) {
                await window.message.waitFor();
                assert.equal(await window.message.getByRole('paragraph').textContent(), message, pasted.slice(0, 20));
                await window.page.keyboard.press('Enter');
                await window.message.waitFor({ state: 'hidden' });
            } else {
                assert.equal(await window.result.textContent(), result, pasted);
            }
        }
        assert.deepEqual(window.errors, []);
        await window.context.close();
    });
});

describe('the clipboard, refused', () => {
    test('Paste leaves the input as it was, and everything else works on', async () => {
        const window = await chromium.open();
        await window.input.pressSequentially('12');
        await window.page.keyboard.press('Control+v');
        await window.page.getByRole('menuitem', { name: 'Edit' }).click();
        await window.menuItem('Paste').click();
        await window.page.keyboard.press('Control+c');
        await convert(window, '2', 'Feet', 'Inches');
        assert.equal(await window.result.textContent(), '24');
        assert.ok(await window.message.isHidden());
        await window.input.fill('12');
        await window.input.press('Control+v');
        await window.inputList.click();
        assert.equal(await window.input.inputValue(), '12');
        assert.deepEqual(window.errors, []);
        await window.context.close();
    });
});
