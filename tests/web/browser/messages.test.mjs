// The five messages as modal dialogs: their role, name, icon and text; OK, Enter and Esc
// close them; nothing beneath takes input meanwhile; once closed, the input text is
// selected and the focus is where the desktop programs put it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumWithSite, inputSelection, isFocused, messageText, option } from './ploxen_page.mjs';

const chromium = chromiumWithSite();

// Each message from its own mistake, closed in its own way, with what it selects and
// where it puts the focus.
const kMessages = [
    { text: 'Enter an input value!', value: '', from: null, to: null, close: 'OK', selects: '', focus: 'input' },
    { text: 'Select an input unit!', value: '5', from: null, to: null, close: 'Enter', selects: '', focus: 'inputList' },
    { text: 'Enter a valid input value!', value: '-5', from: 'Meters', to: null, close: 'Escape', selects: '-5', focus: 'input' },
    { text: 'Select an output unit!', value: '5', from: 'Meters', to: null, close: 'OK', selects: '', focus: 'outputList' },
    { text: 'The units are mismatched!', value: '5', from: 'Meters', to: 'Grams', close: 'Enter', selects: '', focus: 'convert' },
];

describe('the messages', () => {
    for (const expected of kMessages) {
        test(`"${expected.text}" closes on ${expected.close}, then selects and focuses as on the desktop`, async () => {
            const window = await chromium.open();
            await window.input.pressSequentially(expected.value);
            if (expected.from) await option(window.inputList, expected.from).click();
            if (expected.to) await option(window.outputList, expected.to).click();
            await window.convert.click();

            await window.message.waitFor();
            assert.equal(await messageText(window.page), expected.text);
            assert.ok(await window.page.locator('#msgErrorIcon').isVisible(), 'the error icon shows');
            assert.ok(await window.page.locator('#msgWarningIcon').isHidden(), 'the warning icon does not');
            const ok = window.message.getByRole('button', { name: 'OK' });
            assert.equal(await window.message.getByRole('button').count(), 1);
            assert.ok(await isFocused(ok));

            // Nothing beneath takes a click or a key meanwhile.
            const clear = await window.clear.boundingBox();
            await window.page.mouse.click(clear.x + clear.width / 2, clear.y + clear.height / 2);
            await window.page.keyboard.press('Alt+L');
            assert.ok(await window.message.isVisible());
            assert.equal(await window.input.inputValue(), expected.value);

            if (expected.close === 'OK') await ok.click();
            else await window.page.keyboard.press(expected.close);
            await window.message.waitFor({ state: 'hidden' });
            assert.equal(await inputSelection(window.input), expected.selects);
            assert.ok(await isFocused(window[expected.focus]), `the focus is on ${expected.focus}`);
            assert.equal(await window.input.inputValue(), expected.value);
            await window.context.close();
        });
    }

    test('a message leaves the last result on show', async () => {
        const window = await chromium.open();
        await window.input.pressSequentially('1');
        await option(window.inputList, 'Meters').click();
        await option(window.outputList, 'Centimeters').click();
        await window.convert.click();
        await window.input.fill('');
        await window.input.pressSequentially('x');
        await window.convert.click();
        await window.message.getByRole('button', { name: 'OK' }).click();
        assert.equal(await window.result.textContent(), '100');
        await window.context.close();
    });
});
