// Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi, both Debian's
// own builds driven by npm's puppeteer-core. What the two drivers cannot do alike is
// named here, each where it is worked round.
import { env } from 'node:process';
import puppeteer from 'puppeteer-core';
import { findAll } from './in_page.mjs';
import { splitChord } from './keys.mjs';

// Kept from reaching out for updates, sync and components: the network here is closed.
const kChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];

class PuppeteerTab {
    constructor(engine, page, context, options) {
        this.engine = engine;
        this.page = page;
        this.context = context;
        this.options = options;
        this.document = page;
        this.errors = [];
        page.on('pageerror', (error) => this.errors.push(String(error.message ?? error)));
    }

    async goto(url) {
        this.document = this.page;
        await this.page.goto(url);
    }

    async reload() {
        this.document = this.page;
        await this.page.reload();
    }

    // Evaluated as text, which the page's Content Security Policy does not govern.
    run(source) {
        return this.document.evaluate(source);
    }

    element(query) {
        return this.document.evaluateHandle(`(${findAll})(${JSON.stringify(query)})[0] ?? null`);
    }

    async click(handle) {
        await handle.click();
    }

    async tap(handle) {
        await handle.tap();
    }

    async clickAt(x, y) {
        await this.page.mouse.click(x, y);
    }

    async tapAt(x, y) {
        await this.page.touchscreen.tap(x, y);
    }

    // A finger laid at one point and drawn in steps to another, then lifted; the fling
    // it starts is let run out.
    async swipe(from, to) {
        const kSteps = 10;
        await this.page.touchscreen.touchStart(from.x, from.y);
        for (let step = 1; step <= kSteps; ++step) {
            await this.page.touchscreen.touchMove(from.x + (to.x - from.x) * step / kSteps,
                from.y + (to.y - from.y) * step / kSteps);
        }
        await this.page.touchscreen.touchEnd();
        await new Promise((resolve) => setTimeout(resolve, 800));
    }

    async press(chord) {
        const { modifiers, key } = splitChord(chord);
        for (const modifier of modifiers) await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        for (const modifier of [...modifiers].reverse()) await this.page.keyboard.up(modifier);
    }

    async type(text) {
        await this.page.keyboard.type(text);
    }

    // Chromium lets the clipboard be used only by the page in front.
    async readClipboard() {
        await this.page.bringToFront();
        return this.document.evaluate('navigator.clipboard.readText()');
    }

    async writeClipboard(text) {
        await this.page.bringToFront();
        await this.document.evaluate(`navigator.clipboard.writeText(${JSON.stringify(text)})`);
    }

    // A phone's keyboard, as Chromium's protocol sends one: keys it reports as
    // "Unidentified" (key code 229), then the text it composes or commits.
    async keyboardProtocol() {
        this.protocol ??= await this.page.createCDPSession();
        return this.protocol;
    }

    async unidentifiedKey(type) {
        const session = await this.keyboardProtocol();
        await session.send('Input.dispatchKeyEvent', {
            type: type === 'down' ? 'rawKeyDown' : 'keyUp', key: 'Unidentified', code: '',
            windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229,
        });
    }

    async compose(text) {
        const session = await this.keyboardProtocol();
        await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    }

    async commitText(text) {
        const session = await this.keyboardProtocol();
        await session.send('Input.insertText', { text });
    }

    // Text dragged from elsewhere and dropped at that point.
    async dropText(x, y, text) {
        const session = await this.keyboardProtocol();
        const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) {
            await session.send('Input.dispatchDragEvent', { type, x, y, data });
        }
    }

    screenshot() {
        return this.page.screenshot({ type: 'png', captureBeyondViewport: false });
    }

    async enterFrame(selector) {
        const frame = await (await this.page.$(selector)).contentFrame();
        this.document = frame;
    }

    // The tab the action opens, once it has loaded.
    async openedTab(action) {
        const context = this.page.browserContext();
        const before = await context.pages();
        await action();
        const end = Date.now() + 10000;
        let page;
        while (!page) {
            page = (await context.pages()).find((candidate) => !before.includes(candidate));
            if (!page && Date.now() > end) throw new Error('no tab opened');
            if (!page) await new Promise((resolve) => setTimeout(resolve, 50));
        }
        await page.waitForFunction(() => document.readyState === 'complete');
        return new PuppeteerTab(this.engine, page, null, this.options);
    }

    async url() {
        return this.page.url();
    }

    async isClosed() {
        return this.page.isClosed();
    }

    // A tab of the scenario's own closes its whole context; one the page opened, itself.
    async close() {
        if (this.context) await this.context.close();
        else if (!this.page.isClosed()) await this.page.close();
    }
}

class PuppeteerEngine {
    constructor(name, browser, config) {
        this.name = name;
        this.browser = browser;
        this.config = config;
    }

    async version() {
        return this.browser.version();
    }

    async newTab(options) {
        const context = await this.browser.createBrowserContext();
        const page = await context.newPage();
        const screen = options.screen;
        await page.setViewport({
            width: screen.width, height: screen.height, deviceScaleFactor: options.scale ?? 1,
            isMobile: Boolean(options.touch), hasTouch: Boolean(options.touch),
        });
        if (this.name === 'chromium') {
            // Chromium emulates the schemes per page; Firefox takes them from the profile.
            // puppeteer's own emulation knows no forced-colors: the protocol's does.
            const session = await page.createCDPSession();
            await session.send('Emulation.setEmulatedMedia', {
                features: [
                    { name: 'prefers-color-scheme', value: options.scheme ?? 'light' },
                    { name: 'forced-colors', value: options.forcedColors ? 'active' : 'none' },
                ],
            });
        }
        const tab = new PuppeteerTab(this, page, context, options);
        if (options.clipboard && this.name === 'chromium') {
            await context.overridePermissions(options.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        }
        return tab;
    }

    async close() {
        await this.browser.close();
    }

    kill() {
        this.browser.process()?.kill('SIGKILL');
    }

    // What keeps Chromium from offering to install the page as an app (the protocol's
    // installability errors), once its service worker controls it: asked in a tab of the
    // browser's own profile, as Chromium offers no installing in a private context.
    async installabilityErrors(url) {
        const page = await this.browser.newPage();
        try {
            await page.goto(url);
            await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            const session = await page.createCDPSession();
            return (await session.send('Page.getInstallabilityErrors')).installabilityErrors;
        } finally {
            await page.close();
        }
    }
}

// The settings a Firefox profile needs for what Chromium emulates per page: a touch screen
// with a coarse pointer, the dark scheme, a forced-colours (high contrast) theme; and the
// testing preference that lets automation read the clipboard without Firefox's own
// Paste button, which no driver can press.
function firefoxPreferences(config) {
    const preferences = {
        'dom.events.testing.asyncClipboard': true,
        'layout.css.prefers-color-scheme.content-override': config.scheme === 'dark' ? 0 : 1,
        'network.proxy.type': 1,
        'network.proxy.http': '127.0.0.1',
        'network.proxy.http_port': config.proxyPort,
        'browser.shell.checkDefaultBrowser': false,
        // The home page is had over plain http from the tests' proxy, never upgraded.
        'dom.security.https_first': false,
        'dom.security.https_first_pbm': false,
    };
    if (config.touch) {
        Object.assign(preferences, {
            'dom.w3c_touch_events.enabled': 1, 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
        });
    }
    if (config.forcedColors) preferences['browser.display.document_color_use'] = 2;
    return preferences;
}

export async function launchChromium(config) {
    const browser = await puppeteer.launch({
        executablePath: env.PLOXEN_CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: [...kChromiumFlags, `--proxy-server=http://127.0.0.1:${config.proxyPort}`, ...(config.flags ?? [])],
        protocolTimeout: 30000,
    });
    return new PuppeteerEngine('chromium', browser, config);
}

export async function launchFirefox(config) {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: env.PLOXEN_FIREFOX ?? '/usr/bin/firefox-esr',
        headless: true,
        extraPrefsFirefox: firefoxPreferences(config),
        protocolTimeout: 30000,
    });
    return new PuppeteerEngine('firefox', browser, config);
}
