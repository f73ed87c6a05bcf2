// Reads the PNG screenshots the engines' drivers take, so that a test can look at the
// pixels a person would see: 8-bit greyscale, RGB or RGBA, with or without alpha, not
// interlaced, which is what every engine here writes. Anything else is refused by name.
import { inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Colour type → channels per pixel.
const kChannels = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(left, up, upLeft) {
    const estimate = left + up - upLeft;
    const toLeft = Math.abs(estimate - left);
    const toUp = Math.abs(estimate - up);
    const toUpLeft = Math.abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// { width, height, rgba: Uint8Array of width × height × 4, and pixel(x, y) → [r, g, b, a] }
export function decodePng(png) {
    if (!kSignature.equals(png.subarray(0, 8))) throw new Error('not a PNG');
    let header;
    const data = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        const type = png.toString('latin1', at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            header = {
                width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colourType: body[9],
                interlace: body[12],
            };
        } else if (type === 'IDAT') {
            data.push(body);
        } else if (type === 'IEND') {
            break;
        }
        at += 12 + length;
    }
    const channels = kChannels[header?.colourType];
    if (!header || header.depth !== 8 || !channels || header.interlace !== 0) {
        throw new Error(`a PNG this reader does not take: ${JSON.stringify(header)}`);
    }
    const { width, height } = header;
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = new Uint8Array(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = y * stride;
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[out + x - channels] : 0;
            const up = y > 0 ? rows[out - stride + x] : 0;
            const upLeft = x >= channels && y > 0 ? rows[out - stride + x - channels] : 0;
            const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            if (predicted === undefined) throw new Error(`PNG row ${y} has an unknown filter ${filter}`);
            rows[out + x] = (line[x] + predicted) & 0xff;
        }
    }
    const rgba = new Uint8Array(width * height * 4);
    for (let pixel = 0; pixel < width * height; ++pixel) {
        const from = pixel * channels;
        const grey = channels <= 2;
        rgba[pixel * 4] = rows[from];
        rgba[pixel * 4 + 1] = grey ? rows[from] : rows[from + 1];
        rgba[pixel * 4 + 2] = grey ? rows[from] : rows[from + 2];
        rgba[pixel * 4 + 3] = channels === 2 || channels === 4 ? rows[from + channels - 1] : 255;
    }
    return {
        width,
        height,
        rgba,
        pixel(x, y) {
            if (x < 0 || y < 0 || x >= width || y >= height) throw new RangeError(`no pixel (${x}, ${y}) in ${width}×${height}`);
            const at = (y * width + x) * 4;
            return [rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]];
        },
    };
}

// Where two decoded images differ: how many pixels, and the box round them.
export function differingPixels(one, other) {
    if (one.width !== other.width || one.height !== other.height) {
        return { count: Infinity, size: `${one.width}×${one.height} against ${other.width}×${other.height}` };
    }
    let count = 0;
    const box = { left: Infinity, top: Infinity, right: -1, bottom: -1 };
    for (let y = 0; y < one.height; ++y) {
        for (let x = 0; x < one.width; ++x) {
            const at = (y * one.width + x) * 4;
            if (one.rgba[at] !== other.rgba[at] || one.rgba[at + 1] !== other.rgba[at + 1]
                || one.rgba[at + 2] !== other.rgba[at + 2] || one.rgba[at + 3] !== other.rgba[at + 3]) {
                ++count;
                box.left = Math.min(box.left, x);
                box.top = Math.min(box.top, y);
                box.right = Math.max(box.right, x);
                box.bottom = Math.max(box.bottom, y);
            }
        }
    }
    return { count, box: count > 0 ? box : null };
}
