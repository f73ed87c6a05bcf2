// The About box: a modal dialog with the version built from the program's numbers and the
// home-page link, which opens in a new tab; where the browser blocks the tab, the address
// goes to the clipboard and a warning says so, or, when the clipboard cannot be read back,
// gives the address to open by hand.
import assert from 'node:assert/strict';
import { eventuallyEqual } from './harness/ploxen_window.mjs';
import { kHomePage, scenario } from './harness/scenarios.mjs';

// Ploxen in a frame whose sandbox allows no new tab: there a page's window.open gives
// null even on a click, as a browser that blocks the tab does. The frame may use the
// clipboard as far as the browser allows it.
async function openInSandbox(open, site, options) {
    const window = await open({ ...options, url: `${site.url}sandboxed.html`, started: false });
    await window.enterFrame('#ploxen');
    await window.untilStarted();
    return window;
}

async function openAbout(window) {
    await window.menuItem('Program').click();
    await window.menuItem('About...').click();
    await window.about.waitFor();
    return window.about;
}

scenario('shows the icon, the title, the version, the credit and the link, with OK focused', async ({ open }) => {
    const window = await open();
    for (const close of ['Enter', 'Escape', 'OK']) {
        const about = await openAbout(window);
        assert.ok(await about.get('img', 'Ploxen program icon').isVisible());
        const texts = await window.evaluate(() => [...document.querySelectorAll('#frmAbout .inside > div, #frmAbout .inside > a')]
            .map((element) => element.innerText.trim()));
        assert.deepEqual(texts.slice(0, 4), ['Ploxen', 'Version 2.07', 'By Halvorsk', 'http://www.example.com']);
        const link = about.get('link', 'http://www.example.com');
        assert.equal(await link.attribute('href'), kHomePage);
        const ok = about.get('button', 'OK');
        assert.ok(await ok.isFocused());

        // Modal: the window beneath takes no key.
        await window.press('Alt+E');
        assert.ok(await window.menu('Edit').isHidden());
        if (close === 'OK') await ok.click();
        else await window.press(close);
        await window.about.waitFor({ state: 'hidden' });
    }
});

scenario('the link opens the home page in a new tab that cannot reach the page, and nothing else', async ({ open }) => {
    const window = await open();
    const about = await openAbout(window);
    const home = await window.openedWindow(() => about.get('link').click());
    assert.equal(await home.url(), kHomePage);
    assert.equal(await home.evaluate(() => window.opener), null);
    await home.close();
    assert.ok(await window.about.isVisible());
    assert.ok(await window.message.isHidden());
});

scenario('the link that opens its tab leaves the clipboard alone', async ({ open }) => {
    const window = await open({ clipboard: true });
    await window.setClipboard('held before');
    const about = await openAbout(window);
    const home = await window.openedWindow(() => about.get('link').click());
    await home.close();
    assert.equal(await window.clipboard(), 'held before');
}, { needs: ['clipboard'] });

scenario('where the tab is blocked, the address goes to the clipboard and a warning says so', async ({ open, site }) => {
    const window = await openInSandbox(open, site, { clipboard: true });
    const about = await openAbout(window);
    await about.get('link').click();
    await window.message.waitFor();
    assert.equal(await window.messageText(), 'Error launching default web browser!\r\nURL copied to clipboard.');
    assert.ok(await window.evaluate(() => document.getElementById('msgWarningIcon').checkVisibility()));
    assert.ok(!(await window.evaluate(() => document.getElementById('msgErrorIcon').checkVisibility())));
    assert.equal(await window.clipboard(), kHomePage);
    await window.press('Enter');
    await window.message.waitFor({ state: 'hidden' });
    assert.ok(await window.about.isVisible(), 'the About box stays open');
    assert.ok(await about.get('button', 'OK').isFocused());
}, { needs: ['clipboard'] });

scenario('where the clipboard cannot be read back either, the warning gives the address', async ({ open, site }) => {
    const window = await openInSandbox(open, site, {});
    const about = await openAbout(window);
    await about.get('link').click();
    await window.message.waitFor();
    await eventuallyEqual(() => window.messageText(),
        'Error launching default web browser!\r\nPlease open http://www.example.com/ in your browser.', 'the warning');
    await window.message.get('button', 'OK').click();
    assert.ok(await window.about.isVisible());
    assert.deepEqual(await window.errors(), []);
}, { needs: ['readBackRefusal'] });
