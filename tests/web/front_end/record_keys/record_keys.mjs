// Records the key events Chromium, Firefox and WebKitGTK really send for the keys the
// page's front end reads: real X key presses (xdotool, by key code, so that each layout
// types its own character) under the US, German and Russian layouts, and the keys the
// drivers of the browser tests synthesize. Writes the table the front end's test reads,
// one row per event, with what the front end must read from it:
//   xvfb-run -a -s '-noreset -screen 0 1024x768x24' \
//       node tests/web/front_end/record_keys/record_keys.mjs > tests/web/front_end/recorded_keys.tsv
// It changes the X display's layout (setxkbmap), so run it on a display of its own; an X
// server that resets once its last client has gone (Xvfb without -noreset) forgets the
// layout before the browser starts, which the script checks.
import { execFileSync } from 'node:child_process';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import webdriver from 'selenium-webdriver';
import { DriverService } from 'selenium-webdriver/remote/index.js';
import { serveSite } from '../../../../scripts/web/site_server.mjs';

const { Builder, Capabilities, Key } = webdriver;

const kLayouts = ['us', 'de', 'ru'];

// Each press: its label; the X key codes xdotool holds down together (it takes a number
// of two digits or more for a key code, so Esc's code of one digit goes by its name); the
// keys as a driver names them; and what the front end must read from the press, the same
// under every layout unless a layout is named ("type X": the box then holds X; "refuse":
// it stays as it was).
const kPresses = [
    { label: 'Tab', x: '23', driver: ['Tab'], reads: 'Tab' },
    { label: 'Shift+Tab', x: '50+23', driver: ['Shift', 'Tab'], reads: 'Shift+Tab' },
    { label: 'Enter', x: '36', driver: ['Enter'], reads: 'Enter' },
    { label: 'numpad Enter', x: '104', driver: ['NumpadEnter'], reads: 'Enter' },
    { label: 'Esc', x: 'Escape', driver: ['Escape'], reads: 'Escape' },
    { label: 'Up', x: '111', driver: ['ArrowUp'], reads: 'ArrowUp' },
    { label: 'Down', x: '116', driver: ['ArrowDown'], reads: 'ArrowDown' },
    { label: 'Left', x: '113', driver: ['ArrowLeft'], reads: 'ArrowLeft' },
    { label: 'Right', x: '114', driver: ['ArrowRight'], reads: 'ArrowRight' },
    { label: 'Shift+Down', x: '50+116', driver: ['Shift', 'ArrowDown'], reads: 'ArrowDown' },
    { label: 'Home', x: '110', driver: ['Home'], reads: 'Home' },
    { label: 'End', x: '115', driver: ['End'], reads: 'End' },
    { label: 'PageUp', x: '112', driver: ['PageUp'], reads: 'PageUp' },
    { label: 'PageDown', x: '117', driver: ['PageDown'], reads: 'PageDown' },
    { label: 'Backspace', x: '22', driver: ['Backspace'], reads: 'Backspace' },
    { label: 'Delete', x: '119', driver: ['Delete'], reads: 'Delete' },
    { label: 'Ctrl+Backspace', x: '37+22', driver: ['Control', 'Backspace'], reads: 'Ctrl+Backspace' },
    { label: 'Alt+P', x: '64+33', driver: ['Alt', 'p'], reads: 'Alt+P' },
    { label: 'Alt+E', x: '64+26', driver: ['Alt', 'e'], reads: 'Alt+E' },
    { label: 'Alt+L', x: '64+46', driver: ['Alt', 'l'], reads: 'Alt+L' },
    { label: 'Alt+C', x: '64+54', driver: ['Alt', 'c'], reads: 'Alt+C' },
    { label: 'Alt+X', x: '64+53', driver: ['Alt', 'x'], reads: 'Alt+X' },
    { label: 'Ctrl+C', x: '37+54', driver: ['Control', 'c'], reads: 'Ctrl+C' },
    { label: 'Ctrl+V', x: '37+55', driver: ['Control', 'v'], reads: 'Ctrl+V' },
    { label: 'Ctrl+A', x: '37+38', driver: ['Control', 'a'], reads: 'Ctrl+A' },
    { label: 'Ctrl+X', x: '37+53', driver: ['Control', 'x'], reads: 'Ctrl+X' },
    // The German layout swaps the keys of Z and Y.
    { label: 'Ctrl+key Z', x: '37+52', driver: ['Control', 'z'], reads: { us: 'Ctrl+Z', de: 'Ctrl+Y', ru: 'Ctrl+Z' } },
    { label: 'Ctrl+key Y', x: '37+29', driver: ['Control', 'y'], reads: { us: 'Ctrl+Y', de: 'Ctrl+Z', ru: 'Ctrl+Y' } },
    { label: 'key A', x: '38', driver: ['a'], reads: 'refuse' },
    { label: 'key E', x: '26', driver: ['e'], reads: { us: 'type e', de: 'type e', ru: 'refuse' } },
    { label: 'Shift+key E', x: '50+26', driver: ['Shift', 'E'], reads: { us: 'type E', de: 'type E', ru: 'refuse' } },
    { label: 'key Z', x: '52', driver: ['z'], reads: 'refuse' },
    { label: 'key 1', x: '10', driver: ['1'], reads: 'type 1' },
    { label: 'Shift+key 1', x: '50+10', driver: ['Shift', '!'], reads: 'refuse' },
    { label: 'key .', x: '60', driver: ['.'], reads: { us: 'type .', de: 'type .', ru: 'refuse' } },
    { label: 'key -', x: '20', driver: ['-'], reads: { us: 'type -', de: 'refuse', ru: 'type -' } },
    { label: 'space', x: '65', driver: [' '], reads: 'refuse' },
    // Right Alt: AltGr where the layout has one, Alt where it has not.
    { label: 'AltGr+key Q', x: '108+24', reads: { us: 'Alt+Q', de: 'refuse', ru: 'Alt+Q' } },
    { label: 'AltGr+key E', x: '108+26', reads: { us: 'Alt+E', de: 'refuse', ru: 'Alt+E' } },
    { label: 'AltGr+key 7', x: '108+16', reads: { us: 'Alt+7', de: 'refuse', ru: 'Alt+7' } },
];

const kModifierKeys = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta'];

// What the front end must read from each event of a press: nothing from a modifier's own
// key; from a typing key's keydown nothing but typing, the text coming after it; the
// press's reading from anything else.
function readingsOf(press, layout, events) {
    const reads = typeof press.reads === 'string' ? press.reads : press.reads[layout];
    const typing = reads.startsWith('type ') || reads === 'refuse';
    return events.map((event) => {
        if (event.type !== 'keydown') return reads;
        if (kModifierKeys.includes(event.key) || /^(Shift|Control|Alt|Meta)(Left|Right)$/.test(event.code)) {
            return '-';
        }
        return typing ? 'typing' : reads;
    });
}

const kFields = ['type', 'key', 'code', 'keyCode', 'shift', 'ctrl', 'alt', 'meta', 'altGraph', 'inputType', 'data'];

function row(engine, layout, sent, press, event, reads) {
    const cells = [engine, layout, sent, press, ...kFields.map((field) => {
        const value = event[field];
        return typeof value === 'boolean' ? (value ? '1' : '0') : String(value);
    }), reads];
    for (const cell of cells) {
        if (/[\t\n]/.test(cell)) throw new Error(`a field holds a tab or line break: ${JSON.stringify(cell)}`);
    }
    return cells.join('\t');
}

const kChromiumFlags = ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--ozone-platform=x11', '--window-position=0,0',
    '--window-size=800,600'];

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A browser showing the recording page: run(script) evaluates an expression there,
// synthesize(keys) presses keys through the browser's driver.
async function openChromium(url) {
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: false, args: kChromiumFlags });
    const [page] = await browser.pages();
    await page.goto(url);
    return {
        run: (script) => page.evaluate(script),
        synthesize: (keys) => puppeteerPress(page, keys),
        page,
        close: () => browser.close(),
    };
}

async function openFirefox(url) {
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false });
    const [page] = await browser.pages();
    await page.goto(url);
    return {
        run: (script) => page.evaluate(script),
        synthesize: (keys) => puppeteerPress(page, keys),
        close: () => browser.close(),
    };
}

async function openWebKit(url) {
    const port = 4444 + Math.floor(Math.random() * 1000);
    const service = new DriverService.Builder('/usr/bin/WebKitWebDriver')
        .setPort(port).addArguments(`--port=${port}`).setLoopback(true).build();
    const address = await service.start();
    const capabilities = new Capabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
    });
    const driver = await new Builder().usingServer(address).withCapabilities(capabilities).build();
    await driver.get(url);
    return {
        run: (script) => driver.executeScript(`return ${script}`),
        synthesize: (keys) => seleniumPress(driver, keys),
        close: async () => { await driver.quit(); await service.kill(); },
    };
}

async function puppeteerPress(page, keys) {
    const held = keys.slice(0, -1);
    for (const key of held) await page.keyboard.down(key);
    await page.keyboard.press(keys.at(-1));
    for (const key of held.reverse()) await page.keyboard.up(key);
}

const kSeleniumKeys = {
    Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Tab: Key.TAB, Enter: Key.RETURN,
    NumpadEnter: Key.ENTER, Escape: Key.ESCAPE, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Home: Key.HOME, End: Key.END,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
};

async function seleniumPress(driver, keys) {
    const named = keys.map((key) => kSeleniumKeys[key] ?? key);
    let actions = driver.actions();
    for (const key of named.slice(0, -1)) actions = actions.keyDown(key);
    actions = actions.keyDown(named.at(-1)).keyUp(named.at(-1));
    for (const key of named.slice(0, -1).reverse()) actions = actions.keyUp(key);
    await actions.perform();
}

const kEngines = { chromium: openChromium, firefox: openFirefox, webkit: openWebKit };

const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();

// The focus of the X display on the page's window (there is no window manager to give it),
// with the pointer over it.
function focusWindow() {
    const windows = xdotool('search', '--onlyvisible', '--name', 'record keys').split('\n').filter(Boolean);
    if (windows.length === 0) throw new Error('no window shows the recording page');
    const window = windows.at(-1);
    xdotool('windowfocus', '--sync', window);
    xdotool('mousemove', '--window', window, '200', '200');
}

const kReset = `(() => { const box = document.getElementById('box'); box.value = ''; box.focus();
    window.recorded.length = 0; return document.activeElement.id; })()`;

// The events of one press; a press that brought no keydown stops the recording.
async function record(browser, pressKeys, expectKeydown = true) {
    const focused = await browser.run(kReset);
    if (focused !== 'box') throw new Error('the recording box has no focus');
    await pressKeys();
    await sleep(300);
    const events = await browser.run('window.recorded');
    if (expectKeydown && !events.some((event) => event.type === 'keydown')) {
        throw new Error(`a press brought no keydown: ${pressKeys}`);
    }
    return events;
}

// A new window takes keys only a while after it has appeared: Tab, until one arrives.
async function untilTakingKeys(browser) {
    for (let attempt = 0; attempt < 20; ++attempt) {
        await browser.run(kReset);
        focusWindow();
        xdotool('key', '23');
        await sleep(500);
        if ((await browser.run('window.recorded')).length > 0) return;
    }
    throw new Error('the window takes no keys');
}

function setLayout(layout) {
    execFileSync('setxkbmap', [layout]);
    const query = execFileSync('setxkbmap', ['-query'], { encoding: 'utf8' });
    if (!new RegExp(`^layout:\\s+${layout}$`, 'm').test(query)) {
        throw new Error(`the display kept another layout than ${layout} (an X server without -noreset?)`);
    }
}

const kSiteFolder = dirname(fileURLToPath(import.meta.url));
const site = await serveSite(kSiteFolder);
const url = `${site.url}record_keys.html`;
const rows = [['engine', 'layout', 'sent', 'press', ...kFields, 'reads'].join('\t')];
const only = process.argv.slice(2);
try {
    for (const [engine, open] of Object.entries(kEngines)) {
        if (only.length > 0 && !only.includes(engine)) continue;
        for (const layout of kLayouts) {
            setLayout(layout);
            const browser = await open(url);
            await untilTakingKeys(browser);
            for (const press of kPresses) {
                const events = await record(browser, async () => {
                    focusWindow();
                    xdotool('key', '--delay', '40', press.x);
                });
                const readings = readingsOf(press, layout, events);
                events.forEach((event, at) => rows.push(row(engine, layout, 'xdotool', press.label, event, readings[at])));
            }
            if (layout === 'us') {
                const driver = engine === 'webkit' ? 'selenium' : 'puppeteer';
                for (const press of kPresses.filter((each) => each.driver)) {
                    let events;
                    try {
                        events = await record(browser, () => browser.synthesize(press.driver));
                    } catch (error) {
                        console.error(`${engine}: ${driver} cannot press ${press.label}: ${error.message}`);
                        continue;
                    }
                    const readings = readingsOf(press, layout, events);
                    events.forEach((event, at) => rows.push(row(engine, layout, driver, press.label, event, readings[at])));
                }
            }
            if (layout === 'us' && browser.page) {
                // A phone keyboard as Chromium's input method emulation sends it: a
                // composition, then its commit; and text inserted with no key at all.
                const session = await browser.page.createCDPSession();
                const composed = await record(browser, async () => {
                    await session.send('Input.imeSetComposition', { text: '1', selectionStart: 1, selectionEnd: 1 });
                    await session.send('Input.imeSetComposition', { text: '1x', selectionStart: 2, selectionEnd: 2 });
                    await session.send('Input.insertText', { text: '1x2' });
                }, false);
                composed.forEach((event) => rows.push(row(engine, layout, 'cdp-ime', 'composed 1x2', event, 'type 12')));
                const inserted = await record(browser, () => browser.page.keyboard.sendCharacter('1x2'), false);
                inserted.forEach((event) => rows.push(row(engine, layout, 'cdp-insert', 'inserted 1x2', event, 'type 12')));
            }
            await browser.close();
        }
    }
} finally {
    execFileSync('setxkbmap', ['us']);
    await site.close();
}
process.stdout.write(`${rows.join('\n')}\n`);
