// A static file server for the built site on 127.0.0.1, as a static host should serve it:
// each file with its media type, gzip-compressed for a browser that takes it (a file's
// precompressed FILE.gz beside it if there is one), and with these caching rules. The
// site's file names carry no digest, and its page, script and module must be of one build,
// so a browser asks again for every file (no-cache) and is answered "304 Not Modified"
// while it still holds the current one (ETag, Last-Modified); the service worker keeps the
// offline copy, so once it is ready a visit asks nothing but whether sw.js has changed.
// It records every request, and can be stopped, or pointed at another folder, while the
// browser keeps the page. Tests may add pages of their own beside the site's files:
// { pages: { '/path.html': html } }.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

// Media types, and whether gzip makes the file smaller (PNG is compressed already).
const kTypes = {
    '.html': { type: 'text/html; charset=utf-8', compress: true },
    '.css': { type: 'text/css; charset=utf-8', compress: true },
    '.js': { type: 'text/javascript; charset=utf-8', compress: true },
    '.mjs': { type: 'text/javascript; charset=utf-8', compress: true },
    '.json': { type: 'application/json', compress: true },
    '.webmanifest': { type: 'application/manifest+json', compress: true },
    '.wasm': { type: 'application/wasm', compress: true },
    '.svg': { type: 'image/svg+xml', compress: true },
    '.txt': { type: 'text/plain; charset=utf-8', compress: true },
    '.xml': { type: 'application/xml', compress: true },
    '.png': { type: 'image/png', compress: false },
    '.ico': { type: 'image/vnd.microsoft.icon', compress: true },
};
const kOtherType = { type: 'application/octet-stream', compress: false };

// Whether the request's Accept-Encoding takes gzip: named, or as *, with a weight above 0.
function acceptsGzip(request) {
    return (request.headers['accept-encoding'] ?? '').split(',').some((entry) => {
        const [coding, ...parameters] = entry.split(';').map((part) => part.trim().toLowerCase());
        const weight = parameters.find((parameter) => parameter.startsWith('q='));
        return (coding === 'gzip' || coding === '*') && (weight === undefined || Number(weight.slice(2)) > 0);
    });
}

// The body to send for a file: its bytes, or their gzip form, with what tells them apart.
// Compressed forms are kept while the file is unchanged.
const compressed = new Map();
async function representation(file, info, gzip) {
    const { compress } = kTypes[extname(file)] ?? kOtherType;
    if (gzip && compress) {
        const precompressed = await stat(`${file}.gz`).catch(() => null);
        if (precompressed?.mtimeMs >= info.mtimeMs) return { body: await readFile(`${file}.gz`), encoding: 'gzip' };
        const key = `${file}\0${info.mtimeMs}\0${info.size}`;
        if (!compressed.has(key)) compressed.set(key, gzipSync(await readFile(file), { level: 9 }));
        return { body: compressed.get(key), encoding: 'gzip' };
    }
    return { body: await readFile(file), encoding: null };
}

function isFresh(request, etag, modified) {
    const match = request.headers['if-none-match'];
    if (match !== undefined) return match.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag);
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    return Number.isFinite(since) && Math.floor(modified / 1000) * 1000 <= since;
}

export async function serveSite(folder, { port = 0, pages = {} } = {}) {
    const requests = [];
    let root = folder;
    const server = createServer(async (request, response) => {
        requests.push(request.url);
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405, { Allow: 'GET, HEAD' });
            response.end();
            return;
        }
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        } catch {
            response.writeHead(400);
            response.end();
            return;
        }
        if (Object.hasOwn(pages, path)) {
            response.writeHead(200, { 'Content-Type': kTypes['.html'].type, 'Cache-Control': 'no-store' });
            response.end(request.method === 'HEAD' ? undefined : pages[path]);
            return;
        }
        if (path.endsWith('/')) path += 'index.html';
        const file = normalize(join(root, path));
        const info = file.startsWith(normalize(root + sep)) ? await stat(file).catch(() => null) : null;
        if (!info?.isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-cache' });
            response.end(request.method === 'HEAD' ? undefined : 'Not found\n');
            return;
        }
        const { body, encoding } = await representation(file, info, acceptsGzip(request));
        const etag = `"${createHash('sha1').update(body).digest('base64url')}"`;
        const headers = {
            'Content-Type': (kTypes[extname(file)] ?? kOtherType).type,
            'Cache-Control': 'no-cache',
            ETag: etag,
            'Last-Modified': new Date(info.mtimeMs).toUTCString(),
            Vary: 'Accept-Encoding',
            'X-Content-Type-Options': 'nosniff',
        };
        if (isFresh(request, etag, info.mtimeMs)) {
            response.writeHead(304, headers);
            response.end();
            return;
        }
        if (encoding) headers['Content-Encoding'] = encoding;
        headers['Content-Length'] = body.length;
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        serve(otherFolder) { root = otherFolder; },
        close: () => new Promise((resolve) => { server.closeAllConnections?.(); server.close(resolve); }),
    };
}
