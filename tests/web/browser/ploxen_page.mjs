// What the browser tests share: Debian's Chromium, the built site on 127.0.0.1, and
// Ploxen's controls found as a screen reader finds them, by role and name.
import assert from 'node:assert/strict';
import { env } from 'node:process';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serveSite } from '../../../scripts/web/site_server.mjs';

export const kSiteFolder = env.PLOXEN_SITE;
if (!kSiteFolder) throw new Error('PLOXEN_SITE names no built site (see tests/web/CMakeLists.txt)');

export const kDesktopScreen = { width: 800, height: 600 };

// Debian's Chromium, and nothing downloaded. In a closed network it needs to be kept
// from reaching out for updates, sync and components.
const kChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];

const kChromium = { executablePath: env.PLOXEN_CHROMIUM ?? '/usr/bin/chromium', headless: true };

export function launchChromium(moreFlags = []) {
    return chromium.launch({ ...kChromium, args: [...kChromiumFlags, ...moreFlags] });
}

// A browser with a profile of its own in the (fresh) folder, as a person's is: only
// there does Chromium offer to install an app.
export function launchWithProfile(folder) {
    return chromium.launchPersistentContext(folder, { ...kChromium, args: kChromiumFlags, viewport: kDesktopScreen });
}

export { serveSite };

// A test file's browser and the site it serves, launched before its tests and closed
// after them; open() starts Ploxen in a fresh context of that browser.
export function chromiumWithSite(moreFlags = []) {
    const shared = {
        open: (contextOptions) => openPloxen(shared.browser, shared.site.url, contextOptions),
    };
    before(async () => {
        shared.browser = await launchChromium(moreFlags);
        shared.site = await serveSite(kSiteFolder);
    });
    after(async () => {
        await shared.browser?.close();
        await shared.site?.close();
    });
    return shared;
}

// A fresh context (no cache, no storage, no permission), the page opened and started.
export async function openPloxen(browser, url, contextOptions = {}) {
    const context = await browser.newContext({ viewport: kDesktopScreen, ...contextOptions });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(url);
    await untilStarted(page);
    return { context, page, errors, ...controlsOf(page) };
}

export function untilStarted(page) {
    return page.waitForFunction(() => performance.getEntriesByName('ploxen-interactive').length > 0);
}

export function controlsOf(page) {
    return {
        input: page.getByRole('textbox', { name: 'Input value' }),
        inputList: page.getByRole('listbox', { name: 'Input unit' }),
        outputList: page.getByRole('listbox', { name: 'Output unit' }),
        result: page.getByRole('status', { name: 'Result' }),
        clear: page.getByRole('button', { name: 'Clear' }),
        convert: page.getByRole('button', { name: 'Convert' }),
        exit: page.getByRole('button', { name: 'Exit' }),
        message: page.getByRole('alertdialog', { name: 'Ploxen' }),
        about: page.getByRole('dialog', { name: 'About Ploxen' }),
        menuItem: (name) => page.getByRole('menuitem', { name, exact: true }),
    };
}

export function option(list, unit) {
    return list.getByRole('option', { name: unit, exact: true });
}

export function isFocused(locator) {
    return locator.evaluate((element) => element === document.activeElement);
}

export function selectedRows(list) {
    return list.getByRole('option', { selected: true }).allTextContents();
}

// The input box's selection, as the text it covers.
export function inputSelection(input) {
    return input.evaluate((box) => box.value.slice(box.selectionStart, box.selectionEnd));
}

// The message box's text, exactly as its description element holds it.
export function messageText(page) {
    return page.evaluate(() => {
        const box = document.querySelector('[role=alertdialog]');
        return document.getElementById(box.getAttribute('aria-describedby')).textContent;
    });
}

// Waits until read() gives the expected value, as the clipboard's promises settle, or
// fails with what it last gave.
export async function eventuallyEqual(read, expected, what, timeout = 5000) {
    const end = Date.now() + timeout;
    let seen;
    do {
        seen = await read();
        if (seen === expected) return;
        await new Promise((resolve) => setTimeout(resolve, 25));
    } while (Date.now() < end);
    assert.equal(seen, expected, what);
}

// Types a value, picks both units with the mouse and converts with the button.
export async function convert(controls, value, from, to) {
    await controls.input.fill('');
    await controls.input.pressSequentially(value);
    await option(controls.inputList, from).click();
    await option(controls.outputList, to).click();
    await controls.convert.click();
}
