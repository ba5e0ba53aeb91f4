// The calculator's face on the page: a canvas for the body and keyboard, one for the
// display, both sized in device pixels so that they are sharp at every pixel ratio, and a
// real button over each key. The pictures of the keyboard are painted once per size.
import { paintBody, paintDisplay, paintKeyboard, paintMenuButton, paintPressedKey } from './face_painter.js';

export class FaceView {
    constructor(root, face) {
        this.root = root;
        this.face = face;
        this.faceCanvas = root.querySelector('#face');
        this.lcdCanvas = root.querySelector('#lcd');
        this.pictures = new Map();
        this.shift = '';
        this.pressed = null;
        this.menuHovered = false;
        this.displayState = { digits: [], lit: {} };
        const [, , width, height] = face.window;
        this.width = width;
        this.height = height;
        this.place(root.querySelector('#lcd'), face.display);
        this.place(root.querySelector('#display'), face.display);
        this.place(root.querySelector('#menu-button'), face.menuButton);
    }

    // An element over a box of the face, in percent so that it scales with the face.
    place(element, [x, y, w, h], offset = [0, 0]) {
        Object.assign(element.style, {
            left: `${((x + offset[0]) / this.width) * 100}%`,
            top: `${((y + offset[1]) / this.height) * 100}%`,
            width: `${(w / this.width) * 100}%`,
            height: `${(h / this.height) * 100}%`,
        });
    }

    // The face at this width in CSS pixels, on a screen of this pixel ratio.
    resize(cssWidth, ratio) {
        const cssHeight = (cssWidth * this.height) / this.width;
        this.root.style.width = `${cssWidth}px`;
        this.root.style.height = `${cssHeight}px`;
        this.scale = (cssWidth * ratio) / this.width;
        this.pixel = 1 / this.scale;
        const size = (canvas, w, h) => {
            canvas.width = Math.max(1, Math.round(w * this.scale));
            canvas.height = Math.max(1, Math.round(h * this.scale));
        };
        size(this.faceCanvas, this.width, this.height);
        const [, , dw, dh] = this.face.display;
        size(this.lcdCanvas, dw, dh);
        this.pictures.clear();
        this.paintFace();
        this.paintDisplay();
    }

    // The keyboard in one of its pictures, painted once for the present size.
    keyboardPicture(shift) {
        if (this.pictures.has(shift)) return this.pictures.get(shift);
        const [, , kw, kh] = this.face.keyboard;
        const canvas = document.createElement('canvas');
        canvas.width = Math.round(kw * this.scale);
        canvas.height = Math.round(kh * this.scale);
        const ctx = canvas.getContext('2d');
        ctx.scale(this.scale, this.scale);
        paintKeyboard(ctx, this.face, shift);
        this.pictures.set(shift, canvas);
        return canvas;
    }

    paintFace() {
        const ctx = this.faceCanvas.getContext('2d');
        ctx.setTransform(this.scale, 0, 0, this.scale, 0, 0);
        paintBody(ctx, this.face);
        const [kx, ky] = this.face.keyboard;
        if (this.pictures.has(this.shift)) {
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.drawImage(this.keyboardPicture(this.shift), Math.round(kx * this.scale), Math.round(ky * this.scale));
        } else {
            // The first time a picture shows it is painted in place, and kept for the next
            // time once the page is idle (with the other two, so that f and g answer at once).
            ctx.setTransform(this.scale, 0, 0, this.scale, kx * this.scale, ky * this.scale);
            paintKeyboard(ctx, this.face, this.shift);
            this.keepPicturesLater();
        }
        if (this.pressed) {
            ctx.setTransform(this.scale, 0, 0, this.scale, kx * this.scale, ky * this.scale);
            paintPressedKey(ctx, this.face, this.pressed, this.shift);
        }
        const [mx, my] = this.face.menuButton;
        ctx.setTransform(this.scale, 0, 0, this.scale, mx * this.scale, my * this.scale);
        paintMenuButton(ctx, this.face, this.menuHovered);
    }

    keepPicturesLater() {
        if (this.keepingPictures) return;
        this.keepingPictures = true;
        const idle = window.requestIdleCallback || ((fn) => setTimeout(fn, 50));
        const next = () =>
            idle(() => {
                const missing = ['', 'f', 'g'].find((shift) => !this.pictures.has(shift));
                if (missing === undefined) {
                    this.keepingPictures = false;
                    return;
                }
                this.keyboardPicture(missing);
                next();
            });
        next();
    }

    paintDisplay() {
        // The display's size in device pixels is rounded: scaled to the canvas exactly, every
        // paint covers each pixel in full, and repaints never blend into a half-covered edge.
        const canvas = this.lcdCanvas;
        const [, , dw, dh] = this.face.display;
        const ctx = canvas.getContext('2d');
        ctx.setTransform(canvas.width / dw, 0, 0, canvas.height / dh, 0, 0);
        paintDisplay(ctx, this.face, this.displayState.digits, this.displayState.lit, this.pixel);
    }

    // The display model as the core gives it; repaints what changed.
    show(display) {
        const shift = display.fShift ? 'f' : display.gShift ? 'g' : '';
        const same =
            display.digits.join() === this.displayState.digits.join() &&
            JSON.stringify(display.lit) === JSON.stringify(this.displayState.lit);
        this.displayState = display;
        if (!same) this.paintDisplay();
        if (shift !== this.shift) {
            this.shift = shift;
            this.paintFace();
        }
    }

    setPressed(key) {
        if (key === this.pressed) return;
        this.pressed = key;
        this.paintFace();
    }

    setMenuHovered(hovered) {
        if (hovered === this.menuHovered) return;
        this.menuHovered = hovered;
        this.paintFace();
    }
}
