// How the page's calculator compares with the desktop's golden picture. The two front ends
// rasterise text and anti-alias edges each in their own way, so pixels are compared as the
// mean colour of small blocks (Block x Block): a block differs when a channel's mean differs
// by more than ChannelTolerance. Each region of the face (a key with its labels, the display,
// the menu button, the maker's name) may have at most MostDifferingInRegion of its blocks
// differing, so that a label moved by a few pixels, left out or of another colour fails,
// while a glyph drawn a little differently passes.
export const Block = 3;
export const ChannelTolerance = 28;
export const MostDifferingInRegion = 0.12;

function blockMeans(picture) {
    const across = Math.ceil(picture.width / Block);
    const down = Math.ceil(picture.height / Block);
    const means = new Float32Array(across * down * 3);
    for (let by = 0; by < down; ++by)
        for (let bx = 0; bx < across; ++bx) {
            const sums = [0, 0, 0];
            let count = 0;
            for (let y = by * Block; y < Math.min(picture.height, (by + 1) * Block); ++y)
                for (let x = bx * Block; x < Math.min(picture.width, (bx + 1) * Block); ++x) {
                    const i = (y * picture.width + x) * 4;
                    for (let c = 0; c < 3; ++c) sums[c] += picture.pixels[i + c];
                    ++count;
                }
            for (let c = 0; c < 3; ++c) means[(by * across + bx) * 3 + c] = sums[c] / count;
        }
    return { means, across, down };
}

// regions: [{ name, box: [x, y, w, h] }] in the pictures' pixels. Returns the regions whose
// share of differing blocks is too large, the worst share, and a picture of the difference.
export function comparePictures(expected, got, regions) {
    if (expected.width !== got.width || expected.height !== got.height)
        return { matches: false, summary: 'the sizes differ', failing: [] };
    const a = blockMeans(expected);
    const b = blockMeans(got);
    const differs = new Uint8Array(a.across * a.down);
    for (let i = 0; i < differs.length; ++i)
        for (let c = 0; c < 3; ++c) if (Math.abs(a.means[i * 3 + c] - b.means[i * 3 + c]) > ChannelTolerance) differs[i] = 1;
    const failing = [];
    let worst = { name: '', share: 0 };
    for (const { name, box } of regions) {
        const [x, y, w, h] = box;
        let total = 0;
        let differing = 0;
        for (let by = Math.floor(y / Block); by < Math.min(a.down, Math.ceil((y + h) / Block)); ++by)
            for (let bx = Math.floor(x / Block); bx < Math.min(a.across, Math.ceil((x + w) / Block)); ++bx) {
                ++total;
                differing += differs[by * a.across + bx];
            }
        const share = total ? differing / total : 0;
        if (share > worst.share) worst = { name, share };
        if (share > MostDifferingInRegion) failing.push(`${name} ${(100 * share).toFixed(1)} %`);
    }
    const difference = { width: expected.width, height: expected.height, pixels: Buffer.alloc(expected.pixels.length) };
    for (let y = 0; y < expected.height; ++y)
        for (let x = 0; x < expected.width; ++x) {
            const i = (y * expected.width + x) * 4;
            const block = Math.floor(y / Block) * a.across + Math.floor(x / Block);
            const grey = 255 - Math.round((255 - (expected.pixels[i] + expected.pixels[i + 1] + expected.pixels[i + 2]) / 3) / 4);
            const colour = differs[block] ? [230, 0, 0] : [grey, grey, grey];
            difference.pixels.set([...colour, 255], i);
        }
    return {
        matches: failing.length === 0,
        summary: failing.length ? `regions differ: ${failing.join(', ')}` : `worst region ${worst.name} ${(100 * worst.share).toFixed(1)} %`,
        worst,
        difference,
    };
}

// expected | got | difference side by side, for a person to look at.
export function sideBySide(pictures) {
    const gap = 4;
    const width = pictures.reduce((sum, p) => sum + p.width, 0) + gap * (pictures.length - 1);
    const height = Math.max(...pictures.map((p) => p.height));
    const pixels = Buffer.alloc(width * height * 4, 0xff);
    let left = 0;
    for (const p of pictures) {
        for (let y = 0; y < p.height; ++y) p.pixels.copy(pixels, (y * width + left) * 4, y * p.width * 4, (y + 1) * p.width * 4);
        left += p.width + gap;
    }
    return { width, height, pixels };
}
