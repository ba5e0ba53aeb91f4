// Paints the calculator as the desktop does, in the face's own units (pixels at 100 %), from
// the core's face description (layout, colours, segment outlines, keys): the rim and plate,
// the keyboard in its three pictures, the menu button and the display.
import { css, darker, lighter } from './colour.js';

export const FontFamily = 'OskelSans';
const FrontHeight = 11; // the key's lower face, where the g label sits
const KeyRadius = 3.5;

function font(pixels, bold = true) {
    return `${bold ? 'bold ' : ''}${pixels}px ${FontFamily}, "Liberation Sans", Arial, sans-serif`;
}

function roundedRect(ctx, x, y, w, h, r) {
    ctx.beginPath();
    ctx.roundRect(x, y, w, h, r);
}

// Measurements by font and text: the same labels are measured for every picture and size.
const measured = new Map();
function measure(ctx, text) {
    const key = `${ctx.font}|${ctx.letterSpacing}|${text}`;
    let metrics = measured.get(key);
    if (!metrics) {
        const m = ctx.measureText(text);
        metrics = { width: m.width, fontBoundingBoxAscent: m.fontBoundingBoxAscent, fontBoundingBoxDescent: m.fontBoundingBoxDescent };
        measured.set(key, metrics);
    }
    return metrics;
}

// Text centred in a box as Qt centres it: the line (ascent and descent) in the middle.
function drawCentred(ctx, text, box, scaleX = 1) {
    const metrics = measure(ctx, text);
    const ascent = metrics.fontBoundingBoxAscent;
    const descent = metrics.fontBoundingBoxDescent;
    const baseline = box.y + (box.h - (ascent + descent)) / 2 + ascent;
    ctx.save();
    ctx.translate(box.x + box.w / 2, baseline);
    ctx.scale(scaleX, 1);
    ctx.textAlign = 'center';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(text, 0, 0);
    ctx.restore();
}

// The largest font from preferred down to smallest in which the text fits the width; below
// that the letters are narrowed, so a long label is never clipped.
function drawFittedText(ctx, box, text, preferred, smallest, colour) {
    ctx.fillStyle = colour;
    for (let pixels = preferred; pixels >= smallest; --pixels) {
        ctx.font = font(pixels);
        if (measure(ctx, text).width <= box.w) return drawCentred(ctx, text, box);
    }
    ctx.font = font(smallest);
    const natural = measure(ctx, text).width;
    drawCentred(ctx, text, box, Math.max(0.5, box.w / natural));
}

function box([x, y, w, h]) {
    return { x, y, w, h };
}

function adjusted(b, dx1, dy1, dx2, dy2) {
    return { x: b.x + dx1, y: b.y + dy1, w: b.w - dx1 + dx2, h: b.h - dy1 + dy2 };
}

// ---- The keyboard ----------------------------------------------------------------------

function lookOf(face, picture) {
    const c = face.colours;
    const dimmed = (colour) => css(colour, 0.32);
    if (picture === 'f') return { f: css(c.fLabelBright), g: dimmed(c.gLabel), faceOpacity: 0.55, fLit: true, gLit: false };
    if (picture === 'g') return { f: dimmed(c.fLabel), g: css(c.gLabelBright), faceOpacity: 0.55, fLit: false, gLit: true };
    return { f: css(c.fLabel), g: css(c.gLabel), faceOpacity: 1, fLit: false, gLit: false };
}

function firstWord(key) {
    const space = key.f.indexOf(' ');
    return space < 0 ? '' : key.f.slice(0, space);
}

function keyAt(face, row, column) {
    return face.keys.find((k) => k.row <= row && row < k.row + k.rowSpan && k.column === column) || null;
}

// Keys side by side whose f labels begin with the same word ("CLEAR Σ", "CLEAR PRGM" ...)
// share that word on a bracket above them; each key keeps the rest of its label.
function sharesBracket(face, key) {
    const word = firstWord(key);
    if (!word) return false;
    return [-1, 1].some((side) => {
        const neighbour = keyAt(face, key.row, key.column + side);
        return neighbour && neighbour !== key && firstWord(neighbour) === word;
    });
}

function brackets(face) {
    const list = [];
    let previous = null;
    for (const key of face.keys) {
        if (!sharesBracket(face, key)) {
            previous = null;
            continue;
        }
        const place = box(key.box);
        const band = { x: place.x, y: place.y - 15.5, w: place.w, h: 6 };
        if (previous && previous.row === key.row && firstWord(previous) === firstWord(key)) {
            const span = list[list.length - 1].span;
            span.w = band.x + band.w - span.x;
        } else {
            list.push({ word: firstWord(key), span: band });
        }
        previous = key;
    }
    return list;
}

function paintBracket(ctx, bracket, colour) {
    ctx.font = font(8);
    const textWidth = measure(ctx, bracket.word).width + 6;
    const span = adjusted(bracket.span, 1, 0, -1, 0);
    const line = span.y + span.h / 2 + 0.5;
    const centre = span.x + span.w / 2;
    ctx.strokeStyle = colour;
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(span.x, line + 3);
    ctx.lineTo(span.x, line);
    ctx.lineTo(centre - textWidth / 2, line);
    ctx.moveTo(centre + textWidth / 2, line);
    ctx.lineTo(span.x + span.w, line);
    ctx.lineTo(span.x + span.w, line + 3);
    ctx.stroke();
    ctx.fillStyle = colour;
    drawCentred(ctx, bracket.word, span);
}

function paintFLabel(ctx, face, key, colour) {
    if (!key.f) return;
    const place = box(key.box);
    if (sharesBracket(face, key)) {
        const rest = key.f.slice(firstWord(key).length + 1);
        drawFittedText(ctx, { x: place.x - 1, y: place.y - 9.5, w: place.w + 2, h: 9 }, rest, 8, 6, colour);
    } else {
        drawFittedText(ctx, { x: place.x - 1, y: place.y - 16, w: place.w + 2, h: 14 }, key.f, 9, 6, colour);
    }
}

function coloursOf(face, key) {
    if (key.keycode === 42) return face.colours.fKey;
    if (key.keycode === 43) return face.colours.gKey;
    return face.colours.plainKey;
}

function paintFace(ctx, key, top, colour) {
    ctx.fillStyle = colour;
    if (key.rowSpan > 1) {
        // A tall key spells its name downwards, one letter under the other.
        ctx.font = font(10);
        const metrics = measure(ctx, key.face);
        const step = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent - 1;
        const letters = [...key.face];
        let y = top.y + top.h / 2 - (step * letters.length) / 2;
        for (const letter of letters) {
            drawCentred(ctx, letter, { x: top.x, y, w: top.w, h: step });
            y += step;
        }
        return;
    }
    const digit = /^[0-9]$/.test(key.face);
    drawFittedText(ctx, adjusted(top, 2, 0, -2, 1), key.face, digit ? 14 : 12, 8, colour);
}

export function paintKey(ctx, face, key, look, pressed) {
    const place = box(key.box);
    const lit = (key.keycode === 42 && look.fLit) || (key.keycode === 43 && look.gLit);
    let colours = coloursOf(face, key);
    if (lit) colours = { ...colours, topLight: lighter(colours.topLight, 112), topDark: lighter(colours.topDark, 115) };
    if (lit && !pressed) {
        ctx.fillStyle = css(colours.topLight, 0.35);
        roundedRect(ctx, place.x - 3, place.y - 3, place.w + 6, place.h + 6, KeyRadius + 3);
        ctx.fill();
    }
    ctx.fillStyle = css(face.colours.well);
    roundedRect(ctx, place.x - 1.5, place.y - 1.5, place.w + 3, place.h + 3, KeyRadius + 1);
    ctx.fill();

    const body = pressed ? { ...place, y: place.y + 1 } : place;
    const shade = pressed ? 118 : 100;
    ctx.fillStyle = css(darker(colours.front, shade));
    roundedRect(ctx, body.x, body.y, body.w, body.h, KeyRadius);
    ctx.fill();

    const top = { x: body.x + 1.5, y: body.y + 1, w: body.w - 3, h: body.h - FrontHeight - 1 };
    const gradient = ctx.createLinearGradient(0, top.y, 0, top.y + top.h);
    gradient.addColorStop(0, css(darker(colours.topLight, shade)));
    gradient.addColorStop(1, css(darker(colours.topDark, shade)));
    ctx.fillStyle = gradient;
    roundedRect(ctx, top.x, top.y, top.w, top.h, KeyRadius - 0.5);
    ctx.fill();
    if (!pressed) {
        ctx.strokeStyle = 'rgba(255,255,255,0.18)';
        ctx.lineWidth = 1;
        ctx.beginPath();
        ctx.moveTo(top.x + 3, top.y + 0.5);
        ctx.lineTo(top.x + top.w - 3, top.y + 0.5);
        ctx.stroke();
    }

    ctx.save();
    ctx.globalAlpha = lit ? 1 : look.faceOpacity;
    paintFace(ctx, key, top, css(colours.label));
    ctx.restore();

    if (key.g) {
        const front = { x: body.x + 1, y: body.y + body.h - FrontHeight, w: body.w - 2, h: FrontHeight };
        drawFittedText(ctx, front, key.g, 9, 6, look.g);
    }
}

// The keyboard in one of its pictures ('', 'f' or 'g': which shifted labels stand out), in
// the keyboard's own coordinates.
export function paintKeyboard(ctx, face, picture) {
    const [, , width, height] = face.keyboard;
    const look = lookOf(face, picture);
    const gradient = ctx.createLinearGradient(0, 0, 0, height);
    gradient.addColorStop(0, css(face.colours.bodyTop));
    gradient.addColorStop(1, css(face.colours.bodyBottom));
    ctx.fillStyle = gradient;
    ctx.fillRect(0, 0, width, height);
    ctx.strokeStyle = 'rgba(255,255,255,0.11)';
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(0, 0.5);
    ctx.lineTo(width, 0.5);
    ctx.stroke();
    for (const key of face.keys) {
        paintFLabel(ctx, face, key, look.f);
        paintKey(ctx, face, key, look, false);
    }
    for (const bracket of brackets(face)) paintBracket(ctx, bracket, look.f);
}

export function paintPressedKey(ctx, face, key, picture) {
    paintKey(ctx, face, key, lookOf(face, picture), true);
}

// ---- The body, the rim and the menu button ----------------------------------------------

function rimBand(ctx, points, from, to, side) {
    const gradient = ctx.createLinearGradient(from[0], from[1], to[0], to[1]);
    gradient.addColorStop(0, css(side.outer));
    gradient.addColorStop(0.45, css(lighter(side.inner, 112)));
    gradient.addColorStop(1, css(side.inner));
    ctx.fillStyle = gradient;
    ctx.beginPath();
    points.forEach(([x, y], i) => (i ? ctx.lineTo(x, y) : ctx.moveTo(x, y)));
    ctx.closePath();
    ctx.fill();
}

function line(ctx, colour, x1, y1, x2, y2) {
    ctx.strokeStyle = colour;
    ctx.lineWidth = 1;
    ctx.beginPath();
    ctx.moveTo(x1, y1);
    ctx.lineTo(x2, y2);
    ctx.stroke();
}

export function paintBody(ctx, face) {
    const c = face.colours;
    const [, , width, height] = face.window;
    const rim = face.rimWidth;
    const inner = { x: rim, y: rim, w: width - 2 * rim, h: height - 2 * rim };
    const plate = ctx.createLinearGradient(0, inner.y, 0, inner.y + inner.h);
    plate.addColorStop(0, css(c.plateTop));
    plate.addColorStop(0.25, css(c.plateUpper));
    plate.addColorStop(1, css(c.plateBottom));
    ctx.fillStyle = plate;
    ctx.fillRect(inner.x, inner.y, inner.w, inner.h);

    const o1 = [0, 0], o2 = [width, 0], o3 = [width, height], o4 = [0, height];
    const i1 = [rim, rim], i2 = [width - rim, rim], i3 = [width - rim, height - rim], i4 = [rim, height - rim];
    rimBand(ctx, [o1, o2, i2, i1], o1, [o1[0], i1[1]], c.rimTop);
    rimBand(ctx, [o1, i1, i4, o4], o1, [i1[0], o1[1]], c.rimLeft);
    rimBand(ctx, [o4, i4, i3, o3], o4, [o4[0], i4[1]], c.rimBottom);
    rimBand(ctx, [o2, o3, i3, i2], o2, [i2[0], o2[1]], c.rimRight);

    ctx.lineWidth = 1;
    ctx.strokeStyle = css(c.outline);
    ctx.strokeRect(0.5, 0.5, width - 1, height - 1);
    ctx.strokeStyle = css(c.groove);
    ctx.strokeRect(inner.x - 0.5, inner.y - 0.5, inner.w + 1, inner.h + 1);

    // The maker's name, engraved into the body left of the display.
    const [dx, dy, dw, dh] = face.display;
    const area = { x: rim, y: dy, w: dx - rim, h: dh };
    ctx.font = font(11);
    ctx.letterSpacing = '1.5px';
    ctx.fillStyle = css(c.engravedLight);
    drawCentred(ctx, 'OSKEL', { ...area, x: area.x + 0.75, y: area.y + 1 });
    ctx.fillStyle = css(c.makerInk);
    drawCentred(ctx, 'OSKEL', { ...area, x: area.x + 0.75 });
    ctx.letterSpacing = '0px';

    // A lowered seat round the display.
    const seat = { x: dx - 1.5, y: dy - 1.5, w: dw + 3, h: dh + 3 };
    line(ctx, css(c.seatShadow), seat.x, seat.y, seat.x + seat.w, seat.y);
    line(ctx, css(c.seatShadow), seat.x, seat.y, seat.x, seat.y + seat.h);
    line(ctx, css(c.engravedLight), seat.x, seat.y + seat.h, seat.x + seat.w, seat.y + seat.h);
    line(ctx, css(c.engravedLight), seat.x + seat.w, seat.y, seat.x + seat.w, seat.y + seat.h);
}

// The menu button in its own 44 x 44 coordinates.
export function paintMenuButton(ctx, face, hovered) {
    const c = face.colours;
    const o = { x: 0.5, y: 0.5, w: 43, h: 43 };
    line(ctx, css(c.menuSeatShadow), o.x, o.y, o.x + o.w, o.y);
    line(ctx, css(c.menuSeatShadow), o.x, o.y, o.x, o.y + o.h);
    line(ctx, css(c.engravedLight), o.x, o.y + o.h, o.x + o.w, o.y + o.h);
    line(ctx, css(c.engravedLight), o.x + o.w, o.y, o.x + o.w, o.y + o.h);
    const plate = ctx.createLinearGradient(0, 2, 0, 42);
    plate.addColorStop(0, css(hovered ? c.menuPlateTopHovered : c.menuPlateTop));
    plate.addColorStop(1, css(hovered ? c.menuPlateBottomHovered : c.menuPlateBottom));
    ctx.fillStyle = plate;
    roundedRect(ctx, 2.5, 2.5, 39, 39, 5);
    ctx.fill();
    ctx.strokeStyle = css(c.menuPlateBorder);
    ctx.lineWidth = 1;
    ctx.stroke();
    ctx.strokeStyle = css(c.menuLines);
    ctx.lineWidth = 3;
    ctx.lineCap = 'round';
    ctx.beginPath();
    for (const y of [14, 22, 30]) {
        ctx.moveTo(12, y);
        ctx.lineTo(32, y);
    }
    ctx.stroke();
    ctx.lineCap = 'butt';
}

// ---- The display -------------------------------------------------------------------------

// The panel with its edges, its eleven digits and the lit annunciators, in the display's
// own coordinates. digits: segment bits with the point as bit 7 and the tail as bit 8.
export function paintDisplay(ctx, face, digits, lit, pixel) {
    const c = face.colours;
    const [, , w, h] = face.display;
    const panel = c.lcdPanel;
    ctx.fillStyle = css(panel);
    ctx.fillRect(0, 0, w, h);
    // Each edge as wide as one device pixel at least.
    const e = Math.max(1, pixel);
    const fill = (colour, x, y, width, height) => {
        ctx.fillStyle = css(colour);
        ctx.fillRect(x, y, width, height);
    };
    fill(darker(panel, 125), e, e, w - 2 * e, e);
    fill(darker(panel, 125), e, e, e, h - 2 * e);
    fill(darker(panel, 170), 0, 0, w, e);
    fill(darker(panel, 170), 0, 0, e, h);
    fill(lighter(panel, 118), 0, h - e, w, e);
    fill(lighter(panel, 118), w - e, 0, e, h);

    const ink = css(c.lcdInk);
    const ghost = css(c.lcdGhost);
    face.digit.lefts.forEach((left, index) => {
        const bits = digits[index] || 0;
        ctx.save();
        ctx.translate(left, face.digit.top);
        face.segments.forEach((outline, part) => {
            ctx.fillStyle = bits & (1 << part) ? ink : ghost;
            ctx.beginPath();
            outline.forEach(([x, y], i) => (i ? ctx.lineTo(x, y) : ctx.moveTo(x, y)));
            ctx.closePath();
            ctx.fill();
        });
        ctx.restore();
    });

    ctx.fillStyle = ink;
    ctx.textBaseline = 'alphabetic';
    for (const annunciator of face.annunciators) {
        if (!lit[annunciator.name]) continue;
        const [x, y, width] = annunciator.box;
        ctx.font = font(face.annunciatorPixels, annunciator.bold);
        const metrics = measure(ctx, annunciator.caption);
        ctx.textAlign = annunciator.right ? 'right' : 'left';
        ctx.fillText(annunciator.caption, annunciator.right ? x + width : x, y + metrics.fontBoundingBoxAscent);
    }
    ctx.textAlign = 'left';
}
