// The clipboard of the run's X display, read and written with xclip as a desktop program
// would: for a browser that lets no script without a person's gesture near the clipboard
// (WebKitGTK rejects readText and writeText from WebDriver's scripts alike).
import { execFile, spawn } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// WebKitGTK's readText takes only the first; other programs ask for the second. xclip lists
// the one target it is given but serves its text for any target asked for.
const kTextTargets = ['text/plain;charset=utf-8', 'UTF8_STRING'];
const kOwnerStartMilliseconds = 5000;
// The program holding the clipboard answers within a moment, or never.
const kAnswerMilliseconds = 10000;

async function xclip(args) {
    const { stdout } = await run('xclip', ['-selection', 'clipboard', ...args],
        { encoding: 'buffer', maxBuffer: 64 * 1024 * 1024, timeout: kAnswerMilliseconds });
    return stdout;
}

export class XClipboard {
    constructor() {
        this.owners = new Set();
    }

    // The clipboard's text, or "" when no program holds any.
    async read() {
        const offered = await xclip(['-out', '-target', 'TARGETS']).then((list) => list.toString().split('\n'),
            () => []);
        const target = kTextTargets.find((candidate) => offered.includes(candidate));
        if (!target) return '';
        return (await xclip(['-out', '-target', target])).toString('utf8');
    }

    // X keeps no copy of a selection: it asks the program holding it each time, so xclip
    // keeps running to hold the text until another program takes the clipboard (then it
    // ends by itself) or the run ends. Resolves once the new xclip holds the clipboard: the
    // one before it has let go, and the text reads back.
    async write(text) {
        const earlier = [...this.owners];
        const owner = spawn('xclip', ['-quiet', '-selection', 'clipboard', '-target', kTextTargets[0], '-in'],
            { stdio: ['pipe', 'ignore', 'ignore'] });
        let failure = null;
        this.owners.add(owner);
        owner.on('exit', () => this.owners.delete(owner));
        owner.on('error', (error) => {
            failure = error;
            this.owners.delete(owner);
        });
        owner.stdin.on('error', () => {});
        owner.stdin.end(text);
        const end = Date.now() + kOwnerStartMilliseconds;
        while (earlier.some((one) => this.owners.has(one)) || (await this.read()) !== text) {
            if (failure || owner.exitCode !== null || Date.now() > end) {
                throw new Error(`xclip did not take the X clipboard${failure ? `: ${failure.message}` : ''}`);
            }
            await sleep(10);
        }
    }

    close() {
        for (const owner of this.owners) owner.kill();
        this.owners.clear();
    }
}
