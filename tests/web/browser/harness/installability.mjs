// What keeps Chromium from offering to install the page as an app: the protocol's
// installability errors, asked once the page's service worker controls it. Asked in a
// tab of the browser's own profile, as Chromium offers no installing in a private context
// such as a scenario's tabs; `chromium` is a browser launchChromium started.
export async function installabilityErrors(chromium, url) {
    const page = await chromium.browser.newPage();
    try {
        await page.goto(url);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const session = await page.createCDPSession();
        return (await session.send('Page.getInstallabilityErrors')).installabilityErrors;
    } finally {
        await page.close();
    }
}
