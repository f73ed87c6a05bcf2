// The main window in Chromium, driven with real keys and clicks: how it opens, the
// conversions, the key filter, Enter, Tab, Clear and the unit lists' own keys.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { chromiumWithSite, convert, inputSelection, isFocused, option, selectedRows } from './ploxen_page.mjs';

const chromium = chromiumWithSite();


describe('the main window', () => {
    test('opens with the caret in the input box and nothing picked in either list', async () => {
        const window = await chromium.open();
        assert.ok(await isFocused(window.input));
        assert.equal(await window.input.inputValue(), '');
        assert.equal(await window.result.textContent(), '');
        for (const list of [window.inputList, window.outputList]) {
            const rows = await list.getByRole('option').allTextContents();
            assert.equal(rows.length, 42);
            assert.deepEqual(rows.slice(0, 3), ['Millimeters', 'Centimeters', 'Meters']);
            assert.deepEqual(rows.slice(20, 26), ['Gallons', '----------', '°Celsius', '°Fahrenheit', '°Kelvin', '----------']);
            assert.equal(rows.at(-1), 'Millibars');
            assert.equal(rows.filter((row) => row === '----------').length, 5);
            assert.deepEqual(await selectedRows(list), []);
        }
        await window.page.keyboard.press('Enter');
        assert.equal(await window.message.getByRole('paragraph').textContent(), 'Enter an input value!');
        await window.context.close();
    });

    test('converts as the desktop programs do', async () => {
        const window = await chromium.open();
        const cases = [
            ['1234.5', 'Meters', 'Feet', '4050.197'],
            ['100', '°Celsius', '°Fahrenheit', '212'],
            ['-40', '°Fahrenheit', '°Celsius', '-40'],
            ['0', '°Kelvin', '°Celsius', '-273.15'],
            ['1', 'Years', 'Weeks', '52.14286'],
            ['1', 'Atmospheres', 'PSI', '14.696'],
            ['3.4e38', 'Kilometers', 'Millimeters', 'Infinity'],
            ['1', 'Millimeters', 'Miles', '6.213712E-07'],
            ['28.349523', 'Grams', 'Ounces', '1.000001'],
            ['1', 'Liters', 'Cups', '4.226855'],
            ['101325', 'Pascals', 'Atmospheres', '1'],
            ['0.1', 'Meters', 'Meters', '0.1'],
        ];
        for (const [value, from, to, expected] of cases) {
            await convert(window, value, from, to);
            assert.equal(await window.result.textContent(), expected, `${value} ${from} to ${to}`);
        }
        assert.deepEqual(window.errors, []);
        await window.context.close();
    });

    test('lets into the input box only what a number needs', async () => {
        const window = await chromium.open();
        let typed = '';
        for (let code = 32; code < 127; ++code) typed += String.fromCharCode(code);
        await window.input.pressSequentially(typed);
        assert.equal(await window.input.inputValue(), '-.0123456789Ee');
        await window.input.press('Backspace');
        assert.equal(await window.input.inputValue(), '-.0123456789E');

        // Ctrl+X and Ctrl+Z change neither the text nor its selection.
        await window.input.fill('12.5');
        await window.input.press('Shift+Home');
        await window.input.press('Control+x');
        await window.input.press('Control+z');
        assert.equal(await window.input.inputValue(), '12.5');
        assert.equal(await inputSelection(window.input), '12.5');

        // An input method, as a phone's keyboard, composes text before a page may refuse
        // it: the filter judges it once composed.
        await window.input.fill('');
        const session = await window.context.newCDPSession(window.page);
        await session.send('Input.imeSetComposition', { text: '1x', selectionStart: 2, selectionEnd: 2 });
        await session.send('Input.imeSetComposition', { text: '1x-2', selectionStart: 4, selectionEnd: 4 });
        await session.send('Input.insertText', { text: '1x-2' });
        assert.equal(await window.input.inputValue(), '1-2');
        await window.context.close();
    });

    test('converts on Enter from the input box and from both lists', async () => {
        const window = await chromium.open();
        await option(window.inputList, 'Feet').click();
        await option(window.outputList, 'Inches').click();
        const controls = [window.input, window.inputList, window.outputList];
        for (const [index, control] of controls.entries()) {
            await window.input.fill(String(index + 1));
            await control.focus();
            await window.page.keyboard.press('Enter');
            assert.equal(await window.result.textContent(), String(12 * (index + 1)));
            assert.ok(await isFocused(control), 'the focus stays where Enter was pressed');
        }
        // A focused button takes Enter itself.
        await window.clear.focus();
        await window.page.keyboard.press('Enter');
        assert.equal(await window.input.inputValue(), '');
        await window.context.close();
    });

    test('moves along the desktop window\'s Tab order', async () => {
        const window = await chromium.open();
        const order = [window.input, window.clear, window.convert, window.exit, window.inputList, window.outputList];
        for (const next of order.slice(1)) {
            await window.page.keyboard.press('Tab');
            assert.ok(await isFocused(next), `Tab reaches ${await next.getAttribute('id')}`);
        }
        for (const previous of order.slice(0, -1).reverse()) {
            await window.page.keyboard.press('Shift+Tab');
            assert.ok(await isFocused(previous), `Shift+Tab reaches ${await previous.getAttribute('id')}`);
        }
        await window.context.close();
    });

    test('Clear empties the window and leaves both lists at their top with nothing picked', async () => {
        const window = await chromium.open();
        await convert(window, '12', 'Bars', 'Millibars');
        assert.equal(await window.result.textContent(), '12000');
        await window.clear.click();
        assert.equal(await window.input.inputValue(), '');
        assert.equal(await window.result.textContent(), '');
        for (const list of [window.inputList, window.outputList]) {
            assert.deepEqual(await selectedRows(list), []);
            assert.equal(await list.evaluate((element) => element.scrollTop), 0);
        }
        assert.ok(await isFocused(window.input));
        // Both lists' tags are "Invalid" again.
        await window.input.pressSequentially('5');
        await window.convert.click();
        assert.equal(await window.message.getByRole('paragraph').textContent(), 'Select an input unit!');
        await window.context.close();
    });

    test('a separator row picks no unit', async () => {
        const window = await chromium.open();
        await window.input.pressSequentially('5');
        await window.inputList.getByRole('option', { name: '----------' }).first().click();
        await window.convert.click();
        assert.equal(await window.message.getByRole('paragraph').textContent(), 'Select an input unit!');
        await window.context.close();
    });

    test('the unit lists answer the arrows, Home, End, the page keys and a letter', async () => {
        const window = await chromium.open();
        await window.inputList.focus();
        const keys = [['ArrowDown', 'Millimeters'], ['ArrowDown', 'Centimeters'], ['End', 'Millibars'],
            ['PageUp', 'PSI'], ['Home', 'Millimeters'], ['PageDown', 'Inches'], ['ArrowUp', 'Kilometers'],
            ['y', 'Yards'], ['m', 'Miles'], ['m', 'Milligrams']];
        for (const [key, row] of keys) {
            await window.page.keyboard.press(key);
            assert.deepEqual(await selectedRows(window.inputList), [row], `after ${key}`);
        }
        const picked = window.page.getByRole('option', { name: 'Milligrams' }).first();
        assert.ok(await picked.evaluate((row) => {
            const list = row.parentElement.getBoundingClientRect();
            const shown = row.getBoundingClientRect();
            return shown.top >= list.top && shown.bottom <= list.bottom;
        }), 'the picked row is in view');
        await window.context.close();
    });
});
