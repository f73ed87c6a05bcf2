// The input box as a phone's keyboard fills it: keys reported as "Unidentified" (key code
// 229), the text arriving only as it is composed or committed; and text dropped on it.
// Whatever arrives goes through the key filter, one character at a time.
import assert from 'node:assert/strict';
import { scenario } from './harness/scenarios.mjs';

const phoneKeyboard = { needs: ['phoneKeyboard'] };

scenario('a committed suggestion keeps the characters the filter accepts', async ({ open }) => {
    const window = await open();
    const cases = [['1x2', '12'], ['3.5e-2', '3.5e-2'], ['1,5', '15'], ['abc', ''], ['٤2', '2']];
    for (const [committed, kept] of cases) {
        await window.input.fill('');
        await window.tab.unidentifiedKey('down');
        await window.tab.commitText(committed);
        await window.tab.unidentifiedKey('up');
        assert.equal(await window.input.value(), kept, `${committed} committed`);
    }
    // The caret stays after what was kept, so typing goes on from there.
    await window.input.fill('12');
    await window.input.press('ArrowLeft');
    await window.tab.commitText('x5');
    assert.equal(await window.input.value(), '152');
}, phoneKeyboard);

scenario('text composed with an input method is filtered once composed', async ({ open }) => {
    const window = await open();
    await window.input.focus();
    for (const step of ['1', '1x', '1x-2']) {
        await window.tab.unidentifiedKey('down');
        await window.tab.compose(step);
        await window.tab.unidentifiedKey('up');
    }
    await window.tab.commitText('1x-2');
    assert.equal(await window.input.value(), '1-2');
    await window.press('Enter');
    assert.equal(await window.message.get('paragraph').text(), 'Select an input unit!',
        'the phone keyboard\'s Enter converts');
}, phoneKeyboard);

scenario('text dropped on the input box is refused', async ({ open }) => {
    const window = await open();
    await window.input.fill('7');
    const box = await window.input.box();
    await window.tab.dropText(box.x + box.width / 2, box.y + box.height / 2, '1x2');
    assert.equal(await window.input.value(), '7');
}, phoneKeyboard);

scenario('the page starts without an error', async ({ open }) => {
    const window = await open();
    assert.deepEqual(await window.errors(), []);
}, { needs: ['pageErrorsAtLoad'] });
