// Copy and Paste through the browser's asynchronous clipboard, from the Edit menu and by
// Ctrl+C and Ctrl+V wherever the focus is; with the clipboard allowed, and refused.
import assert from 'node:assert/strict';
import { convert, eventuallyEqual, option } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

const allowed = { needs: ['clipboard'] };

async function pasteFromMenu(window) {
    await window.menuItem('Edit').click();
    await window.menuItem('Paste').click();
}

scenario('Copy puts exactly the result there, from the menu and by Ctrl+C anywhere', async ({ open }) => {
    const window = await open({ clipboard: true });
    await convert(window, '1234.5', 'Meters', 'Feet');
    await window.menuItem('Edit').click();
    await window.menuItem('Copy').click();
    await eventuallyEqual(() => window.clipboard(), '4050.197', 'the result copied');

    // Ctrl+C with part of the input selected copies the result, not the selection, and
    // leaves the selection and the focus alone.
    await window.setClipboard('held before');
    await window.input.press('End');
    await window.input.press('Shift+ArrowLeft');
    await window.input.press('Shift+ArrowLeft');
    await window.press('Control+c');
    await eventuallyEqual(() => window.clipboard(), '4050.197', 'the result copied by Ctrl+C');
    assert.equal(await window.input.selection(), '.5');
    assert.ok(await window.input.isFocused());

    await window.setClipboard('held before');
    await window.outputList.press('Control+c');
    await eventuallyEqual(() => window.clipboard(), '4050.197', 'copied from a list');
}, allowed);

scenario('Copy of an empty result leaves the clipboard as it was', async ({ open }) => {
    const window = await open({ clipboard: true });
    await window.setClipboard('held before');
    await window.press('Control+c');
    await window.menuItem('Edit').click();
    await window.menuItem('Copy').click();
    // A paste after the copies reads the clipboard only once they have settled.
    await window.press('Control+v');
    await eventuallyEqual(() => window.input.value(), 'held before', 'the old text pasted');
    assert.equal(await window.clipboard(), 'held before');
}, allowed);

scenario('Paste inserts at the caret of the input box, unfiltered, wherever the focus is', async ({ open }) => {
    const window = await open({ clipboard: true });
    await window.input.type('123');
    await window.input.press('ArrowLeft');
    await window.input.press('Shift+ArrowLeft');
    await window.setClipboard('x 9');
    await window.outputList.press('Control+v');
    await eventuallyEqual(() => window.input.value(), '1x 93', 'pasted over the selection');
    assert.ok(await window.outputList.isFocused(), 'the focus stays on the list');

    await pasteFromMenu(window);
    await eventuallyEqual(() => window.input.value(), '1x 9x 93', 'pasted from the menu at the caret');

    // An empty clipboard changes nothing, not even a selection in the input box.
    await window.setClipboard('');
    await window.input.press('Shift+Home');
    await window.input.press('Control+v');
    await pasteFromMenu(window);
    await window.convert.click();
    assert.equal(await window.input.value(), '1x 9x 93', 'an empty clipboard changes nothing');
}, allowed);

// The core judges whatever is pasted, of any length and any character, as on the
// desktop: a number, or one of the messages, and never a hang.
scenario('any pasted text converts to a number or gives a message', async ({ open }) => {
    const window = await open({ clipboard: true });
    await option(window.inputList, 'Meters').click();
    await option(window.outputList, 'Feet').click();
    const cases = [
        ['1'.repeat(1000000), null, 'Enter a valid input value!'],
        [`0.${'0'.repeat(500000)}3`, null, 'Enter a valid input value!'],
        [' 12abc', '39.37008', null],
        ['١٢٣', null, 'Enter a valid input value!'],
        ['🙂\u200b 7', null, 'Enter a valid input value!'],
        ['2.5e1\nx', '82.021', null],
    ];
    for (const [pasted, result, message] of cases) {
        await window.input.fill('');
        await window.setClipboard(pasted);
        await window.input.press('Control+v');
        await eventuallyEqual(async () => (await window.input.value()).length > 0, true, 'pasted');
        await window.convert.click();
        if (message) {
            await window.message.waitFor();
            assert.equal(await window.message.get('paragraph').text(), message, pasted.slice(0, 20));
            await window.press('Enter');
            await window.message.waitFor({ state: 'hidden' });
        } else {
            assert.equal(await window.result.text(), result, pasted);
        }
    }
    assert.deepEqual(await window.errors(), []);
}, allowed);

scenario('with the clipboard refused, Paste leaves the input and its selection as they were', async ({ open }) => {
    const window = await open();
    await window.input.type('12');
    await window.press('Control+v');
    await pasteFromMenu(window);
    await window.press('Control+c');
    await convert(window, '2', 'Feet', 'Inches');
    assert.equal(await window.result.text(), '24');
    assert.ok(await window.message.isHidden());
    await window.input.fill('12');
    await window.input.press('Shift+Home');
    await window.input.press('Control+v');
    await pasteFromMenu(window);
    await window.inputList.click();
    assert.equal(await window.input.value(), '12');
    assert.equal(await window.input.selection(), '12', 'the selection is kept');
    assert.deepEqual(await window.errors(), []);
}, { needs: ['clipboardRefusal'] });
