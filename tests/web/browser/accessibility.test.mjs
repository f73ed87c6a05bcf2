// axe-core's audit of the window, of a message, of an open menu and of the About box finds
// nothing; and the controls carry the names, descriptions, roles and access keys the
// desktop programs give them.
import assert from 'node:assert/strict';
import { audit } from './harness/axe.mjs';
import { scenario } from './harness/scenarios.mjs';

scenario('axe-core finds no violation in the window, a message, an open menu or the About box', async ({ open }) => {
    const window = await open();
    assert.deepEqual(await audit(window), [], 'the window');
    await window.convert.click();
    await window.message.waitFor();
    assert.deepEqual(await audit(window), [], 'a message');
    await window.press('Escape');
    await window.message.waitFor({ state: 'hidden' });
    await window.press('Alt+P');
    assert.deepEqual(await audit(window), [], 'an open menu');
    await window.press('a');
    await window.about.waitFor();
    assert.deepEqual(await audit(window), [], 'the About box');
});

// What a screen reader says of each control besides its name.
const kDescriptions = [
    ['input', 'The number to convert'],
    ['inputList', 'The unit the input value is given in'],
    ['outputList', 'The unit to convert the value to'],
    ['clear', 'Empties the input and the result and unselects both units'],
    ['convert', 'Converts the input value to the output unit'],
    ['exit', 'Ends the program'],
];

scenario('the controls are described, and their access keys shown, as on the desktop', async ({ open }) => {
    const window = await open();
    for (const [control, description] of kDescriptions) {
        const described = await window.evaluate((id) => {
            const element = document.getElementById(id);
            return element.getAttribute('aria-describedby').split(' ')
                .map((describer) => document.getElementById(describer).textContent).join(' ');
        }, await window[control].attribute('id'));
        assert.equal(described, description, control);
    }
    // Each caption shows its access key underlined, and names it as its shortcut.
    const captions = [[window.clear, 'l', 'Alt+L'], [window.convert, 'C', 'Alt+C'], [window.exit, 'x', 'Alt+X'],
        [window.menuItem('Program'), 'P', 'Alt+P'], [window.menuItem('Edit'), 'E', 'Alt+E']];
    for (const [control, key, shortcut] of captions) {
        assert.equal(await control.attribute('aria-keyshortcuts'), shortcut);
        const shown = await window.evaluate((id) => [...document.getElementById(id).querySelectorAll('*')]
            .filter((element) => getComputedStyle(element).textDecorationLine.includes('underline'))
            .map((element) => element.textContent), await control.attribute('id'));
        assert.deepEqual(shown, [key], `the access key of ${shortcut} is underlined`);
    }
    await window.press('Alt+P');
    const separators = await window.menu('Program').texts('separator');
    assert.equal(separators.length, 1, 'the Program menu has its separator line');
});
