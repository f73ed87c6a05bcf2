// axe-core's audit of what the page shows, every rule it has, best practices included.
// Its source is evaluated through the driver, which the page's Content Security Policy
// does not govern.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The violations found, as the rule and the elements it found them on.
export async function audit(window) {
    await window.tab.run(`(() => { if (!window.axe) { ${axeSource}\n } return true; })()`);
    const violations = await window.evaluate(async () => {
        const results = await window.axe.run(document, { resultTypes: ['violations'] });
        return results.violations.map((violation) => ({
            rule: violation.id,
            elements: violation.nodes.map((node) => node.target.join(' ')),
        }));
    });
    return violations;
}
