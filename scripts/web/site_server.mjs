// A static file server for the built site on 127.0.0.1, as any static host would serve
// it: each file as it is, with its media type. It records every request, and can be
// stopped, or pointed at another folder, while the browser keeps the page. Tests may add
// pages of their own beside the site's files: { pages: { '/path.html': html } }.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

export async function serveSite(folder, { port = 0, pages = {} } = {}) {
    const requests = [];
    let root = folder;
    const server = createServer(async (request, response) => {
        requests.push(request.url);
        let path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        if (Object.hasOwn(pages, path)) {
            response.writeHead(200, { 'Content-Type': kTypes['.html'] });
            response.end(pages[path]);
            return;
        }
        if (path.endsWith('/')) path += 'index.html';
        const file = normalize(join(root, path));
        try {
            if (!file.startsWith(normalize(root))) throw new Error('outside the site');
            const body = await readFile(file);
            response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        serve(otherFolder) { root = otherFolder; },
        close: () => new Promise((resolve) => { server.closeAllConnections?.(); server.close(resolve); }),
    };
}
