// WebKitGTK: Debian's WebKitWebDriver driving its MiniBrowser on the X display the run
// gives it (an Xvfb), through npm's selenium-webdriver. Classic WebDriver only: no
// protocol to emulate a screen, a scheme or touch, so each is had another way, or not at
// all (see kWebKitLacks in engines.mjs).
import { execFile } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { rm } from 'node:fs/promises';
import { env, pid as ownPid } from 'node:process';
import { promisify } from 'node:util';
import webdriver from 'selenium-webdriver';
import remote from 'selenium-webdriver/remote/index.js';
import portprober from 'selenium-webdriver/net/portprober.js';
import { answerClipboardBars, configHomeWithBarStyle } from './clipboard_bar.mjs';
import { findAll } from './in_page.mjs';
import { splitChord } from './keys.mjs';
import { XClipboard } from './x_clipboard.mjs';

const { Builder, By, Capabilities, Key, Origin } = webdriver;
const run = promisify(execFile);

const kMiniBrowser = env.PLOXEN_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// MiniBrowser keeps its window at least this wide; a narrower screen is a frame of that
// size at the top left of the page (see screenFrameUrl).
const kNarrowestWindow = 480;
// MiniBrowser starts within three seconds, even on a busy machine.
const kSessionStartMilliseconds = 10000;
// Each start fails alone, a few times in a hundred on a busy machine: five in a row
// would be a browser that no longer starts at all.
const kSessionStartAttempts = 5;

const kKeys = {
    Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
    ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    Home: Key.HOME, End: Key.END, PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Space: Key.SPACE,
    Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Meta: Key.META,
};

function keyOf(name) {
    if (name.length === 1) return name;
    const key = kKeys[name];
    if (!key) throw new Error(`no WebDriver key for ${name}`);
    return key;
}

// The program a process runs, or null once it has ended.
function programOf(pid) {
    try {
        return readFileSync(`/proc/${pid}/cmdline`, 'latin1').split('\0')[0];
    } catch {
        return null;
    }
}

// The page that holds a narrow screen as a frame, which the server of the page under
// test serves at kScreenHostPath on the page's origin.
export const kScreenHostPath = '/test-screen.html';
export const kScreenHostPage = `<!DOCTYPE html><html lang="en"><title>Screen</title>
<style>html, body { margin: 0; overflow: hidden; } iframe { display: block; border: 0; }</style>
<iframe id="screen" title="Screen"></iframe>
<script>
const parameters = new URLSearchParams(location.search);
const frame = document.getElementById('screen');
frame.width = parameters.get('width');
frame.height = parameters.get('height');
frame.src = parameters.get('src');
</script>`;

// The page of the given address in a frame of the screen's size: how a screen narrower
// than MiniBrowser's window is had.
export function screenFrameUrl(hostUrl, screen, url) {
    const search = new URLSearchParams({ width: screen.width, height: screen.height, src: url });
    return `${hostUrl}?${search}`;
}

// One window of a WebDriver session. The session's commands go to one window at a time:
// a tab makes itself the current one before each of its own.
class WebKitTab {
    constructor(engine, driver, options, handle, shared = { current: null }) {
        this.engine = engine;
        this.driver = driver;
        this.options = options;
        this.handle = handle;
        this.shared = shared;
        this.shared.current = this;
        this.framed = options.screen.width < kNarrowestWindow;
        this.frameSelector = null;
    }

    async activate() {
        if (this.shared.current === this) return;
        await this.driver.switchTo().window(this.handle);
        this.shared.current = this;
        if (this.frameSelector) await this.switchToFrame(this.frameSelector);
    }

    async goto(url) {
        await this.activate();
        await this.driver.switchTo().defaultContent();
        this.frameSelector = null;
        if (this.framed) {
            await this.driver.get(screenFrameUrl(this.options.screenHost, this.options.screen, url));
            await this.enterFrame('#screen');
        } else {
            await this.driver.get(url);
        }
    }

    async reload() {
        await this.activate();
        await this.driver.switchTo().defaultContent();
        const selector = this.frameSelector;
        if (selector) {
            await this.driver.executeScript('document.querySelector(arguments[0]).contentWindow.location.reload()', selector);
            await this.driver.sleep(200);
            await this.enterFrame(selector);
        } else {
            await this.driver.navigate().refresh();
        }
    }

    // A promise's value is awaited by WebDriver itself.
    async run(source) {
        await this.activate();
        return this.driver.executeScript(`return ${source}`);
    }

    async element(query) {
        await this.activate();
        return this.driver.executeScript(`return (${findAll})(${JSON.stringify(query)})[0] ?? null`);
    }

    // A person's click: the pointer moved to the element's middle, pressed and released.
    async click(handle) {
        await this.activate();
        // WebKit scrolls late: to a focused box's caret once the page is next drawn, and on
        // a thread of its own. The element is scrolled into view after two frames have been
        // drawn, and the pointer goes two frames later, where the element then is.
        await this.driver.executeAsyncScript(`const [element, done] = arguments;
            const after = (frames, then) => (frames ? requestAnimationFrame(() => after(frames - 1, then)) : then());
            after(2, () => { element.scrollIntoView({ block: 'nearest', inline: 'nearest' }); after(2, done); });`, handle);
        await this.driver.actions({ async: true }).move({ origin: handle }).press().release().perform();
    }

    // WebKitGTK on a desktop has no touch screen, so a tap is the pointer's click.
    async tap(handle) {
        await this.click(handle);
    }

    async tapAt(x, y) {
        await this.clickAt(x, y);
    }

    async clickAt(x, y) {
        await this.activate();
        await this.driver.actions({ async: true })
            .move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press().release().perform();
    }

    async press(chord) {
        await this.activate();
        const { modifiers, key } = splitChord(chord);
        let actions = this.driver.actions({ async: true });
        for (const modifier of modifiers) actions = actions.keyDown(keyOf(modifier));
        actions = actions.keyDown(keyOf(key)).keyUp(keyOf(key));
        for (const modifier of [...modifiers].reverse()) actions = actions.keyUp(keyOf(modifier));
        await actions.perform();
    }

    async type(text) {
        await this.activate();
        let actions = this.driver.actions({ async: true });
        for (const character of text) actions = actions.keyDown(character).keyUp(character);
        await actions.perform();
    }

    async screenshot() {
        await this.activate();
        if (this.frameSelector) {
            await this.driver.switchTo().defaultContent();
            const frame = await this.driver.findElement(By.css(this.frameSelector));
            const png = await frame.takeScreenshot();
            await this.driver.switchTo().frame(frame);
            return Buffer.from(png, 'base64');
        }
        return Buffer.from(await this.driver.takeScreenshot(), 'base64');
    }

    async switchToFrame(selector) {
        const frame = await this.driver.wait(async () => {
            const found = await this.driver.findElements(By.css(selector));
            return found[0];
        }, 10000);
        await this.driver.switchTo().frame(frame);
    }

    async enterFrame(selector) {
        await this.activate();
        await this.switchToFrame(selector);
        this.frameSelector = selector;
    }

    // The tab the action opens, once it has loaded.
    async openedTab(action) {
        await this.activate();
        const before = await this.driver.getAllWindowHandles();
        await action();
        const handle = await this.driver.wait(async () => {
            const now = await this.driver.getAllWindowHandles();
            return now.find((candidate) => !before.includes(candidate));
        }, 10000);
        const tab = new WebKitTab(this.engine, this.driver, { ...this.options, screen: { width: kNarrowestWindow } },
            handle, this.shared);
        this.shared.current = null;
        await tab.activate();
        await this.driver.wait(() => this.driver.executeScript('return document.readyState === "complete"'), 10000);
        return tab;
    }

    async url() {
        await this.activate();
        return this.driver.getCurrentUrl();
    }

    // WebKit lets no script near the clipboard without a person's gesture: the tests' own
    // reads and writes go to the X clipboard, as another program's would.
    readClipboard() { return this.engine.clipboard.read(); }
    writeClipboard(text) { return this.engine.clipboard.write(text); }

    async isClosed() {
        return !(await this.driver.getAllWindowHandles()).includes(this.handle);
    }

    // The session ends with the window it was started for.
    async close() {
        if (this.shared.opener === undefined || this.shared.opener === this) {
            await this.driver.quit();
            return;
        }
        if (!(await this.isClosed())) {
            await this.activate();
            await this.driver.close();
        }
        this.shared.current = null;
    }
}

class WebKitEngine {
    constructor(service, config, configHome) {
        this.name = 'webkit';
        this.service = service;
        this.config = config;
        this.configHome = configHome;
        this.tabs = new Set();
        this.clipboard = new XClipboard();
        this.browserPids = new Set();
        this.restarts = [];
    }

    // As the sessions report it; WebKitWebDriver itself tells no version.
    async version() {
        return this.browserVersion ?? 'unknown until a session has started';
    }

    async newTab(options) {
        const capabilities = new Capabilities();
        capabilities.set('browserName', 'MiniBrowser');
        capabilities.set('webkitgtk:browserOptions', { binary: kMiniBrowser, args: ['--automation'] });
        capabilities.set('proxy', {
            proxyType: 'manual', httpProxy: `127.0.0.1:${this.config.proxyPort}`, noProxy: ['127.0.0.1', 'localhost'],
        });
        const before = await this.browserProcesses();
        const driver = await this.startSession(capabilities);
        this.browserVersion ??= (await driver.getCapabilities()).get('browserVersion');
        const [pid] = (await this.browserProcesses()).filter((candidate) => !before.includes(candidate));
        if (!pid) throw new Error('no MiniBrowser process was started for the session');
        this.browserPids.add(pid);
        const tab = new WebKitTab(this, driver, options, await driver.getWindowHandle());
        tab.shared.opener = tab;
        // The page of a window not allowed the clipboard is refused it, as a person would.
        // Clicking the bar takes the focus from the page: the next command gives it back.
        answerClipboardBars(driver, {
            pid, allow: Boolean(options.clipboard), afterAnswer: () => { tab.shared.current = null; },
        });
        this.tabs.add(tab);
        const close = tab.close.bind(tab);
        tab.close = async () => {
            this.tabs.delete(tab);
            await close();
        };
        await this.fitWindow(driver, options.screen);
        return tab;
    }

    // A new session, with its own MiniBrowser. Now and then MiniBrowser 2.50 dies of a
    // segmentation fault within a few milliseconds of starting, before the driver reaches
    // it (seen under strace, more often on a busy machine), and WebKitWebDriver waits for
    // it for ever: then that driver is stopped and another one asked, and the run says so
    // (restarts).
    async startSession(capabilities) {
        for (let attempt = 1; ; ++attempt) {
            const starting = new Builder().withCapabilities(capabilities).usingServer(this.service.address()).build();
            starting.catch(() => {});
            let timer;
            const stuck = new Promise((resolve) => { timer = setTimeout(() => resolve(null), kSessionStartMilliseconds); });
            const driver = await Promise.race([starting, stuck]).finally(() => clearTimeout(timer));
            if (driver) return driver;
            if (attempt === kSessionStartAttempts) {
                throw new Error(`WebKitWebDriver started no browser for ${kSessionStartAttempts} sessions in a row`);
            }
            this.restarts.push(`WebKitWebDriver started no browser for a session in ${kSessionStartMilliseconds / 1000} s `
                + '(MiniBrowser crashed as it started); the driver was restarted');
            await this.service.kill();
            this.port = undefined;
            this.service = await startDriver(this.config, this.configHome);
        }
    }

    // The MiniBrowser processes this engine's driver runs: its children.
    async browserProcesses() {
        this.port ??= `--port=${new URL(await this.service.address()).port}`;
        const { stdout } = await run('ps', ['-e', '-o', 'pid=,ppid=,args=']);
        const rows = stdout.split('\n').map((line) => line.trim().split(/\s+/));
        const driver = rows.find(([, parent, program, ...args]) => Number(parent) === ownPid
            && program === '/usr/bin/WebKitWebDriver' && args.includes(this.port));
        return rows.filter(([, parent, program]) => driver && parent === driver[0] && program === kMiniBrowser)
            .map(([pid]) => Number(pid));
    }

    // The window sized so that its page is the screen's size: MiniBrowser's own bars take
    // some of the window.
    async fitWindow(driver, screen) {
        const width = Math.max(screen.width, kNarrowestWindow);
        const height = screen.height;
        await driver.manage().window().setRect({ x: 0, y: 0, width, height });
        for (let attempt = 0; attempt < 3; ++attempt) {
            const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight]');
            if (innerWidth === width && innerHeight === height) return;
            const rect = await driver.manage().window().getRect();
            await driver.manage().window().setRect({
                x: 0, y: 0, width: rect.width + width - innerWidth, height: rect.height + height - innerHeight,
            });
        }
    }

    async close() {
        for (const tab of [...this.tabs]) await tab.close().catch(() => {});
        await this.service.kill();
        this.clipboard.close();
        await rm(this.configHome, { recursive: true, force: true });
    }

    // Only this engine's own browsers: other runs may have theirs on the machine.
    kill() {
        this.service.kill();
        for (const pid of this.browserPids) {
            if (programOf(pid) !== kMiniBrowser) continue;
            try {
                process.kill(pid, 'SIGKILL');
            } catch {
                // It has ended since.
            }
        }
        this.browserPids.clear();
        this.clipboard.close();
        rmSync(this.configHome, { recursive: true, force: true });
    }
}

// A WebKitWebDriver for the engine's settings, on a port of its own.
async function startDriver(config, configHome) {
    const port = await portprober.findFreePort();
    // GTK's dark theme is what WebKitGTK takes the dark scheme from.
    const theme = config.scheme === 'dark' ? 'Adwaita:dark' : 'Adwaita';
    // Painted on the CPU: under Xvfb the GPU is Mesa's, whose blurred shadows differ by a
    // level from one load of a page to the next, and screenshots are compared.
    const service = new remote.DriverService('/usr/bin/WebKitWebDriver', {
        port, args: [`--port=${port}`], loopback: true,
        env: { ...env, GTK_THEME: theme, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1', XDG_CONFIG_HOME: configHome },
    });
    await service.start(10000);
    return service;
}

export async function launchWebKit(config) {
    if (!env.DISPLAY) throw new Error('WebKitGTK needs an X display: run the WebKit tests under xvfb-run');
    // MiniBrowser's GTK reads its style from there: the clipboard bar's, for finding its buttons.
    const configHome = await configHomeWithBarStyle();
    const service = await startDriver(config, configHome).catch(async (error) => {
        await rm(configHome, { recursive: true, force: true });
        throw error;
    });
    return new WebKitEngine(service, config, configHome);
}
