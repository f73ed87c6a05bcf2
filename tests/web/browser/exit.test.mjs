// Exit as a browser user expects it: the tab closes where the page may close it;
// otherwise the page shows that Ploxen has ended, and Start again brings back the window
// as it is at start.
import assert from 'node:assert/strict';
import { convert, selectedRows, until } from './harness/ploxen_window.mjs';
import { scenario } from './harness/scenarios.mjs';

scenario('where the tab may not close, shows that Ploxen has ended until Start again', async ({ open, site }) => {
    const window = await open();
    // The tab was opened by the user, then went elsewhere and came back: its history
    // keeps the page from closing it.
    await window.tab.goto(`${site.url}elsewhere.html`);
    await window.tab.run('void setTimeout(() => history.back())');
    await window.untilStarted();
    for (const how of ['button', 'menu']) {
        await convert(window, '5', 'Hours', 'Minutes');
        assert.equal(await window.result.text(), '300');
        const convertButton = await window.convert.box();
        // With nothing typed, Convert would say so: the window must not hear it any more.
        await window.input.fill('');
        if (how === 'button') {
            await window.exit.click();
        } else {
            await window.press('Alt+P');
            await window.press('x');
        }
        await window.ended.waitFor();
        assert.ok(await window.control('main').isHidden(), 'the window is gone');
        assert.ok(await window.startAgain.isFocused());

        // Nothing of the window answers any more, key or click.
        await window.press('Alt+C');
        await window.clickAt(convertButton.x + convertButton.width / 2, convertButton.y + convertButton.height / 2);
        assert.ok(await window.message.isHidden(), 'no message shows over the ended page');
        assert.ok(await window.ended.isVisible());

        await window.startAgain.click();
        await window.ended.waitFor({ state: 'hidden' });
        assert.ok(await window.input.isFocused());
        assert.equal(await window.input.value(), '');
        assert.equal(await window.result.text(), '');
        assert.deepEqual(await selectedRows(window.inputList), []);
        assert.deepEqual(await selectedRows(window.outputList), []);
    }
});

scenario('closes the tab where the page may close it', async ({ open, site }) => {
    const opener = await open({ url: `${site.url}opener.html`, started: false });
    // A tab that a page opened, the kind any page may close again.
    const ploxen = await opener.openedWindow(() => opener.control('button', 'Open Ploxen').click());
    await ploxen.untilStarted();
    await ploxen.exit.click().catch(() => {});
    await until(() => ploxen.isClosed(), 'the tab to close');
});
