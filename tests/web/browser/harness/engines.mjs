// The three engines the page is tested in, each from Debian's own packages: what starts
// one, what sets its browsers apart, and what its driver cannot do that a person can,
// with the reason, so that a run prints every check an engine leaves out.
import { launchChromium, launchFirefox } from './puppeteer_engines.mjs';
import { launchWebKit } from './webkit_engine.mjs';

export const kEngineNames = ['chromium', 'firefox', 'webkit'];

// A check needs one of these of the engine: `lacks` says why the engine cannot, where it
// cannot.
const kFirefoxClipboard = 'Firefox asks by a Paste button of its own, which no driver can press or refuse; '
    + 'its tests allow the clipboard through the testing preference dom.events.testing.asyncClipboard';

const kEngines = {
    chromium: {
        launch: launchChromium,
        // Chromium emulates touch, schemes and colours per page: one browser serves all.
        browserKey: () => 'one',
        lacks: {},
    },
    firefox: {
        launch: launchFirefox,
        // Firefox takes touch, the scheme and forced colours from its profile's preferences.
        browserKey: (options) => JSON.stringify([Boolean(options.touch), options.scheme ?? 'light',
            Boolean(options.forcedColors)]),
        lacks: {
            phoneKeyboard: 'WebDriver BiDi has no input method to compose text with, nor a way to drop text',
            touchScroll: 'WebDriver BiDi\'s touch actions reach a page as touch events, but scroll nothing',
            installPrompt: 'Firefox offers no installing of web apps',
            clipboardRefusal: kFirefoxClipboard,
            readBackRefusal: kFirefoxClipboard,
        },
    },
    webkit: {
        launch: launchWebKit,
        browserKey: (options) => options.scheme ?? 'light',
        lacks: {
            touch: 'WebKitGTK on a desktop has no touch screen and reports no coarse pointer; its taps are clicks',
            touchScroll: 'WebKitGTK on a desktop has no touch screen to scroll with',
            forcedColors: 'WebKit has no forced-colours mode',
            phoneKeyboard: 'classic WebDriver has no input method to compose text with, nor a way to drop text',
            installPrompt: 'WebKitGTK offers no installing of web apps',
            readBackRefusal: 'WebKit lets a page read back what its own origin put on the clipboard without asking, '
                + 'so the About box\'s read-back is never refused (a paste is: MiniBrowser\'s bar is answered No)',
            tabLeavesPage: 'MiniBrowser keeps the focus in the page, where its own Tab from the last control wraps '
                + 'round to the first: a wrap of the page\'s cannot be told from it',
            pageErrorsAtLoad: 'classic WebDriver reports no page errors; the other scenarios watch for those after the page has started',
        },
    },
};

export function engineNamed(name) {
    const engine = kEngines[name];
    if (!engine) throw new Error(`no engine "${name}": PLOXEN_ENGINE is one of ${kEngineNames.join(', ')}`);
    return { name, ...engine };
}
