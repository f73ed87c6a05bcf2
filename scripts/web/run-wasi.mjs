// Runs a wasm32-wasi program under Node's WASI, as CMake runs the web build's own
// programs (the page generator, the tests' drivers):
//   node scripts/web/run-wasi.mjs program.wasm [arguments...]
// Standard input, output and error are the caller's; the whole file system is open to the
// program under its own absolute paths, so pass it absolute paths.
import { readFile } from 'node:fs/promises';
import { argv, env, exit } from 'node:process';
import { WASI } from 'node:wasi';

const [program, ...args] = argv.slice(2);
if (!program) {
    console.error('usage: node run-wasi.mjs program.wasm [arguments...]');
    exit(2);
}
const wasi = new WASI({ version: 'preview1', args: [program, ...args], env, preopens: { '/': '/' }, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
exit(wasi.start(instance));
