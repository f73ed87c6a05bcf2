// The five messages as modal dialogs: their role, name, icon and text; OK, Enter and Esc
// close them; nothing beneath takes input meanwhile; once closed, the input text is
// selected and the focus is where the desktop programs put it.
import assert from 'node:assert/strict';
import { convert, option } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

// Each message from its own mistake, closed in its own way, with what it selects and
// where it puts the focus.
const kMessages = [
    { text: 'Enter an input value!', value: '', from: null, to: null, close: 'OK', selects: '', focus: 'input' },
    { text: 'Select an input unit!', value: '5', from: null, to: null, close: 'Enter', selects: '', focus: 'inputList' },
    { text: 'Enter a valid input value!', value: '-5', from: 'Meters', to: null, close: 'Escape', selects: '-5', focus: 'input' },
    { text: 'Select an output unit!', value: '5', from: 'Meters', to: null, close: 'OK', selects: '', focus: 'outputList' },
    { text: 'The units are mismatched!', value: '5', from: 'Meters', to: 'Grams', close: 'Enter', selects: '', focus: 'convert' },
];

for (const expected of kMessages) {
    scenario(`"${expected.text}" closes on ${expected.close}, then selects and focuses as on the desktop`, async ({ open }) => {
        const window = await open();
        await window.input.type(expected.value);
        if (expected.from) await option(window.inputList, expected.from).click();
        if (expected.to) await option(window.outputList, expected.to).click();
        // The caret sits inside the text, so that a selection made too early shows.
        await window.input.press('Home');
        await window.convert.click();

        await window.message.waitFor();
        assert.equal(await window.messageText(), expected.text);
        assert.ok(await window.evaluate(() => document.getElementById('msgErrorIcon').checkVisibility()), 'the error icon shows');
        assert.ok(!(await window.evaluate(() => document.getElementById('msgWarningIcon').checkVisibility())), 'the warning icon does not');
        const ok = window.message.get('button', 'OK');
        assert.deepEqual(await window.message.texts('button'), ['OK']);
        assert.ok(await ok.isFocused());
        // Under the open message the input box keeps its selection: it is made once the
        // message closes.
        assert.equal(await window.input.selection(), '');

        // Nothing beneath takes a click or a key meanwhile.
        const clear = await window.clear.box();
        await window.clickAt(clear.x + clear.width / 2, clear.y + clear.height / 2);
        await window.press('Alt+L');
        assert.ok(await window.message.isVisible());
        assert.equal(await window.input.value(), expected.value);

        if (expected.close === 'OK') await ok.click();
        else await window.press(expected.close);
        await window.message.waitFor({ state: 'hidden' });
        assert.equal(await window.input.selection(), expected.selects);
        assert.ok(await window[expected.focus].isFocused(), `the focus is on ${expected.focus}`);
        assert.equal(await window.input.value(), expected.value);
    });
}

scenario('a message leaves the last result on show', async ({ open }) => {
    const window = await open();
    await convert(window, '1', 'Meters', 'Centimeters');
    await window.input.fill('');
    await window.input.type('x');
    await window.convert.click();
    await window.message.get('button', 'OK').click();
    assert.equal(await window.result.text(), '100');
});
