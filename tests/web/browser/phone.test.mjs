// On phones and tablets: the touch layout, measured from the page as a finger meets it, on
// the screens people hold, and the whole window worked by touch. WebKitGTK has no touch
// screen: there the layout follows the screen's width alone, its taps are clicks, and the
// screens it cannot make narrow enough to need the layout are left out.
import assert from 'node:assert/strict';
import { option, selectedRows, until } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

// What a finger needs: WCAG 2.2's and Apple's 44 CSS pixels a side, 8 between targets
// (Android's spacing), and text that a phone neither zooms into nor makes hard to read.
const kTarget = 44;
const kGap = 8;
const kText = 16;

// Portrait phones from the smallest in use, a landscape phone, and a tablet, all touch
// screens at three device pixels to the CSS pixel. Landscape and the tablet are wider
// than the desktop window, so only a coarse pointer gives them the touch layout.
const kScreens = [
    { width: 320, height: 568 },
    { width: 360, height: 640 },
    { width: 390, height: 844 },
    { width: 640, height: 360, needs: ['touch'] },
    { width: 768, height: 1024, needs: ['touch'] },
];
const onTouchScreen = ({ width, height }) => ({ screen: { width, height }, touch: true, scale: 3 });
const kPhone = onTouchScreen(kScreens[1]);

// What a finger finds in the view in front of it, runs in the page: the modal dialog
// when one is open, else an open menu with the menu bar, else the window or what stands
// in its place. Each target, with the part of it in sight (a list's row as far as the list
// shows it; rows it hides are left out), in page coordinates; each text's size; how many
// whole rows each list shows; the page's size and scroll size; the dialog's box.
function touchView() {
    const shown = (element) => (element.checkVisibility
        ? element.checkVisibility({ visibilityProperty: true })
        : element.getClientRects().length > 0);
    const dialog = [...document.querySelectorAll('dialog')].find((candidate) => candidate.open);
    const menu = [...document.querySelectorAll('[role=menu]')].find(shown);
    const roots = dialog ? [dialog]
        : menu ? [menu, document.querySelector('[role=menubar]')]
            : [...document.querySelectorAll('main, section')].filter(shown);
    const inView = (element) => roots.some((root) => root.contains(element)) && shown(element);
    const onPage = (box) => ({
        left: box.left + scrollX, top: box.top + scrollY, right: box.right + scrollX, bottom: box.bottom + scrollY,
    });
    const targets = [];
    for (const element of document.querySelectorAll('[role=menuitem], [role=option], button, input, a[href]')) {
        if (!inView(element)) continue;
        const box = element.getBoundingClientRect();
        const list = element.closest('[role=listbox]');
        let seen = box;
        if (list) {
            const outer = list.getBoundingClientRect();
            const left = outer.left + list.clientLeft;
            const top = outer.top + list.clientTop;
            seen = {
                left: Math.max(box.left, left), right: Math.min(box.right, left + list.clientWidth),
                top: Math.max(box.top, top), bottom: Math.min(box.bottom, top + list.clientHeight),
            };
            if (seen.bottom <= seen.top) continue;
        }
        targets.push({
            name: element.getAttribute('aria-label') ?? element.textContent.trim(),
            list: list?.getAttribute('aria-label'),
            width: box.width,
            height: box.height,
            whole: seen.top === box.top && seen.bottom === box.bottom,
            seen: onPage(seen),
        });
    }
    const texts = [];
    for (const root of roots) {
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            if (node.textContent.trim() && shown(node.parentElement)) {
                texts.push({ text: node.textContent.trim(), size: parseFloat(getComputedStyle(node.parentElement).fontSize) });
            }
        }
        for (const field of root.querySelectorAll('input')) {
            if (shown(field)) texts.push({ text: 'the input box\'s text', size: parseFloat(getComputedStyle(field).fontSize) });
        }
    }
    const lists = [...document.querySelectorAll('[role=listbox]')].filter(inView).map((list) => list.getAttribute('aria-label'));
    const box = dialog?.getBoundingClientRect();
    return {
        targets,
        texts,
        wholeRows: Object.fromEntries(lists.map((list) => [list, targets.filter((t) => t.list === list && t.whole).length])),
        page: {
            width: document.documentElement.clientWidth, height: innerHeight,
            scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
        },
        dialog: box ? { left: box.left, top: box.top, right: box.right, bottom: box.bottom } : null,
    };
}

// The distance between two boxes' nearest edges; 0 where they touch or overlap.
function gapBetween(one, other) {
    const across = Math.max(0, other.left - one.right, one.left - other.right);
    const down = Math.max(0, other.top - one.bottom, one.top - other.bottom);
    return Math.hypot(across, down);
}

// Everything a finger and an eye would find wrong in the view, as sentences.
function faultsOf(view, what) {
    const faults = [];
    const kRounding = 0.01;
    if (view.targets.length === 0) faults.push(`${what}: no target at all`);
    for (const target of view.targets) {
        if (target.width < kTarget - kRounding || target.height < kTarget - kRounding) {
            faults.push(`${what}: "${target.name}" is ${target.width} × ${target.height}`);
        }
        const { seen } = target;
        if (seen.left < 0 || seen.top < 0 || seen.right > view.page.scrollWidth + kRounding
            || seen.bottom > view.page.scrollHeight + kRounding) {
            faults.push(`${what}: "${target.name}" lies beyond the page, at ${JSON.stringify(seen)}`);
        }
    }
    view.targets.forEach((one, index) => {
        for (const other of view.targets.slice(index + 1)) {
            const gap = gapBetween(one.seen, other.seen);
            if (gap < kGap - kRounding) faults.push(`${what}: "${one.name}" and "${other.name}" are ${gap} px apart`);
        }
    });
    for (const text of view.texts) {
        if (text.size < kText) faults.push(`${what}: "${text.text}" is ${text.size} px`);
    }
    if (view.page.scrollWidth > view.page.width) {
        faults.push(`${what}: the page is ${view.page.scrollWidth} px wide on a screen of ${view.page.width}`);
    }
    for (const [list, rows] of Object.entries(view.wholeRows)) {
        if (rows < 4) faults.push(`${what}: the ${list} list shows ${rows} whole rows`);
    }
    const { dialog } = view;
    if (dialog && (dialog.left < 0 || dialog.top < 0 || dialog.right > view.page.width || dialog.bottom > view.page.height)) {
        faults.push(`${what}: the dialog, at ${JSON.stringify(dialog)}, does not fit the screen`);
    }
    return faults;
}

for (const screen of kScreens) {
    const size = `${screen.width}×${screen.height}`;
    scenario(`on a ${size} touch screen, in every view: targets a finger's size and 8 px apart, `
        + 'text of 16 px, nothing to scroll across', async ({ open }) => {
        const window = await open(onTouchScreen(screen));
        const faults = [];
        const look = async (what) => faults.push(...faultsOf(await window.evaluate(touchView), what));

        await window.input.tap();
        await window.type('3');
        await option(window.inputList, 'Feet').tap();
        await option(window.outputList, 'Yards').tap();
        await window.convert.tap();
        assert.equal(await window.result.text(), '1');
        await look('the window');

        for (const name of ['Program', 'Edit']) {
            await window.menuItem(name).tap();
            await window.menu(name).waitFor();
            await look(`the ${name} menu`);
            await window.menuItem(name).tap();
            await window.menu(name).waitFor({ state: 'hidden' });
        }

        await window.clear.tap();
        await window.convert.tap();
        await window.message.waitFor();
        await look('a message');
        await window.message.get('button', 'OK').tap();
        await window.message.waitFor({ state: 'hidden' });

        await window.menuItem('Program').tap();
        await window.menuItem('About...').tap();
        await window.about.waitFor();
        await look('the About box');
        await window.about.get('button', 'OK').tap();
        await window.about.waitFor({ state: 'hidden' });

        // A tab with a history of its own, which the page may not close: Exit ends it.
        await window.evaluate(() => history.pushState(null, '', location.href));
        await window.exit.tap();
        await window.ended.waitFor();
        await look('the ended view');
        await window.startAgain.tap();
        await window.ended.waitFor({ state: 'hidden' });

        assert.deepEqual(faults, []);
        assert.deepEqual(await window.errors(), []);
    }, { needs: screen.needs });
}

scenario('by touch: converts, answers both menus, shows a message, opens the About box and its link, '
    + 'ends and starts again', async ({ open }) => {
    const window = await open(kPhone);
    await window.input.tap();
    assert.ok(await window.input.isFocused(), 'a tap puts the caret in the input box');
    await window.type('100');
    await option(window.inputList, '°Celsius').tap();
    await option(window.outputList, '°Fahrenheit').tap();
    await window.convert.tap();
    assert.equal(await window.result.text(), '212');

    // The Edit menu opens and closes by touch; Copy takes the result.
    await window.menuItem('Edit').tap();
    await window.menuItem('Copy').tap();
    await window.menu('Edit').waitFor({ state: 'hidden' });

    await window.clear.tap();
    assert.equal(await window.result.text(), '');
    await window.convert.tap();
    await window.message.waitFor();
    assert.equal(await window.messageText(), 'Enter an input value!');
    await window.message.get('button', 'OK').tap();
    await window.message.waitFor({ state: 'hidden' });

    await window.menuItem('Program').tap();
    await window.menuItem('About...').tap();
    await window.about.waitFor();
    const home = await window.openedWindow(() => window.about.get('link').tap());
    assert.equal(await home.url(), 'http://www.example.com/');
    await home.close();
    await window.about.get('button', 'OK').tap();
    await window.about.waitFor({ state: 'hidden' });

    await window.evaluate(() => history.pushState(null, '', location.href));
    await window.menuItem('Program').tap();
    await window.menuItem('Exit').tap();
    await window.ended.waitFor();
    await window.startAgain.tap();
    await window.ended.waitFor({ state: 'hidden' });
    assert.ok(await window.input.isFocused());
    assert.deepEqual(await window.errors(), []);
});

scenario('a finger off a row\'s centre picks that row or nothing, never its neighbour; '
    + 'the row picked, or moved to by a key, comes whole into view', async ({ open }) => {
    const window = await open(kPhone);
    const list = window.inputList;
    const meters = await option(list, 'Meters').box();
    const middle = { x: meters.x + meters.width / 2, y: meters.y + meters.height / 2 };
    // Most of the way to either edge of the row: still the row.
    for (const off of [-0.4, 0.4]) {
        await window.tapAt(middle.x, middle.y + off * meters.height);
        assert.deepEqual(await selectedRows(list), ['Meters'], `a tap ${off * meters.height} px off its centre`);
    }
    // Just past either edge lies the gap between rows: nothing new is picked.
    for (const off of [-0.5, 0.5]) {
        await window.tapAt(middle.x, middle.y + off * meters.height + Math.sign(off) * kGap / 2);
        assert.deepEqual(await selectedRows(list), ['Meters'], `a tap in the gap ${off > 0 ? 'below' : 'above'} the row`);
    }

    // The row the list shows only the top of is picked by a tap on that top, and scrolls
    // whole into view.
    const shown = await list.box();
    const peeking = await window.evaluate((name) => {
        const rows = [...document.querySelector(`[role=listbox][aria-label="${name}"]`).querySelectorAll('[role=option]')];
        const bottom = rows[0].parentElement.getBoundingClientRect().bottom;
        return rows.find((row) => row.getBoundingClientRect().bottom > bottom).textContent;
    }, 'Input unit');
    await window.tapAt(middle.x, shown.y + shown.height - 4);
    await until(async () => (await selectedRows(list))[0] === peeking, `${peeking} to be picked`);
    await until(() => option(list, peeking).inView(), `${peeking} to come into view`);

    await list.focus();
    await window.press('End');
    assert.deepEqual(await selectedRows(list), ['Millibars']);
    assert.ok(await option(list, 'Millibars').inView(), 'the last row comes into view');
});

scenario('a swipe scrolls a list alone, and past its end never the page', async ({ open }) => {
    const window = await open(kPhone);
    const box = await window.inputList.box();
    const from = { x: box.x + box.width / 2, y: box.y + box.height - kTarget };
    const to = { x: from.x, y: box.y + kTarget };
    const pageScroll = () => window.evaluate(() => scrollY);
    await window.swipe(from, to);
    assert.ok(await window.inputList.scrollTop() > 0, 'the list scrolls');
    assert.equal(await pageScroll(), 0, 'the page stays');
    for (let swipes = 0; swipes < 8; ++swipes) await window.swipe(from, to);
    const atEnd = await window.evaluate(() => {
        const list = document.querySelector('[role=listbox]');
        return list.scrollTop + list.clientHeight >= list.scrollHeight - 1;
    });
    assert.ok(atEnd, 'the list has reached its end');
    assert.equal(await pageScroll(), 0, 'a swipe past the list\'s end leaves the page where it was');
}, { needs: ['touchScroll'] });

// The keyboard a phone shows for the input box: the full one, as no keypad has both "-"
// and "e"; an Enter key that says Go, as Enter converts; nothing capitalised, corrected
// or spelt in a number.
const kKeyboardAttributes = [
    ['type', 'text'], ['inputmode', null], ['enterkeyhint', 'go'], ['autocapitalize', 'off'],
    ['autocorrect', 'off'], ['spellcheck', 'false'], ['autocomplete', 'off'],
];

scenario('the input box asks a phone for its full keyboard, with a Go key, nothing corrected', async ({ open }) => {
    const window = await open(kPhone);
    for (const [name, value] of kKeyboardAttributes) {
        assert.equal(await window.input.attribute(name), value, name);
    }
});
