// Colours as the desktop's painter makes them: [r, g, b] triples from the core's table, made
// lighter or darker the way Qt's QColor does (through HSV), so that both draw the same shades.

function toHsv([r, g, b]) {
    const max = Math.max(r, g, b);
    const min = Math.min(r, g, b);
    const delta = max - min;
    let h = 0;
    if (delta !== 0) {
        if (max === r) h = ((g - b) / delta) % 6;
        else if (max === g) h = (b - r) / delta + 2;
        else h = (r - g) / delta + 4;
        h *= 60;
        if (h < 0) h += 360;
    }
    return [h, max === 0 ? 0 : (delta / max) * 255, max];
}

function fromHsv(h, s, v) {
    const c = (v * s) / 255;
    const x = c * (1 - Math.abs(((h / 60) % 2) - 1));
    const m = v - c;
    const [r, g, b] =
        h < 60 ? [c, x, 0] : h < 120 ? [x, c, 0] : h < 180 ? [0, c, x] : h < 240 ? [0, x, c] : h < 300 ? [x, 0, c] : [c, 0, x];
    return [r + m, g + m, b + m].map((channel) => Math.round(channel));
}

// QColor::lighter: the value times factor / 100; past white the saturation gives way.
export function lighter(colour, factor) {
    if (factor < 100) return darker(colour, 10000 / factor);
    let [h, s, v] = toHsv(colour);
    v = (factor * v) / 100;
    if (v > 255) {
        s = Math.max(0, s - (v - 255));
        v = 255;
    }
    return fromHsv(h, s, v);
}

export function darker(colour, factor) {
    const [h, s, v] = toHsv(colour);
    return fromHsv(h, s, (v * 100) / factor);
}

export function css([r, g, b], alpha = 1) {
    return alpha === 1 ? `rgb(${r},${g},${b})` : `rgba(${r},${g},${b},${alpha})`;
}
