// Lighthouse's audit of the built site, served as `make serve-web` serves it (a static
// host's gzip and caching), on a phone and on a desktop:
//   node bench/web/lighthouse_audit.mjs SITE_DIR [REPORT_DIR]
// Lighthouse (npm, pinned in package-lock.json) drives Debian's Chromium, launched as the
// browser tests launch it, with the network beyond the machine closed. Targets:
// Performance at least 98, Accessibility, Best Practices and SEO 100. The run prints each
// category's score, the metrics, and every audit that did not pass; REPORT_DIR (the
// site's parent folder's lighthouse/ by default) keeps each run's HTML and JSON reports.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdir, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { argv, execPath, exit } from 'node:process';
import { fileURLToPath } from 'node:url';
import lighthouse, { desktopConfig } from 'lighthouse';
import { launchChromium } from '../../tests/web/browser/harness/puppeteer_engines.mjs';

const kTargets = { performance: 98, accessibility: 100, 'best-practices': 100, seo: 100 };
const kFormFactors = { mobile: undefined, desktop: desktopConfig };
const kMetrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
    'cumulative-layout-shift', 'speed-index'];
// What a report lists but does not score.
const kUnscored = ['notApplicable', 'informative', 'manual', 'error'];

const [siteFolder, reportArgument] = argv.slice(2);
if (!siteFolder) {
    console.error('usage: node lighthouse_audit.mjs SITE_DIR [REPORT_DIR]');
    exit(2);
}
const reportFolder = reportArgument ?? join(dirname(resolve(siteFolder)), 'lighthouse');

// make serve-web's own server, on a port of its choosing, until the audit ends.
async function startServeWeb() {
    const script = fileURLToPath(new URL('../../scripts/web/serve.mjs', import.meta.url));
    const server = spawn(execPath, [script, siteFolder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const url = await new Promise((found, failed) => {
        let output = '';
        server.stdout.on('data', (chunk) => {
            output += chunk;
            const address = /http:\/\/\S+\//.exec(output);
            if (address) found(address[0]);
        });
        server.on('exit', (code) => failed(new Error(`serve.mjs ended (${code}) before serving`)));
    });
    return { url, stop: () => server.kill() };
}

const closedNetwork = createServer((request, response) => {
    response.writeHead(502);
    response.end();
});
await new Promise((listening) => closedNetwork.listen(0, '127.0.0.1', listening));
const served = await startServeWeb();
const chromium = await launchChromium({ proxyPort: closedNetwork.address().port });
const port = Number(new URL(chromium.browser.wsEndpoint()).port);
await mkdir(reportFolder, { recursive: true });

const failed = [];
try {
    for (const [formFactor, config] of Object.entries(kFormFactors)) {
        const { lhr, report } = await lighthouse(served.url, { port, output: ['html', 'json'], logLevel: 'error' }, config);
        await writeFile(join(reportFolder, `${formFactor}.html`), report[0]);
        await writeFile(join(reportFolder, `${formFactor}.json`), report[1]);
        if (lhr.runtimeError) failed.push(`${formFactor}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);

        console.log(`Lighthouse ${lhr.lighthouseVersion}, ${formFactor} (${lhr.environment.hostUserAgent.match(/Chrome\/\S+/)?.[0]}), ${served.url}`);
        for (const [id, target] of Object.entries(kTargets)) {
            const score = Math.round((lhr.categories[id].score ?? 0) * 100);
            console.log(`  ${lhr.categories[id].title.padEnd(16)} ${String(score).padStart(3)}  (target ${target})`);
            if (score < target) failed.push(`${formFactor}: ${lhr.categories[id].title} ${score}, under ${target}`);
        }
        console.log(`  ${kMetrics.map((id) => `${lhr.audits[id].title} ${lhr.audits[id].displayValue}`).join('; ')}`);
        const notPassed = Object.values(lhr.audits).filter((audit) => !kUnscored.includes(audit.scoreDisplayMode)
            && audit.score !== null && audit.score < 1);
        for (const audit of notPassed) {
            console.log(`  not passed: ${audit.id} (${audit.score}): ${audit.title}${audit.displayValue ? `, ${audit.displayValue}` : ''}`);
        }
    }
} finally {
    await chromium.close();
    served.stop();
    closedNetwork.close();
}
console.log(`Reports in ${reportFolder}`);
for (const failure of failed) console.error(failure);
exit(failed.length ? 1 : 0);
