// MiniBrowser asks before each clipboard read of a page, in a bar over the page
// ("Clipboard access request", No / Yes) that no WebDriver command answers; until someone
// does, the page stands still, and so does every driver command that needs it. A person
// answers it here, through X: the bar's buttons are painted a colour of their own by a style
// sheet in the browser's own GTK configuration, so that a screenshot of the window finds
// them wherever the bar is laid out, and the X pointer clicks the one wanted: No is the
// left one, Yes the right one, as a person reads them.
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const runFile = promisify(execFile);
// X answers within a moment; a tool that waits longer waits for nothing.
const run = (file, args, options = {}) => runFile(file, args, { timeout: 10000, ...options });
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// A colour nothing else in the window paints. A style sheet of the user's outranks the
// theme's whatever its selectors, so the buttons keep it when hovered or pressed too.
const kButtonColour = [255, 0, 254];
const kBarStyle = `infobar button { background: rgb(${kButtonColour.join(', ')}); }\n`;
// Fewer pixels of the colour than this are not a button.
const kLeastButtonArea = 100;
// A command that takes longer than this may be waiting for the bar.
const kQuietMilliseconds = 200;
const kLookEveryMilliseconds = 100;
const kBarGoneMilliseconds = 5000;

// A configuration folder for the browser's GTK (its XDG_CONFIG_HOME) with the bar's style.
export async function configHomeWithBarStyle() {
    const home = await mkdtemp(join(tmpdir(), 'ploxen-minibrowser-'));
    await mkdir(join(home, 'gtk-3.0'));
    await writeFile(join(home, 'gtk-3.0', 'gtk.css'), kBarStyle);
    return home;
}

// The shown X windows of one process.
async function windowsOf(pid) {
    const found = await run('xdotool', ['search', '--onlyvisible', '--pid', String(pid)]).catch(() => ({ stdout: '' }));
    return found.stdout.split('\n').filter(Boolean);
}

// The window's pixels as X has them: { width, height, pixels (RGB) }.
async function grab(window) {
    const { stdout } = await run('import', ['-window', window, '-depth', '8', 'ppm:-'], { encoding: 'buffer', maxBuffer: 64 << 20 });
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(stdout.toString('latin1', 0, 32));
    if (!header) throw new Error('import gave no PPM image');
    return { width: Number(header[1]), height: Number(header[2]), pixels: stdout.subarray(header[0].length) };
}

// The middles of the buttons painted the colour, left to right: the pixels of the colour
// split where a column has none of them.
function buttonsIn(image) {
    const columns = new Map();
    for (let at = 0, pixel = 0; at < image.pixels.length; at += 3, ++pixel) {
        if (image.pixels[at] === kButtonColour[0] && image.pixels[at + 1] === kButtonColour[1]
            && image.pixels[at + 2] === kButtonColour[2]) {
            const x = pixel % image.width;
            const column = columns.get(x) ?? { count: 0, sumY: 0 };
            column.count += 1;
            column.sumY += Math.floor(pixel / image.width);
            columns.set(x, column);
        }
    }
    const buttons = [];
    for (const x of [...columns.keys()].sort((one, other) => one - other)) {
        const column = columns.get(x);
        let button = buttons.at(-1);
        if (!button || x > button.right + 1) {
            button = { left: x, right: x, count: 0, sumX: 0, sumY: 0 };
            buttons.push(button);
        }
        button.right = x;
        button.count += column.count;
        button.sumX += x * column.count;
        button.sumY += column.sumY;
    }
    return buttons.filter((button) => button.count >= kLeastButtonArea)
        .map((button) => ({ x: Math.round(button.sumX / button.count), y: Math.round(button.sumY / button.count) }));
}

// Where the process shows the bar: its window, and the middles of its No and Yes buttons.
async function findBar(pid) {
    for (const window of await windowsOf(pid)) {
        const image = await grab(window).catch(() => null);
        const buttons = image ? buttonsIn(image) : [];
        if (buttons.length === 2) return { window, no: buttons[0], yes: buttons[1] };
        if (buttons.length > 2) throw new Error(`MiniBrowser's clipboard bar shows ${buttons.length} buttons, not 2`);
    }
    return null;
}

// Clicks the button with the X pointer, which then goes back where it was, so that the page
// is not left with a pointer over it that no test moved there.
async function click(window, { x, y }) {
    const { stdout } = await run('xdotool', ['getmouselocation', '--shell']);
    const was = Object.fromEntries(stdout.split('\n').filter(Boolean).map((line) => line.split('=')));
    await run('xdotool', ['mousemove', '--window', window, String(x), String(y), 'click', '1']);
    await run('xdotool', ['mousemove', '--screen', was.SCREEN, was.X, was.Y]);
}

// Answers the bar if the process shows one; true if it did. A bar is clicked once it
// stands still, as it may be sliding in, and only once: it stays a moment as it goes.
async function answerBar(pid, allow) {
    const seen = await findBar(pid);
    if (!seen) return false;
    const bar = await findBar(pid);
    if (JSON.stringify(bar) !== JSON.stringify(seen)) return false;
    await click(bar.window, allow ? bar.yes : bar.no);
    const end = Date.now() + kBarGoneMilliseconds;
    while (await findBar(pid)) {
        if (Date.now() > end) throw new Error('MiniBrowser\'s clipboard bar stayed after its button was clicked');
        await sleep(kLookEveryMilliseconds);
    }
    return true;
}

// Makes every command of the driver answer the bar of the browser process pid (Yes where
// allow, No otherwise) whenever one is up while the command waits; afterAnswer() runs
// once the command is done, as the click took the keyboard focus from the page.
export function answerClipboardBars(driver, { pid, allow, afterAnswer }) {
    const execute = driver.execute.bind(driver);
    driver.execute = async (command) => {
        const pending = execute(command);
        let settled = false;
        const done = pending.then(() => { settled = true; }, () => { settled = true; });
        let answered = false;
        await Promise.race([done, sleep(kQuietMilliseconds)]);
        while (!settled) {
            if (await answerBar(pid, allow)) answered = true;
            await Promise.race([done, sleep(kLookEveryMilliseconds)]);
        }
        if (answered) afterAnswer();
        return pending;
    };
}
