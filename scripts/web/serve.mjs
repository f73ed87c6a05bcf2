// Serves the built site as a static host should (make serve-web): gzip, media types and
// caching as site_server.mjs describes them.
//   node scripts/web/serve.mjs SITE_DIR [PORT]
// on http://127.0.0.1:PORT/ (8080 by default; 0 for any free port) until interrupted.
import { argv, exit } from 'node:process';
import { serveSite } from './site_server.mjs';

const [folder, port = '8080'] = argv.slice(2);
if (!folder || !(Number(port) >= 0)) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    exit(2);
}
const site = await serveSite(folder, { port: Number(port) });
console.log(`Ploxen is served on ${site.url} (Ctrl+C stops it)`);
