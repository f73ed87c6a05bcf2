// The main window driven with real keys and clicks: how it opens, the conversions, the key
// filter, Enter, Tab, Clear and the unit lists' own keys.
import assert from 'node:assert/strict';
import { convert, option, selectedRows } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

scenario('opens with the caret in the input box and nothing picked in either list', async ({ open }) => {
    const window = await open();
    assert.ok(await window.input.isFocused());
    assert.equal(await window.input.value(), '');
    assert.equal(await window.result.text(), '');
    for (const list of [window.inputList, window.outputList]) {
        const rows = await list.texts('option');
        assert.equal(rows.length, 42);
        assert.deepEqual(rows.slice(0, 3), ['Millimeters', 'Centimeters', 'Meters']);
        assert.deepEqual(rows.slice(20, 26), ['Gallons', '----------', '°Celsius', '°Fahrenheit', '°Kelvin', '----------']);
        assert.equal(rows.at(-1), 'Millibars');
        assert.equal(rows.filter((row) => row === '----------').length, 5);
        assert.deepEqual(await selectedRows(list), []);
    }
    await window.press('Enter');
    assert.equal(await window.message.get('paragraph').text(), 'Enter an input value!');
});

scenario('converts as the desktop programs do', async ({ open }) => {
    const window = await open();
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
        ['1', 'Kilograms', 'Pounds', '2.20462'],
        ['1', 'Pounds', 'Kilograms', '0.4535929'],
    ];
    for (const [value, from, to, expected] of cases) {
        await convert(window, value, from, to);
        assert.equal(await window.result.text(), expected, `${value} ${from} to ${to}`);
    }
    assert.deepEqual(await window.errors(), []);
});

scenario('lets into the input box only what a number needs', async ({ open }) => {
    const window = await open();
    let typed = '';
    for (let code = 32; code < 127; ++code) typed += String.fromCharCode(code);
    await window.input.type(typed);
    assert.equal(await window.input.value(), '-.0123456789Ee');
    await window.input.press('Backspace');
    assert.equal(await window.input.value(), '-.0123456789E');

    // Ctrl+X, Ctrl+Z and Ctrl+A change neither the text nor its selection.
    await window.input.fill('12.5');
    await window.input.press('Shift+Home');
    await window.input.press('Control+x');
    await window.input.press('Control+z');
    assert.equal(await window.input.value(), '12.5');
    assert.equal(await window.input.selection(), '12.5');
    await window.input.press('End');
    await window.input.press('Control+a');
    assert.equal(await window.input.selection(), '', 'Ctrl+A selects nothing');
});

scenario('converts on Enter from the input box and from both lists', async ({ open }) => {
    const window = await open();
    await option(window.inputList, 'Feet').click();
    await option(window.outputList, 'Inches').click();
    const controls = [window.input, window.inputList, window.outputList];
    for (const [index, control] of controls.entries()) {
        await window.input.fill(String(index + 1));
        await control.press('Enter');
        assert.equal(await window.result.text(), String(12 * (index + 1)));
        assert.ok(await control.isFocused(), 'the focus stays where Enter was pressed');
    }
    // A focused button takes Enter itself.
    await window.clear.press('Enter');
    assert.equal(await window.input.value(), '');
});

scenario('moves along the desktop window\'s Tab order', async ({ open }) => {
    const window = await open();
    const order = [window.input, window.clear, window.convert, window.exit, window.inputList, window.outputList];
    for (const next of order.slice(1)) {
        await window.press('Tab');
        assert.ok(await next.isFocused(), `Tab reaches ${next.query.name}`);
    }
    for (const previous of order.slice(0, -1).reverse()) {
        await window.press('Shift+Tab');
        assert.ok(await previous.isFocused(), `Shift+Tab reaches ${previous.query.name}`);
    }
});

// Past the last stop the focus leaves the window for the browser's own controls, as the
// browser's Tab does: the page does not wrap it round to the input box.
scenario('Tab from the last stop leaves the page', async ({ open }) => {
    const window = await open();
    await window.outputList.press('Tab');
    assert.ok(!(await window.input.isFocused()), 'Tab from the last stop does not wrap round');
    assert.ok(!(await window.outputList.isFocused()), 'Tab from the last stop moves on');
}, { needs: ['tabLeavesPage'] });

scenario('Clear empties the window and leaves both lists at their top with nothing picked', async ({ open }) => {
    const window = await open();
    await convert(window, '12', 'Bars', 'Millibars');
    assert.equal(await window.result.text(), '12000');
    await window.clear.click();
    assert.equal(await window.input.value(), '');
    assert.equal(await window.result.text(), '');
    for (const list of [window.inputList, window.outputList]) {
        assert.deepEqual(await selectedRows(list), []);
        assert.equal(await list.scrollTop(), 0);
        assert.equal(await list.attribute('aria-activedescendant'), null, 'no row is named as active');
    }
    assert.ok(await window.input.isFocused());
    // Both lists' tags are "Invalid" again.
    await window.input.type('5');
    await window.convert.click();
    assert.equal(await window.message.get('paragraph').text(), 'Select an input unit!');
});

scenario('a separator row picks no unit', async ({ open }) => {
    const window = await open();
    await window.input.type('5');
    await window.inputList.get('option', '----------').click();
    await window.convert.click();
    assert.equal(await window.message.get('paragraph').text(), 'Select an input unit!');
});

scenario('the unit lists answer the arrows, Home, End, the page keys and a letter', async ({ open }) => {
    const window = await open();
    await window.inputList.focus();
    const keys = [['ArrowDown', 'Millimeters'], ['ArrowDown', 'Centimeters'], ['End', 'Millibars'],
        ['PageUp', 'PSI'], ['Home', 'Millimeters'], ['PageDown', 'Inches'], ['ArrowUp', 'Kilometers'],
        ['y', 'Yards'], ['m', 'Miles'], ['m', 'Milligrams']];
    for (const [key, row] of keys) {
        await window.press(key);
        assert.deepEqual(await selectedRows(window.inputList), [row], `after ${key}`);
        assert.equal(await window.inputList.attribute('aria-activedescendant'),
            await option(window.inputList, row).attribute('id'), `the active row after ${key}`);
    }
    assert.ok(await option(window.inputList, 'Milligrams').inView(), 'the picked row is in view');
});
