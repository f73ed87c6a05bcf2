// Ploxen's page in one engine's tab, its controls found as a screen reader finds them, by
// role and name, and worked with real keys, clicks and taps through the engine's driver.
import assert from 'node:assert/strict';
import { findAll, inspect, untilStarted, watchErrors } from './in_page.mjs';

const kWaitMilliseconds = 5000;

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Polls until check() gives something truthy, or fails saying what was waited for.
export async function until(check, what, timeout = kWaitMilliseconds) {
    const end = Date.now() + timeout;
    for (;;) {
        const seen = await check();
        if (seen) return seen;
        if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
        await sleep(25);
    }
}

// Waits until read() gives the expected value, as the clipboard's promises settle, or
// fails with what it last gave.
export async function eventuallyEqual(read, expected, what, timeout = kWaitMilliseconds) {
    const end = Date.now() + timeout;
    let seen;
    do {
        seen = await read();
        if (seen === expected) return;
        await sleep(25);
    } while (Date.now() < end);
    assert.equal(seen, expected, what);
}

function describe(query) {
    const own = `${query.role}${query.name === undefined ? '' : ` "${query.name}"`}`;
    return query.within ? `${describe(query.within)} › ${own}` : own;
}

// One control, looked up afresh each time it is used, as the page may have changed.
export class Control {
    constructor(tab, query) {
        this.tab = tab;
        this.query = query;
    }

    get(role, name, options = {}) {
        return new Control(this.tab, { role, name, exact: true, ...options, within: this.query });
    }

    ask(what, argument) {
        const source = `(${inspect})((${findAll})(${JSON.stringify(this.query)})[0] ?? null, `
            + `${JSON.stringify(what)}, ${JSON.stringify(argument ?? null)})`;
        return this.tab.run(source);
    }

    // The element, once it is there and shown.
    async handle() {
        await until(() => this.ask('visible'), `${describe(this.query)} to show`);
        return this.tab.element(this.query);
    }

    async click() { await this.tab.click(await this.handle()); }
    async tap() {
        await this.ask('reveal');
        await this.tab.tap(await this.handle());
    }
    async focus() {
        await this.handle();
        await this.ask('focus');
    }
    async press(chord) {
        await this.focus();
        await this.tab.press(chord);
    }
    async type(text) {
        await this.focus();
        await this.tab.type(text);
    }
    // Sets the text as a script would: for putting a value in place, not for typing.
    async fill(text) {
        await this.handle();
        await this.ask('fill', text);
    }

    value() { return this.ask('value'); }
    text() { return this.ask('text'); }
    innerText() { return this.ask('innerText'); }
    attribute(name) { return this.ask('attribute', name); }
    selection() { return this.ask('selection'); }
    box() { return this.ask('box'); }
    style(property) { return this.ask('style', property); }
    isFocused() { return this.ask('focused'); }
    isVisible() { return this.ask('visible'); }
    async isHidden() { return !(await this.ask('visible')); }
    inView() { return this.ask('inView'); }
    scrollTop() { return this.ask('scrollTop'); }

    async waitFor({ state = 'visible' } = {}) {
        const shown = state === 'visible';
        await until(async () => (await this.ask('visible')) === shown, `${describe(this.query)} to be ${state}`);
    }

    // The texts of every element of that role inside this one.
    texts(role, options = {}) {
        const inner = { role, ...options, within: this.query };
        return this.tab.run(`(${findAll})(${JSON.stringify(inner)}).map((element) => element.textContent)`);
    }

    innerTexts(role) {
        const inner = { role, within: this.query };
        return this.tab.run(`(${findAll})(${JSON.stringify(inner)}).map((element) => element.innerText.trim())`);
    }
}

// Ploxen in a tab: its controls, and the keyboard, pointer and screen of the tab.
export class PloxenWindow {
    constructor(tab, engine) {
        this.tab = tab;
        this.engine = engine;
        const control = (role, name, options = {}) => new Control(tab, { role, name, exact: true, ...options });
        this.control = control;
        this.input = control('textbox', 'Input value');
        this.inputList = control('listbox', 'Input unit');
        this.outputList = control('listbox', 'Output unit');
        this.result = control('status', 'Result');
        this.clear = control('button', 'Clear');
        this.convert = control('button', 'Convert');
        this.exit = control('button', 'Exit');
        this.message = control('alertdialog', 'Ploxen');
        this.about = control('dialog', 'About Ploxen');
        this.ended = control('region', 'Ploxen has ended.');
        this.startAgain = control('button', 'Start again');
        this.menuBar = control('menubar');
    }

    menuItem(name) { return this.control('menuitem', name); }
    menu(name) { return this.control('menu', name); }

    // Opens the address and waits until the module has started.
    async goto(url) {
        await this.tab.goto(url);
        await this.untilStarted();
    }

    async reload() {
        await this.tab.reload();
        await this.untilStarted();
    }

    async untilStarted() {
        // A page still being left or loaded may answer with an error: not started yet.
        await until(() => this.tab.run(`(${untilStarted})()`).catch(() => false), 'Ploxen to start', 15000);
        // A browser window may take the focus a moment after its page has loaded; a frame
        // has it only once it is used.
        await until(() => this.tab.run('window.top !== window || document.hasFocus()'), 'the page to have the focus');
        await this.tab.run(`(${watchErrors})().length`);
    }

    // A function of the page's, given as source text, with its arguments.
    evaluate(fn, ...args) {
        return this.tab.run(`(${fn})(${args.map((argument) => JSON.stringify(argument)).join(', ')})`);
    }

    press(chord) { return this.tab.press(chord); }
    type(text) { return this.tab.type(text); }
    clickAt(x, y) { return this.tab.clickAt(x, y); }
    tapAt(x, y) { return this.tab.tapAt(x, y); }
    // A finger drawn from one point { x, y } of the viewport to another (needs touchScroll).
    swipe(from, to) { return this.tab.swipe(from, to); }
    screenshot() { return this.tab.screenshot(); }
    enterFrame(selector) { return this.tab.enterFrame(selector); }
    // The tab an action of the page opens, as a window of its own; a scenario's windows
    // are closed for it.
    async openedWindow(action) {
        const tab = await this.tab.openedTab(action);
        const window = new PloxenWindow(tab, this.engine);
        this.opened = [...(this.opened ?? []), window];
        return window;
    }

    url() { return this.tab.url(); }
    isClosed() { return this.tab.isClosed(); }

    // The page's uncaught errors and rejected promises since it started.
    async errors() {
        const watched = await this.tab.run(`(${watchErrors})()`);
        return [...(this.tab.errors ?? []), ...watched];
    }

    // The message box's text, exactly as its description element holds it.
    messageText() {
        return this.evaluate(() => {
            const box = document.querySelector('[role=alertdialog]');
            return document.getElementById(box.getAttribute('aria-describedby')).textContent;
        });
    }

    // The clipboard as a test sees it: by the tab's own way where its engine has one, or
    // else through the page.
    clipboard() {
        return this.tab.readClipboard?.() ?? this.evaluate(() => navigator.clipboard.readText());
    }

    setClipboard(text) {
        return this.tab.writeClipboard?.(text) ?? this.evaluate((value) => navigator.clipboard.writeText(value), text);
    }

    async close() {
        for (const opened of this.opened ?? []) await opened.close().catch(() => {});
        await this.tab.close();
    }
}

export function option(list, unit) {
    return list.get('option', unit);
}

export function selectedRows(list) {
    return list.texts('option', { selected: true });
}

// Types a value, picks both units with the pointer and converts with the button.
export async function convert(window, value, from, to) {
    await window.input.fill('');
    await window.input.type(value);
    await option(window.inputList, from).click();
    await option(window.outputList, to).click();
    await window.convert.click();
}
