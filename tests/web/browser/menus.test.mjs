// The menu bar and the access keys from the keyboard alone, as on the desktop: Alt+P then
// A or X, Alt+E then Y or P, the arrows, Home, End and Esc in an open menu, Alt+L, Alt+C
// and Alt+X; and the menus by pointer.
import assert from 'node:assert/strict';
import { eventuallyEqual, option } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

function menu(window, name) {
    return { title: window.menuItem(name), items: window.menu(name) };
}

scenario('Alt+P opens Program; the arrows, Home and End pass over the separator; Esc gives the focus back', async ({ open }) => {
    const window = await open();
    const program = menu(window, 'Program');
    await window.press('Alt+P');
    assert.equal(await program.title.attribute('aria-expanded'), 'true');
    assert.deepEqual(await program.items.innerTexts('menuitem'), ['About...', 'Exit']);
    const keys = [[null, 'About...'], ['ArrowDown', 'Exit'], ['ArrowDown', 'About...'], ['ArrowUp', 'Exit'],
        ['Home', 'About...'], ['End', 'Exit'], ['Home', 'About...']];
    for (const [key, item] of keys) {
        if (key) await window.press(key);
        assert.ok(await window.menuItem(item).isFocused(), `${key ?? 'opening'} highlights ${item}`);
    }

    // Right and Left move between the menus.
    await window.press('ArrowRight');
    assert.ok(await program.items.isHidden());
    assert.ok(await window.menuItem('Copy').isFocused());
    await window.press('End');
    assert.ok(await window.menuItem('Paste').isFocused());
    await window.press('ArrowLeft');
    assert.ok(await window.menuItem('About...').isFocused());

    await window.press('Escape');
    assert.ok(await program.items.isHidden());
    assert.equal(await program.title.attribute('aria-expanded'), 'false');
    assert.ok(await window.input.isFocused());
});

scenario('Alt+P then A opens the About box, and closing it gives the focus back', async ({ open }) => {
    const window = await open();
    await window.inputList.focus();
    await window.press('Alt+P');
    await window.press('a');
    await window.about.waitFor();
    await window.press('Escape');
    await window.about.waitFor({ state: 'hidden' });
    assert.ok(await window.inputList.isFocused());
});

scenario('Alt+E then Y copies and Alt+E then P pastes; the menu shows their shortcuts', async ({ open }) => {
    const window = await open({ clipboard: true });
    await window.input.type('3');
    await option(window.inputList, 'Feet').click();
    await option(window.outputList, 'Yards').click();
    await window.press('Alt+C');
    assert.equal(await window.result.text(), '1');
    assert.ok(await window.convert.isFocused(), 'an access key presses its button and focuses it');

    await window.press('Alt+E');
    assert.deepEqual(await menu(window, 'Edit').items.innerTexts('menuitem'), ['Copy\tCtrl+C', 'Paste\tCtrl+V']
        .map((text) => text.replace('\t', '\n')));
    await window.press('y');
    await eventuallyEqual(() => window.clipboard(), '1', 'copied');

    await window.input.press('End');
    await window.press('Alt+E');
    await window.press('p');
    await eventuallyEqual(() => window.input.value(), '31', 'pasted at the caret');
    assert.ok(await window.input.isFocused());
}, { needs: ['clipboard'] });

scenario('Alt+L clears, and Enter chooses the highlighted item', async ({ open }) => {
    const window = await open();
    await window.input.type('42');
    await window.press('Alt+L');
    assert.equal(await window.input.value(), '');
    assert.ok(await window.input.isFocused());
    await window.press('Alt+P');
    await window.press('Enter');
    await window.about.waitFor();
});

scenario('a click opens and closes a menu, and a click elsewhere closes it', async ({ open }) => {
    const window = await open();
    const edit = menu(window, 'Edit');
    await edit.title.click();
    assert.ok(await edit.items.isVisible());
    assert.ok(await window.menuItem('Copy').isFocused());
    await edit.title.click();
    assert.ok(await edit.items.isHidden());
    assert.ok(await window.input.isFocused(), 'the focus is back where it was');
    await edit.title.click();
    await window.result.click();
    assert.ok(await edit.items.isHidden());
});
