// The menu bar and the access keys from the keyboard alone, as on the desktop: Alt+P then
// A or X, Alt+E then Y or P, the arrows and Esc in an open menu, Alt+L, Alt+C and Alt+X;
// and the menus by mouse.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumWithSite, eventuallyEqual, isFocused, option } from './ploxen_page.mjs';

const chromium = chromiumWithSite();


function menu(page, name) {
    return {
        title: page.getByRole('menuitem', { name, exact: true }),
        items: page.getByRole('menu', { name, exact: true }),
    };
}

describe('the menus from the keyboard', () => {
    test('Alt+P opens Program; the arrows pass over the separator; Esc gives the focus back', async () => {
        const window = await chromium.open();
        const program = menu(window.page, 'Program');
        await window.page.keyboard.press('Alt+P');
        assert.equal(await program.title.getAttribute('aria-expanded'), 'true');
        assert.deepEqual(await program.items.getByRole('menuitem').allInnerTexts(), ['About...', 'Exit']);
        assert.ok(await isFocused(window.menuItem('About...')));
        await window.page.keyboard.press('ArrowDown');
        assert.ok(await isFocused(window.menuItem('Exit')));
        await window.page.keyboard.press('ArrowDown');
        assert.ok(await isFocused(window.menuItem('About...')), 'the arrows wrap round');
        await window.page.keyboard.press('ArrowUp');
        assert.ok(await isFocused(window.menuItem('Exit')));

        // Right and Left move between the menus.
        await window.page.keyboard.press('ArrowRight');
        assert.ok(await program.items.isHidden());
        assert.ok(await isFocused(window.menuItem('Copy')));
        await window.page.keyboard.press('ArrowLeft');
        assert.ok(await isFocused(window.menuItem('About...')));

        await window.page.keyboard.press('Escape');
        assert.ok(await program.items.isHidden());
        assert.equal(await program.title.getAttribute('aria-expanded'), 'false');
        assert.ok(await isFocused(window.input));
        await window.context.close();
    });

    test('Alt+P then A opens the About box, and closing it gives the focus back', async () => {
        const window = await chromium.open();
        await window.inputList.focus();
        await window.page.keyboard.press('Alt+P');
        await window.page.keyboard.press('a');
        await window.about.waitFor();
        await window.page.keyboard.press('Escape');
        await window.about.waitFor({ state: 'hidden' });
        assert.ok(await isFocused(window.inputList));
        await window.context.close();
    });

    test('Alt+E then Y copies and Alt+E then P pastes; the menu shows their shortcuts', async () => {
        const window = await chromium.open();
        await window.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: chromium.site.url });
        await window.input.pressSequentially('3');
        await option(window.inputList, 'Feet').click();
        await option(window.outputList, 'Yards').click();
        await window.page.keyboard.press('Alt+C');
        assert.equal(await window.result.textContent(), '1');
        assert.ok(await isFocused(window.convert), 'an access key presses its button and focuses it');

        await window.page.keyboard.press('Alt+E');
        assert.deepEqual(await menu(window.page, 'Edit').items.getByRole('menuitem').allInnerTexts(),
            ['Copy\nCtrl+C', 'Paste\nCtrl+V']);
        await window.page.keyboard.press('y');
        await eventuallyEqual(() => window.page.evaluate(() => navigator.clipboard.readText()), '1', 'copied');

        await window.input.focus();
        await window.input.press('End');
        await window.page.keyboard.press('Alt+E');
        await window.page.keyboard.press('p');
        await eventuallyEqual(() => window.input.inputValue(), '31', 'pasted at the caret');
        assert.ok(await isFocused(window.input));
        await window.context.close();
    });

    test('Alt+L clears, and Enter chooses the highlighted item', async () => {
        const window = await chromium.open();
        await window.input.pressSequentially('42');
        await window.page.keyboard.press('Alt+L');
        assert.equal(await window.input.inputValue(), '');
        assert.ok(await isFocused(window.input));
        await window.page.keyboard.press('Alt+P');
        await window.page.keyboard.press('Enter');
        await window.about.waitFor();
        await window.context.close();
    });
});

describe('the menus by mouse', () => {
    test('a click opens and closes a menu, and a click elsewhere closes it', async () => {
        const window = await chromium.open();
        const edit = menu(window.page, 'Edit');
        await edit.title.click();
        assert.ok(await edit.items.isVisible());
        assert.ok(await isFocused(window.menuItem('Copy')));
        await edit.title.click();
        assert.ok(await edit.items.isHidden());
        assert.ok(await isFocused(window.input), 'the focus is back where it was');
        await edit.title.click();
        await window.result.click();
        assert.ok(await edit.items.isHidden());
        await window.context.close();
    });
});
