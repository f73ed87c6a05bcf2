// The colour schemes: axe-core finds nothing in the light or the dark one, on a desktop or
// a phone; the dark one draws every surface dark, and the browser's frame follows the
// scheme; in forced colours (Windows' contrast themes) the selected row, the focus ring
// and every control's border stay visible, as a screenshot shows them.
import assert from 'node:assert/strict';
import { audit } from './harness/axe.mjs';
import { decodePng } from './harness/png.mjs';
import { option } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

const kDesktop = {};
const kPhone = { screen: { width: 360, height: 640 }, touch: true, scale: 3 };
const kScreens = [['a desktop', kDesktop], ['a phone', kPhone]];

// A finger's tap on a touch screen, else the mouse's click.
const pressOn = (screen) => (screen.touch ? (control) => control.tap() : (control) => control.click());

// Opens each view a person meets, and gives each to the check: the window, an open menu,
// a message and the About box.
async function throughEveryView(window, press, check) {
    await check('the window');
    await press(window.menuItem('Program'));
    await window.menu('Program').waitFor();
    await check('an open menu');
    await press(window.menuItem('Program'));
    await press(window.convert);
    await window.message.waitFor();
    await check('a message');
    await press(window.message.get('button', 'OK'));
    await window.message.waitFor({ state: 'hidden' });
    await press(window.menuItem('Program'));
    await press(window.menuItem('About...'));
    await window.about.waitFor();
    await check('the About box');
}

// The light scheme on a desktop is accessibility.test.mjs's.
for (const [where, screen, scheme] of [['a desktop', kDesktop, 'dark'], ['a phone', kPhone, 'light'],
    ['a phone', kPhone, 'dark']]) {
    scenario(`axe-core finds no violation on ${where} in the ${scheme} scheme`, async ({ open }) => {
        const window = await open({ ...screen, scheme });
        assert.ok(await window.evaluate((wanted) => matchMedia(`(prefers-color-scheme: ${wanted})`).matches, scheme),
            `the browser asks for the ${scheme} scheme`);
        const found = [];
        await throughEveryView(window, pressOn(screen), async (view) => {
            for (const violation of await audit(window)) found.push({ view, ...violation });
        });
        assert.deepEqual(found, []);
    });
}

// The colours of the surfaces a person reads, as the page computes them.
function surfaceColours() {
    const colour = (element, property) => getComputedStyle(element).getPropertyValue(property);
    const shown = (element) => element.checkVisibility({ visibilityProperty: true });
    const surfaces = {
        'the window': document.querySelector('main'),
        'the input box': document.querySelector('input'),
        'the lists': document.querySelector('[role=listbox]'),
        'the result': document.querySelector('[role=status]'),
        'a button': document.querySelector('main button'),
        'the open menu': [...document.querySelectorAll('[role=menu]')].find(shown),
        'the open dialog': [...document.querySelectorAll('dialog')].find((dialog) => dialog.open),
    };
    return Object.fromEntries(Object.entries(surfaces).filter(([, element]) => element && shown(element))
        .map(([name, element]) => [name, { background: colour(element, 'background-color'), text: colour(element, 'color') }]));
}

// WCAG's relative luminance of a computed "rgb(r, g, b)".
function luminance(rgb) {
    const [red, green, blue] = rgb.match(/[\d.]+/g).slice(0, 3).map((channel) => {
        const value = Number(channel) / 255;
        return value <= 0.03928 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

for (const [where, screen] of kScreens) {
    scenario(`on ${where} the dark scheme draws the window, lists, menus and dialogs dark with light text`, async ({ open }) => {
        const window = await open({ ...screen, scheme: 'dark' });
        const light = [];
        await throughEveryView(window, pressOn(screen), async (view) => {
            for (const [surface, { background, text }] of Object.entries(await window.evaluate(surfaceColours))) {
                if (luminance(background) > 0.05 || luminance(text) < 0.6) {
                    light.push(`${view}: ${surface} is ${text} on ${background}`);
                }
            }
        });
        assert.deepEqual(light, []);
    });
}

// The theme colour in force, as the browser picks it from the page's meta elements; the
// title bar's colour and the page's; and the manifest.
function themeColours() {
    const inForce = [...document.querySelectorAll('meta[name=theme-color]')]
        .find((meta) => !meta.media || matchMedia(meta.media).matches)?.content;
    const titleBar = getComputedStyle(document.querySelector('main > .caption')).backgroundColor;
    const page = getComputedStyle(document.documentElement).backgroundColor;
    return fetch(document.querySelector('link[rel=manifest]').href).then((response) => response.json())
        .then((manifest) => ({ inForce, titleBar, page, manifest }));
}

const hexToRgb = (hex) => `rgb(${hex.match(/[0-9a-f]{2}/gi).map((pair) => parseInt(pair, 16)).join(', ')})`;

scenario('the browser\'s frame takes the title bar\'s colour in either scheme, and so does an installed app', async ({ open }) => {
    const seen = {};
    for (const scheme of ['light', 'dark']) {
        const window = await open({ scheme });
        seen[scheme] = await window.evaluate(themeColours);
        await window.close();
    }
    for (const scheme of ['light', 'dark']) {
        assert.equal(hexToRgb(seen[scheme].inForce), seen[scheme].titleBar, `the ${scheme} theme colour`);
    }
    assert.notEqual(seen.light.inForce, seen.dark.inForce);
    // An installed app's frame and splash screen, where the browser reads the dark ones.
    const { manifest } = seen.light;
    assert.equal(manifest.theme_color, seen.light.inForce);
    assert.equal(manifest.color_scheme_dark.theme_color, seen.dark.inForce);
    assert.equal(hexToRgb(manifest.background_color), seen.light.page);
    assert.equal(hexToRgb(manifest.color_scheme_dark.background_color), seen.dark.page);
});

// The most common colour in a box of the screenshot, given in CSS pixels: a surface's own
// colour, whatever text stands on it.
function commonColour(image, box, scale) {
    const counts = new Map();
    const [left, top] = [Math.round(box.left * scale), Math.round(box.top * scale)];
    const [right, bottom] = [Math.round(box.right * scale), Math.round(box.bottom * scale)];
    for (let y = top; y < Math.max(bottom, top + 1); ++y) {
        for (let x = left; x < Math.max(right, left + 1); ++x) {
            const key = image.pixel(x, y).slice(0, 3).join(',');
            counts.set(key, (counts.get(key) ?? 0) + 1);
        }
    }
    return [...counts.entries()].sort((one, other) => other[1] - one[1])[0][0];
}

// A band of the given width just inside a box's left edge, at the middle half of its
// height; or outside it, this far beyond the edge.
const leftBand = (box, from, width) => ({
    left: box.left + from, right: box.left + from + width,
    top: box.top + box.height / 4, bottom: box.top + box.height * 3 / 4,
});

for (const [where, screen] of kScreens) {
    scenario(`on ${where} in forced colours the selected row, the focus ring and every control's border show`,
        async ({ open }) => {
            const window = await open({ ...screen, forcedColors: true });
            await pressOn(screen)(option(window.inputList, 'Meters'));
            assert.ok(await window.inputList.isFocused());
            const layout = await window.evaluate(() => {
                const box = (element) => {
                    const { left, top, right, bottom, height } = element.getBoundingClientRect();
                    return { left, top, right, bottom, height };
                };
                const list = document.querySelector('[role=listbox]:focus');
                const rows = [...list.querySelectorAll('[role=option]')];
                const selected = rows.find((row) => row.getAttribute('aria-selected') === 'true');
                const style = getComputedStyle(list);
                return {
                    scale: devicePixelRatio,
                    list: box(list),
                    selected: box(selected),
                    neighbour: box(rows[rows.indexOf(selected) - 1]),
                    ring: { width: parseFloat(style.outlineWidth), offset: parseFloat(style.outlineOffset) },
                };
            });
            const { scale } = layout;
            let image = decodePng(await window.screenshot());
            // The right end of a row, clear of its text.
            const rowEnd = (row) => ({ ...row, left: row.right - (row.right - row.left) / 4 });
            assert.notEqual(commonColour(image, rowEnd(layout.selected), scale),
                commonColour(image, rowEnd(layout.neighbour), scale), 'the selected row stands out from the row above it');

            const { width, offset } = layout.ring;
            assert.ok(width >= 1, `the focused list has a ring ${width} px wide`);
            const ring = commonColour(image, leftBand(layout.list, -offset - width, width), scale);
            assert.notEqual(ring, commonColour(image, leftBand(layout.list, -offset - width - 3, 2), scale),
                'the ring stands out from outside it');
            assert.notEqual(ring, commonColour(image, leftBand(layout.list, 0, 1), scale),
                'the ring stands out from the list\'s border');

            // Each control brought into view in turn, the focus left where it is.
            const controls = [window.input, window.result, window.outputList, window.clear, window.convert, window.exit];
            for (const control of controls) {
                await control.ask('reveal');
                const box = await control.box();
                const edge = { left: box.x, top: box.y, height: box.height };
                image = decodePng(await window.screenshot());
                assert.notEqual(commonColour(image, leftBand(edge, 0, 1), scale),
                    commonColour(image, leftBand(edge, -3, 2), scale), `${control.query.name}'s border shows`);
            }
        }, { needs: ['forcedColors'] });
}
